// Taps delivered by the stage's touch processing: a touch anywhere on a row
// (labels and icons included) targets the row; a finger that scrolls the
// list does not select.
#include <gtest/gtest.h>

#include <functional>

#include "RowsEnv.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/ui/Label.h"
#include "objects/ui/MapRoundButton.h"
#include "base/Text.h"
#include "system/Events.h"
#include "system/MapBookmark.h"
#include "ui/elements/BookmarkItem.h"
#include "ui/elements/ButtonPanleWithIcon.h"
#include "ui/elements/MissionCardPanel.h"
#include "ui/elements/ModulePanel.h"
#include "ui/elements/QuestItemPlnel.h"

namespace {

class StageTapsTest : public rows12::RowsTest {};

struct TapCase {
    const char* event;
    std::function<std::shared_ptr<ListRow>()> make;
};

TEST_F(StageTapsTest, TapOnRowOrItsTextSelects) {
    const TapCase cases[] = {
        {Events::BOOKMARK_SELECTED,
         [] {
             MapBookmark b;
             b.Name = "Mark";
             return std::make_shared<BookmarkItem>(1, b);
         }},
        {Events::MODULE_IN_SHOP_SELECTED, [] { return std::make_shared<ModulePanel>(2, 1, nullptr, nullptr, false); }},
        {Events::BUTTON_END_TOUCH,
         [] { return std::make_shared<ButtonPanleWithIcon>("BUTTON_SHIPSHOP", spriteTexture("icon_deliver"), "Shop", "d"); }},
        {Events::MISSION_SELECTED,
         [] {
             auto c = std::make_shared<MissionRowData>();
             c->Type = MissionRowData::TypeOf(MissionRowData::Kind::PirateHunt);
             return std::make_shared<MissionCardPanel>(0, c, true, "");
         }},
        {Events::QUEST_SELECTED,
         [] {
             auto q = std::make_shared<QuestItemPlnel>(0, 300);
             q->ChangeData(0, nullptr, "", false, "Title", "Text", 32, QuestItemPlnel::Difficulty::Story());
             return q;
         }},
    };
    for (const auto& c : cases) {
        heard.clear();
        auto row = c.make();
        row->setSize(300, 60);
        stage().addChild(row);
        frame();
        const engine::Point mid = centreOf(row.get());
        tap(mid.x, mid.y);
        ASSERT_EQ(heard.size(), 1u) << c.event;
        EXPECT_EQ(heard[0].name, c.event);
        // A scroll of more than the tap limit restores the row and sends nothing.
        drag(mid.x, mid.y - 8, mid.x, mid.y + 8);
        EXPECT_EQ(heard.size(), 1u) << c.event;
        EXPECT_DOUBLE_EQ(row->alpha(), 1);
        row->Destroy();
        EXPECT_EQ(row->parent(), nullptr);
    }
}

TEST_F(StageTapsTest, RowSkinIsDrawnFaintly) {
    MapBookmark b;
    auto row = std::make_shared<BookmarkItem>(0, b);
    row->setSize(60, 40);
    stage().addChild(row);
    frame();
    const uint32_t px = pixelAt(50, 30);   // the white test art at 0.3 over the black stage
    EXPECT_GT(testing_support::channel(px, 16), 50);
    EXPECT_LT(testing_support::channel(px, 16), 110);
}

// A map's round button takes a tap on its disc and on the name under it (a
// player taps "Set course" as readily as its icon); a tap beside both does nothing.
TEST_F(StageTapsTest, MapButtonTakesTapsOnItsDiscAndItsName) {
    auto button = std::make_shared<MapRoundButton>("SystemMapSelect", 20, "icon_route", 0.4, "Set course");
    button->setPosition(200, 100);
    stage().addChild(button);
    frame();
    const engine::Point name = centreOf(button->labelText);
    const struct {
        double x, y;
        size_t presses;
    } taps[] = {{200, 100, 1}, {name.x, name.y, 1}, {200, 60, 0}, {300, 100, 0}};
    for (const auto& t : taps) {
        heard.clear();
        tap(t.x, t.y);
        size_t presses = 0;
        for (const auto& h : heard)
            if (h.name == Events::BUTTON_END_TOUCH) ++presses;
        EXPECT_EQ(presses, t.presses) << t.x << "," << t.y;
    }
    button->removeFromParent(true);
}

} // namespace
