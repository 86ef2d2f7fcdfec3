/*
 * Runs the text loader on small in-memory language files and checks which language it settles on,
 * which texts end up in the shared dictionary, and what is reported when a file is missing or
 * broken. The fixture holds the files and hands them out through a lookup function, so a test can
 * change them between runs. The last test goes through lang::Init instead, with the asset manager
 * and the locale as its inputs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/assets/AssetManager.h"
#include "root/Game.h"
#include "root/Main.h"
#include "base/lang.h"
#include "system/Save/SettingsSave.h"
#include "support/ScopedEnv.h"

namespace {

using nlohmann::json;

// Builds a list of Name/Text records rather than a map, so entry order and repeated names survive
// for the duplicate test.
json file(std::vector<std::pair<std::string, std::string>> entries) {
    json a = json::array();
    for (auto& [k, v] : entries) a.push_back({{"Name", k}, {"Text", v}});
    return a;
}

// Hands out pointers into its own map, or null for a name it does not hold. The returned function
// keeps this object's address, so it must not outlive it.
struct LangFiles {
    std::map<std::string, json> files;
    lang::FileSource source() {
        return [this](const std::string& n) -> const json* {
            auto it = files.find(n);
            return it == files.end() ? nullptr : &it->second;
        };
    }
};

class LangTest : public ::testing::Test {
protected:
    void SetUp() override {
        lang::reset();
        // Bye and OnlyEn are missing in Russian and OnlyRu is missing in English, so a merged
        // dictionary shows where each text came from.
        files.files["lang_en"] = file({{"Hello", "Hello"}, {"Bye", "Goodbye"}, {"OnlyEn", "English only"}});
        files.files["lang_ru"] = file({{"Hello", "Privet"}, {"OnlyRu", "Tolko"}});
        files.files["lang_cn"] = file({{"Hello", "Ni hao"}});
    }
    // One test leaves settings in Game and Chinese fonts in Main, and another installs a log sink,
    // so more than the dictionary is reset.
    void TearDown() override {
        lang::reset();
        engine::Log::reset();
        Main::reset();
        Game::reset();
    }
    LangFiles files;
};

TEST_F(LangTest, ChosenCodeAndFallback) {
    struct Case {
        std::string chosen, device;
        bool store;
        std::string wantCode, wantHello;
    };
    const std::vector<Case> cases = {
        {"", "de", false, "en", "Hello"},          // unknown device language: English
        {"de", "en", false, "en", "Hello"},        // chosen code without a file: English
        {"", "zh", false, "cn", "Ni hao"},         // "zh" maps to "cn"
        {"", "zh-CN", false, "en", "Hello"},       // only the exact "zh" maps
        {"ru", "en", false, "ru", "Privet"},
        {"en", "ru", true, "ru", "Privet"},        // the store edition forces Russian
        {"", "en", false, "en", "Hello"},
    };
    for (const auto& c : cases) {
        // InitWith takes the code by reference and writes back the one it used, so each case works
        // on a copy.
        std::string chosen = c.chosen;
        std::string used = lang::InitWith(chosen, c.store, c.device, files.source());
        EXPECT_EQ(used, c.wantCode) << c.chosen << "/" << c.device;
        EXPECT_EQ(chosen, c.wantCode) << "the settings keep the code used";
        EXPECT_EQ(lang::dic["Hello"], c.wantHello) << c.chosen << "/" << c.device;
    }
}

TEST_F(LangTest, MissingKeysComeFromEnglish) {
    std::string chosen = "ru";
    lang::InitWith(chosen, false, "en", files.source());
    EXPECT_EQ(lang::dic.at("Hello"), "Privet");         // both: the chosen language
    EXPECT_EQ(lang::dic.at("Bye"), "Goodbye");          // missing: English
    EXPECT_EQ(lang::dic.at("OnlyRu"), "Tolko");         // only in the chosen file: stays
    EXPECT_EQ(lang::dic.count("Nowhere"), 0u);          // absent everywhere: no entry
}

TEST_F(LangTest, LaterDuplicateWinsAndEntryWithoutTextFilledFromEnglish) {
    json ru = file({{"Hello", "First"}, {"Hello", "Second"}});
    ru.push_back({{"Name", "Bye"}});  // no text
    files.files["lang_ru"] = ru;
    std::string chosen = "ru";
    lang::InitWith(chosen, false, "en", files.source());
    EXPECT_EQ(lang::dic.at("Hello"), "Second");
    EXPECT_EQ(lang::dic.at("Bye"), "Goodbye");
}

TEST_F(LangTest, MalformedFilesAreReportedAndEnglishStillServes) {
    std::vector<std::string> errors;
    // Only errors are gathered, so a mere warning would not satisfy the checks below.
    engine::Log::setSink([&](engine::LogLevel lvl, std::string_view m) {
        if (lvl == engine::LogLevel::Error) errors.emplace_back(m);
    });
    // Not a list at all.
    files.files["lang_ru"] = json{{"Hello", "Privet"}};
    std::string chosen = "ru";
    lang::InitWith(chosen, false, "en", files.source());
    EXPECT_FALSE(errors.empty());
    EXPECT_EQ(lang::dic.at("Hello"), "Hello");
    // A list with broken entries: the good ones are kept.
    errors.clear();
    // Three entries are unusable: a numeric name, a bare string and a numeric text. Hello
    // therefore falls back to English, while Bye keeps its Russian text.
    files.files["lang_ru"] = json::array({json{{"Name", 5}, {"Text", "x"}}, json("junk"),
                                          json{{"Name", "Hello"}, {"Text", 7}},
                                          json{{"Name", "Bye"}, {"Text", "Poka"}}});
    chosen = "ru";
    lang::InitWith(chosen, false, "en", files.source());
    EXPECT_FALSE(errors.empty());
    EXPECT_EQ(lang::dic.at("Bye"), "Poka");
    EXPECT_EQ(lang::dic.at("Hello"), "Hello");
    // No English file at all: reported, nothing crashes.
    errors.clear();
    files.files.clear();
    chosen = "en";
    lang::InitWith(chosen, false, "en", files.source());
    // An empty dictionary also shows that the texts of the previous run were dropped.
    EXPECT_TRUE(lang::dic.empty());
    EXPECT_FALSE(errors.empty());
}

TEST_F(LangTest, ThePlayerIsToldOnceWhenTheEnglishTextsCannotBeRead) {
    struct Case {
        const char* name;
        bool withEnglish;
        json english;
        std::string chosen;
        bool told;
    };
    const std::vector<Case> cases = {
        {"all in place", true, file({{"Hello", "Hello"}}), "en", false},
        {"another language, English in place", true, file({{"Hello", "Hello"}}), "ru", false},
        {"English missing (or broken, so not loaded)", false, json(), "en", true},
        {"English missing under another language", false, json(), "ru", true},
        {"English not a list", true, json{{"Hello", "Hello"}}, "en", true},
        {"English an empty list", true, json::array(), "en", true},
    };
    for (const Case& c : cases) {
        // The file map outlives the case, so the English file is put in or taken out each time.
        if (c.withEnglish) files.files["lang_en"] = c.english;
        else files.files.erase("lang_en");
        std::string chosen = c.chosen;
        // Filled beforehand, so that a run without trouble has to clear it.
        std::string problem = "left from before";
        lang::InitWith(chosen, false, "en", files.source(), &problem);
        EXPECT_EQ(!problem.empty(), c.told) << c.name;
        if (c.told) {
            EXPECT_NE(problem.find("lang_en.json"), std::string::npos) << c.name;
        }
    }
}

TEST_F(LangTest, InitReadsTheAssetManagerAndSwitchesChineseFaces) {
    // The settings must exist before Init, which takes their language field and writes the code it
    // used back into it.
    Game::save_settings = SettingsSave::LoadSettings(4);
    Game::AM->addObject("lang_en", files.files["lang_en"]);
    Game::AM->addObject("lang_cn", files.files["lang_cn"]);
    // The device speaks Chinese: its locale says so first.
    {
        // LC_ALL outranks the other locale variables. The earlier cases map only a bare zh, so a
        // result of cn means that region and encoding were cut off first.
        const testing_support::ScopedEnv locale("LC_ALL", "zh_CN.UTF-8");
        lang::Init(Game::save_settings->_settings.lang);
    }
    EXPECT_EQ(Game::save_settings->_settings.lang, "cn");
    EXPECT_EQ(lang::dic.at("Hello"), "Ni hao");
    EXPECT_EQ(lang::dic.at("Bye"), "Goodbye");
    EXPECT_EQ(Main::Console2_name, Main::Common_nameChina);
    EXPECT_EQ(Main::ConsoleFontSizePlus, 3);
}

} // namespace
