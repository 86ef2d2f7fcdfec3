// Input routing: two fingers on the engine areas, the engine swap, the warp
// stop and the early-story notices; the brake on a bound key and on the pad's
// name; the zoom cycle and the flight-assist toggle of the bound keys; a tap
// on a crate button.
#include <string>
#include <vector>

#include "HudTestEnv.h"
#include "engine/app/Application.h"
#include "engine/geom/Rectangle.h"
#include "objects/CargoBox.h"
#include "system/Save/CargoData.h"
#include "engine/display/Image.h"
#include "engine/input/TouchProcessor.h"
#include "system/BindButtons.h"
#include "system/StickControl.h"
#include "data/ButtonNames.h"

namespace {

using hud_test::HudTest;

class HudInputTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        s2().stickControl = false;
        makeShip();
        makeHud();
        engine::Bus::get().addEventListener(Events::BUTTON_START_TOUCH, this, [this](engine::Event& e) {
            if (auto* s = std::any_cast<std::string>(&e.data())) heard.push_back("start " + *s);
        });
        engine::Bus::get().addEventListener(Events::BUTTON_END_TOUCH, this, [this](engine::Event& e) {
            if (auto* s = std::any_cast<std::string>(&e.data())) heard.push_back("end " + *s);
        });
    }
    void TearDown() override {
        app().touches().cancelTouches();
        app().touches().advanceTime(0);
        HudTest::TearDown();
    }
    // Queues the touches, then delivers them as one frame.
    void fingers(const std::vector<std::tuple<int, engine::TouchPhase, double, double>>& touches) {
        for (const auto& [id, phase, x, y] : touches) app().touches().enqueue(id, phase, x, y);
        app().touches().advanceTime(1.0 / 60);
    }
    static constexpr double kLeftX = 100, kRightX = 620, kY = 300;
    std::vector<std::string> heard;
};

TEST_F(HudInputTest, TwoFingersFlyOnTheEngineAreas) {
    Universe::mainStoryID = 10;
    fingers({{1, engine::TouchPhase::Began, kLeftX, kY}, {2, engine::TouchPhase::Began, kRightX, kY}});
    EXPECT_TRUE(controls->turnLeft);
    EXPECT_TRUE(controls->turnRight);
    EXPECT_DOUBLE_EQ(hud->leftEngineButton->alpha(), 1.0);
    EXPECT_DOUBLE_EQ(hud->rightEngineButton->alpha(), 1.0);
    // Lifting the left finger stops the left engine only; a held finger keeps the right.
    fingers({{1, engine::TouchPhase::Ended, kLeftX, kY}, {2, engine::TouchPhase::Moved, kRightX + 5, kY}});
    EXPECT_FALSE(controls->turnLeft);
    EXPECT_TRUE(controls->turnRight);
    EXPECT_DOUBLE_EQ(hud->leftEngineButton->alpha(), 0.5);
    fingers({{2, engine::TouchPhase::Ended, kRightX + 5, kY}});
    EXPECT_FALSE(controls->turnRight);
    // Past the first story steps nothing is announced.
    EXPECT_TRUE(heard.empty());
}

// In stick mode the stick appears under the finger and its knob follows it,
// also when the HUD's layer is scaled (the game's layer is, on most screens).
TEST_F(HudInputTest, StickStandsUnderTheFingerOnAScaledHud) {
    s2().stickControl = true;
    clock.advance(16);
    hud->onEnterFrame();   // the HUD takes the setting on its next frame
    auto global = [](engine::DisplayObject* o) { return o->localToGlobal(engine::Point{0, 0}); };
    for (const double scale : {1.0, 1.5}) {
        hud->setScale(scale);
        StickControl& stick = *hud->Stick;
        // A point of the left area, on the screen.
        const engine::Rectangle area = hud->leftEngineButton->getBounds(nullptr);
        const double x = area.x + 40, y = area.y + 20;
        fingers({{1, engine::TouchPhase::Began, x, y}});
        ASSERT_TRUE(stick.active) << scale;
        EXPECT_NEAR(global(&stick).x, x, 1e-6) << scale;
        EXPECT_NEAR(global(&stick).y, y, 1e-6) << scale;
        // Half the radius to the right, in the HUD's own units; then far past the rim.
        fingers({{1, engine::TouchPhase::Moved, x + 15 * scale, y}});
        EXPECT_NEAR(global(stick.img_stick).x, x + 15 * scale, 1e-6) << scale;
        fingers({{1, engine::TouchPhase::Moved, x + 200, y}});
        EXPECT_NEAR(global(stick.img_stick).x, x + 30 * scale, 1e-6) << scale;
        fingers({{1, engine::TouchPhase::Ended, x + 200, y}});
        EXPECT_FALSE(stick.active) << scale;
    }
}

TEST_F(HudInputTest, SwappedEnginesAndEarlyStoryNotices) {
    s1().gameplay_control_invert = true;
    Universe::mainStoryID = 9;
    fingers({{1, engine::TouchPhase::Began, kLeftX, kY}});
    EXPECT_TRUE(controls->turnRight);
    EXPECT_FALSE(controls->turnLeft);
    fingers({{1, engine::TouchPhase::Ended, kLeftX, kY}});
    EXPECT_FALSE(controls->turnRight);
    EXPECT_EQ(heard, (std::vector<std::string>{"start BUTTON_ENGINE_LEFT", "end BUTTON_ENGINE_LEFT"}));
    Universe::mainStoryID = 10;
    fingers({{3, engine::TouchPhase::Began, kRightX, kY}});
    EXPECT_TRUE(controls->turnLeft);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(HudInputTest, LiftingAFingerStopsAWarpBeingPrepared) {
    fingers({{1, engine::TouchPhase::Began, kLeftX, kY}});
    ShipsManager::warpOut = true;
    fingers({{1, engine::TouchPhase::Ended, kLeftX, kY}});
    EXPECT_FALSE(ShipsManager::warpOut);
}

TEST_F(HudInputTest, NoShipNoFlight) {
    ShipsManager::player_ship.reset();
    fingers({{1, engine::TouchPhase::Began, kLeftX, kY}});
    EXPECT_FALSE(controls->turnLeft);
}

TEST_F(HudInputTest, BrakeOnABoundKeyAndOnThePadsName) {
    s2().bindedButton = 15;   // brake
    ASSERT_EQ(BindButtons::Enum[15], &BindButtons::brake);
    start(ButtonNames::BUTTON_ACTION_FN1);
    EXPECT_TRUE(controls->brake);
    end(ButtonNames::BUTTON_ACTION_FN1);
    EXPECT_FALSE(controls->brake);
    // The pad sends the brake's own name.
    start(ButtonNames::BUTTON_ACTION_BRAKE);
    EXPECT_TRUE(controls->brake);
    end(ButtonNames::BUTTON_ACTION_BRAKE);
    EXPECT_FALSE(controls->brake);
    // Any other bound action acts on release only.
    s2().bindedButton = 1;   // warp
    heard.clear();
    start(ButtonNames::BUTTON_ACTION_FN1);
    EXPECT_EQ(heard, (std::vector<std::string>{"start BUTTON_ACTION_FN1"}));
}

TEST_F(HudInputTest, ZoomKeyCyclesSixSteps) {
    s2().binded3Button = 12;   // zoom
    ASSERT_EQ(BindButtons::Enum[12], &BindButtons::zoom);
    s1().gameplay_zoom = 0.3;
    s1().gameplay_autoZoom = true;
    const std::pair<double, const char*> steps[] = {{0.2, "Zoom 80%"}, {0.1, "Zoom 60%"}, {0, "Zoom 40%"},
                                                    {-0.1, "Zoom 20%"}, {-0.2, "Zoom 0%"}, {0.3, "Zoom 100%"}};
    for (const auto& [zoom, text] : steps) {
        end(ButtonNames::BUTTON_ACTION_FN3);
        EXPECT_DOUBLE_EQ(s1().gameplay_zoom, zoom);
        EXPECT_EQ(message("zoomVal"), text);
    }
    EXPECT_FALSE(s1().gameplay_autoZoom);
    EXPECT_EQ(messageCount(), 1u);   // one line renewed in place
    // Beyond the closest step nothing changes and nothing is said, but auto zoom goes off.
    s1().gameplay_zoom = 0.35;
    s1().gameplay_autoZoom = true;
    end(ButtonNames::BUTTON_ACTION_FN3);
    EXPECT_DOUBLE_EQ(s1().gameplay_zoom, 0.35);
    EXPECT_FALSE(s1().gameplay_autoZoom);
    EXPECT_EQ(message("zoomVal"), "Zoom 100%");
}

TEST_F(HudInputTest, FlightAssistKeyToggles) {
    s2().binded2Button = 4;   // flight assist
    s1().gameplay_assist = true;
    end(ButtonNames::BUTTON_ACTION_FN2);
    EXPECT_FALSE(s1().gameplay_assist);
    EXPECT_EQ(message("flightAss"), "Assist off");
    end(ButtonNames::BUTTON_ACTION_FN2);
    EXPECT_TRUE(s1().gameplay_assist);
    EXPECT_EQ(message("flightAss"), "Assist on");
}

// A tap on a crate button reaches it: the ship sends a drone to its box,
// points the player to it, or says why not (a full hold, too fast to collect).
TEST_F(HudInputTest, CrateButtonsAnswerATap) {
    lang::dic["NoFreeSpaceToTakeCargo"] = "No free cargo space";
    lang::dic["CargoCollectTooFast"] = "Too fast to collect";
    struct Case {
        const char* what;
        double speed;
        bool fullHold;
        const char* message;   // the collection line shown, "" for none (a newer one replaces it)
        bool pointed;          // the box became the target
    };
    const Case cases[] = {
        {"room and no drones: the player is pointed to the box", 0, false, "", true},
        {"a full hold", 0, true, "No free cargo space", false},
        {"moving too fast", Ship::kCollectMaxSpeed + 1, false, "Too fast to collect", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ship& player = makeShip();
        player.speed = c.speed;
        if (c.fullHold) player.info->cargo->AddCargoByName("Gold", player.info->fullCargo());
        // A box five system units from the ship, out of reach of a direct pickup.
        auto box = std::make_shared<CargoBox>("cargoBox", nullptr, player.x() + 5 * screen::systemScale, player.y(),
                                              "Gold", 3, false);
        CargoBox::Boxes = {box};
        hud->cargoPanel->Update();
        ASSERT_EQ(hud->cargoPanel->listed().size(), 1u);
        const engine::Rectangle r = hud->cargoPanel->getChildAt(0)->getBounds(&stage());
        const double x = r.x + r.width / 2, y = r.y + r.height / 2;
        fingers({{7, engine::TouchPhase::Began, x, y}, {7, engine::TouchPhase::Ended, x, y}});
        EXPECT_EQ(message("noFreeSpace"), c.message);
        EXPECT_EQ(player.target() == box.get(), c.pointed);
        CargoBox::Boxes.clear();
    }
}

} // namespace
