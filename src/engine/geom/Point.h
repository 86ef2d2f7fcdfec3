/*
 * Holds two coordinates, (0, 0) by default, compared exactly without tolerance.
 */
#pragma once

namespace engine {

struct Point {
    double x = 0, y = 0;
    Point() = default;
    Point(double x_, double y_) : x(x_), y(y_) {}
    bool operator==(const Point&) const = default;
};

} // namespace engine
