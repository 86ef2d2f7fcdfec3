// The settings store: golden record bodies, defaults, normalisation on
// reading, fall-back to defaults, and the game-pad bindings.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "SaveTestSupport.h"
#include "engine/io/AmfValue.h"
#include "engine/io/LocalStore.h"
#include "system/GamePadButtons.h"

using namespace savetest;

namespace {

// Repeats a piece of hex text n times, so that a run of equal fields in a golden body stays
// readable.
std::string settingsRep(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}
// Doubles are written with the high byte first, 16 hex digits each: all zeros is 0.0, and 3ff0
// followed by zeros is 1.0.
const std::string kSettingsD0 = "0000000000000000";
const std::string kSettingsD1 = "3ff0000000000000";

// Stores a SettingsData2 with one change in the settings store.
void storeSettings2(const std::filesystem::path& dir, const std::function<void(SettingsData2&)>& change) {
    // The records are stored as typed objects under their alias, so the aliases have to be
    // registered before one is written.
    SettingsSave::registerAliases();
    engine::LocalStore file(SettingsSave::StoreName(4), dir.string());
    auto rec = std::make_shared<SettingsData2>();
    // The change is made to a record of defaults that goes straight into the store, past
    // SaveSettings, so the file holds exactly the value a case asks for.
    change(*rec);
    file.set("SettingsData2", engine::AmfValue(rec));
    // An ASSERT leaves just the function it stands in, and needs that function to return void; the
    // calling test goes on after a failure here.
    ASSERT_TRUE(file.flush());
}

} // namespace

// Adds nothing to the base, but gives the suite its own name, which SaveFixture uses in the name
// of the data folder.
class Settings : public SaveFixture {};

// Pins the byte layout of default records. Moving, adding or resizing a field, or changing a
// default, breaks a string here and can make stored settings unreadable or read into the wrong
// fields.
TEST_F(Settings, GoldenRecordBodies) {
    SettingsData s1;
    SettingsData2 s2;
    SettingsData3 s3;
    SettingsData4 s4;
    ModsData mods;
    // Read as doubles: three times 1.0, then 3.0 and 0.5; after the flags and an empty string
    // comes 0.1.
    EXPECT_EQ(body(s1), settingsRep(kSettingsD1, 3) + "4008000000000000" + "3fe0000000000000" + "010001" + "0000" +
                            "3fb999999999999a" + "01");
    // 404e... is 60.0, the default fps, and 3ff4... is 1.25, the default UIScale. The tests of
    // reading below expect the same two values as fall-backs.
    EXPECT_EQ(body(s2), "404e000000000000" "3ff4000000000000" "01010101" "00000000" + kSettingsD1 + "01010101" + "00000000" +
                            kSettingsD1 + "000001" + "00000000" "00000000" "01");
    // Starts with 0.07, the default dead zone. The end is an empty AMF3 vector: marker 10, count
    // 01 (0 shifted left with the low bit set), 00 for not fixed, then the type name with its
    // length as 0d, which is 6*2+1.
    EXPECT_EQ(body(s3), "3fb1eb851eb851ec" + settingsRep(kSettingsD0, 12) + "100100" "0d" + hexOf("String"));
    EXPECT_EQ(body(s4), "00000000" "3fd999999999999a" "00000000" + settingsRep(kSettingsD0, 10));
    EXPECT_EQ(body(mods), settingsRep("00", 21));
}

TEST_F(Settings, FirstStartAndRoundTrip) {
    auto s = SettingsSave::LoadSettings(4, store);
    EXPECT_TRUE(s->_settings2.isNew);
    // A new record carries no current version yet; SaveSettings stamps it, which is why the same
    // check turns true further down.
    EXPECT_FALSE(s->_settings2.isSameVersion());
    EXPECT_EQ(s->_settings.graphics_planets_displ, 0.5);
    // Loading alone writes nothing: the file appears with the first save.
    EXPECT_FALSE(std::filesystem::exists(dir / (SettingsSave::StoreName(4) + engine::LocalStore::fileExtension())));

    s->_settings.lang = "de";
    s->_settings.sound_music = 0.25;
    s->_mods.isStoryOn = true;
    s->_settings3.gamePad_Bind = {"BTN_A=BUTTON_a", "BTN_B=BUTTON_b"};
    // The bindings are kept twice, as text in gamePad_Bind and as a lookup in gamePad_buttons.
    // After the text is changed, ProcessBinds has to bring the lookup up to date.
    s->_settings3.ProcessBinds();
    s->_settings4.settingsLightingQuality = 2;
    s->_settings2.minimap = false;
    ASSERT_TRUE(s->SaveSettings());
    // The version is stamped on the record in memory as well as in the file; without that the
    // comparison of the two bodies below would fail.
    EXPECT_EQ(s->_settings2.saveVersion, 106005);
    EXPECT_TRUE(s->_settings2.isSameVersion());

    auto back = SettingsSave::LoadSettings(4, store);
    EXPECT_FALSE(back->_settings2.isNew);
    // Comparing whole bodies covers each field a record writes, including those this test leaves
    // at their defaults.
    EXPECT_EQ(body(back->_settings), body(s->_settings));
    EXPECT_EQ(body(back->_settings2), body(s->_settings2));
    EXPECT_EQ(body(back->_settings3), body(s->_settings3));
    EXPECT_EQ(body(back->_settings4), body(s->_settings4));
    EXPECT_EQ(body(back->_mods), body(s->_mods));
    // The test does not call ProcessBinds on the loaded object, so loading has filled the lookup
    // itself. The key is the text right of "=", the value the button named on the left.
    EXPECT_EQ(back->_settings3.gamePad_buttons.at("BUTTON_b"), GamePadButtons::GetByName("BTN_B"));
}

// The settings are written where their store keeps its files now, also
// after the store moved to another folder (a scripted run's own stores).
TEST_F(Settings, WrittenWhereTheirStoreIsKept) {
    auto s = SettingsSave::LoadSettings(4, store);
    // The same object, not a copy of its folder name; that is why the change of store->folder
    // below reaches settings loaded earlier.
    EXPECT_EQ(s->store, store);
    const std::filesystem::path moved = dir / "moved";
    std::filesystem::create_directories(moved);
    store->folder = moved.string();
    s->_settings.lang = "pt";
    ASSERT_TRUE(s->SaveSettings());
    const std::string file = SettingsSave::StoreName(4) + engine::LocalStore::fileExtension();
    EXPECT_TRUE(std::filesystem::exists(moved / file));
    // The first load made no file and the save went to the new folder, so the old one stays
    // without settings.
    EXPECT_FALSE(std::filesystem::exists(dir / file));
    EXPECT_EQ(SettingsSave::LoadSettings(4, store)->_settings.lang, "pt");
}

// A settings write that fails (here the store's folder is a file) leaves the
// stored settings as they were and is told to the player with the system's
// reason, once until a write succeeds again.
TEST_F(Settings, AFailedWriteIsToldOnce) {
    // The log sink is global: it is silenced because failures are expected here, and reset at the
    // end so that later tests log as usual.
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    std::vector<std::string> told;
    store->writeFailed = [&](const std::string& what, const std::string& reason, const std::string& detail) {
        told.push_back(what + "|" + reason + "|" + detail);
    };
    auto s = SettingsSave::LoadSettings(4, store);
    ASSERT_TRUE(s->SaveSettings());
    const std::filesystem::path blocked = dir / "blocked";
    std::filesystem::create_directories(dir);
    { std::ofstream(blocked) << "a file where the folder goes"; }
    // A path below a regular file cannot be opened, and the system reports "Not a directory", the
    // last part of the text expected below.
    store->folder = blocked.string();
    // Each attempt still returns false; just the message to the player is held back after the
    // first.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(s->SaveSettings());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "SettingsSaveFailed|SaveErrWrite|Not a directory");
    store->folder = dir.string();
    // This success ends the silence, so the next failure is told again and the count reaches 2,
    // not 4.
    ASSERT_TRUE(s->SaveSettings());
    store->folder = blocked.string();
    EXPECT_FALSE(s->SaveSettings());
    EXPECT_EQ(told.size(), 2u);
    engine::Log::reset();
}

// Each case stores one value and checks what is read back. An fps of 30 or 120 stays while 25, 144
// and NaN become 60; the limit of 50 applies to binded2Button but not to bindedButton; pauseInBG
// always reads as true.
TEST_F(Settings, ReadingNormalises) {
    struct Case {
        const char* what;
        std::function<void(SettingsData2&)> store;
        std::function<bool(const SettingsData2&)> check;
    } cases[] = {
        {"fps 25", [](SettingsData2& s) { s.fps = 25; }, [](const SettingsData2& s) { return s.fps == 60; }},
        {"fps 144", [](SettingsData2& s) { s.fps = 144; }, [](const SettingsData2& s) { return s.fps == 60; }},
        {"fps 30", [](SettingsData2& s) { s.fps = 30; }, [](const SettingsData2& s) { return s.fps == 30; }},
        {"fps 120", [](SettingsData2& s) { s.fps = 120; }, [](const SettingsData2& s) { return s.fps == 120; }},
        {"fps not a number", [](SettingsData2& s) { s.fps = std::nan(""); },
         [](const SettingsData2& s) { return s.fps == 60; }},
        {"button 2 of 51", [](SettingsData2& s) { s.binded2Button = 51; },
         [](const SettingsData2& s) { return s.binded2Button == 0; }},
        {"button 2 of 50", [](SettingsData2& s) { s.binded2Button = 50; },
         [](const SettingsData2& s) { return s.binded2Button == 50; }},
        {"button 1 of 200", [](SettingsData2& s) { s.bindedButton = 200; },
         [](const SettingsData2& s) { return s.bindedButton == 200; }},
        {"pause off", [](SettingsData2& s) { s.pauseInBG = false; }, [](const SettingsData2& s) { return s.pauseInBG; }},
        {"dynamic 2", [](SettingsData2& s) { s.game_dynamic = 2; },
         [](const SettingsData2& s) { return s.game_dynamic == 1; }},
    };
    for (const auto& c : cases) {
        storeSettings2(dir, c.store);
        auto s = SettingsSave::LoadSettings(4, store);
        EXPECT_TRUE(c.check(s->_settings2)) << c.what;
        // Several expected values equal the defaults, such as 60 for fps. That isNew is false
        // shows the record was really read and not replaced by a new one.
        EXPECT_FALSE(s->_settings2.isNew) << c.what;
    }
}

// Values the settings pages cannot set (a damaged or hand-edited file): a
// slider's value is limited to the slider's ends, as the page does when it
// opens; a picker's value outside what it offers, or a value that is not a
// number, reads as the setting's default; each is logged. What the pages can
// set, and the rest of the file, reads as stored.
TEST_F(Settings, ValuesThePagesCannotSetReadAsThePagesWouldLeaveThem) {
    std::vector<std::string> logged;
    engine::Log::setSink([&](engine::LogLevel, std::string_view m) { logged.emplace_back(m); });
    // The cases that store NaN capture this by value; NaN needs a rule of its own, because its
    // comparisons with both ends of a range are false.
    const double nan = std::nan("");
    struct Case {
        const char* what;
        std::function<void(SettingsSave&)> store;
        std::function<double(const SettingsSave&)> read;
        double want;
        bool logs;
    } cases[] = {
        {"scale 100", [](SettingsSave& s) { s._settings2.UIScale = 100; }, [](const SettingsSave& s) { return s._settings2.UIScale; }, 1.25, true},
        {"scale 1e9", [](SettingsSave& s) { s._settings2.UIScale = 1e9; }, [](const SettingsSave& s) { return s._settings2.UIScale; }, 1.25, true},
        {"scale 0", [](SettingsSave& s) { s._settings2.UIScale = 0; }, [](const SettingsSave& s) { return s._settings2.UIScale; }, 1.25, true},
        {"scale not a number", [=](SettingsSave& s) { s._settings2.UIScale = nan; }, [](const SettingsSave& s) { return s._settings2.UIScale; }, 1.25, true},
        {"scale 1.5", [](SettingsSave& s) { s._settings2.UIScale = 1.5; }, [](const SettingsSave& s) { return s._settings2.UIScale; }, 1.5, false},
        {"scale 1", [](SettingsSave& s) { s._settings2.UIScale = 1; }, [](const SettingsSave& s) { return s._settings2.UIScale; }, 1, false},
        {"master 1.5", [](SettingsSave& s) { s._settings.sound_master = 1.5; }, [](const SettingsSave& s) { return s._settings.sound_master; }, 1, true},
        {"music -0.2", [](SettingsSave& s) { s._settings.sound_music = -0.2; }, [](const SettingsSave& s) { return s._settings.sound_music; }, 0, true},
        {"effects 0.35", [](SettingsSave& s) { s._settings.sound_effects = 0.35; }, [](const SettingsSave& s) { return s._settings.sound_effects; }, 0.35, false},
        {"zoom 0.5", [](SettingsSave& s) { s._settings.gameplay_zoom = 0.5; }, [](const SettingsSave& s) { return s._settings.gameplay_zoom; }, 0.3, true},
        {"zoom -1", [](SettingsSave& s) { s._settings.gameplay_zoom = -1; }, [](const SettingsSave& s) { return s._settings.gameplay_zoom; }, -0.2, true},
        {"zoom not a number", [=](SettingsSave& s) { s._settings.gameplay_zoom = nan; }, [](const SettingsSave& s) { return s._settings.gameplay_zoom; }, 0.1, true},
        {"particles 7", [](SettingsSave& s) { s._settings.graphics_particles = 7; }, [](const SettingsSave& s) { return s._settings.graphics_particles; }, 3, true},
        {"particles 0", [](SettingsSave& s) { s._settings.graphics_particles = 0; }, [](const SettingsSave& s) { return s._settings.graphics_particles; }, 0, false},
        {"planets 0", [](SettingsSave& s) { s._settings.graphics_planets_displ = 0; }, [](const SettingsSave& s) { return s._settings.graphics_planets_displ; }, 0.5, true},
        {"planets 1", [](SettingsSave& s) { s._settings.graphics_planets_displ = 1; }, [](const SettingsSave& s) { return s._settings.graphics_planets_displ; }, 1, false},
        {"lighting 5", [](SettingsSave& s) { s._settings4.settingsLightingQuality = 5; }, [](const SettingsSave& s) { return double(s._settings4.settingsLightingQuality); }, 0, true},
        {"lighting 2", [](SettingsSave& s) { s._settings4.settingsLightingQuality = 2; }, [](const SettingsSave& s) { return double(s._settings4.settingsLightingQuality); }, 2, false},
        {"brightness 2", [](SettingsSave& s) { s._settings4.settingsLightingContrast = 2; }, [](const SettingsSave& s) { return s._settings4.settingsLightingContrast; }, 1, true},
        {"dead zone 1.5", [](SettingsSave& s) { s._settings3.gamePadDeathZone = 1.5; }, [](const SettingsSave& s) { return s._settings3.gamePadDeathZone; }, 0.8, true},
        {"dead zone 0.07", [](SettingsSave& s) { s._settings3.gamePadDeathZone = 0.07; }, [](const SettingsSave& s) { return s._settings3.gamePadDeathZone; }, 0.07, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case without a file, so a value stored by the case before cannot mix with
        // this one.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        {
            auto file = SettingsSave::LoadSettings(4, store);
            // A marker in another field: if the file were dropped for its one bad value, lang
            // would come back empty instead of "de".
            file->_settings.lang = "de";
            c.store(*file);
            // Here the value goes through SaveSettings, which does not correct it; the correction
            // and its log entry belong to the load below.
            ASSERT_TRUE(file->SaveSettings());
        }
        // Forgets what the first load and the save logged, so that the count covers the second
        // load alone.
        logged.clear();
        auto s = SettingsSave::LoadSettings(4, store);
        EXPECT_FALSE(s->_settings2.isNew) << "the file was read, not dropped";
        EXPECT_EQ(s->_settings.lang, "de");
        // Traced for the zoom: 0.5 is cut to 0.3 and -1 to -0.2, the ends of its slider, while NaN
        // gives the default 0.1. UIScale is a picker, so 100 becomes the default 1.25 and not the
        // largest choice.
        EXPECT_DOUBLE_EQ(c.read(*s), c.want);
        // One entry for a corrected value and none for a permitted one, so a plain load of good
        // settings stays quiet.
        EXPECT_EQ(logged.size(), c.logs ? 1u : 0u);
    }
    engine::Log::reset();
}

TEST_F(Settings, UnreadableRecordGivesAllDefaults) {
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    {
        // A SettingsData2 body of a shorter, older layout beside a good SettingsData.
        struct ShortSettings2 : engine::IExternalizable {
            // One double, 8 bytes, while the golden body of SettingsData2 opens with two doubles
            // and goes on from there.
            void writeExternal(engine::AmfWriter& out) override { out.writeDouble(45); }
            void readExternal(engine::AmfReader&) override {}
        };
        // Takes over the alias, so the short body is stored under the name of the real record.
        engine::ClassAliasRegistry::registerExternalizable<ShortSettings2>("SettingsData2");
        engine::LocalStore file(SettingsSave::StoreName(4), dir.string());
        auto s1 = std::make_shared<SettingsData>();
        s1->lang = "fr";
        file.set("SettingsData", engine::AmfValue(s1));
        file.set("SettingsData2", engine::AmfValue(std::make_shared<ShortSettings2>()));
        ASSERT_TRUE(file.flush());
    }
    auto s = SettingsSave::LoadSettings(4, store);
    // The stored "fr" was readable but is given up too: one unreadable record resets all of them,
    // so old and default settings are never mixed.
    EXPECT_EQ(s->_settings.lang, "");
    EXPECT_TRUE(s->_settings2.isNew);
    // The object with defaults still knows its slot, so a later save goes to the same store name.
    EXPECT_EQ(s->_slot, 4);
    engine::Log::reset();
}

TEST_F(Settings, OnlySomeRecordsStored) {
    {
        SettingsSave::registerAliases();
        engine::LocalStore file(SettingsSave::StoreName(4), dir.string());
        auto s1 = std::make_shared<SettingsData>();
        s1->lang = "fr";
        file.set("SettingsData", engine::AmfValue(s1));
        ASSERT_TRUE(file.flush());
    }
    auto s = SettingsSave::LoadSettings(4, store);
    // A missing record differs from an unreadable one: what is there is kept, and the absent
    // records take their defaults, which is where isNew comes from.
    EXPECT_EQ(s->_settings.lang, "fr");
    EXPECT_TRUE(s->_settings2.isNew);
}

TEST_F(Settings, GamePadBindings) {
    SettingsData3 s;
    // Three entries must go: the empty one and "nothing" have no "=", and NOPE is no known button.
    // The other two keep their order.
    s.gamePad_Bind = {"", "nothing", "BTN_A=a1", "NOPE=x", "BTN_B=b1"};
    s.ProcessBinds();
    EXPECT_EQ(s.gamePad_Bind, (std::vector<std::string>{"BTN_A=a1", "BTN_B=b1"}));
    EXPECT_EQ(s.gamePad_buttons.size(), 2u);
    EXPECT_EQ(s.gamePad_buttons.at("a1"), GamePadButtons::GetByName("BTN_A"));

    // BTN_L2 stands first to catch a match by prefix, which would return "q" for BTN_L. Of
    // "BTN_L=w=z" the value is the part between the first two "=" signs.
    s.gamePad_Bind = {"BTN_L2=q", "BTN_L=w=z"};
    EXPECT_EQ(s.GetBindValueByButtonName("BTN_L"), "w");
    s.SetBindValueByButtonName("BTN_L", "v");
    // The entry is replaced at its place in the list, and the old "=z" goes with it.
    EXPECT_EQ(s.gamePad_Bind, (std::vector<std::string>{"BTN_L2=q", "BTN_L=v"}));
    s.SetBindValueByButtonName("BTN_Y", "y");
    EXPECT_EQ(s.gamePad_Bind.back(), "BTN_Y=y");
    // Setting a bind changes the text list only; the lookup does not know "y" until ProcessBinds
    // runs again.
    EXPECT_EQ(s.gamePad_buttons.count("y"), 0u);
    // A button without an entry gives an empty string, so callers need no check for its presence
    // first.
    EXPECT_EQ(s.GetBindValueByButtonName("BTN_Z"), "");
}
