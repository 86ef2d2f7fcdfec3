#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/app/SdlEvents.h"
#include "engine/assets/AssetManager.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/ClassAliasRegistry.h"
#include "engine/io/Folders.h"
#include "engine/geom/Point.h"
#include "engine/input/Keyboard.h"
#include "engine/sound/SoundData.h"
#include "engine/sound/SoundDecoder.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/app/PlayerNotices.h"
#include "engine/ui/Alert.h"
#include "engine/ui/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusManager.h"
#include "engine/ui/PickerList.h"
#include "engine/ui/PopUpManager.h"
#include "objects/Planets/PlanetDisplays.h"
#include "objects/Ships/ShipServices.h"
#include "render/MainMenuBG.h"
#include "render/SpaceParticalsSystem.h"
#include "render/loadScreen.h"
#include "base/GameAtlases.h"
#include "base/screen.h"
#include "root/Game.h"
#include "root/Main.h"
#include "base/lang.h"
#include "StartupFixture.h"
#include "support/GlFixture.h"
#include "support/OddFiles.h"
#include "support/ScopedEnv.h"
#include "system/PlayerControls.h"
#include "system/Events.h"
#include "system/GamePadButtonState.h"
#include "system/GamePadButtons.h"
#include "system/StickControl.h"
#include "base/GameGlobals.h"
#include "system/Save/SaveStore.h"
#include "system/Save/SettingsSave.h"
#include "system/VectorToRaster/SheetMaker.h"
#include "system/VectorToRaster/SvgDrawingProcess.h"
#include "system/VectorToRaster/VectorSheet.h"
#include "ui/MainMenu.h"
#include "ui/screens/MainMenuScreen.h"
#include "ui/screens/SettingsComboScreen.h"
#include "universe/Managers/ShipsManager.h"

namespace {

namespace fs = std::filesystem;
using root_test::StartupTest;
using root_test::drawSmallSheets;
using root_test::StartupFolder;
using testing_support::ScopedEnv;


TEST_F(StartupTest, LaunchReachesTheTitleInOrder) {
    stage().setStageSize(1280, 720);
    // A player's language folder with a broken file for the device's language.
    const StartupFolder data("ORVANDEL_DATA_DIR", "startup_test_");
    fs::create_directories(data.path / "external" / "lang");
    std::ofstream(data.path / "external" / "lang" / "lang_xx.json") << "[{\"Name\": \"Hello\", ";
    // The device's locale: the language the game starts in when the settings name none.
    const ScopedEnv locale("LC_ALL", "xx_XX.UTF-8");
    std::vector<std::string> errors;
    engine::Log::setSink([&](engine::LogLevel l, std::string_view m) {
        if (l == engine::LogLevel::Error) errors.emplace_back(m);
    });
    std::vector<std::string> hooks;
    auto standIns = [&](GameParts& parts) {
        drawSmallSheets(parts);
        parts.onPrepareModules = [&] { hooks.push_back("modules"); };
        parts.onLoadDB = [&] { hooks.push_back("db"); };
        parts.onLoadExternalRMR = [&] { hooks.push_back("rumours"); };
        parts.onArenaLevels = [&] { hooks.push_back("arena"); };
    };
    std::vector<std::string> events;
    int owner = 0;
    engine::Bus::get().addEventListener("LogoShowEnd", &owner, [&](engine::Event& e) {
        events.push_back(e.type());
        EXPECT_TRUE(e.bubbles());
    });

    // Nothing known before the launch: the save's records that it holds
    // through their interface are registered by the game's wiring.
    engine::ClassAliasRegistry::reset();
    Main main(app(), standIns);
    ASSERT_NE(Game::save_settings, nullptr);
    bool sawLoadScreen = false;
    for (int i = 0; i < 2000 && !(main.game() && main.game()->titleReached()); ++i) {
        app().step();
        if (main.game() && main.game()->loadSCR) {
            sawLoadScreen = true;
            EXPECT_EQ(main.game()->loadSCR->progressText().rfind("[ LOADING ", 0), 0u);
        }
    }
    ASSERT_TRUE(main.launched());
    ASSERT_TRUE(main.game() && main.game()->titleReached());
    EXPECT_EQ(engine::ClassAliasRegistry::kindOf("MissionCard"), engine::ClassAliasRegistry::Kind::Externalizable)
        << "a save's accepted missions are readable from the start";
    EXPECT_TRUE(sawLoadScreen);

    // Device set-up: 1280x720 at UI scale 1.25 gives a logical 711x400.
    EXPECT_DOUBLE_EQ(Main::_graphics_scale, 1.8);
    EXPECT_EQ(screen::width, 711);
    EXPECT_EQ(screen::height, 400);
    EXPECT_EQ(screen::width_no_shifts, 707);
    EXPECT_EQ(screen::minSide, 400);
    EXPECT_EQ(screen::maxSide, 711);

    const std::vector<std::string> want = {"PreLoad", "ShowLogo", "onLogoEnd", "MainQueueComplete",
                                           "LoadVectorSprites", "StartGame", "PrepareModulesStaticClasses",
                                           "LoadDB", "LoadQuests", "LanguageList", "ArenaLevels", "Title"};
    EXPECT_EQ(main.game()->startupSteps, want);
    EXPECT_EQ(hooks, (std::vector<std::string>{"modules", "db", "rumours", "arena"}));
    EXPECT_EQ(events, std::vector<std::string>{"LogoShowEnd"});

    // Progress rises in order and ends at exactly 100.
    ASSERT_FALSE(main.game()->loadPercents.empty());
    EXPECT_EQ(main.game()->loadPercents.front(), 0);
    EXPECT_EQ(main.game()->loadPercents.back(), 100);
    for (size_t i = 1; i < main.game()->loadPercents.size(); ++i)
        EXPECT_LE(main.game()->loadPercents[i - 1], main.game()->loadPercents[i]);
    EXPECT_EQ(std::count(main.game()->loadPercents.begin(), main.game()->loadPercents.end(), 100), 1);

    // The loading screen is gone and released the maker's logo; the logo screen released its own.
    EXPECT_EQ(main.game()->loadSCR, nullptr);
    EXPECT_EQ(Game::AM->getTextureAtlas("zorvek"), nullptr);
    EXPECT_EQ(Game::AM->getTextureAtlas("secondLogo"), nullptr);
    ASSERT_NE(Game::MAIN_SPRITES, nullptr);
    EXPECT_NE(Game::MAIN_SPRITES->getTexture("menu_bg"), nullptr);
    // The help pictures and the galaxy map's picture wait for the pages that show them.
    EXPECT_EQ(Game::HELP_SPRITES, nullptr);
    EXPECT_EQ(Game::AM->getTextureAtlas("help"), nullptr);
    EXPECT_EQ(Game::AM->getTextureAtlas("galaxyMapColor"), nullptr);
    ASSERT_NE(Game::DISPLACEMENT_SPRITES, nullptr);

    // Atlas look-ups, case-sensitive.
    ASSERT_NE(Game::VECTOR_SYSTEM_MAP, nullptr);
    EXPECT_NE(Game::VECTOR_SYSTEM_MAP->getTexture("starHalo_00000"), nullptr);  // first frame
    EXPECT_EQ(Game::VECTOR_SYSTEM_MAP->getTexture("starhalo_00000"), nullptr);
    ASSERT_NE(Game::VECTOR_SPRITES_ANOMALIES, nullptr);
    EXPECT_FALSE(Game::VECTOR_SPRITES_ANOMALIES->getTextures("blackHole").empty());
    EXPECT_DOUBLE_EQ(Game::VECTOR_SPRITES_STATIONS_scale, 0.75);
    // The game's bodies read its atlases; their flares, jets and disks need the
    // particle manager of a world, and without one they start nothing.
    const std::shared_ptr<PlanetDisplays>& bodies = main.game()->planetDisplays;
    ASSERT_NE(bodies, nullptr);
    EXPECT_DOUBLE_EQ(bodies->atlases.stationsScale, 0.75);
    ASSERT_TRUE(bodies->atlases.displacement && bodies->atlases.main && bodies->atlases.planets);
    EXPECT_TRUE(bodies->displayEnabled);
    EXPECT_TRUE(bodies->spreadDisplayBuilds);
    bodies->effects.AddStarTailPart(1, 0, 0, 0, true, 1, 0xffffff);
    bodies->effects.AddNeutronPart(1, 0, 0, 0, true);
    bodies->effects.AddBlackHoleDisk(nullptr, 1, 0, 0, 0, 1, true, 0);
    // The ship atlases, which the title does not draw, come in the frames after it, one a frame;
    // their light pictures, which only dynamic lighting draws, wait until it is turned on.
    const std::vector<std::shared_ptr<engine::TextureAtlas>*> ships = {
        &Game::VECTOR_SPRITES_SHIPS, &Game::VECTOR_SPRITES_SHIPS2, &Game::VECTOR_SPRITES_SHIPS3,
        &Game::VECTOR_SPRITES_SHIPS4};
    const std::vector<std::shared_ptr<engine::TextureAtlas>*> lights = {
        &Game::VECTOR_SPRITES_SHIPS_LIGHT, &Game::VECTOR_SPRITES_SHIPS2_LIGHT, &Game::VECTOR_SPRITES_SHIPS3_LIGHT,
        &Game::VECTOR_SPRITES_SHIPS4_LIGHT};
    auto made = [](const std::vector<std::shared_ptr<engine::TextureAtlas>*>& atlases) {
        return static_cast<size_t>(std::count_if(atlases.begin(), atlases.end(), [](auto* a) { return *a != nullptr; }));
    };
    ASSERT_EQ(Game::save_settings->_settings4.settingsLightingQuality, 0);
    const size_t late = main.game()->lateAtlasesLeft();
    EXPECT_GT(late, 0u) << "the title does not wait for them";
    EXPECT_EQ(made(ships), ships.size() - late);
    EXPECT_EQ(made(lights), 0u);
    EXPECT_EQ(main.game()->lightAtlasesWaiting(), lights.size());
    // The title's first frames come before them and before the effects' decoding.
    for (long i = 1; i < Game::kTitleFramesFirst; ++i) {
        app().step();
        EXPECT_EQ(main.game()->lateAtlasesLeft(), late);
        EXPECT_TRUE(engine::SoundDecoder::get().held());
    }
    app().step();
    EXPECT_EQ(main.game()->lateAtlasesLeft(), late - 1);
    EXPECT_FALSE(engine::SoundDecoder::get().held());
    main.game()->LoadLateAtlases(true);
    EXPECT_EQ(main.game()->lateAtlasesLeft(), 0u);
    EXPECT_EQ(made(ships), ships.size());
    EXPECT_EQ(made(lights), 0u);
    app().step(); // nothing left for the frame hook
    // Dynamic lighting turned on on the title's settings page: the light pictures are made.
    Game::save_settings->_settings4.settingsLightingQuality = 1;
    ASSERT_TRUE(MainMenu::_instance);
    auto settingsPage = std::dynamic_pointer_cast<SettingsComboScreen>(
        MainMenu::_instance->screenFactories.at(MainMenu::SETTINGS_SCREEN_ID)());
    ASSERT_TRUE(settingsPage && settingsPage->lightingOn);
    settingsPage->lightingOn();
    EXPECT_EQ(made(lights), lights.size());
    EXPECT_EQ(main.game()->lightAtlasesWaiting(), 0u);
    EXPECT_FALSE(Game::VECTOR_SPRITES_SHIPS_LIGHT->getNames().empty());
    Game::save_settings->_settings4.settingsLightingQuality = 0;

    // Language: the English file filled the dictionary; the list of languages is in name order.
    EXPECT_FALSE(lang::dic.empty());
    EXPECT_EQ(Game::externalLangs, (std::vector<std::string>{"en", "ru"}));
    // Databases and sounds are held by name.
    EXPECT_NE(Game::AM->getObject("StationsDB"), nullptr);
    EXPECT_NE(Game::AM->getSound("snd_click"), nullptr);
    // The title: background below the menu.
    ASSERT_NE(main.game()->mainM_BG, nullptr);
    ASSERT_NE(main.game()->mainM, nullptr);
    EXPECT_LT(main.game()->getChildIndex(main.game()->mainM_BG), main.game()->getChildIndex(main.game()->mainM));
    // Its dust field reads the player's warp through the game's table, as the scene in flight does.
    const SpaceParticalsSystem* field = main.game()->mainM_BG->particlesSystem;
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->hooks.warpIn);
    for (bool warp : {true, false}) {
        ShipsManager::warpIn = warp;
        EXPECT_EQ(field->hooks.warpIn(), warp);
    }
    EXPECT_EQ(screen::fps, 60);

    // The broken language file was reported and skipped: English serves.
    EXPECT_EQ(Game::save_settings->_settings.lang, "en");
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.find("lang_xx") != std::string::npos; }));
    engine::Log::reset();
}

TEST_F(StartupTest, LaunchWaitsForResizeOrMoreThanFiveSeconds) {
    engine::ManualClock clock;
    clock.install();
    // A stage that reports no size yet: only the wait can launch.
    stage().setStageSize(0, 0);
    {
        Main main(app());
        clock.set(5000);
        main.stage_enterFrame();  // exactly 5 s: not yet
        EXPECT_FALSE(main.launched());
        clock.set(5001);
        main.stage_enterFrame();
        EXPECT_TRUE(main.launched());
        EXPECT_NEAR(main.timeWaited(), 5.001, 1e-9);
        main.CheckCanLaunch();  // a second call does nothing
        EXPECT_TRUE(main.launched());
    }
    engine::Clock::reset();
    Game::reset();
    // A resize notice launches at once.
    stage().setStageSize(kWidth, kHeight);
    Main main(app());
    main.stage_enterFrame();
    EXPECT_TRUE(main.launched());
}

TEST_F(StartupTest, GraphicsScaleFromTheDeviceSize) {
    struct Case {
        int w, h;
        double storedScale;
        bool isNew;
        double wantScale;
        int wantW, wantH;
    };
    const std::vector<Case> cases = {
        {1920, 1080, 1.25, false, 2.7, 711, 400},
        {1920, 1080, 1.0, false, 3.375, 568, 320},
        {1920, 1080, 1.0, true, 3.375, 568, 320},   // 16:9 keeps the stored scale
        {1024, 768, 1.0, true, 1.92, 533, 400},     // 4:3 when new: 1.25
    };
    for (const auto& c : cases) {
        stage().setStageSize(c.w, c.h);
        {
            Main main(app());
            Game::save_settings->_settings2.UIScale = c.storedScale;
            Game::save_settings->_settings2.isNew = c.isNew;
            main.CheckCanLaunch();
            ASSERT_TRUE(main.launched());
            EXPECT_NEAR(Main::_graphics_scale, c.wantScale, 1e-9) << c.w << "x" << c.h;
            EXPECT_EQ(screen::width, c.wantW) << c.w << "x" << c.h;
            EXPECT_EQ(screen::height, c.wantH) << c.w << "x" << c.h;
            // No display cut-out on desktop: the insets keep their defaults.
            EXPECT_EQ(Main::_SHIFT_TOP, 4);
            EXPECT_EQ(Main::_SHIFT_LEFT, 2);
            EXPECT_NEAR(main.game()->scaleX(), c.wantScale, 1e-9);
            // A resized window is measured as a window launched at its size,
            // and the bus tells every part of the game the new logical screen.
            std::vector<engine::Point> notices;
            int owner = 0;
            engine::Bus::get().addEventListener(engine::EventType::RESIZE, &owner, [&](engine::Event& e) {
                if (const auto* p = e.dataAs<engine::Point>()) notices.push_back(*p);
            });
            for (const auto& [w, h] : std::vector<std::pair<int, int>>{{c.w * 2, c.h * 2}, {c.w * 2, c.h}, {c.w, c.h * 2}}) {
                notices.clear();
                stage().setStageSize(w, h);
                // The interface scale chosen at launch stays.
                const double s = std::min(w / 320.0, h / 320.0) / Game::save_settings->_settings2.UIScale;
                EXPECT_NEAR(Main::_graphics_scale, s, 1e-9) << w << "x" << h;
                EXPECT_NEAR(main.game()->scaleX(), s, 1e-9) << w << "x" << h;
                EXPECT_EQ(screen::width, int(w / s)) << w << "x" << h;
                EXPECT_EQ(screen::height, int(h / s)) << w << "x" << h;
                // The game fills the window.
                EXPECT_NEAR(screen::width * s, w, s) << w << "x" << h;
                EXPECT_NEAR(screen::height * s, h, s) << w << "x" << h;
                ASSERT_EQ(notices.size(), 1u) << w << "x" << h;
                EXPECT_EQ(notices[0].x, screen::width);
                EXPECT_EQ(notices[0].y, screen::height);
            }
            engine::Bus::get().removeListenersOf(&owner);
            // Back to the launch window: the launch screen again.
            stage().setStageSize(c.w, c.h);
            EXPECT_NEAR(Main::_graphics_scale, c.wantScale, 1e-9);
            EXPECT_EQ(screen::width, c.wantW);
            EXPECT_EQ(screen::height, c.wantH);
        }
        Game::reset();
        Main::reset();
    }
}

TEST_F(StartupTest, AnotherInterfaceScaleWaitsForTheWindowsNextMeasure) {
    // 1280 x 800 is 640 x 400 at the scale 1.25; 800 x 480 is 533 x 320 at 1. A
    // scale chosen on the settings page is stored and saved and changes nothing
    // on the screen: the window is measured at it when its size next changes.
    stage().setStageSize(1280, 800);
    {
        Main main(app());
        Game::save_settings->_settings2.UIScale = 1.25;
        Game::save_settings->_settings2.isNew = false;
        main.CheckCanLaunch();
        ASSERT_TRUE(main.launched());
        EXPECT_EQ(screen::width, 640);
        std::vector<engine::Point> notices;
        int owner = 0;
        engine::Bus::get().addEventListener(engine::EventType::RESIZE, &owner, [&](engine::Event& e) {
            if (const auto* p = e.dataAs<engine::Point>()) notices.push_back(*p);
        });
        auto page = std::make_shared<SettingsComboScreen>();
        page->setSize(640, 400);
        main.game()->addChild(page);
        page->validate();
        ASSERT_TRUE(page->inited);
        page->comboBoxUIScale->setSelectedIndex(0);   // "Normal", 1
        EXPECT_DOUBLE_EQ(Game::save_settings->_settings2.UIScale, 1);
        EXPECT_NEAR(Main::_graphics_scale, 2, 1e-9);
        EXPECT_EQ(screen::width, 640);
        EXPECT_EQ(screen::height, 400);
        EXPECT_TRUE(notices.empty());
        page->removeFromParent(true);
        engine::PopUpManager::removeAllPopUps(true);

        stage().setStageSize(800, 480);
        EXPECT_NEAR(Main::_graphics_scale, 1.5, 1e-9);
        EXPECT_EQ(screen::width, 533);
        EXPECT_EQ(screen::height, 320);
        engine::Bus::get().removeListenersOf(&owner);
    }
    Game::reset();
    Main::reset();
}

// A settings file holding an interface scale the settings page cannot make (a
// damaged or hand-edited file) starts the game at the default scale, with a log
// line; everything else the file holds is kept, and so is the file until the
// player next changes a setting.
TEST_F(StartupTest, AStoredInterfaceScaleOutsideThePagesRangeStartsAtTheDefault) {
    const StartupFolder data("ORVANDEL_DATA_DIR", "startup_scale_");
    std::vector<std::string> warnings;
    engine::Log::setSink([&](engine::LogLevel l, std::string_view m) {
        if (l == engine::LogLevel::Warning) warnings.emplace_back(m);
    });
    for (double stored : {100.0, 1e9, 0.01, -3.0}) {
        SCOPED_TRACE(stored);
        fs::remove_all(data.path);
        fs::create_directories(data.path);
        {
            auto file = SettingsSave::LoadSettings(4, std::make_shared<SaveStore>());
            file->_settings2.UIScale = stored;
            file->_settings.sound_music = 0.35;
            file->_settings.lang = "en";
            file->_settings2.fps = 90;
            file->_settings4.settingsLightingQuality = 2;
            ASSERT_TRUE(file->SaveSettings());
        }
        warnings.clear();
        stage().setStageSize(1280, 800);
        {
            Main main(app());
            ASSERT_NE(Game::save_settings, nullptr);
            EXPECT_DOUBLE_EQ(Game::save_settings->_settings2.UIScale, 1.25);
            EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                                    [](const std::string& w) { return w.find("interface scale") != std::string::npos; }),
                      1);
            EXPECT_DOUBLE_EQ(Game::save_settings->_settings.sound_music, 0.35);
            EXPECT_EQ(Game::save_settings->_settings.lang, "en");
            EXPECT_DOUBLE_EQ(Game::save_settings->_settings2.fps, 90);
            EXPECT_EQ(Game::save_settings->_settings4.settingsLightingQuality, 2);
            EXPECT_FALSE(Game::save_settings->_settings2.isNew);
            main.CheckCanLaunch();
            ASSERT_TRUE(main.launched());
            EXPECT_NEAR(Main::_graphics_scale, 2, 1e-9);
            EXPECT_EQ(screen::width, 640);
            EXPECT_EQ(screen::height, 400);
        }
        Game::reset();
        Main::reset();
    }
    engine::Log::reset();
}

struct KeyCase {
    uint32_t key;
    bool debug;
    int wantQuestRewrites;
    int wantSideSteps;
};

TEST_F(StartupTest, DebugKeysNeedTheDebugFlag) {
    Main main(app());
    int rewrites = 0, steps = 0;
    main.keyHooks.debugCompleteQuests = [&] { ++rewrites; };
    main.keyHooks.debugSideStoryStep = [&](int i) { steps += i; };
    const std::vector<KeyCase> cases = {
        {48, false, 0, 0}, {49, false, 0, 0}, {51, false, 0, 0},
        {48, true, 1, 0},  {49, true, 0, 1},  {51, true, 0, 3},
    };
    for (const auto& c : cases) {
        rewrites = steps = 0;
        Main::isDebug = c.debug;
        main.CheckKeypress(c.key);
        EXPECT_EQ(rewrites, c.wantQuestRewrites) << c.key << " debug " << c.debug;
        EXPECT_EQ(steps, c.wantSideSteps) << c.key << " debug " << c.debug;
    }
}

TEST_F(StartupTest, ArrowKeysSendTheEngineButtons) {
    Main main(app());
    std::vector<std::string> sent;
    int owner = 0;
    for (const char* t : {Events::BUTTON_START_TOUCH, Events::BUTTON_END_TOUCH})
        engine::Bus::get().addEventListener(t, &owner, [&](engine::Event& e) {
            const std::string* name = e.dataAs<std::string>();
            sent.push_back(e.type() + ":" + (name ? *name : "?"));
        });
    int storyStep = 0;
    std::vector<std::string> flags;
    main.keyHooks.mainStoryID = [&] { return storyStep; };
    main.keyHooks.engine = [&](bool left, bool on) { flags.push_back(std::string(left ? "L" : "R") + (on ? "1" : "0")); };

    main.CheckKeypress(37);
    main.CheckKeyUnpress(37);
    Game::save_settings->_settings.gameplay_control_invert = true;
    main.CheckKeypress(37);  // inverted: right engine, still the left button
    storyStep = 3;           // the lesson holding both engines: presses still send the start
    main.CheckKeypress(39);
    main.CheckKeyUnpress(39);
    storyStep = 10;          // past the lessons, as on the HUD's engine areas: no start
    main.CheckKeypress(39);
    main.CheckKeyUnpress(39);
    Main::isPC = false;      // not a desktop build: the press does nothing, the release still works
    main.CheckKeypress(37);
    main.CheckKeyUnpress(37);
    EXPECT_EQ(sent, (std::vector<std::string>{
                        "BUTTON_START_TOUCH:BUTTON_ENGINE_LEFT", "BUTTON_END_TOUCH:BUTTON_ENGINE_LEFT",
                        "BUTTON_START_TOUCH:BUTTON_ENGINE_LEFT", "BUTTON_START_TOUCH:BUTTON_ENGINE_RIGHT",
                        "BUTTON_END_TOUCH:BUTTON_ENGINE_RIGHT", "BUTTON_END_TOUCH:BUTTON_ENGINE_RIGHT",
                        "BUTTON_END_TOUCH:BUTTON_ENGINE_LEFT"}));
    EXPECT_EQ(flags, (std::vector<std::string>{"L1", "L0", "R1", "L1", "L0", "L1", "L0", "R0"}));
}

TEST_F(StartupTest, TheFlightKeysWriteTheControlsTheShipsRead) {
    Main main(app());
    for (int i = 0; i < 200 && !main.game(); ++i) app().step();
    ASSERT_NE(main.game(), nullptr);
    Game& game = *main.game();
    // The game's one record: the ships read it with their services.
    ASSERT_NE(game.controls, nullptr);
    EXPECT_EQ(game.shipServices->controls, game.controls);
    main.CheckKeypress(engine::Keyboard::LEFT);
    main.CheckKeypress(engine::Keyboard::SPACE);
    main.CheckKeypress(engine::Keyboard::BACKSPACE);
    EXPECT_TRUE(game.controls->turnLeft);
    EXPECT_FALSE(game.controls->turnRight);
    EXPECT_TRUE(game.controls->fire);
    EXPECT_TRUE(game.controls->boost);
    main.CheckKeyUnpress(engine::Keyboard::LEFT);
    main.CheckKeyUnpress(engine::Keyboard::SPACE);
    EXPECT_FALSE(game.controls->turnLeft);
    EXPECT_FALSE(game.controls->fire);
}

TEST_F(StartupTest, GoingToTheBackgroundFollowsTheBuildAndTheSetting) {
    int mutes = 0, unmutes = 0;
    Main main(app(), [&](GameParts& parts) {
        parts.onSoundOff = [&, off = parts.onSoundOff] { ++mutes; if (off) off(); };
        parts.onSoundOn = [&, on = parts.onSoundOn] { ++unmutes; if (on) on(); };
    });
    main.CheckCanLaunch();
    ASSERT_TRUE(main.launched());
    // A headless run never loses a focus it never had: it plays on.
    for (int i = 0; i < 5; ++i) app().step();
    EXPECT_TRUE(app().active());
    EXPECT_FALSE(Main::PAUSE_GLOBAL);
    struct Case {
        bool desktop, pauseInBG;
        bool wantPause;
        double wantRate;
        int wantMutes;
    };
    // Desktop builds play on, with their sound; the others mute and, with the
    // setting on, stop the loop until they are back.
    const std::vector<Case> cases = {
        {true, true, false, 60, 0},
        {true, false, false, 60, 0},
        {false, true, true, 0, 1},
        {false, false, false, 60, 1},
    };
    for (const Case& c : cases) {
        Main::isPC = c.desktop;
        Game::save_settings->_settings2.pauseInBG = c.pauseInBG;
        app().setFrameRate(60);
        mutes = unmutes = 0;
        engine::SdlEvents::focus(app(), false);
        EXPECT_EQ(Main::PAUSE_GLOBAL, c.wantPause) << c.desktop << c.pauseInBG;
        EXPECT_EQ(app().frameRate(), c.wantRate) << c.desktop << c.pauseInBG;
        EXPECT_EQ(mutes, c.wantMutes) << c.desktop << c.pauseInBG;
        engine::SdlEvents::focus(app(), true);
        EXPECT_FALSE(Main::PAUSE_GLOBAL);
        EXPECT_EQ(app().frameRate(), c.desktop ? 60 : screen::fps);
        EXPECT_EQ(unmutes, c.wantMutes) << "the sound comes back only after it went";
    }
    // An activation without a deactivation before it changes nothing.
    Main::isPC = false;
    app().setFrameRate(30);
    unmutes = 0;
    engine::Bus::get().dispatchEventWith(engine::EventType::ACTIVATE);
    EXPECT_EQ(app().frameRate(), 30);
    EXPECT_EQ(unmutes, 0);
}

TEST_F(StartupTest, GamePadButtonsBecomeButtonActions) {
    Main main(app());
    main.CheckCanLaunch();
    Game* game = main.game();
    ASSERT_NE(game, nullptr);
    std::vector<std::string> log;
    int owner = 0;
    for (const char* t : {Events::BUTTON_START_TOUCH, Events::BUTTON_END_TOUCH})
        engine::Bus::get().addEventListener(t, &owner, [&](engine::Event& e) {
            const std::string* name = e.dataAs<std::string>();
            log.push_back(std::string(e.type() == Events::BUTTON_START_TOUCH ? "start:" : "end:") + (name ? *name : "?"));
        });
    game->parts.playMenuClick = [&] { log.push_back("click"); };
    GamePadButtonState st;
    auto report = [&](const GamePadButtons& b, double v) {
        st.btn = &b;
        st.value = v;
        engine::Bus::get().dispatchEventWith("GAMEPAD_EVENT", true, &st);
    };
    report(GamePadButtons::BTN_FIRE, 1);
    report(GamePadButtons::BTN_FIRE, 0);
    report(GamePadButtons::BTN_BOOST, 1);
    report(GamePadButtons::BTN_BOOST, 0);
    report(GamePadButtons::DPAD_WEAPON_GROUP, 1);
    report(GamePadButtons::DPAD_WEAPON_GROUP, 0);
    report(GamePadButtons::STICK2_X, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"start:BUTTON_ACTION_FIRE", "click", "end:BUTTON_ACTION_FIRE", "click",
                                             "end:BUTTON_ACTION_BOOST", "end:BUTTON_ACTION_ATTACK", "click",
                                             "start:BUTTON_ACTION_ATTACK"}));
    // Moving one axis keeps the other's last position.
    report(GamePadButtons::STICK1_Y, -0.5);
    report(GamePadButtons::STICK1_X, 0.25);
    EXPECT_EQ(game->gamePadStickX, 0.25);
    EXPECT_EQ(game->gamePadStickY, -0.5);
    // A report without a control is ignored.
    st.btn = nullptr;
    log.clear();
    engine::Bus::get().dispatchEventWith("GAMEPAD_EVENT", true, &st);
    EXPECT_TRUE(log.empty());
}

// On a modal pop-up the pad's cross walks the buttons and fire presses the
// focused one; nothing reaches the flight actions.
TEST_F(StartupTest, GamePadWalksTheButtonsOfAModalPopUp) {
    Main main(app());
    main.CheckCanLaunch();
    std::vector<std::string> log;
    int owner = 0;
    for (const char* t : {Events::BUTTON_START_TOUCH, Events::BUTTON_END_TOUCH})
        engine::Bus::get().addEventListener(t, &owner, [&](engine::Event&) { log.push_back("action"); });
    auto box = std::make_shared<engine::Sprite>();
    for (const char* label : {"Yes", "No"}) {
        auto b = std::make_shared<engine::Button>();
        b->setLabel(label);
        b->addEventListener(engine::EventType::TRIGGERED, &owner, [&log, label](engine::Event&) { log.push_back(label); });
        box->addChild(b);
    }
    engine::DisplayObject* popUp = engine::PopUpManager::addPopUp(box);
    GamePadButtonState st;
    auto press = [&](const GamePadButtons& b) {
        st.btn = &b;
        for (double v : {1.0, 0.0}) {
            st.value = v;
            engine::Bus::get().dispatchEventWith("GAMEPAD_EVENT", true, &st);
        }
    };
    auto focused = [] {
        auto* b = dynamic_cast<engine::Button*>(engine::FocusManager::focus());
        return b ? b->label() : std::string("-");
    };
    struct Step {
        const GamePadButtons* button;
        const char* focus;
    };
    const Step steps[] = {{&GamePadButtons::DPAD_POWER_SYS, "Yes"}, {&GamePadButtons::DPAD_WEAPON_GROUP, "No"},
                          {&GamePadButtons::DPAD_POWER_ENG, "Yes"}, {&GamePadButtons::DPAD_POWER_WEP, "No"},
                          {&GamePadButtons::BTN_FIRE, "No"}};
    for (const Step& s : steps) {
        press(*s.button);
        EXPECT_EQ(focused(), s.focus);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"No"}));
    engine::PopUpManager::removePopUp(popUp, true);
    engine::FocusManager::setFocus(nullptr);
    log.clear();
    press(GamePadButtons::BTN_BOOST);  // without the pop-up the pad flies again
    EXPECT_EQ(log, (std::vector<std::string>{"action"}));
    engine::Bus::get().removeListenersOf(&owner);
}

// A first start (no sheet kept) that ends at the title, its late atlases not
// all made: the drawing process that drew its sheets is ended and waited for
// as the game goes, not left to the system.
TEST_F(StartupTest, AFirstStartEndedAtTheTitleLeavesNoDrawingProcess) {
    stage().setStageSize(640, 400);
    // No sheet kept: a folder of this test's own, the one set before back after.
    const StartupFolder sheets("ORVANDEL_SHEETS_DIR", "orvandel_first_start_");
    long started = 0;
    {
        Main main(app(), [](GameParts& parts) {
            parts.drawingProgram = SvgDrawingProcess::ownProgram();
            drawSmallSheets(parts);
        });
        ASSERT_TRUE(stepToTheTitle(main));
        const SheetMaker& maker = main.game()->sheetMaker();
        EXPECT_EQ(maker.cacheFolder(), sheets.path.string());
        started = maker.drawing().processesStarted();
        EXPECT_GT(maker.drawing().drawnElsewhere(), 0) << "the sheets were drawn by the drawing process";
        EXPECT_GT(main.game()->lateAtlasesLeft(), 0u) << "ended before the late atlases were all made";
    }
    EXPECT_GE(started, 1);
    // Every child of this process is gone and reaped: none running, none left a zombie.
    errno = 0;
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

} // namespace
