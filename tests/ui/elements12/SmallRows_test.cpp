/*
 * Checks the smaller rows: cargo, materials, the drunk bar, bookmarks, icon buttons and the
 * tutorial record. The tests set up the little data a row needs, build it and compare texts,
 * colours and sizes with worked values. Where a row can be pressed, heard must then hold its event
 * with the right payload; for the material row it must stay empty. Several tests also pass null,
 * out-of-range or already torn-down objects, which the rows have to survive.
 */
#include <gtest/gtest.h>

#include "RowsEnv.h"
#include "engine/display/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "base/screen.h"
#include "root/Main.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "system/Goods/MarketSource.h"
#include "system/MapBookmark.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Save.h"
#include "ui/elements/BookmarkItem.h"
#include "ui/elements/ButtonPanleWithIcon.h"
#include "ui/elements/CargoPanel.h"
#include "ui/elements/DrunkBar.h"
#include "ui/elements/MaterialPanel.h"
#include "ui/elements/TutorialPart.h"

namespace {

class SmallRowsTest : public rows12::RowsTest {};

TEST_F(SmallRowsTest, CargoRowLooksByMarket) {
    struct Case {
        const char* goods;
        const char* skin;
        uint32_t count, name;
    } cases[] = {{"BasicMedicines", "BG_ActiveMission", 0xD0E8A9, 0x9FEBFF},
                 {"Narcotics", "BG_Purple", 0xFFFFFF, 0xE8A9A9},
                 {"Drone", "BG_Purple", 0xFFFFFF, 0xECD2FF}};
    int index = 0;
    for (const auto& c : cases) {
        MarketSource cargo(GoodsType::getByName(c.goods), 7);
        // The index counts up with the cases, so the third card has index 2, and that number must
        // come back in heard[2].
        auto r = std::make_shared<CargoPanel>(index++, cargo);
        EXPECT_EQ(skinName(r.get()), c.skin) << c.goods;
        EXPECT_EQ(r->CountHeader->text(), "7");
        EXPECT_EQ(r->CountHeader->fontStyles().size, 16);
        EXPECT_EQ(r->CountHeader->fontStyles().color, c.count) << c.goods;
        EXPECT_EQ(r->NameHeader->fontStyles().color, c.name) << c.goods;
        EXPECT_EQ(r->NameHeader->text(), cargo.name());
        // The type line is fainter than full by a factor of 1.4, about 0.714. The small tolerance
        // allows for rounding in the division.
        EXPECT_NEAR(r->TypeHeader->alpha(), 1 / 1.4, 1e-9);
        press(r.get());
    }
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[2].name, Events::CARGO_IN_SCREEN_SELECTED);
    EXPECT_EQ(std::any_cast<int32_t>(heard[2].data), 2);   // the index itself, not an object
    // A cargo entry without a goods type must still give a card, and it falls to the purple skin.
    auto odd = std::make_shared<CargoPanel>(0, MarketSource(nullptr, 1));
    EXPECT_EQ(skinName(odd.get()), "BG_Purple");
}

TEST_F(SmallRowsTest, MaterialRowShowsCountAgainstLimit) {
    // The bar takes its width from the screen when the row is built. The width is therefore set
    // before both rows are made and put back before the checks, so a failing check cannot leave it
    // changed.
    const int savedW = screen::width;
    screen::width = 480;
    Main::_SHIFT_LEFT = Main::_SHIFT_RIGHT = 2;
    // 50 is also the limit, so this row is full, while material 0 keeps the zero of the new save.
    Save::current->_extra->materials[3] = 50;
    auto full = std::make_shared<MaterialPanel>(3);
    auto empty = std::make_shared<MaterialPanel>(0);
    screen::width = savedW;
    EXPECT_EQ(full->countLabel->text(), "50 / 50");
    EXPECT_DOUBLE_EQ(full->Bar->value(), 50);
    EXPECT_DOUBLE_EQ(full->Bar->maximum(), 50);
    EXPECT_DOUBLE_EQ(full->Bar->width(), 228);
    EXPECT_EQ(full->nameLabel->text(), CraftMaterial::Enum[3]->Name());
    EXPECT_EQ(empty->countLabel->text(), "0 / 50");
    EXPECT_DOUBLE_EQ(empty->Bar->value(), 0);
    EXPECT_EQ(skinName(full.get()), "BG_ActiveMission");
    // The row has the active skin but is for display only, so a press must send none of the
    // recorded events.
    press(full.get());
    EXPECT_TRUE(heard.empty());
    // An index past the lists gives an empty line, not a crash.
    auto past = std::make_shared<MaterialPanel>(999);
    EXPECT_EQ(past->countLabel->text(), "0 / 50");
}

TEST_F(SmallRowsTest, DrunkBarSegments) {
    // The segments cover 0 to 30, 30 to 80 and 80 to 100. Their widths follow at 2 per unit: 30,
    // 50 and 20 units give 60, 100 and 40. That makes 200 of the 219; the other 19 are not part of
    // the bars.
    auto bar = std::make_shared<DrunkBar>(0, 219);
    ASSERT_EQ(bar->bars.size(), 3u);
    EXPECT_DOUBLE_EQ(bar->bars[0]->width(), 60);
    EXPECT_DOUBLE_EQ(bar->bars[1]->width(), 100);
    EXPECT_DOUBLE_EQ(bar->bars[2]->width(), 40);
    struct Case {
        double value, a, b, c;
    } cases[] = {{0, 0, 30, 80},      {55, 30, 55, 80},   {100, 30, 80, 100},
                 {130, 30, 80, 100},  {-5, 0, 30, 80},    {30, 30, 30, 80}};
    // Each segment shows the value clamped to its own range. For 55 the first is full at 30, the
    // second stands at 55 and the third rests at its lower end, 80. Values of -5 and 130 stop at
    // the outer ends, 0 and 100.
    for (const auto& c : cases) {
        bar->ChangeValue(c.value);
        EXPECT_DOUBLE_EQ(bar->bars[0]->value(), c.a) << c.value;
        EXPECT_DOUBLE_EQ(bar->bars[1]->value(), c.b) << c.value;
        EXPECT_DOUBLE_EQ(bar->bars[2]->value(), c.c) << c.value;
    }
    auto holder = std::make_shared<engine::Sprite>();
    // The bar gets a parent first, so the null parent after Destory proves that it was detached.
    holder->addChild(bar);
    bar->Destory();
    EXPECT_EQ(bar->parent(), nullptr);
    EXPECT_EQ(bar->bars.size(), 3u);
    bar->ChangeValue(10);   // after teardown: nothing left to change
}

// Coordinates are shown relative to (1025, 1591) at 43 per unit, with y turned round. So x = 1026
// gives 43, and y = 1590 also gives +43 although it is smaller. At x = 1024.9 the offset is -0.1 *
// 43 = -4.3, shown as -4.
TEST_F(SmallRowsTest, BookmarkCoordinates) {
    struct Case {
        double x, y;
        const char* text;
    } cases[] = {{1025, 1591, "Home [ 0 ; 0 ]"}, {1026, 1590, "Home [ 43 ; 43 ]"}, {1024.9, 1591, "Home [ -4 ; 0 ]"}};
    for (const auto& c : cases) {
        MapBookmark b;
        b.Name = "Home";
        b.x = c.x;
        b.y = c.y;
        EXPECT_EQ(BookmarkItem::MiddleLineText(b), c.text);
    }
    MapBookmark b;
    b.Name = "Gate";
    b.Description = "note";
    auto r = std::make_shared<BookmarkItem>(3, b);
    EXPECT_EQ(r->SecondLine->text(), "note");
    EXPECT_DOUBLE_EQ(r->SecondLine->alpha(), 0.7);
    press(r.get());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].name, Events::BOOKMARK_SELECTED);
    EXPECT_EQ(std::any_cast<int32_t>(heard[0].data), 3);
}

TEST_F(SmallRowsTest, IconButtonRow) {
    struct Case {
        const char* icon;
        double w, h;
    } cases[] = {{"icon_pirate", 32, 16}, {"icon_deliver", 32, 32}};
    // The longer side is brought to 32 in both directions: 64 x 32 shrinks to 32 x 16, and 16 x 16
    // grows to 32 x 32.
    for (const auto& c : cases) {
        auto r = std::make_shared<ButtonPanleWithIcon>("BUTTON_GARAGE_SCREEN", spriteTexture(c.icon), "Garage", "Ships");
        ASSERT_NE(r->Icon, nullptr);
        EXPECT_DOUBLE_EQ(r->Icon->width(), c.w);
        EXPECT_DOUBLE_EQ(r->Icon->height(), c.h);
        EXPECT_EQ(r->Icon->color(), 0x9FEBFFu);
        EXPECT_EQ(r->Line1->fontStyles().color, 0xC7EDFFu);
        EXPECT_DOUBLE_EQ(r->height(), 80);
    }
    // A null texture is allowed and leaves Icon null, so code that uses Icon has to check it.
    auto r = std::make_shared<ButtonPanleWithIcon>("BUTTON_ACHIVs", nullptr, "A", "B");
    EXPECT_EQ(r->Icon, nullptr);
    rows12::RowsTest::touchAt(r.get(), engine::TouchPhase::Began, 0, 0);
    EXPECT_DOUBLE_EQ(r->alpha(), 0.3);
    // 11 down is just past the tap limit: the row gets its full alpha back but sends nothing. The
    // press below moves 10 and still counts, although it also moves 40 sideways.
    rows12::RowsTest::touchAt(r.get(), engine::TouchPhase::Ended, 0, 11);
    EXPECT_DOUBLE_EQ(r->alpha(), 1);
    EXPECT_TRUE(heard.empty());
    press(r.get(), 0, 10);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].name, Events::BUTTON_END_TOUCH);
    EXPECT_EQ(std::any_cast<std::string>(heard[0].data), "BUTTON_ACHIVs");
}

// The fields are optionals, so a part that was never given a text can be told from one with an
// empty text.
TEST_F(SmallRowsTest, TutorialPartStartsUnset) {
    TutorialPart p;
    EXPECT_FALSE(p.header.has_value());
    EXPECT_FALSE(p.text.has_value());
    EXPECT_FALSE(p.imageName.has_value());
}

} // namespace
