#pragma once
// The parameters of one landing: what the surface of a body looks like, how
// strongly it pulls, which stars shine on it and what can be mined there. The
// landing fills one record from the body and its system; the surface only reads it.
#include <cstdint>
#include <string>
#include <vector>

class PlanetType;
class CraftMaterial;

class PlanetGenInfo {
public:
    uint32_t atmosColor = 0xFF53C0E8;
    uint32_t seed = 0;
    int32_t planetDist = 300;
    // 0xFFFFFFFF: no ground colour known.
    uint32_t surfaceColor = 0xFFFFFFFF;
    const PlanetType* planetType = nullptr;
    // The stars of the body's group, in system order, and per star the halo colour of its picture (0: none).
    std::vector<const PlanetType*> StarTypes;
    std::vector<uint32_t> Halo;
    std::vector<const CraftMaterial*> materials;
    std::string planetName;
    double atmosPercent = 0.8;
    double surface_difficulty = 0.5;
    // In units of Earth gravity.
    double gravity = 9;
    double planetTemperature = 0;
};
