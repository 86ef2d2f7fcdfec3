/*
 * Turns each shape into a triangulated polygon and appends it to one shared vertex and index list,
 * where shapes pile up until clear(). The fill is copied into the vertices as a shape is drawn, so
 * changing it affects later shapes only; with no fill active they are opaque white.
 */
#include "engine/display/Canvas.h"

namespace engine {

void Canvas::beginFill(uint32_t rgb, double alpha) {
    fill_ = rgb & 0xFFFFFF;
    fillAlpha_ = static_cast<float>(alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha));
    filling_ = true;
}

void Canvas::drawPolygon(const Polygon& polygon) {
    std::vector<uint32_t> tris = polygon.triangulate();
    if (tris.empty()) return;
    uint32_t base = static_cast<uint32_t>(vertices_.size());
    for (const Point& p : polygon.points()) {
        MeshVertex v;
        v.x = static_cast<float>(p.x);
        v.y = static_cast<float>(p.y);
        v.color = filling_ ? fill_ : 0xFFFFFF;
        v.alpha = filling_ ? fillAlpha_ : 1.f;
        vertices_.push_back(v);
    }
    // Triangulation numbers each polygon's points from 0. With 4 vertices already stored, its
    // index 2 becomes 6.
    for (uint32_t i : tris) indices_.push_back(base + i);
}

void Canvas::drawCircle(double x, double y, double r) { drawPolygon(Polygon::createCircle(x, y, r)); }
void Canvas::drawEllipse(double x, double y, double w, double h) {
    drawPolygon(Polygon::createEllipse(x + w / 2, y + h / 2, w / 2, h / 2));
}
void Canvas::drawRectangle(double x, double y, double w, double h) {
    drawPolygon(Polygon::createRectangle(x, y, w, h));
}

void Canvas::clear() {
    vertices_.clear();
    indices_.clear();
}

} // namespace engine
