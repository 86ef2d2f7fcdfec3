// The HUD widgets: the message log's queue and fading, the minimap's placing of
// objects, the border arrow's placing, the signal bins, and a picture of the
// widgets together written beside the test program (or into ORVANDEL_SHOT_DIR).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/MathConstants.h"
#include "engine/display/Quad.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Painter.h"
#include "engine/text/TextField.h"
#include "engine/textures/Bitmap.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "system/ShipType.h"
#include "base/screen.h"
#include "support/GlFixture.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleCatalogue.h"
#include "ui/ShotTools.h"
#include "data/TextColor.h"
#include "ui/hud/HudTargetArrow.h"
#include "render/MessagePanel.h"
#include "ui/MiniMap.h"
#include "ui/PlanetArrowInactive.h"
#include "ui/SelectionSQ.h"
#include "ui/weaponControl.h"
#include "universe/Managers/ShipsManager.h"
#include "support/ShotPath.h"

namespace {

class WidgetsTest : public testing_support::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        screen::width = 800;
        screen::height = 480;
        screen::minSide = 480;
        screen::maxSide = 800;
    }
    void TearDown() override {
        stage().removeChildren(0, -1, true);
        stage().setStageSize(kWidth, kHeight);
        GlFixture::TearDown();
    }
};

TEST_F(WidgetsTest, MessageLogQueuesRenewsAndFades) {
    auto panel = std::make_shared<MessagePanel>(400.0);
    MessagePanel& p = *stage().addChild(panel);
    p.AddMessage("one", 1, TextColor::Blue);
    p.AddMessage("two", 3, TextColor::Red, "warp");
    p.AddMessage("three", 2, TextColor::Green);
    p.AddMessage("four", 2, TextColor::Blue);
    ASSERT_EQ(p.shownCount(), 3u);
    EXPECT_EQ(p.waitingCount(), 1u);
    // A message of a kind on show renews that line in place (text, time, colour).
    p.Update(0.5);
    p.AddMessage("two again", 3, TextColor::Green, "warp");
    EXPECT_EQ(p.shownCount(), 3u);
    EXPECT_EQ(p.shownText(1), "two again");
    EXPECT_EQ(p.shownColor(1), TextColor::Green._color);
    EXPECT_DOUBLE_EQ(p.shownAge(1), 0);
    // The empty kind always makes a new line (it waits).
    p.AddMessage("one", 1, TextColor::Blue);
    EXPECT_EQ(p.waitingCount(), 2u);
    // The first line outlives its second; the first waiting message takes the last place.
    p.Update(0.6);
    ASSERT_EQ(p.shownCount(), 3u);
    EXPECT_EQ(p.shownText(0), "two again");
    EXPECT_EQ(p.shownText(1), "three");
    EXPECT_EQ(p.shownText(2), "four");
    EXPECT_EQ(p.waitingCount(), 1u);
    EXPECT_DOUBLE_EQ(p.shownField(0)->y(), 0);
    EXPECT_DOUBLE_EQ(p.shownField(2)->y(), 2.0 * p.messageHeight);
    // One line leaves per update, and the lines after it are not aged in that step.
    p.Update(2.0);   // "two again" reaches 2.0 of 3; "three" 2.5 of 2 goes; "four" is not aged
    ASSERT_EQ(p.shownCount(), 3u);
    EXPECT_EQ(p.shownText(1), "four");
    EXPECT_DOUBLE_EQ(p.shownAge(1), 0);
    EXPECT_EQ(p.shownText(2), "one");
    p.Update(1.5);
    ASSERT_EQ(p.shownCount(), 2u);
    EXPECT_EQ(p.shownText(0), "four");
    // Everything runs out in the end.
    for (int i = 0; i < 20; ++i) p.Update(1);
    EXPECT_EQ(p.shownCount(), 0u);
    EXPECT_EQ(p.waitingCount(), 0u);
}

TEST_F(WidgetsTest, MiniMapPlacesAroundTheShipAndPinsFarObjects) {
    auto map = std::make_shared<MiniMap>(100, 80);
    MiniMap& m = *stage().addChild(map);
    m.range = 1000;   // 40 px (half the shorter side) per 1000 units
    struct Case {
        MiniMap::Kind kind;
        double x, y;   // world, the ship at (5000, -2000)
        bool shown;
        double px, py;
        bool pinned;
    };
    const Case cases[] = {
        {MiniMap::Kind::Planet, 5000, -2000, true, 50, 40, false},    // on the ship
        {MiniMap::Kind::Planet, 5500, -2000, true, 70, 40, false},    // right
        {MiniMap::Kind::Station, 5000, -1500, true, 50, 60, false},   // below (y down)
        {MiniMap::Kind::Star, -5000, -2000, true, 4, 40, true},       // far left: held at the rim
        {MiniMap::Kind::Planet, 5000, 100000, true, 50, 76, true},    // far below
        {MiniMap::Kind::Enemy, 5250, -2250, true, 60, 30, false},
        {MiniMap::Kind::Enemy, 9000, -2000, false, 0, 0, false},      // ships out of range are left out
    };
    std::vector<MiniMap::Mark> marks;
    for (const Case& c : cases) marks.push_back({c.kind, c.x, c.y, 2});
    m.Draw(marks, 5000, -2000);
    size_t k = 0;
    for (const Case& c : cases) {
        if (!c.shown) continue;
        ASSERT_LT(k, m.placed().size());
        const MiniMap::Placed& p = m.placed()[k++];
        EXPECT_EQ(p.kind, c.kind);
        EXPECT_NEAR(p.x, c.px, 1e-9) << c.x << "," << c.y;
        EXPECT_NEAR(p.y, c.py, 1e-9) << c.x << "," << c.y;
        EXPECT_EQ(p.pinned, c.pinned);
    }
    EXPECT_EQ(k, m.placed().size());
}

TEST(ArrowPlacement, HeadSitsWhereTheRayLeavesTheScreen) {
    const double m = PlanetArrowInactive::kMargin;
    struct Case {
        double angle;
        int shift;
        double x, y;
    };
    const Case cases[] = {
        {0, 0, 400 - m, 0},
        {kPi / 2, 0, 0, 240 - m},
        {kPi, 0, -(400 - m), 0},
        {-kPi / 2, 0, 0, -(240 - m)},
        {kPi / 4, 0, 240 - m, 240 - m},   // the short side is met first
        {0, 10, 400 - m - 10, 0},
    };
    for (const Case& c : cases) {
        double x = 0, y = 0;
        PlanetArrowInactive::HeadPosition(c.angle, 800, 480, c.shift, x, y);
        EXPECT_NEAR(x, c.x, 1e-9) << c.angle;
        EXPECT_NEAR(y, c.y, 1e-9) << c.angle;
    }
}

// A far target's labels stay whole on the screen wherever the arrow points,
// also when a long name and cargo line outgrow the label's usual width; no
// plate lies under them.
TEST_F(WidgetsTest, ArrowLabelsStayWholeOnTheScreen) {
    auto a = std::make_shared<PlanetArrowInactive>(0xFF4AA5FF);
    PlanetArrowInactive& arrow = *stage().addChild(a);
    arrow.setPosition(400, 240);
    const std::string name = "Cmdr Maximilian Oberdorfer-Vasquez 1234Ls 56s";
    const std::string cargo = "SHLD: 100% HULL: 100% Narcotics, Weapons, Slaves";
    const double angles[] = {kPi, 3 * kPi / 4, -3 * kPi / 4, 0, kPi / 4, -kPi / 4, kPi / 2, -kPi / 2, 2.9};
    for (double angle : angles) {
        arrow.Set(angle, name, cargo, 0);
        for (engine::TextField* t : {arrow.text, arrow.text2}) {
            const engine::Rectangle b = t->textBounds();
            const double left = 400 + t->x() + b.x, top = 240 + t->y() + b.y;
            EXPECT_GE(left, 0) << angle;
            EXPECT_LE(left + b.width, 800) << angle;
            EXPECT_GE(top, 0) << angle;
            EXPECT_LE(top + b.height, 480) << angle;
            EXPECT_EQ(t->numLines(), 1) << angle;
        }
    }
    // The head and its two lines, on nothing of their own.
    EXPECT_EQ(arrow.numChildren(), 3);
}

TEST(ArrowPlacement, TargetAngleAsTheHudComputesIt) {
    // The HUD hands the arrow pi - atan2(dy, -dx): 0 for a target to the right,
    // pi/2 for one below; and the signal bin of a body the same way.
    auto arrowAngle = [](double sx, double sy, double tx, double ty) { return kPi - std::atan2(ty - sy, sx - tx); };
    EXPECT_NEAR(arrowAngle(0, 0, 100, 0), 0, 1e-12);
    EXPECT_NEAR(arrowAngle(0, 0, 0, 100), kPi / 2, 1e-12);
    EXPECT_NEAR(arrowAngle(0, 0, -100, 0), kPi, 1e-12);
    EXPECT_EQ(HudTargetArrow::SignalBin(0, 0, 100, 0, 5), 0);
    EXPECT_EQ(HudTargetArrow::SignalBin(0, 0, 0, 100, 5), 18);
    EXPECT_EQ(HudTargetArrow::SignalBin(0, 0, -100, 0, 5), 36);
    EXPECT_EQ(HudTargetArrow::SignalBin(0, 0, 0, -100, 5), 54);
    EXPECT_EQ(HudTargetArrow::SignalBin(0, 0, 100, -1, 5), 0);   // just above the right: wraps from 72 to 0
}

// The weapon panel widens for long weapon names instead of letting them run
// past the screen's right edge, and never narrows below its set width.
TEST_F(WidgetsTest, WeaponNamesStayOnTheScreen) {
    ShipType::Init();
    ModuleCatalogue::Init();
    auto ship = std::make_shared<Ship>(ShipType::ION, false);
    ship->behaivor = &NPCType::Player;
    ShipsManager::player_ship = ship;
    for (int32_t width : {20, 80, 150}) {
        auto weapons = std::make_shared<weaponControl>(width);
        weaponControl& wc = *stage().addChild(weapons);
        wc.Show(ship);
        wc.SetWeaponGroup(1);
        for (int i = 0; i < 60; ++i) wc.Update(1.0 / 60);
        EXPECT_GE(wc.panelWidth(), width);
        EXPECT_NEAR(wc.x() + wc.panelWidth(), screen::width - 2, 0.5) << width;
        int labels = 0;
        for (int i = 0; i < wc.numChildren(); ++i) {
            auto* t = dynamic_cast<engine::TextField*>(wc.getChildAt(i));
            if (!t || t->text().empty()) continue;
            ++labels;
            const engine::Rectangle r = t->textBounds();
            EXPECT_LE(wc.x() + t->x() + r.right(), screen::width - 2 + 0.5) << width << ": " << t->text();
        }
        EXPECT_GT(labels, 0) << width;
        wc.Destroy();
    }
    ShipsManager::player_ship.reset();
}

TEST_F(WidgetsTest, PictureOfTheWidgets) {
    ShipType::Init();
    ModuleCatalogue::Init();
    auto root = std::make_shared<engine::Sprite>();
    engine::Sprite& r = *stage().addChild(root);

    auto log = std::make_shared<MessagePanel>(400.0);
    log->setPosition(200, 8);
    MessagePanel& msgs = *r.addChild(log);
    msgs.AddMessage("Discovered: Ross 128 b  rocky planet", 3, TextColor::Blue);
    msgs.AddMessage("+12.500 CR", 4, TextColor::Green, "scanMoney");
    msgs.AddMessage("No power: planet scanner", 2, TextColor::Red, "scanErr");

    auto map = std::make_shared<MiniMap>(150, 110);
    map->setPosition(800 - 158, 8);
    MiniMap& mm = *r.addChild(map);
    mm.Draw({{MiniMap::Kind::Star, 0, 0, 3},
             {MiniMap::Kind::Planet, 900, 400, 2},
             {MiniMap::Kind::Planet, -1500, 1800, 3},
             {MiniMap::Kind::Station, 1100, 450, 1},
             {MiniMap::Kind::Gate, 6000, -9000, 1},
             {MiniMap::Kind::Enemy, 1300, 300, 1},
             {MiniMap::Kind::Target, 1350, 600, 1},
             {MiniMap::Kind::Ally, 1050, 560, 1}},
            1000, 500);

    auto ship = std::make_shared<Ship>(ShipType::ION, false);
    ship->behaivor = &NPCType::Player;
    ShipsManager::player_ship = ship;
    auto weapons = std::make_shared<weaponControl>(150);
    weaponControl& wc = *r.addChild(weapons);
    wc.Show(ship);
    wc.SetWeaponGroup(1);
    for (int i = 0; i < 60; ++i) wc.Update(1.0 / 60);
    wc.setY(150);
    EXPECT_GE(wc.panelWidth(), 150);
    EXPECT_NEAR(wc.x(), 800 - wc.panelWidth() - 2, 0.5);

    auto frame = std::make_shared<SelectionSQ>();
    SelectionSQ& sel = *r.addChild(frame);
    sel.setPosition(330, 300);
    sel.destSize = 60;
    for (int i = 0; i < 30; ++i) sel.Update(1);
    sel.SetColor(0xFF5050);
    sel.SetHullShieldsValues(0.8, 0.35, false);
    EXPECT_NEAR(sel.size(), 60, 1e-3);

    auto arrow = std::make_shared<PlanetArrowInactive>(0xFF4AA5FF);
    arrow->setPosition(400, 240);
    PlanetArrowInactive& ar = *r.addChild(arrow);
    ar.Set(kPi * 0.85, "Pirate Vex 142ls 31s", "SHLD: 40% HULL: 88%", 0);

    const engine::Bitmap shot = ui_shots::Snapshot(r, 800, 480);
    // The minimap's panel and the message log are drawn.
    EXPECT_NE(shot.getPixel32(800 - 80, 100) & 0xFFFFFF, 0x060A12u);
    EXPECT_TRUE(shot.savePng(test_support::shotPath("hud_widgets.png")));
    ShipsManager::player_ship.reset();
}

} // namespace
