#include "system/Line.h"

#include <vector>

double Line::chartWidth = 100;
double Line::chartHeight = 100;
double Line::xRange1 = 0;
double Line::xRange2 = 1;
double Line::yRange1 = 0;
double Line::yRange2 = 1;

void Line::resetStatics() {
    chartWidth = 100;
    chartHeight = 100;
    xRange1 = 0;
    xRange2 = 1;
    yRange1 = 0;
    yRange2 = 1;
}

Line::Line(double x1_, double y1_, double x2_, double y2_) : x1(x1_), y1(y1_), x2(x2_), y2(y2_) {
    ToLocalPoint();
    starInside = CheckInside(x1, y1);
    endInside = CheckInside(x2, y2);
    CheckBounds();
}

void Line::ToLocalPoint() {
    x1 = (x1 - xRange1) / (xRange2 - xRange1) * chartWidth;
    x2 = (x2 - xRange1) / (xRange2 - xRange1) * chartWidth;
    y1 = (1 - (y1 - yRange1) / (yRange2 - yRange1)) * chartHeight;
    y2 = (1 - (y2 - yRange1) / (yRange2 - yRange1)) * chartHeight;
}

bool Line::CheckInside(double x, double y) const {
    return x >= 0 && x <= chartWidth && y >= 0 && y <= chartHeight;
}

void Line::CheckBounds() {
    struct Point {
        double x, y;
    };
    std::vector<Point> crossings;
    // Left, bottom, right, top. A vertical or horizontal line gives an infinite
    // or undefined crossing on two of them, which never lies on the edge.
    const double left = y1 + (0 - x1) * (y2 - y1) / (x2 - x1);
    if (left >= 0 && left <= chartHeight) crossings.push_back({0, left});
    const double bottom = x1 + (chartHeight - y1) * (x2 - x1) / (y2 - y1);
    if (bottom >= 0 && bottom <= chartWidth) crossings.push_back({bottom, chartHeight});
    const double right = y1 + (chartWidth - x1) * (y2 - y1) / (x2 - x1);
    if (right >= 0 && right <= chartHeight) crossings.push_back({chartWidth, right});
    const double top = x1 + (0 - y1) * (x2 - x1) / (y2 - y1);
    if (top >= 0 && top <= chartWidth) crossings.push_back({top, 0});

    const bool sameSide = (x1 < 0 && x2 < 0) || (x1 > chartWidth && x2 > chartWidth) ||
                          (y1 < 0 && y2 < 0) || (y1 > chartHeight && y2 > chartHeight);
    if (crossings.empty() || sameSide) {
        visible = false;
        return;
    }
    // An outside end needs its crossing (the start the first, the end the
    // second); a line that only touches a corner may not have it, and then
    // nothing of it shows.
    if ((!starInside && crossings.size() < 1) || (!endInside && crossings.size() < 2)) {
        visible = false;
        return;
    }
    if (!starInside) {
        x1 = crossings[0].x;
        y1 = crossings[0].y;
    }
    if (!endInside) {
        x2 = crossings[1].x;
        y2 = crossings[1].y;
    }
}
