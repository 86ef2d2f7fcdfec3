// The HUD's frame refresh: the throttled blocks, the map switch and the
// control cluster's visibility for stick, engine areas, bindings and the pad.
#include "HudTestEnv.h"
#include "engine/display/Image.h"
#include "system/StickControl.h"
#include "render/CanvasButton.h"
#include "ui/SignalCircle.h"
#include "ui/Spectrum.h"

namespace {

using hud_test::HudTest;

class HudRefreshTest : public HudTest {};

TEST_F(HudRefreshTest, BlocksRunOnTheSeventhAndSixtyFirstFrame) {
    makeHud();
    frames(6);
    EXPECT_EQ(hud->updateCounterSpectrum, 6u);
    // The flight or map controls are applied every frame, not on the tick.
    EXPECT_TRUE(hud->visInited);
    frames(1);
    EXPECT_EQ(hud->updateCounterSpectrum, 0u);
    frames(53);
    EXPECT_EQ(hud->updateCounterBoxPanel, 60u);
    frames(1);
    EXPECT_EQ(hud->updateCounterBoxPanel, 0u);
    screen::calc_fps = 0;
    frames(1);
    EXPECT_EQ(hud->updateCounterSpectrum, 0u);
    EXPECT_EQ(hud->updateCounterBoxPanel, 0u);
}

TEST_F(HudRefreshTest, MapSwitchesTheElementLists) {
    makeHud();
    hud->SetVisibility(false);
    GalaxyMap::visibility = true;
    frames(1);
    EXPECT_TRUE(inGameUI::prevVis);
    for (auto* o : hud->MapHideElements) EXPECT_FALSE(o->visible());
    for (auto* o : hud->MapShowElements) EXPECT_TRUE(o->visible());
    EXPECT_TRUE(hud->mapBtn->visible());
    // Back in flight with the next frame: a tap right after the map closes finds its button.
    GalaxyMap::visibility = false;
    frames(1);
    EXPECT_FALSE(inGameUI::prevVis);
    for (auto* o : hud->MapShowElements) EXPECT_FALSE(o->visible());
    EXPECT_TRUE(hud->pwrSysBtn->visible());
}

TEST_F(HudRefreshTest, ClusterFollowsStickBindingsAndPad) {
    s2().stickControl = true;
    s2().bindedButton = 12;
    s2().binded2Button = 0;
    s2().binded3Button = 15;
    makeHud();
    hud->SetVisibility(false);
    EXPECT_TRUE(hud->fire2Btn->visible());
    EXPECT_TRUE(hud->FN1Btn->visible());
    EXPECT_FALSE(hud->FN2Btn->visible());   // bound to nothing
    EXPECT_TRUE(hud->FN3Btn->visible());
    EXPECT_FALSE(hud->rightEngineButton->visible());
    EXPECT_DOUBLE_EQ(hud->leftEngineButton->alpha(), 0);
    // Engine areas: the second fire button and FN2 stay hidden whatever the bindings.
    s2().stickControl = false;
    s2().binded2Button = 3;
    hud->SetVisibility(false);
    EXPECT_FALSE(hud->fire2Btn->visible());
    EXPECT_FALSE(hud->FN2Btn->visible());
    EXPECT_TRUE(hud->rightEngineButton->visible());
    EXPECT_DOUBLE_EQ(hud->rightEngineButton->alpha(), 0.3);
    EXPECT_DOUBLE_EQ(hud->boostBtn->x(), hud->FN3Btn->x() - hud->canvasButtonD);
    // A pad in use with the touch controls off hides the cluster.
    s2().stickControl = true;
    s2().showUIWithGamepad = false;
    GamePad::Active = true;
    hud->SetVisibility(false);
    EXPECT_FALSE(hud->Stick->visible());
    EXPECT_FALSE(hud->fire2Btn->visible());
    EXPECT_FALSE(hud->boostBtn->visible());
    EXPECT_FALSE(hud->FN1Btn->visible());
    s2().showUIWithGamepad = true;
    hud->SetVisibility(false);
    EXPECT_TRUE(hud->boostBtn->visible());
}

TEST_F(HudRefreshTest, SpectrumAtTheBottomEdgeIsHiddenWithTheRing) {
    makeHud();
    EXPECT_FALSE(inGameUI::isSpectrumActive());
    hud->spectrum->spectrumY = 480 - 90;
    EXPECT_TRUE(inGameUI::isSpectrumActive());
    frames(3);
    EXPECT_TRUE(hud->spectrum->visible());
    EXPECT_TRUE(hud->signalWaves->visible());
    hud->spectrum->spectrumY = 480;
    frames(30);
    EXPECT_FALSE(hud->spectrum->visible());
    EXPECT_FALSE(hud->signalWaves->visible());
}

} // namespace

namespace {

TEST_F(HudRefreshTest, TeardownLeavesTheBusAndTheStage) {
    makeHud();
    auto keep = hud->shared_from_this();
    hud->Destory();
    EXPECT_EQ(hud->parent(), nullptr);
    for (const char* name : {Events::BUTTON_START_TOUCH, Events::BUTTON_END_TOUCH, Events::SHOW_MESSAGE,
                             Events::SHIP_INFO, Events::SET_ARROW_TO_OBJECT, Events::DIALOG_BUTTON_END_TOUCH})
        EXPECT_FALSE(engine::Bus::get().hasEventListener(name, hud)) << name;
    EXPECT_FALSE(hud->hasEventListener(engine::EventType::ENTER_FRAME));
    end("BUTTON_ACTION_BOOST");
    EXPECT_FALSE(controls->boost);
    hud = nullptr;
}

} // namespace

namespace {

// The heat warnings at the screen's edges are not seen before the ship runs
// hot: not on the first frames of a new game, before the ship's first
// figures, and not when the map's closing shows the flight's elements again.
TEST_F(HudRefreshTest, HeatWarningsStayUnseenUntilTheShipRunsHot) {
    makeHud();
    const auto seen = [](engine::DisplayObject* o) { return o->visible() && o->alpha() > 0; };
    frames(2);
    EXPECT_FALSE(seen(hud->redAlertLeft));
    EXPECT_FALSE(seen(hud->redAlertRight));
    GalaxyMap::visibility = true;
    frames(1);
    GalaxyMap::visibility = false;
    frames(1);
    EXPECT_TRUE(hud->redAlertLeft->visible());  // shown with the flight's elements
    EXPECT_FALSE(seen(hud->redAlertLeft));
    EXPECT_FALSE(seen(hud->redAlertRight));
}

} // namespace
