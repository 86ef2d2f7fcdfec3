#pragma once
// Where the galaxy map sets its words on the screen: the picked star's box,
// the stars' names and the regions' descriptions. A place is free when it lies
// whole on the screen and over nothing taken there already (what the HUD shows
// over the map, the map's own lines, words set before it). Everything is in
// the screen's points.
#include <vector>

#include "engine/geom/Rectangle.h"

class MapLabelPlaces {
public:
    MapLabelPlaces(double width, double height, std::vector<engine::Rectangle> taken = {});

    // Whole on the screen and over nothing taken (touching is not covering).
    bool free(const engine::Rectangle& r) const;
    // Free, or wholly off the screen, where nothing of it is seen.
    bool fits(const engine::Rectangle& r) const;
    void take(const engine::Rectangle& r);
    // The first of `places` that fits, taken; -1 when none does.
    int takeFirst(const std::vector<engine::Rectangle>& places);
    // `wanted` moved as little as it must to be free. Where no place is free
    // (a box larger than the room left), the place on the screen that covers
    // the least of what is taken, the nearest of those.
    engine::Rectangle nearestFree(const engine::Rectangle& wanted) const;
    // The area of what is taken that `r` covers.
    double covered(const engine::Rectangle& r) const;

    const std::vector<engine::Rectangle>& taken() const { return taken_; }

private:
    double width_, height_;
    std::vector<engine::Rectangle> taken_;
};
