/*
 * Finds the table row of a body type and returns a look filled from it. Colours are copied, while
 * the picture lists are handed out as pointers into a function-local static table that lasts until
 * the program ends, so a look can be copied without copying its lists.
 */
#include "universe/Landing/PlanetVisual.h"

#include <array>

#include "data/PlanetType.h"

namespace {

struct LookRow {
    const PlanetType* type;
    // In the rows below, line and rocks are plain 24-bit colours, while surface and background
    // carry a full alpha byte on top.
    uint32_t line, rocks, surface, background;
    PlanetVisual::Names backgrounds, weather;
};

const std::array<LookRow, 4>& lookRows() {
    static const std::array<LookRow, 4> rows{{
        {PlanetType::planetRocky, 0x33281D, 0x483A2B, 0xFF19130D, 0xFF403325,
         {"planetBG_desert", "planetBG_rock"}, {"dustPart1"}},
        {PlanetType::planetIcy, 0x86C3D1, 0x6A838F, 0xFF8BC5D2, 0xFFFFFFFF, {"planetBG_icePlanet"}, {"snowPart0"}},
        {PlanetType::planetMetalRich, 0x33281D, 0x483A2B, 0xFF19130D, 0xFFFFFFFF, {"planetBG_lava"}, {"lavaPart0"}},
        {PlanetType::planetHighMetal, 0x33281D, 0x483A2B, 0xFF19130D, 0xFF403325,
         {"planetBG_desert", "planetBG_rock"}, {"dustPart1"}},
    }};
    return rows;
}

} // namespace

const PlanetVisual::Names& PlanetVisual::Empty() {
    static const Names none;
    return none;
}

PlanetVisual PlanetVisual::GetColors(const PlanetType* type) {
    PlanetVisual look;
    for (const LookRow& row : lookRows()) {
        // Types are matched by address, so an equal copy of a PlanetType would find no row.
        if (row.type != type) continue;
        look.backgroundColor = row.background;
        look.surfaceLineColor = row.line;
        look.surfaceRocksColor = row.rocks;
        look.surfaceColor = row.surface;
        look.background = &row.backgrounds;
        look.weatherPart = &row.weather;
        break;
    }
    return look;
}
