#pragma once
// Shared set-up of the HUD tests: the ship-type and module catalogues, a fresh
// save and settings, a stage of the HUD's size, a manual clock, the HUD and a
// player ship, and a log of the HUD's message lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/display/Stage.h"
#include "engine/textures/TextureAtlas.h"
#include "system/VectorToRaster/DynamicAtlas.h"
#include "system/VectorToRaster/VectorSheet.h"
#include "engine/events/Bus.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "system/ShipType.h"
#include "base/screen.h"
#include "root/Game.h"
#include "root/Main.h"
#include "base/lang.h"
#include "support/GlFixture.h"
#include "system/Events.h"
#include "system/Input/GamePad.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "system/StickControl.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleCatalogue.h"
#include "ui/CargoBoxPanel.h"
#include "ui/inGameUI.h"
#include "ui/hud/HudActions.h"
#include "render/MessagePanel.h"
#include "universe/GalaxyMap.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Universe.h"
#include "support/EnglishTexts.h"

namespace hud_test {

class HudTest : public testing_support::GlFixture {
public:
    static void SetUpTestSuite() {
        ShipType::Init();
        ModuleCatalogue::Init();
    }

    void SetUp() override {
        GlFixture::SetUp();
        engine::Bus::reset();
        ShipsManager::reset();
        inGameUI::resetStatics();
        CargoBoxPanel::AutoDronesMode = false;
        GamePad::Active = false;
        GalaxyMap::visibility = false;
        Universe::mainStoryID = -1;
        Main::isPC = false;
        Main::isIOS = false;
        Main::_SHIFT_TOP = Main::_SHIFT_BOTTOM = Main::_SHIFT_LEFT = Main::_SHIFT_RIGHT = 0;
        clock.set(1000);
        clock.install();
        lang::reset();
        for (auto [k, v] : std::vector<std::pair<const char*, const char*>>{
                 {"NoModule", "No module: "}, {"NoPower", "No power: "}, {"DamagedModule", "Damaged: "},
                 {"NoAmmo", "No charges: "}, {"AlreadyActivated", "Already on: "},
                 {"NoActiveShields", "Shields are down"}, {"ModuleSubTypeHeatsink", "heat sink"},
                 {"ModuleSubTypeShieldsCellBank", "shield cells"}, {"ZoomValue", "Zoom "},
                 {"FlightAssistOn", "Assist on"}, {"FlightAssistOff", "Assist off"},
                 {"SilentModeActive", "Silent"}, {"SilentModeDeactive", "Loud"}})
            lang::dic[k] = v;
        Save::current = std::make_shared<Save>();
        Game::save_settings = std::make_shared<SettingsSave>();
        setScreen(800, 480);
    }

    void TearDown() override {
        if (hud) hud->removeFromParent(true);
        hud = nullptr;
        ShipsManager::player_ship.reset();
        ship.reset();
        ShipsManager::reset();
        inGameUI::resetStatics();
        engine::Clock::reset();
        engine::Bus::reset();
        Save::current.reset();
        Game::save_settings.reset();
        stage().setStageSize(kWidth, kHeight);
        GlFixture::TearDown();
    }

    static void setScreen(int w, int h) {
        screen::width = w;
        screen::height = h;
        screen::minSide = std::min(w, h);
        screen::maxSide = std::max(w, h);
        screen::calc_fps = 60;
    }

    SettingsData& s1() { return Game::save_settings->_settings; }
    SettingsData2& s2() { return Game::save_settings->_settings2; }

    // Builds the HUD on the stage with the current settings.
    inGameUI& makeHud() {
        stage().setStageSize(screen::width, screen::height);
        hud = stage().addChild(std::make_shared<inGameUI>(controls));
        HudActions::Attach(*hud);
        return *hud;
    }

    // The player's ship: drawn, alive, with its figures.
    Ship& makeShip(const ShipType* type = nullptr) {
        ship = std::make_shared<Ship>(type ? type : ShipType::ION, false);
        ship->behaivor = &NPCType::Player;
        ship->Name = "player";
        ship->rendered = true;
        ShipsManager::player_ship = ship;
        return *ship;
    }

    // n frames of the HUD, 16 ms of the clock each.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advance(16);
            hud->onEnterFrame();
        }
    }

    static void end(const char* name) {
        engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, std::string(name));
    }
    static void start(const char* name) {
        engine::Bus::get().dispatchEventWith(Events::BUTTON_START_TOUCH, true, std::string(name));
    }
    // The text of the shown message of a kind, or "" when none is shown.
    std::string message(const std::string& kind) const {
        if (!hud || !hud->messages) return {};
        for (size_t i = 0; i < hud->messages->shownCount(); ++i)
            if (hud->messages->shownKind(i) == kind) return hud->messages->shownText(i);
        return {};
    }
    size_t messageCount() const { return hud && hud->messages ? hud->messages->shownCount() : 0; }

    engine::ManualClock clock;
    inGameUI* hud = nullptr;
    // The player's controls the HUD is handed (its engine areas, stick, fire area write them).
    std::shared_ptr<PlayerControls> controls = std::make_shared<PlayerControls>();
    std::shared_ptr<Ship> ship;
};

// A logical screen, in points.
struct ScreenSize {
    int w, h;
};
// The logical screens the interface scales of the settings give on the
// windows a player meets: 1280 x 800, 800 x 480 and 1024 x 768 (also 800 x
// 600) at Large (1.0), Normal (1.25) and Small (1.5).
constexpr ScreenSize kScaledScreens[] = {{512, 320}, {533, 320}, {426, 320}, {640, 400}, {666, 400},
                                         {533, 400}, {768, 480}, {800, 480}, {640, 480}};

// The HUD as the game draws it: the game's rasterised art (so every button,
// bar and engine area has its own size) and its English texts.
class HudArtTest : public HudTest {
public:
    static void SetUpTestSuite() {
        HudTest::SetUpTestSuite();
        auto make = [](const char* sheet, const char* name, double scale) {
            auto vs = VectorSheet::load(sheet);
            return vs ? DynamicAtlas::fromMovieClipContainer(*vs, name, scale, 2, true, false) : nullptr;
        };
        Game::VECTOR_SPRITES = make("Atlas1", "txtr_main", 1);
        Game::VECTOR_INTERFACE = make("AtlasInterface", "txtr_interface", 0.8);
        const std::string dir = std::string(ORVANDEL_SOURCE_DIR) + "/assets/atlases/";
        Game::MAIN_SPRITES = engine::TextureAtlas::fromFiles(dir + "main.png", dir + "main.xml");
    }
    void SetUp() override {
        HudTest::SetUp();
        lang::dic.clear();
        testing_support::addEnglishTexts();
    }
    static void TearDownTestSuite() {
        Game::VECTOR_SPRITES.reset();
        Game::VECTOR_INTERFACE.reset();
        Game::MAIN_SPRITES.reset();
    }
};

} // namespace hud_test
