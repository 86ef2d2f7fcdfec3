#pragma once
// The look of a landing site: ground, outline, rock and background colours,
// the horizon and weather picture names, and the atmosphere and weather
// figures. A fixed table holds one look per landable body type.
#include <cstdint>
#include <string>
#include <vector>

class PlanetType;

class PlanetVisual {
public:
    using Names = std::vector<std::string>;

    uint32_t surfaceLineColor = 0;
    uint32_t surfaceRocksColor = 0;
    uint32_t surfaceColor = 0;
    uint32_t backgroundColor = 0;
    // Picture-name prefixes of the landing atlas; the table's own lists, shared by every look.
    const Names* background = &Empty();
    const Names* weatherPart = &Empty();
    int32_t weatherLevel = -1;
    double atmosPercent = 0;
    uint32_t atmosColor = 0;
    double surfaceDifficulty = 0;

    // A new look from the table row of `type`; a type outside the table keeps the defaults.
    static PlanetVisual GetColors(const PlanetType* type);

private:
    static const Names& Empty();
};
