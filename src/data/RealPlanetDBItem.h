#pragma once
// A planet of the planets database: a known body of a real system.
#include <cstdint>
#include <string>
#include <vector>

class GoodsType;
class PlanetType;

class RealPlanetDBItem {
public:
    RealPlanetDBItem() = default;
    RealPlanetDBItem(std::string Name, std::string system, const PlanetType* type, int32_t dist, int32_t sput,
                     int32_t size, int32_t rings, std::vector<const GoodsType*> materials)
        : Name(std::move(Name)), system(std::move(system)), type(type), dist(dist), sput(sput), size(size),
          rings(rings), materials(std::move(materials)) {}

    std::string Name;
    std::string system;
    const PlanetType* type = nullptr;
    int32_t dist = 0;
    int32_t sput = 0;
    int32_t size = 0;
    int32_t rings = 0;
    bool discovered = false;
    std::vector<const GoodsType*> materials;
    // Read from the game's own planets file (not added by a mod): the table
    // knows by it that the file is in it already.
    bool fromPlanetsFile = false;
};
