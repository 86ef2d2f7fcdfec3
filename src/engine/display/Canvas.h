#pragma once
// Filled shapes drawn by code: polygons, circles, ellipses and rectangles, each
// in the current fill colour and alpha.
#include "engine/display/Mesh.h"
#include "engine/geom/Polygon.h"

namespace engine {

class Canvas : public Mesh {
public:
    void beginFill(uint32_t rgb = 0xFFFFFF, double alpha = 1.0);
    void endFill() { filling_ = false; }
    void drawPolygon(const Polygon& polygon);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);
    void drawRectangle(double x, double y, double width, double height);
    void clear();

private:
    uint32_t fill_ = 0xFFFFFF;
    float fillAlpha_ = 1;
    bool filling_ = false;
};

} // namespace engine
