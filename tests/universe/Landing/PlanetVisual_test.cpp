// The look table: one row per landable body type, shared name lists, defaults elsewhere.
#include <gtest/gtest.h>

#include "data/PlanetType.h"
#include "universe/Landing/PlanetVisual.h"

namespace {

using Names = PlanetVisual::Names;

// Line and rock colours are written without a top byte, while surface and background carry FF
// there. The rocky and high-metal rows are equal, and the metal-rich one differs from them only in
// its background colour and its lists.
TEST(PlanetVisualTest, RowsOfTheFourLandableTypes) {
    struct Row { const PlanetType* type; uint32_t line, rocks, surface, bg; Names backgrounds, weather; };
    const Row rows[] = {
        {PlanetType::planetRocky, 0x33281D, 0x483A2B, 0xFF19130D, 0xFF403325, {"planetBG_desert", "planetBG_rock"}, {"dustPart1"}},
        {PlanetType::planetIcy, 0x86C3D1, 0x6A838F, 0xFF8BC5D2, 0xFFFFFFFF, {"planetBG_icePlanet"}, {"snowPart0"}},
        {PlanetType::planetMetalRich, 0x33281D, 0x483A2B, 0xFF19130D, 0xFFFFFFFF, {"planetBG_lava"}, {"lavaPart0"}},
        {PlanetType::planetHighMetal, 0x33281D, 0x483A2B, 0xFF19130D, 0xFF403325, {"planetBG_desert", "planetBG_rock"}, {"dustPart1"}},
    };
    for (const Row& r : rows) {
        const PlanetVisual v = PlanetVisual::GetColors(r.type);
        EXPECT_EQ(v.surfaceLineColor, r.line) << r.type->typeName();
        EXPECT_EQ(v.surfaceRocksColor, r.rocks);
        EXPECT_EQ(v.surfaceColor, r.surface);
        EXPECT_EQ(v.backgroundColor, r.bg);
        // The look holds its lists by pointer, so they are dereferenced here to compare the names
        // themselves.
        EXPECT_EQ(*v.background, r.backgrounds);
        EXPECT_EQ(*v.weatherPart, r.weather);
        EXPECT_EQ(v.weatherLevel, -1);
        EXPECT_EQ(v.atmosPercent, 0);
    }
}

// Each look has its own colours, so writing to a leaves b alone. The last check compares the
// pointers, not the names: both looks point at one list, and a change made through it would show
// in both.
TEST(PlanetVisualTest, TwoLooksShareTheTableLists) {
    PlanetVisual a = PlanetVisual::GetColors(PlanetType::planetIcy);
    const PlanetVisual b = PlanetVisual::GetColors(PlanetType::planetIcy);
    a.surfaceColor = 1;
    EXPECT_EQ(b.surfaceColor, 0xFF8BC5D2u);
    EXPECT_EQ(a.background, b.background);
}

TEST(PlanetVisualTest, TypeOutsideTheTableKeepsDefaults) {
    // The cast gives both list entries one type; a bare nullptr would stop the loop's list from
    // being deduced.
    for (const PlanetType* t : {PlanetType::planetEarth, static_cast<const PlanetType*>(nullptr)}) {
        const PlanetVisual v = PlanetVisual::GetColors(t);
        EXPECT_EQ(v.surfaceColor, 0u);
        EXPECT_EQ(v.backgroundColor, 0u);
        // Even for a null type the list pointers can be dereferenced and lead to empty lists, so a
        // caller may loop over them without a null check.
        EXPECT_TRUE(v.background->empty());
        EXPECT_TRUE(v.weatherPart->empty());
        EXPECT_EQ(v.weatherLevel, -1);
    }
}

} // namespace
