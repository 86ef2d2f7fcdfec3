#pragma once
// The star type of a procedural galaxy star: a weighted choice among all star
// and remnant types, filtered by the zone picture at the star's pixel.
#include <cstdint>
#include <memory>

class PixelTable;
class PlanetType;
class StarGroup;

class StarGroups {
public:
    StarGroups();

    // The zone picture (not owned); reads outside it give 0.
    const PixelTable* zones = nullptr;

    // A star type for that pixel of the zone picture.
    const PlanetType* GetByZone(int32_t column, int32_t row);
    // A star type without zone filter.
    const PlanetType* GetNormal();

    static std::unique_ptr<StarGroup> stars;
    static bool inited;
};
