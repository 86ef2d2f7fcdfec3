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
#include <functional>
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
#include "engine/ui/StackScreenNavigator.h"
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
#include "LaunchFixture.h"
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
#include "engine/io/ByteArray.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/CloudSave.h"
#include "system/Missions/MissionCard.h"
#include "ui/elements/SaveSlotPanel.h"
#include "ui/screens/SaveSlotsScreen.h"
#include "engine/ui/Toast.h"
#include "ui/elements/SideButton.h"
#include "ui/screens/MainMenuScreen.h"
#include "ui/screens/SettingsComboScreen.h"
#include "universe/Managers/ShipsManager.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;

// Small sheets keep the drawing at the start short; two sheets are the real ones.
void drawSmallSheets(GameParts& parts) {
    parts.sheetLoader = [](const std::string& cls) {
        return VectorSheet::load(cls == "AtlasSystem" ? cls : std::string("AtlasAnomalies"));
    };
}

// A file's bytes, as they stand.
std::string fileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A fresh folder of the test's own under the temporary folder (NAME and this
// process's id), the one the variable names while it lives; removed after.
struct StartupFolder {
    StartupFolder(const char* variable, const std::string& name)
        : path(fs::temp_directory_path() / (name + std::to_string(::getpid()))), env(variable, path.string()) {
        fs::remove_all(path);
    }
    ~StartupFolder() { fs::remove_all(path); }
    StartupFolder(const StartupFolder&) = delete;
    StartupFolder& operator=(const StartupFolder&) = delete;
    const fs::path path;
    const ScopedEnv env;
};

class StartupTest : public root_test::LaunchFixture {
protected:
    // Steps the game until it shows the title, for 2000 frames at the most;
    // whether it does.
    bool stepToTheTitle(Main& main) {
        for (int i = 0; i < 2000 && !(main.game() && main.game()->titleReached()); ++i) app().step();
        return main.game() && main.game()->titleReached();
    }
    // The game stepped to the title and what the title's alert says a few
    // frames on, where it tells what the start skipped.
    void titleNoticeAfterStart(Main& main, std::string& said) {
        ASSERT_TRUE(stepToTheTitle(main));
        for (int i = 0; i < 5; ++i) app().step();
        auto* alert = dynamic_cast<engine::Alert*>(engine::PopUpManager::topModalPopUp());
        ASSERT_NE(alert, nullptr) << "the title tells what was skipped";
        said = alert->messageLabel()->text();
    }
};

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

// With texture mods on, every sheet the start-up draws is written into the
// player's textures folder, where the next start loads it from; off, nothing is.
TEST_F(StartupTest, TextureModsWriteTheSheetsIntoTheTexturesFolder) {
    stage().setStageSize(640, 400);
    for (bool on : {false, true}) {
        const StartupFolder data("ORVANDEL_DATA_DIR", "startup_textures_");
        {
            Main main(app(), drawSmallSheets);
            ASSERT_NE(Game::save_settings, nullptr);
            Game::save_settings->_mods.isTexturesOn = on;
            ASSERT_TRUE(stepToTheTitle(main)) << on;
            main.game()->LoadLateAtlases(true);
        }
        // The mods folder's, where the mods page shows it.
        const fs::path folder = fs::path(MainMenuScreen::ResolveModFolder()) / "textures";
        ASSERT_EQ(folder, data.path / "documents" / "Orvandel" / "textures");
        std::vector<std::string> files;
        if (fs::is_directory(folder))
            for (const auto& f : fs::directory_iterator(folder)) files.push_back(f.path().filename().string());
        std::sort(files.begin(), files.end());
        if (!on) {
            EXPECT_TRUE(files.empty()) << files.size() << " files written with texture mods off";
        } else {
            for (const char* name : {"txtr_main", "txtr_sysmap", "txtr_ships1"}) {
                const fs::path png = folder / (std::string(name) + ".png"), xml = folder / (std::string(name) + ".xml");
                ASSERT_TRUE(fs::exists(png) && fs::exists(xml)) << name;
                EXPECT_GT(engine::Bitmap::loadPng(png.string()).width(), 0) << name;
                const std::string text = fileBytes(xml);
                EXPECT_EQ(text.rfind("<TextureAtlas imagePath=\"" + std::string(name) + ".png\">", 0), 0u) << text.substr(0, 80);
                EXPECT_NE(text.find("<SubTexture name="), std::string::npos) << name;
            }
            // Each written whole: no file left half-way.
            EXPECT_TRUE(std::none_of(files.begin(), files.end(), &engine::AtomicFile::isTemporaryName));
        }
        Game::reset();
        Main::reset();
    }
}

// Texture-mod pictures the game cannot take (cut short, random bytes, a
// picture said to be 60000 x 60000, a named pipe in a picture's place) and
// atlas descriptions with a region outside their picture are skipped, and the
// player is told of each on the title as of a mod that could not be loaded;
// the game starts all the same.
TEST_F(StartupTest, BrokenTextureModsAreToldOnTheTitle) {
    stage().setStageSize(640, 400);
    const StartupFolder data("ORVANDEL_DATA_DIR", "startup_broken_textures_");
    const fs::path textures = fs::path(MainMenuScreen::ResolveModFolder()) / "textures";
    fs::create_directories(textures);
    auto put = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(textures / name, std::ios::binary) << bytes;
    };
    const std::string png = fileBytes(fs::path(ORVANDEL_SOURCE_DIR) / "assets" / "atlases" / "main.png");
    ASSERT_GT(png.size(), 200u);
    put("txtr_cut.png", png.substr(0, png.size() / 2));
    std::string noise(4096, '\0');
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 2654435761u) >> 13);
    put("txtr_noise.png", noise);
    // The signature and a header chunk of 60000 x 60000 pixels, its checksum right.
    std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\xea\x60\0\0\xea\x60\x08\x06\0\0\0", 29);
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(header.data() + 12), 17);
    for (int shift : {24, 16, 8, 0}) header += static_cast<char>((crc >> shift) & 0xFF);
    put("txtr_huge.png", header + png.substr(33));
    ASSERT_EQ(::mkfifo((textures / "txtr_pipe.png").c_str(), 0644), 0);
    // Atlas descriptions whose regions lie outside their picture (the
    // interface's own, 1808 x 552 pixels), and one whose regions all lie in it.
    const std::map<std::string, std::string> atlases = {
        {"txtr_wide", R"(<SubTexture name="btn_round" x="0" y="0" width="999999" height="40"/>)"},
        {"txtr_left", R"(<SubTexture name="btn_round" x="-5000" y="10" width="40" height="40"/>)"},
        {"txtr_low", R"(<SubTexture name="a" x="0" y="0" width="8" height="8"/>)"
                     R"(<SubTexture name="b" x="100" y="540" width="8" height="13"/>)"},
        {"txtr_good", R"(<SubTexture name="a" x="0" y="0" width="8" height="8"/>)"
                      R"(<SubTexture name="b" x="1800" y="544" width="8" height="8"/>)"},
    };
    for (const auto& [name, regions] : atlases) {
        put(name + ".png", png);
        put(name + ".xml", "<TextureAtlas imagePath=\"" + name + ".png\">" + regions + "</TextureAtlas>");
    }
    engine::PlayerNotices::reset();
    {
        Main main(app(), drawSmallSheets);
        std::string said;
        ASSERT_NO_FATAL_FAILURE(titleNoticeAfterStart(main, said));
        for (const char* name : {"txtr_cut.png", "txtr_noise.png", "txtr_huge.png", "txtr_pipe.png", "txtr_wide.xml",
                                 "txtr_left.xml", "txtr_low.xml"})
            EXPECT_NE(said.find(std::string("textures/") + name), std::string::npos) << name << " in " << said;
        EXPECT_NE(said.find("textures/txtr_left.xml: its region 'btn_round' (40 x 40 at -5000, 10) lies outside "
                            "its 1808 x 552 picture"),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find(lang::textOr("NoticeModFailed", "")), std::string::npos) << said;
        EXPECT_EQ(said.find("txtr_good"), std::string::npos) << said;
        for (const char* name : {"txtr_wide", "txtr_left", "txtr_low"})
            EXPECT_EQ(Game::AM->getTextureAtlas(name), nullptr) << name << " is not taken at all";
        ASSERT_NE(Game::AM->getTextureAtlas("txtr_good"), nullptr);
        EXPECT_EQ(Game::AM->getTextureAtlas("txtr_good")->size(), 2u);
        engine::PopUpManager::removeAllPopUps(true);
        main.game()->LoadLateAtlases(true);
    }
    Game::reset();
    Main::reset();
}

// With texture mods on, a mod atlas the start-up skips (a region outside its
// picture) is neither taken nor written over: the game draws that sheet
// itself, and the player's picture and description stay as they were, while
// the sheets of which the player has none are written as ever.
TEST_F(StartupTest, ASkippedTextureModIsNotWrittenOver) {
    stage().setStageSize(640, 400);
    const StartupFolder data("ORVANDEL_DATA_DIR", "startup_kept_textures_");
    const fs::path textures = fs::path(MainMenuScreen::ResolveModFolder()) / "textures";
    fs::create_directories(textures);
    fs::copy_file(fs::path(ORVANDEL_SOURCE_DIR) / "assets" / "atlases" / "main.png", textures / "txtr_interface.png");
    const std::string xml = R"(<TextureAtlas imagePath="txtr_interface.png">)"
                            R"(<SubTexture name="btn_round" x="-5000" y="0" width="999999" height="40"/></TextureAtlas>)";
    std::ofstream(textures / "txtr_interface.xml") << xml;
    const std::string picture = fileBytes(textures / "txtr_interface.png");
    {
        Main main(app(), drawSmallSheets);
        ASSERT_NE(Game::save_settings, nullptr);
        Game::save_settings->_mods.isTexturesOn = true;
        ASSERT_TRUE(stepToTheTitle(main));
        main.game()->LoadLateAtlases(true);
        EXPECT_EQ(Game::AM->getTextureAtlas("txtr_interface"), nullptr);
        ASSERT_NE(GameAtlases::VECTOR_INTERFACE, nullptr) << "drawn by the game";
        EXPECT_GT(GameAtlases::VECTOR_INTERFACE->size(), 1u);
    }
    EXPECT_EQ(fileBytes(textures / "txtr_interface.xml"), xml);
    EXPECT_EQ(fileBytes(textures / "txtr_interface.png"), picture);
    EXPECT_TRUE(fs::exists(textures / "txtr_main.xml")) << "the other sheets are written as ever";
    Game::reset();
    Main::reset();
}

// What stands in a folder and its sub-folders: for each path, its standing
// and, for a plain file, its bytes' checksum (a test's check that the game
// left every file of the player's as it was).
std::map<std::string, std::string> folderStanding(const fs::path& folder) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::string what = testing_support::standing(it->path().string());
        if (it->symlink_status(ec).type() == fs::file_type::regular) {
            const std::string bytes = fileBytes(it->path());
            what += " crc " + std::to_string(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()),
                                                   static_cast<uInt>(bytes.size())));
        }
        out[fs::relative(it->path(), folder).string()] = what;
    }
    return out;
}

// The files of `before` that stand otherwise in `after` (new files are the game's own).
std::vector<std::string> changedFiles(const std::map<std::string, std::string>& before,
                                      const std::map<std::string, std::string>& after) {
    std::vector<std::string> changed;
    for (const auto& [path, what] : before)
        if (auto it = after.find(path); it == after.end() || it->second != what) changed.push_back(path);
    return changed;
}

// A player's tap at the centre of what is drawn (pressed and let go, a frame
// between, as the mouse does it).
void tapCentreOf(engine::Application& app, engine::DisplayObject* target) {
    engine::Stage& stage = app.stage();
    const engine::Rectangle r = target->getBounds(&stage);
    int w = 1, h = 1;
    app.windowSize(w, h);
    const double x = (r.x + r.width / 2) * w / stage.stageWidth(), y = (r.y + r.height / 2) * h / stage.stageHeight();
    engine::SdlEvents::mouse(app, SDL_MOUSEBUTTONDOWN, x, y);
    app.step();
    engine::SdlEvents::mouse(app, SDL_MOUSEBUTTONUP, x, y);
}

// A tap on the title's PLAY, and whether the title went on to the saved games.
bool playLeadsOn(engine::Application& app) {
    MainMenu* host = MainMenu::_instance;
    if (!host || !host->navigator()) return false;
    auto* title = dynamic_cast<MainMenuScreen*>(host->navigator()->activeScreen());
    if (!title || !title->btn_play) return false;
    tapCentreOf(app, title->btn_play);
    for (int i = 0; i < 40 && host->navigator()->activeScreenID() != MainMenu::LOAD_SLOTS_SCREEN_ID; ++i) app.step();
    return host->navigator()->activeScreenID() == MainMenu::LOAD_SLOTS_SCREEN_ID;
}

// The texts of the toasts shown now.
void collectToasts(engine::DisplayObject* o, std::vector<std::string>& out) {
    if (auto* t = dynamic_cast<engine::Toast*>(o)) {
        if (t->messageLabel()) out.push_back(t->messageLabel()->text());
        return;
    }
    if (auto* c = dynamic_cast<engine::DisplayObjectContainer*>(o))
        for (int i = 0; i < c->numChildren(); ++i) collectToasts(c->getChildAt(i), out);
}

// Files of the player's that the game cannot use, with texture mods on: an
// atlas of the game's sheet "txtr_main" that gives one of the sheet's pictures
// but cannot draw it (of no size, a size below 0, one that is no number) or a
// region without a name, or that holds none of the sheet's pictures; a
// language file for English that is JSON but no list of texts. Each is
// skipped and named on the title, the game's own sheet and English texts
// stand in, PLAY leads on, and no file of the player's is changed. An atlas
// whose every region can be drawn, and a language file with some texts among
// entries of another kind, are taken.
TEST_F(StartupTest, PlayerFilesTheGameCannotUseAreNamedAndTheTitlePlaysOn) {
    stage().setStageSize(640, 400);
    const std::string good = R"(<SubTexture name="SpaceStar_00000" x="0" y="0" width="8" height="8"/>)";
    auto atlas = [&](const std::string& regions) {
        return "<TextureAtlas imagePath=\"txtr_main.png\">" + good + regions + "</TextureAtlas>";
    };
    const struct Case {
        const char* what;
        const char* file;     // in the data folder
        std::string bytes;
        const char* named;    // what the title says of it; null: it is taken
    } cases[] = {
        {"a region of 0 x 0", "documents/Orvandel/textures/txtr_main.xml",
         atlas(R"(<SubTexture name="sideButton_00000" x="0" y="0" width="0" height="0"/>)"),
         "textures/txtr_main.xml: its region 'sideButton_00000' (0 x 0 at 0, 0) is too small to draw"},
        {"a region of no width", "documents/Orvandel/textures/txtr_main.xml",
         atlas(R"(<SubTexture name="sideButton_00000" x="4" y="0" width="0" height="40"/>)"),
         "textures/txtr_main.xml: its region 'sideButton_00000' (0 x 40 at 4, 0) is too small to draw"},
        {"a region of a size below 0", "documents/Orvandel/textures/txtr_main.xml",
         atlas(R"(<SubTexture name="sideButton_00000" x="0" y="0" width="-40" height="20"/>)"),
         "textures/txtr_main.xml: its region 'sideButton_00000' (-40 x 20 at 0, 0) is too small to draw"},
        {"a region whose size is no number", "documents/Orvandel/textures/txtr_main.xml",
         atlas(R"(<SubTexture name="sideButton_00000" x="0" y="0" width="nan" height="20"/>)"),
         "textures/txtr_main.xml: its region 'sideButton_00000' (nan x 20 at 0, 0) has a place or size that is no number"},
        {"a region of an infinite size", "documents/Orvandel/textures/txtr_main.xml",
         atlas(R"(<SubTexture name="sideButton_00000" x="0" y="0" width="40" height="inf"/>)"),
         "textures/txtr_main.xml: its region 'sideButton_00000' (40 x inf at 0, 0) has a place or size that is no number"},
        {"a region without a name", "documents/Orvandel/textures/txtr_main.xml",
         atlas(R"(<SubTexture x="0" y="0" width="40" height="20"/>)"),
         "textures/txtr_main.xml: its region number 2 (40 x 20 at 0, 0) has no name"},
        {"none of the sheet's pictures", "documents/Orvandel/textures/txtr_main.xml",
         R"(<TextureAtlas imagePath="txtr_main.png"><SubTexture name="myButton" x="0" y="0" width="40" height="20"/></TextureAtlas>)",
         "textures/txtr_main.xml: none of its regions is one of the "},
        {"an atlas of the sheet's pictures", "documents/Orvandel/textures/txtr_main.xml",
         atlas(R"(<SubTexture name="sideButton_00000" x="8" y="0" width="40" height="20"/>)"), nullptr},
        {"a language file of one object", "external/lang/lang_en.json", R"({"a": 1})",
         "lang/lang_en.json: it is not a list of texts"},
        {"a language file of numbers", "external/lang/lang_en.json", "[1, 2, 3]",
         "lang/lang_en.json: none of its entries is a text"},
        {"a language file of no texts", "external/lang/lang_en.json", "[]", "lang/lang_en.json: it holds no texts"},
        {"a language file with a text among numbers", "external/lang/lang_en.json",
         R"([1, {"Name": "MenuPlayBTN", "Text": "Fly"}, 3])", nullptr},
    };
    const std::string picture = fileBytes(fs::path(ORVANDEL_SOURCE_DIR) / "assets" / "atlases" / "main.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StartupFolder data("ORVANDEL_DATA_DIR", "startup_unfit_");
        const fs::path file = data.path / c.file;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << c.bytes;
        const bool texture = file.extension() == ".xml";
        if (texture) std::ofstream(file.parent_path() / "txtr_main.png", std::ios::binary) << picture;
        const auto before = folderStanding(data.path);
        engine::PlayerNotices::reset();
        {
            Main main(app(), drawSmallSheets);
            ASSERT_NE(Game::save_settings, nullptr);
            Game::save_settings->_mods.isTexturesOn = true;
            ASSERT_TRUE(stepToTheTitle(main));
            for (int i = 0; i < 5; ++i) app().step();
            auto* alert = dynamic_cast<engine::Alert*>(engine::PopUpManager::topModalPopUp());
            const std::string said = alert ? alert->messageLabel()->text() : std::string();
            if (c.named) {
                EXPECT_NE(said.find(c.named), std::string::npos) << said;
                EXPECT_NE(said.find(lang::textOr("NoticeModFailed", "?")), std::string::npos) << said;
            } else {
                EXPECT_EQ(said.find(c.file), std::string::npos) << said;
            }
            engine::PopUpManager::removeAllPopUps(true);
            const auto mod = Game::AM->getTextureAtlas("txtr_main");
            if (texture) {
                ASSERT_NE(GameAtlases::VECTOR_SPRITES, nullptr) << "the sheet is drawn";
                EXPECT_EQ(mod != nullptr, !c.named) << "the mod's atlas is taken only when it can draw the sheet";
                EXPECT_EQ(GameAtlases::VECTOR_SPRITES == mod, !c.named);
            } else {
                // English: the game's own texts, or the player's file's where it has them.
                EXPECT_EQ(lang::textOr("MenuPlayBTN", ""), c.named ? "Play" : "Fly");
                EXPECT_EQ(lang::textOr("MenuSettingsBTN", "").empty(), !c.named);
            }
            EXPECT_TRUE(playLeadsOn(app())) << "PLAY takes the player on to the saved games";
            main.game()->LoadLateAtlases(true);
        }
        Game::reset();
        Main::reset();
        EXPECT_EQ(changedFiles(before, folderStanding(data.path)), std::vector<std::string>{})
            << "the player's files are left as they were";
    }
}

// A game in the cloud that cannot be played (random bytes, the first 100
// bytes of a played game's snapshot, no bytes at all) is said to be so, in
// words after the cloud's own code, when the player taps "Load from cloud" on
// the saves page the title's PLAY leads to; the snapshot is left as it was.
// A played one comes as the cloud's row, and nothing is said against it.
TEST_F(StartupTest, ACloudGameThatCannotBePlayedIsSaidToBeSo) {
    stage().setStageSize(640, 400);
    Save::registerAliases();   // as the game does before it writes
    MissionCard::registerAlias();
    auto game = std::make_shared<Save>();
    game->_progress->timeSpentInGame = 321;
    const auto stream = Save::CreateByteSave(*game);
    ASSERT_NE(stream, nullptr);
    const std::vector<uint8_t> whole = stream->data();
    ASSERT_GT(whole.size(), 100u);
    std::vector<uint8_t> noise(4096);
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
    const struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* said;   // null: the game comes as the cloud's row
    } cases[] = {
        {"random bytes", noise, "CLOUD SAVE OPEN ERROR: The game in the cloud is damaged and cannot be played: "},
        {"100 bytes of a played game", std::vector<uint8_t>(whole.begin(), whole.begin() + 100),
         "CLOUD SAVE OPEN ERROR: The game in the cloud is damaged and cannot be played"},
        {"no bytes", {}, "CLOUD SAVE OPEN ERROR: The game in the cloud is empty: there is nothing to load"},
        {"a played game", whole, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StartupFolder data("ORVANDEL_DATA_DIR", "startup_cloud_");
        const fs::path snapshot = data.path / "cloud" / (std::string(CloudSave::SnapshotName) + ".sav");
        fs::create_directories(snapshot.parent_path());
        ASSERT_TRUE(engine::Folders::writeBytes(snapshot.string(), c.bytes));
        const auto before = folderStanding(data.path);
        {
            Main main(app(), drawSmallSheets);
            ASSERT_TRUE(stepToTheTitle(main));
            for (int i = 0; i < 5; ++i) app().step();
            engine::PopUpManager::removeAllPopUps(true);
            ASSERT_TRUE(playLeadsOn(app()));
            auto* page = dynamic_cast<SaveSlotsScreen*>(MainMenu::_instance->navigator()->activeScreen());
            ASSERT_TRUE(page && page->LoadCloudBTN);
            const size_t rows = page->panels.size();
            engine::Toast::hideAll();
            tapCentreOf(app(), page->LoadCloudBTN);
            for (int i = 0; i < 10; ++i) app().step();
            std::vector<std::string> toasts;
            collectToasts(&stage(), toasts);
            if (c.said) {
                EXPECT_EQ(toasts.size(), 1u);
                EXPECT_EQ(toasts.empty() ? std::string::npos : toasts[0].rfind(c.said, 0), 0u)
                    << (toasts.empty() ? "nothing said" : toasts[0]);
                EXPECT_EQ(page->panels.size(), rows) << "no cloud row";
            } else {
                EXPECT_TRUE(toasts.empty()) << toasts.front();
                ASSERT_EQ(page->panels.size(), rows + 1);
                EXPECT_DOUBLE_EQ(page->panels.back()->time, 321);
            }
            EXPECT_FALSE(Game::CloudSaves->inProcessLoad) << "a later load is taken again";
            engine::Toast::hideAll();
            main.game()->LoadLateAtlases(true);
        }
        Game::reset();
        Main::reset();
        EXPECT_EQ(changedFiles(before, folderStanding(data.path)), std::vector<std::string>{})
            << "the player's files are left as they were";
    }
}

// A sound file of the game's own that cannot be played (random bytes, cut
// short, empty, a named pipe in its place, missing, a long track of noise) is
// named to the player once every recording is decoded after the title, with
// why and what mends it, as the game's own damaged language file is; the
// title still plays on, and no file is changed. Whole files say nothing.
TEST_F(StartupTest, TheGamesOwnSoundsThatCannotBePlayedAreNamed) {
    stage().setStageSize(640, 400);
    const fs::path shipped = fs::path(ORVANDEL_SOURCE_DIR) / "assets";
    const std::string click = fileBytes(shipped / "sounds" / "snd_click.ogg");
    ASSERT_GT(click.size(), 100u);
    std::string noise(70000, '\0');
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 2654435761u) >> 13);
    using Make = std::function<void(const fs::path&)>;
    auto bytes = [](std::string b) { return Make([b](const fs::path& p) { std::ofstream(p, std::ios::binary) << b; }); };
    const struct Case {
        const char* what;
        const char* file;
        Make make;
        const char* said;   // after "sounds/FILE: "; null: nothing is said
    } cases[] = {
        {"random bytes", "snd_click.ogg", bytes(noise.substr(0, 4000)), ""},
        {"cut short", "snd_click.ogg", bytes(click.substr(0, 100)), ""},
        {"empty", "snd_click.ogg", bytes(""), "it holds no data"},
        {"a named pipe", "snd_click.ogg", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); },
         "it is a named pipe, not a file"},
        {"missing", "snd_click.ogg", [](const fs::path&) {}, "it is missing"},
        {"a long track of noise", "snd_music4.ogg", bytes(noise), ""},
        {"every file whole", "snd_click.ogg", bytes(click), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The game's files as shipped, but for the one sound.
        const StartupFolder assets("ORVANDEL_ASSETS_DIR", "startup_sounds_assets_");
        fs::create_directories(assets.path / "sounds");
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "sounds") fs::create_directory_symlink(entry.path(), assets.path / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(shipped / "sounds"))
            if (entry.path().filename() != c.file) fs::create_symlink(entry.path(), assets.path / "sounds" / entry.path().filename());
        c.make(assets.path / "sounds" / c.file);
        const StartupFolder data("ORVANDEL_DATA_DIR", "startup_sounds_");
        fs::create_directories(data.path);
        const auto before = folderStanding(assets.path), dataBefore = folderStanding(data.path);
        {
            Main main(app(), drawSmallSheets);
            ASSERT_TRUE(stepToTheTitle(main));
            engine::PopUpManager::removeAllPopUps(true);
            // The title lets the decoder go; what it has not decoded yet is decoded now.
            for (int i = 0; i < 60 && engine::SoundDecoder::get().held(); ++i) app().step();
            engine::SoundDecoder::get().drain();
            std::vector<std::string> toasts;
            for (int i = 0; i < 10; ++i) app().step();
            collectToasts(&stage(), toasts);
            const std::string heading = lang::textOr("NoticeSoundsDamaged", "?") + ": ";
            const auto named = std::find_if(toasts.begin(), toasts.end(),
                                            [&](const std::string& t) { return t.rfind(heading, 0) == 0; });
            if (c.said) {
                EXPECT_NE(named, toasts.end()) << "the player is told";
                const std::string told = named == toasts.end() ? std::string() : *named;
                EXPECT_NE(told.find(std::string("sounds/") + c.file + ": " + c.said), std::string::npos) << told;
                EXPECT_EQ(told.find("snd_button"), std::string::npos) << told;
            } else {
                EXPECT_EQ(named, toasts.end()) << *named;
            }
            engine::Toast::hideAll();
            EXPECT_TRUE(playLeadsOn(app())) << "PLAY takes the player on to the saved games";
            main.game()->LoadLateAtlases(true);
        }
        Game::reset();
        Main::reset();
        EXPECT_EQ(changedFiles(before, folderStanding(assets.path)), std::vector<std::string>{});
        EXPECT_EQ(changedFiles(dataBefore, folderStanding(data.path)), std::vector<std::string>{});
    }
}

// A music file in the player's folder that is no file the game may read
// whole (the odd files, and one just past the bound of a recording) is
// skipped and named on the title, and never handed to the sound library:
// the start goes on past the title's decoding of the sounds, and the file is
// left as it was. The player's other track still loads.
TEST_F(StartupTest, OddMusicFilesAreNamedOnTheTitleAndNeverDecoded) {
    stage().setStageSize(640, 400);
    std::vector<testing_support::OddFile> cases = testing_support::oddFiles();
    cases.push_back({"a file just past the bound of a recording",
                     [](const std::string& p) {
                         std::ofstream(p).put('x');
                         fs::resize_file(p, engine::Folders::kMaxSoundBytes + (uintmax_t(1) << 20));
                     },
                     "it is 65 MB, more than such a file may be (64 MB)"});
    for (const testing_support::OddFile& odd : cases) {
        SCOPED_TRACE(odd.what);
        const StartupFolder data("ORVANDEL_DATA_DIR", "startup_music_");
        const fs::path music = data.path / "external" / "music";
        fs::create_directories(music);
        fs::copy_file(fs::path(ORVANDEL_SOURCE_DIR) / "assets" / "sounds" / "snd_button.ogg", music / "mine.ogg");
        odd.make((music / "track1.ogg").string());
        const std::string before = testing_support::standing(music / "track1.ogg");
        engine::PlayerNotices::reset();
        {
            Main main(app(), drawSmallSheets);
            std::string said;
            ASSERT_NO_FATAL_FAILURE(titleNoticeAfterStart(main, said));
            EXPECT_NE(said.find("music/track1.ogg: " + std::string(odd.reason)), std::string::npos) << said;
            EXPECT_EQ(said.find("mine.ogg"), std::string::npos) << said;
            engine::PopUpManager::removeAllPopUps(true);
            // The title lets the sound decoder go: whatever it was given is decoded now.
            for (int i = 0; i < 60 && engine::SoundDecoder::get().held(); ++i) app().step();
            EXPECT_FALSE(engine::SoundDecoder::get().held());
            engine::SoundDecoder::get().drain();
            ASSERT_NE(Game::AM, nullptr);
            EXPECT_EQ(Game::AM->getSound("track1"), nullptr);
            ASSERT_NE(Game::AM->getSound("mine"), nullptr);
            EXPECT_TRUE(Game::AM->getSound("mine")->valid());
            main.game()->LoadLateAtlases(true);
        }
        Game::reset();
        Main::reset();
        EXPECT_EQ(testing_support::standing(music / "track1.ogg"), before) << "the player's file is left as it was";
    }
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
