/*
 * Holds an axis-aligned area as a corner and a size, and joins, cuts and tests such areas. A width
 * or height of zero or less means empty.
 */
#pragma once
#include <algorithm>

#include "engine/geom/Point.h"

namespace engine {

struct Rectangle {
    double x = 0, y = 0, width = 0, height = 0;
    Rectangle() = default;
    Rectangle(double x_, double y_, double w, double h) : x(x_), y(y_), width(w), height(h) {}

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // The left and top edges belong to the area, the right and bottom ones do not, so a point on a
    // shared edge lies in only one of two neighbours.
    bool contains(double px, double py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    bool operator==(const Rectangle&) const = default;

    // The smallest rectangle holding both; an empty one adds nothing.
    Rectangle united(const Rectangle& o) const {
        if (isEmpty()) return o;
        if (o.isEmpty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
    Rectangle intersection(const Rectangle& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Areas that merely touch share nothing; the result is then the zero rectangle at the
        // origin, not at the place of contact.
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    // Whether the two share some area (an empty one shares none).
    bool intersects(const Rectangle& o) const { return !intersection(o).isEmpty(); }
};

} // namespace engine
