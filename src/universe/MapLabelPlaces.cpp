/*
 * Keeps a list of occupied rectangles and judges new boxes by the area they overlap. The list only
 * grows, so earlier requests win the room. nearestFree only proposes a box: until it is passed to
 * take, a later search can return the same place.
 */
#include "universe/MapLabelPlaces.h"

#include <algorithm>
#include <cmath>
#include <utility>

MapLabelPlaces::MapLabelPlaces(double width, double height, std::vector<engine::Rectangle> taken)
    : width_(width), height_(height) {
    for (const auto& r : taken)
        if (!r.isEmpty()) taken_.push_back(r);
}

// Overlaps are summed per taken rectangle, so area under two of them counts twice.
double MapLabelPlaces::covered(const engine::Rectangle& r) const {
    double area = 0;
    for (const auto& t : taken_) {
        const engine::Rectangle i = r.intersection(t);
        area += i.width * i.height;
    }
    return area;
}

bool MapLabelPlaces::free(const engine::Rectangle& r) const {
    if (r.x < 0 || r.y < 0 || r.right() > width_ || r.bottom() > height_) return false;
    return covered(r) <= 0;
}

bool MapLabelPlaces::fits(const engine::Rectangle& r) const {
    const bool off = r.right() <= 0 || r.x >= width_ || r.bottom() <= 0 || r.y >= height_;
    return off || free(r);
}

void MapLabelPlaces::take(const engine::Rectangle& r) {
    if (!r.isEmpty()) taken_.push_back(r);
}

int MapLabelPlaces::takeFirst(const std::vector<engine::Rectangle>& places) {
    for (size_t i = 0; i < places.size(); ++i) {
        // The order of `places` is the preference; one wholly off the screen also fits, and ends
        // the search.
        if (!fits(places[i])) continue;
        take(places[i]);
        return static_cast<int>(i);
    }
    return -1;
}

engine::Rectangle MapLabelPlaces::nearestFree(const engine::Rectangle& wanted) const {
    const double w = wanted.width, h = wanted.height;
    // The nearest free place has each of its sides where it was wanted or
    // against an edge of the screen or of something taken: gather those.
    const double maxX = std::max(0.0, width_ - w), maxY = std::max(0.0, height_ - h);
    // With width_ 100, w 20 and x 30 to 60 taken, wanted.x 40 gives 40, 0, 80, 10 and 60; at an
    // unchanged y, 60 wins, 20 away and uncovered.
    std::vector<double> xs{wanted.x, 0, maxX}, ys{wanted.y, 0, maxY};
    for (const auto& t : taken_) {
        xs.push_back(t.x - w);
        xs.push_back(t.right());
        ys.push_back(t.y - h);
        ys.push_back(t.bottom());
    }
    engine::Rectangle best = wanted;
    double bestCover = -1, bestDistance = 0;
    for (double x : xs) {
        // A box wider than the screen has maxX 0, so it starts at 0 and overhangs on the right.
        x = std::clamp(x, 0.0, maxX);
        for (double y : ys) {
            y = std::clamp(y, 0.0, maxY);
            const engine::Rectangle r(x, y, w, h);
            const double cover = covered(r);
            const double distance = std::hypot(x - wanted.x, y - wanted.y);
            // Less cover beats any distance; the negative bestCover lets the first candidate in.
            if (bestCover < 0 || cover < bestCover || (cover == bestCover && distance < bestDistance)) {
                best = r;
                bestCover = cover;
                bestDistance = distance;
            }
        }
    }
    return best;
}
