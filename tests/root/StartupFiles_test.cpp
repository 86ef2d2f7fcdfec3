// Files the start-up reads that the game cannot use, the player's and its
// own, through the game as Main builds it: each is skipped or refused and
// named to the player, the game's own stands in, the title plays on, and no
// file of the player's is changed. Texture mods written and kept, too.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "StartupFixture.h"
#include "base/GameAtlases.h"
#include "base/lang.h"
#include "engine/app/PlayerNotices.h"
#include "engine/assets/AssetManager.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/ByteArray.h"
#include "engine/io/Folders.h"
#include "engine/sound/SoundData.h"
#include "engine/sound/SoundDecoder.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/ui/Button.h"
#include "system/Missions/MissionCard.h"
#include "system/Save/CloudSave.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "ui/elements/SaveSlotPanel.h"
#include "ui/screens/SaveSlotsScreen.h"

namespace {

namespace fs = std::filesystem;
using namespace root_test;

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
// why and what mends it, in a notice as the title's of what its start
// skipped; the title still plays on, and no file is changed. Whole files say
// nothing.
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
            for (int i = 0; i < 10; ++i) app().step();
            auto* alert = dynamic_cast<engine::Alert*>(engine::PopUpManager::topModalPopUp());
            const std::string said = alert ? alert->messageLabel()->text() : std::string();
            const std::string heading = lang::textOr("NoticeSoundsDamaged", "?") + "\n";
            if (c.said) {
                EXPECT_EQ(said.rfind(heading, 0), 0u) << "the player is told: " << said;
                EXPECT_NE(said.find(std::string("\nsounds/") + c.file + ": " + c.said), std::string::npos) << said;
                EXPECT_EQ(said.find("snd_button"), std::string::npos) << said;
            } else {
                EXPECT_EQ(said.find(heading), std::string::npos) << said;
            }
            engine::PopUpManager::removeAllPopUps(true);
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

} // namespace
