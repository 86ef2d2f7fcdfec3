#pragma once
// A simple polygon (no self-crossings) and its triangulation by ear clipping.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/geom/Point.h"

namespace engine {

class Polygon {
public:
    Polygon() = default;
    explicit Polygon(std::vector<Point> vertices) : points_(std::move(vertices)) {}
    static Polygon createCircle(double x, double y, double radius, int segments = -1);
    static Polygon createEllipse(double x, double y, double rx, double ry, int segments = -1);
    static Polygon createRectangle(double x, double y, double w, double h);

    void addVertex(double x, double y) { points_.emplace_back(x, y); }
    const std::vector<Point>& points() const { return points_; }
    size_t numVertices() const { return points_.size(); }
    double area() const;   // signed; positive when clockwise in y-down space
    bool containsPoint(double x, double y) const;

    // Triangles as index triples into points(); a degenerate polygon gives none.
    std::vector<uint32_t> triangulate() const;

private:
    std::vector<Point> points_;
};

} // namespace engine
