/*
 * Stores indexed triangles and answers for their colour, bounds, hits and drawing. Geometry enters
 * through setGeometry, which keeps indices_ within vertices_; hitTest depends on that, as it looks
 * vertices up unchecked. Drawing goes to the light style first and to the painter's ordinary batch
 * otherwise.
 */
#include "engine/display/Mesh.h"

#include <algorithm>

#include "engine/Convert.h"
#include "engine/lighting/LightStyle.h"
#include "engine/rendering/Painter.h"

namespace engine {

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices) {
    setGeometry(std::move(vertices), std::move(indices));
}

void Mesh::setGeometry(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices) {
    // The new vertices go in first, because the indices are checked against their count.
    vertices_ = std::move(vertices);
    // Indices that point past the vertices would read garbage on the GPU: drop those triangles.
    indices_.clear();
    // Adding 2 to t, rather than taking 2 from the unsigned size, avoids wrapping round on short
    // lists. One or two leftover indices at the end are dropped.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        if (indices[t] < vertices_.size() && indices[t + 1] < vertices_.size() && indices[t + 2] < vertices_.size()) {
            indices_.push_back(indices[t]);
            indices_.push_back(indices[t + 1]);
            indices_.push_back(indices[t + 2]);
        }
    }
}

uint32_t Mesh::color() const { return vertices_.empty() ? 0xFFFFFF : vertices_[0].color; }

void Mesh::setColor(uint32_t rgb) {
    // Only the RGB part is replaced; each vertex keeps its alpha.
    for (auto& v : vertices_) v.color = rgb & 0xFFFFFF;
}

void Mesh::setVertexColor(int i, uint32_t rgb) {
    // An index out of range is ignored by the vertex setters, and the getters answer 0 for it.
    if (i >= 0 && i < numVertices()) vertices_[i].color = rgb & 0xFFFFFF;
}
uint32_t Mesh::vertexColor(int i) const { return (i >= 0 && i < numVertices()) ? vertices_[i].color : 0; }
void Mesh::setVertexAlpha(int i, double a) {
    if (i >= 0 && i < numVertices()) vertices_[i].alpha = static_cast<float>(std::clamp(a, 0.0, 1.0));
}
double Mesh::vertexAlpha(int i) const { return (i >= 0 && i < numVertices()) ? vertices_[i].alpha : 0; }
void Mesh::setVertexPosition(int i, double x, double y) {
    if (i >= 0 && i < numVertices()) { vertices_[i].x = static_cast<float>(x); vertices_[i].y = static_cast<float>(y); }
}
void Mesh::setTexCoords(int i, double u, double v) {
    if (i >= 0 && i < numVertices()) { vertices_[i].u = static_cast<float>(u); vertices_[i].v = static_cast<float>(v); }
}

bool Mesh::getTweenProperty(std::string_view n, double& out) const {
    if (n == "color") { out = color(); return true; }
    return DisplayObject::getTweenProperty(n, out);
}

bool Mesh::setTweenProperty(std::string_view n, double v) {
    if (n == "color") { setColor(toUint32(v)); return true; }
    return DisplayObject::setTweenProperty(n, v);
}

Rectangle Mesh::getBounds(DisplayObject* targetSpace) {
    if (vertices_.empty()) return DisplayObject::getBounds(targetSpace);
    Matrix m = getTransformationMatrix(targetSpace);
    Point p = m.transformPoint(vertices_[0].x, vertices_[0].y);
    // Starting from the first vertex instead of 0 keeps the origin out of the box when the mesh
    // lies away from it.
    double l = p.x, r = p.x, t = p.y, b = p.y;
    for (auto& v : vertices_) {
        Point q = m.transformPoint(v.x, v.y);
        l = std::min(l, q.x); r = std::max(r, q.x);
        t = std::min(t, q.y); b = std::max(b, q.y);
    }
    return {l, t, r - l, b - t};
}

namespace {
// Each value tells on which side of one edge p lies. Inside, no two signs differ, whichever way
// the triangle winds; a point on an edge gives 0 and counts as inside. For corners (0,0), (10,0),
// (0,10), the point (2,2) gives 20, 60, 20 and is in, while (8,8) gives 80, -60, 80 and is out.
bool inTriangle(const Point& p, const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    double d1 = (p.x - b.x) * (a.y - b.y) - (a.x - b.x) * (p.y - b.y);
    double d2 = (p.x - c.x) * (b.y - c.y) - (b.x - c.x) * (p.y - c.y);
    double d3 = (p.x - a.x) * (c.y - a.y) - (c.x - a.x) * (p.y - a.y);
    bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}
} // namespace

DisplayObject* Mesh::hitTest(const Point& p) {
    if (!visible() || !touchable() || !hitTestMask(p)) return nullptr;
    // The triangles decide, not the bounding box, so points in gaps between them miss. The
    // texture's transparency plays no part.
    for (size_t t = 0; t + 2 < indices_.size(); t += 3)
        if (inTriangle(p, vertices_[indices_[t]], vertices_[indices_[t + 1]], vertices_[indices_[t + 2]])) return this;
    return nullptr;
}

void Mesh::render(Painter& painter) {
    // A style that returns false has left the drawing to the plain path below.
    if (style_ && style_->render(vertices_, indices_, texture_, smoothing_, painter)) return;
    painter.batchMesh(vertices_, indices_, texture_.get(), smoothing_, repeat_);
}

void Mesh::dispose() {
    // Gives up this mesh's share only; the texture lives on while others hold it.
    texture_.reset();
    DisplayObject::dispose();
}

} // namespace engine
