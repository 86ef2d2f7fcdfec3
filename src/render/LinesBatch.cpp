/*
 * Turns pen strokes and filled outlines into triangles and appends them to a single mesh batch.
 * Strokes go through a pen, where lineStyle sets the look, moveTo places it and lineTo draws and
 * moves on. The filled shapes ignore the pen and its style: they build an outline and hand it to
 * addShape, which triangulates it. Coordinates are baked into the vertices, so meshes are added
 * with an identity matrix.
 */
#include "render/LinesBatch.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/display/MeshBatch.h"
#include "engine/display/Quad.h"
#include "engine/geom/Matrix.h"
#include "engine/geom/Polygon.h"

using engine::Point;

LinesBatch::LinesBatch() { batch = addChild(std::make_shared<engine::MeshBatch>()); }

void LinesBatch::lineStyle(double thickness, uint32_t color, double alpha) {
    _thickness = thickness;
    _color = color;
    _alpha = alpha;
}

void LinesBatch::moveTo(double x, double y) {
    _fromX = x;
    _fromY = y;
}

void LinesBatch::lineTo(double x, double y, const std::vector<double>* alphas) {
    _toX = x;
    _toY = y;
    double dx = x - _fromX, dy = y - _fromY;
    double len = std::sqrt(dx * dx + dy * dy);
    // The pen starts as NaN, so a lineTo before the first moveTo gives a NaN length and fails
    // here, as does a zero length that would divide by zero below.
    bool drawable = std::isfinite(len) && len > 0;
    if (drawable && alphas && alphas->size() < 4) {
        engine::Log::error("LinesBatch.lineTo: a list of corner alphas needs four values");
        drawable = false;
    }
    if (drawable) {
        line_ = std::make_shared<engine::Quad>(_thickness, _thickness, _color);
        // Half the thickness, turned at right angles to the segment. From (0, 0) to (10, 0) with
        // thickness 2, ex is 0 and ey is 1, so the corners are (10, -1), (10, 1), (0, -1) and (0,
        // 1).
        double ex = dy * _thickness / (2 * len), ey = dx * _thickness / (2 * len);
        line_->setVertexPosition(0, x + ex, y - ey);
        line_->setVertexPosition(1, x - ex, y + ey);
        line_->setVertexPosition(2, _fromX + ex, _fromY - ey);
        line_->setVertexPosition(3, _fromX - ex, _fromY + ey);
        line_->setAlpha(_alpha);
        if (alphas)
            for (int i = 0; i < 4; ++i) line_->setVertexAlpha(i, (*alphas)[static_cast<size_t>(i)]);
        engine::Matrix identity;
        batch->addMesh(*line_, &identity, 1.0);
    }
    _fromX = x;
    _fromY = y;
}

void LinesBatch::addShape(const std::vector<Point>& outline, uint32_t color, double alpha,
                          const std::vector<double>* alphas) {
    engine::Polygon poly(outline);
    std::vector<uint32_t> tris = poly.triangulate();
    if (tris.empty()) return;
    // The triangle indices refer to positions in the outline, so the vertices must keep its order
    // and count.
    std::vector<engine::MeshVertex> verts(outline.size());
    for (size_t i = 0; i < outline.size(); ++i) {
        verts[i].x = static_cast<float>(outline[i].x);
        verts[i].y = static_cast<float>(outline[i].y);
    }
    engine::Mesh mesh(std::move(verts), std::move(tris));
    mesh.setColor(color);
    if (alphas && !alphas->empty()) {
        if (alphas->size() == 1) {
            for (int i = 0; i < mesh.numVertices(); ++i) mesh.setVertexAlpha(i, (*alphas)[0]);
        } else {
            for (int i = 0; i < mesh.numVertices(); ++i) mesh.setVertexAlpha(i, (*alphas)[static_cast<size_t>(i)]);
        }
    }
    engine::Matrix identity;
    batch->addMesh(mesh, &identity, alpha);
}

void LinesBatch::square(double x, double y, double width, double height, uint32_t color, double alpha) {
    addShape(engine::Polygon::createRectangle(x, y, width, height).points(), color, alpha, nullptr);
}

void LinesBatch::circle(double x, double y, double radius, uint32_t color, double alpha, int sides) {
    addShape(engine::Polygon::createCircle(x, y, radius, sides).points(), color, alpha, nullptr);
}

void LinesBatch::polygon(const std::vector<Point>& points, uint32_t color, const std::vector<double>* alphas) {
    // An empty list leaves the alphas alone and a single value serves the whole shape, so only
    // lists of two or more are checked; addShape then indexes them by vertex without a further
    // check.
    if (alphas && alphas->size() >= 2 && alphas->size() < points.size()) {
        engine::Log::error("LinesBatch.polygon: a list of vertex alphas needs one value per point");
        return;
    }
    addShape(points, color, 1.0, alphas);
}

void LinesBatch::circlePart(double x, double y, double innerRadius, double outerRadius, uint32_t color, double alpha,
                            int quarter, double q) {
    // Half a turn in 10 degree steps. With quarter -1, a0 is -90 degrees: for radii 8 and 10 and q
    // 0.5 the outline runs from (x + 10, y) through (x, y + 5) to (x - 10, y), then back from (x -
    // 8, y) to (x + 8, y).
    const double a0 = quarter * M_PI / 2, s = 2 * M_PI / 36;
    std::vector<Point> pts;
    pts.reserve(38);
    // Outer arc from a0 + pi down to a0, then the inner arc back up: 19 points each.
    for (int i = 0; i <= 18; ++i) {
        double t = a0 + M_PI - i * s;
        pts.emplace_back(x + outerRadius * std::sin(t), y + outerRadius * std::cos(t) * q);
    }
    for (int i = 0; i <= 18; ++i) {
        double t = a0 + i * s;
        pts.emplace_back(x + innerRadius * std::sin(t), y + innerRadius * std::cos(t) * q);
    }
    std::vector<double> one{alpha};
    polygon(pts, color, &one);
}

// Only the batch is emptied; the pen position, the line style and the last quad stay as they were.
void LinesBatch::clear() { batch->clear(); }
