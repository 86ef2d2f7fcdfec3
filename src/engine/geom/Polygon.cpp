/*
 * Builds polygons for common shapes, measures them, tests points against them and cuts them into
 * triangles. The outline closes by itself, from the last point back to the first. triangulate
 * takes the winding from the sign of area() and repeatedly cuts off a convex corner that holds no
 * other vertex.
 */
#include "engine/geom/Polygon.h"

#include <algorithm>
#include <cmath>

namespace engine {

Polygon Polygon::createEllipse(double x, double y, double rx, double ry, int segments) {
    // Picks about one segment per 4 units of a circle's outline: radius 40 gives 62, and a tiny
    // one is held at 12.
    if (segments < 3) segments = std::clamp(static_cast<int>(M_PI * (std::abs(rx) + std::abs(ry)) / 4), 12, 256);
    Polygon p;
    for (int i = 0; i < segments; ++i) {
        double a = 2 * M_PI * i / segments;
        p.addVertex(x + std::cos(a) * rx, y + std::sin(a) * ry);
    }
    return p;
}

Polygon Polygon::createCircle(double x, double y, double r, int segments) { return createEllipse(x, y, r, r, segments); }

Polygon Polygon::createRectangle(double x, double y, double w, double h) {
    return Polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

double Polygon::area() const {
    double s = 0;
    for (size_t i = 0, n = points_.size(); i < n; ++i) {
        const Point& a = points_[i];
        const Point& b = points_[(i + 1) % n];
        // Shoelace sum: the sign of the result follows the winding.
        s += a.x * b.y - b.x * a.y;
    }
    return s / 2;
}

bool Polygon::containsPoint(double x, double y) const {
    bool inside = false;
    // With no points j wraps round, but the loop body never runs.
    for (size_t i = 0, j = points_.size() - 1, n = points_.size(); i < n; j = i++) {
        const Point& a = points_[i];
        const Point& b = points_[j];
        // Even-odd rule: each edge crossed to the right of the point flips the answer. The first
        // test ensures that a.y and b.y differ, so the division is defined.
        if (((a.y > y) != (b.y > y)) && (x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)) inside = !inside;
    }
    return inside;
}

namespace {
double cross(const Point& o, const Point& a, const Point& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
bool inTri(const Point& p, const Point& a, const Point& b, const Point& c) {
    double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    // A point on an edge counts as inside, so a corner touched by another vertex is not cut off.
    return !(neg && pos);
}
} // namespace

std::vector<uint32_t> Polygon::triangulate() const {
    std::vector<uint32_t> out;
    size_t n = points_.size();
    if (n < 3) return out;
    std::vector<uint32_t> rest(n);
    for (size_t i = 0; i < n; ++i) rest[i] = static_cast<uint32_t>(i);
    bool ccw = area() > 0;   // orientation in the polygon's own coordinates
    // Each round removes one vertex, so this limit is only a backstop.
    size_t guard = n * n + 10;
    while (rest.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < rest.size(); ++i) {
            uint32_t ia = rest[(i + rest.size() - 1) % rest.size()], ib = rest[i], ic = rest[(i + 1) % rest.size()];
            const Point &a = points_[ia], &b = points_[ib], &c = points_[ic];
            double cr = cross(a, b, c);
            if (ccw ? cr <= 0 : cr >= 0) continue;   // reflex or flat corner
            bool ear = true;
            for (uint32_t k : rest) {
                if (k == ia || k == ib || k == ic) continue;
                if (inTri(points_[k], a, b, c)) { ear = false; break; }
            }
            if (!ear) continue;
            out.insert(out.end(), {ia, ib, ic});
            rest.erase(rest.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) {
            // Only flat corners left (or a crossing polygon): drop one and go on.
            rest.erase(rest.begin());
        }
    }
    // The last three are added without the corner test.
    if (rest.size() == 3) out.insert(out.end(), {rest[0], rest[1], rest[2]});
    return out;
}

} // namespace engine
