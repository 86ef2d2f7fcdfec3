// The HUD's layout: the worked 800 x 480 example, the portrait variant, the
// engine areas at other sizes, the element lists and the menus.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "HudTestEnv.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "data/ButtonNames.h"
#include "render/CanvasButton.h"
#include "ui/DropDownMenu.h"
#include "ui/HudProgressBar.h"
#include "ui/RoundMenu.h"
#include "ui/Spectrum.h"
#include "ui/enemiesControl.h"
#include "render/LinesBatch.h"
#include "base/Text.h"
#include "base/lang.h"
#include "ui/MiniMap.h"
#include "ui/weaponControl.h"

namespace {

using hud_test::HudTest;

template <typename List, typename T>
bool holds(const List& list, T* o) {
    return std::find(list.begin(), list.end(), static_cast<engine::DisplayObject*>(o)) != list.end();
}

TEST_F(HudTest, LandscapeExampleAt800x480) {
    inGameUI& ui = makeHud();
    EXPECT_EQ(ui.canvasButtonD, 42);
    EXPECT_DOUBLE_EQ(ui.fire2Btn->buttonWidth(), 62);
    struct At {
        const char* what;
        double got, want;
    };
    const At cases[] = {
        {"routeBtn.x", ui.routeBtn->x(), 775},        {"routeAddBtn.x", ui.routeAddBtn->x(), 775},
        {"pwrSysBtn.x", ui.pwrSysBtn->x(), 775},      {"pwrEngBtn.x", ui.pwrEngBtn->x(), 728},
        {"pwrWepBtn.x", ui.pwrWepBtn->x(), 681},      {"fireBtn.x", ui.fireBtn->x(), 634},
        {"fireBtn.y", ui.fireBtn->y(), 25},           {"pwrSysBtn.y", ui.pwrSysBtn->y(), 25},
        {"mapFilterBtn.x", ui.mapFilterBtn->x(), 400}, {"sysPrior.width", ui.pwrSysPriorPrBr->width(), 33.6},
        {"sysPrior.x", ui.pwrSysPriorPrBr->x(), 758.2}, {"wepPrior.x", ui.pwrWepPriorPrBr->x(), 664.2},
        {"engPrior.x", ui.pwrEngPriorPrBr->x(), 711.2}, {"fire2Btn.x", ui.fire2Btn->x(), 707},
        {"boostBtn.x", ui.boostBtn->x(), 760.9},      {"FN3Btn.x", ui.FN3Btn->x(), 659.4},
        {"shift", ui.additionalShiftRightBTNS, 5},    {"arrowShift", static_cast<double>(ui.arrowShift), 47},
        {"weapons width", static_cast<double>(ui.weaponsInfo->setWidth), 80},
        {"ships width", static_cast<double>(ui.enemyInfo->setWidth), 80},
        // The landscape top row: the map button beside the minimap, then the menu and external buttons.
        {"mapBtn.x", ui.mapBtn->x(), 1 + 2.6 * 42 + 5}, {"bottomMenuBtn.x", ui.bottomMenuBtn->x(), 1 + 2.6 * 42 + 52},
        {"externalBtn.x", ui.externalBtn->x(), 1 + 2.6 * 42 + 99}, {"minimap side", ui.miniMap->mapWidth(), 84},
    };
    for (const At& c : cases) EXPECT_NEAR(c.got, c.want, 1e-9) << c.what;
    // The cluster sits on the hull read-out.
    const double h = ui.text_hull->y();
    EXPECT_NEAR(ui.fire2Btn->y(), h - 0.7 * (5 + 63) - 5, 1e-9);
    EXPECT_NEAR(ui.FN1Btn->y(), ui.FN3Btn->y() - 5 - 42 - 5, 1e-9);
    EXPECT_NEAR(ui.messages->y(), ui.pwrSysPrBr->y(), 1e-9);
}

TEST_F(HudTest, PortraitKeepsTheTopRowAndRaisesTheCluster) {
    s2().landscape = false;
    inGameUI& ui = makeHud();
    EXPECT_DOUBLE_EQ(ui.mapBtn->x(), 25);
    EXPECT_DOUBLE_EQ(ui.mapBtn->y(), 25);
    EXPECT_DOUBLE_EQ(ui.externalBtn->x(), 329.5);
    EXPECT_DOUBLE_EQ(ui.additionalShiftRightBTNS, 15);
    EXPECT_EQ(ui.miniMap, nullptr);
    EXPECT_EQ(ui.bottomMenu->direction, -1);
    EXPECT_EQ(ui.bottomMenu->dropPadding, -static_cast<int32_t>(ui.mapBtn->height() + 5));
    EXPECT_DOUBLE_EQ(ui.bottomMenuBtn->y(), 480 - 21 - 5);
    EXPECT_NEAR(ui.messages->y(), ui.mapBtn->y() + ui.mapBtn->height() + 10, 1e-9);
    EXPECT_DOUBLE_EQ(ui.sprite_quickPanel->x(), 8);
    EXPECT_DOUBLE_EQ(ui.sprite_quickPanel->y(), 25 + 46);
    EXPECT_DOUBLE_EQ(ui.cargoPanel->x(), 35);
    EXPECT_DOUBLE_EQ(ui.cargoPanel->y(), ui.leftEngineButton->y());
    EXPECT_DOUBLE_EQ(ui.spectrum->heightView, 150);
}

TEST_F(HudTest, ElementListsAndMenus) {
    inGameUI& ui = makeHud();
    EXPECT_EQ(inGameUI::_instance, &ui);
    EXPECT_EQ(ui.allImages.size(), 7u);
    EXPECT_EQ(ui.texts.size(), 10u);
    EXPECT_TRUE(holds(ui.allElements, ui.mapBtn));
    EXPECT_FALSE(holds(ui.MapHideElements, ui.mapBtn));
    EXPECT_FALSE(holds(ui.MapShowElements, ui.mapBtn));
    for (CanvasButton* b : {ui.routeBtn, ui.routeAddBtn, ui.bookmarksBtn, ui.bookmarkAddBtn, ui.mapFilterBtn})
        EXPECT_TRUE(holds(ui.MapShowElements, b));
    for (engine::DisplayObject* o : {static_cast<engine::DisplayObject*>(ui.spectrum),
                                     static_cast<engine::DisplayObject*>(ui.fpsCounter),
                                     static_cast<engine::DisplayObject*>(ui.drawBatch)})
        EXPECT_FALSE(holds(ui.allElements, o) || holds(ui.MapHideElements, o) || holds(ui.MapShowElements, o));
    // Radii and entries of the menus; the landing entry is the larger one.
    EXPECT_EQ(ui.shipMenu->radius, 100);
    EXPECT_EQ(ui.portMenu->radius, 75);
    EXPECT_EQ(ui.planetMenu->radius, 75);
    EXPECT_EQ(ui.ownStationMenu->radius, 75);
    EXPECT_EQ(ui.externalMenu->radius, 100);
    EXPECT_EQ(ui.shipMenu->buttons().size(), 9u);
    EXPECT_EQ(ui.externalMenu->buttons().size(), 9u);
    EXPECT_EQ(ui.bottomMenu->buttons().size(), 4u);
    ASSERT_EQ(ui.planetMenu->buttons().size(), 3u);
    EXPECT_EQ(ui.planetMenu->buttons()[2]->_radius, 24);
    EXPECT_EQ(ui.planetMenu->buttons()[0]->_radius, 21);
    // The first entry of a radial menu stands right of the centre (the ring widened
    // sideways as far as its captions need), the next ones clockwise.
    EXPECT_GE(ui.portMenu->stretch(), 1);
    EXPECT_DOUBLE_EQ(ui.portMenu->endX[0], 75 * ui.portMenu->stretch());
    EXPECT_NEAR(ui.portMenu->endY[1], 75 * std::sin(2 * 3.141592653589793 / 6), 1e-9);
    // The bars show 3, 4, 5 power and 3, 1, 2 priority segments until the first refresh.
    EXPECT_EQ(ui.pwrSysPrBr->value(), 3);
    EXPECT_EQ(ui.pwrWepPrBr->value(), 4);
    EXPECT_EQ(ui.pwrEngPrBr->value(), 5);
    EXPECT_EQ(ui.pwrWepPriorPrBr->value(), 1);
    EXPECT_EQ(ui.pwrSysPrBrShdw->value(), 10);
}

// The bottom menu's captions read as their texts stand, but the ratings
// entry's, which the menu writes in capitals.
TEST_F(HudTest, BottomMenuCaptionsReadAsTheirTextsButTheRatingsInCapitals) {
    const std::vector<std::tuple<const char*, const char*, const char*>> texts = {
        {"HelpHeadersHeader", "Help", "Help"},
        {"BTN_SETTINGS", "Settings", "Settings"},
        {"RatingsBtn", "Arena ratings", "ARENA RATINGS"},
        {"BTN_QUICKSAVE", "Quick save", "Quick save"}};
    for (const auto& [key, text, shown] : texts) lang::dic[key] = text;
    inGameUI& ui = makeHud();
    const auto& buttons = ui.bottomMenu->buttons();
    ASSERT_EQ(buttons.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        ASSERT_NE(buttons[i]->_label, nullptr) << std::get<0>(texts[i]);
        EXPECT_EQ(buttons[i]->_label->text(), std::get<2>(texts[i]));
    }
}

TEST_F(HudTest, EngineAreasSplitTheLowerScreen) {
    setScreen(1920, 1080);
    inGameUI& ui = makeHud();
    EXPECT_NEAR(ui.leftEngineButton->width(), 480, 1e-6);
    EXPECT_NEAR(ui.leftEngineButton->height(), 450, 1e-6);
    EXPECT_LT(ui.rightEngineButton->scaleX(), 0);
    const auto right = ui.rightEngineButton->getBounds(&ui);
    EXPECT_NEAR(right.x, 1440, 1e-6);
    EXPECT_NEAR(right.x + right.width, 1920, 1e-6);
    EXPECT_NEAR(ui.leftEngineButton->y() + 450, 1080, 1e-6);
    EXPECT_NEAR(ui.iconFire->x(), 1920 - 240, 1e-6);
    EXPECT_NEAR(ui.iconFire->y(), ui.rightEngineButton->y() + 225, 1e-6);
    // Stick over the left area, its rest position where it stands.
    EXPECT_DOUBLE_EQ(ui.Stick->x(), 240);
    EXPECT_DOUBLE_EQ(ui.Stick->initialX, ui.Stick->x());
    EXPECT_DOUBLE_EQ(ui.Stick->initialY, ui.Stick->y());
}

TEST_F(HudTest, PortraitEngineAreasLeaveAGapAtTheCentre) {
    setScreen(1080, 1920);
    s2().landscape = false;
    Main::_SHIFT_LEFT = 30;
    inGameUI& ui = makeHud();
    const auto left = ui.leftEngineButton->getBounds(&ui);
    const auto right = ui.rightEngineButton->getBounds(&ui);
    EXPECT_NEAR(left.width, 538, 1e-6);
    EXPECT_NEAR(right.x, 542, 1e-6);
    EXPECT_NEAR(ui.leftEngineButton->scaleY(), 1.05 * ui.leftEngineButton->scaleX(), 1e-12);
    EXPECT_DOUBLE_EQ(ui.Stick->x(), 538 / 2.0 + 30);
}

} // namespace

TEST_F(HudTest, TheWordUnderARadialEntryPressesIt) {
    inGameUI& ui = makeHud();
    ui.portMenu->Show();
    for (int i = 0; i < 10 && ui.portMenu->state() != PopOutMenu::Open; ++i) ui.portMenu->Update(0.1);
    ASSERT_EQ(ui.portMenu->state(), PopOutMenu::Open);
    for (CanvasButton* b : ui.portMenu->buttons()) {
        ASSERT_NE(b->_labelFrame, nullptr) << b->_btnName;
        const auto box = b->_labelFrame->getBounds(&stage());
        const engine::Point mid(box.x + box.width / 2, box.y + box.height / 2);
        EXPECT_EQ(stage().hitTest(mid), b->_labelFrame) << b->_btnName;
    }
}

// The galaxy map's round buttons take a tap on their disc, not in the clear
// corners of their picture (a star drawn there is tapped through).
TEST_F(HudTest, RoundButtonsTakeTapsOnTheirDiscOnly) {
    inGameUI& ui = makeHud();
    for (CanvasButton* b : {ui.routeAddBtn, ui.bookmarksBtn, ui.bookmarkAddBtn}) {
        ASSERT_NE(b, nullptr);
        const double r = b->_bg->width() / 2;
        struct Case {
            const char* name;
            double dx, dy;
            bool taken;
        } cases[] = {
            {"centre", 0, 0, true},
            {"inside the rim", 0.9 * r, 0, true},
            {"top left corner", -0.9 * r, -0.9 * r, false},
            {"top right corner", 0.9 * r, -0.9 * r, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << b->_btnName << ": " << c.name);
            const engine::Point at = b->localToGlobal(engine::Point(c.dx, c.dy));
            engine::DisplayObject* hit = stage().hitTest(at);
            const bool taken = hit && (hit == b || b->contains(hit));
            EXPECT_EQ(taken, c.taken);
        }
    }
}

// Every caption of the top row lies on a dark plate that fills its frame and
// is drawn under the word, also where a caption was moved in from the right
// edge (a light sky behind the HUD then leaves the word readable).
TEST_F(HudTest, CaptionsLieOnADarkPlate) {
    inGameUI& ui = makeHud();
    for (CanvasButton* b : {ui.mapBtn, ui.routeBtn, ui.externalBtn, ui.fireBtn}) {
        ASSERT_NE(b, nullptr);
        if (!b->_label) continue;
        ASSERT_NE(b->_labelPlate, nullptr) << b->_btnName;
        const auto frame = b->_labelFrame->getBounds(b);
        const auto plate = b->_labelPlate->getBounds(b);
        EXPECT_NEAR(plate.x, frame.x, 1e-6) << b->_btnName;
        EXPECT_NEAR(plate.width, frame.width, 1e-6) << b->_btnName;
        EXPECT_NEAR(plate.y, frame.y, 1e-6) << b->_btnName;
        EXPECT_LT(b->getChildIndex(b->_labelPlate), b->getChildIndex(b->_label)) << b->_btnName;
        EXPECT_EQ(b->_labelPlate->color() & 0xFFFFFF, CanvasButton::kLabelPlateColor) << b->_btnName;
    }
}

namespace {

// Every object of two trees, in order: position, size and (for text) box.
void sameLayout(engine::DisplayObject& a, engine::DisplayObject& b, const std::string& path) {
    EXPECT_NEAR(a.x(), b.x(), 1e-6) << path;
    EXPECT_NEAR(a.y(), b.y(), 1e-6) << path;
    EXPECT_NEAR(a.width(), b.width(), 1e-6) << path;
    EXPECT_NEAR(a.height(), b.height(), 1e-6) << path;
    if (auto* ta = dynamic_cast<engine::TextField*>(&a)) {
        auto* tb = dynamic_cast<engine::TextField*>(&b);
        ASSERT_NE(tb, nullptr) << path;
        EXPECT_NEAR(ta->boxWidth(), tb->boxWidth(), 1e-6) << path;
    }
    auto* ca = dynamic_cast<engine::DisplayObjectContainer*>(&a);
    auto* cb = dynamic_cast<engine::DisplayObjectContainer*>(&b);
    if (!ca || !cb) return;
    ASSERT_EQ(ca->numChildren(), cb->numChildren()) << path;
    for (int i = 0; i < ca->numChildren(); ++i)
        sameLayout(*ca->getChildAt(i), *cb->getChildAt(i), path + "/" + std::to_string(i));
}

} // namespace

// The window resized in flight: on the screen's resize notice the HUD lays
// itself out as a HUD made for the new screen, widget for widget, from the
// buttons along the edges to the status panel, the bars and the engine areas.
TEST_F(HudTest, AResizedScreenLaysTheHudOutAsOneMadeForIt) {
    struct Case {
        int w, h;
    };
    for (const Case& c : {Case{667, 400}, Case{711, 400}, Case{640, 480}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        setScreen(640, 400);
        makeShip();
        inGameUI& resized = makeHud();
        resized.onEnterFrame();
        setScreen(c.w, c.h);
        stage().setStageSize(c.w, c.h);
        engine::Bus::get().dispatchEventWith(engine::EventType::RESIZE, false, engine::Point(c.w, c.h));
        auto fresh = std::make_shared<inGameUI>();
        stage().addChild(fresh);
        HudActions::Attach(*fresh);
        fresh->onEnterFrame();
        sameLayout(resized, *fresh, "hud");
        EXPECT_NEAR(resized.panelBg_->width(), c.w, 1e-6);
        EXPECT_NEAR(resized.rightEngineButton->x(), c.w, 1e-6);
        fresh->removeFromParent(true);
        resized.removeFromParent(true);
        hud = nullptr;
    }
}
