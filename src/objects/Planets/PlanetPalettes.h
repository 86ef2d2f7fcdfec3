#pragma once
// Fixed colour lists of the gas giants: several palettes per gas-giant type,
// picked by a seeded draw.
#include <cstdint>
#include <vector>

class PlanetType;

class PlanetPalettes {
public:
    // The palettes of a gas-giant type; empty for any other type.
    static const std::vector<std::vector<uint32_t>>& gasGiant(const PlanetType* type);
};
