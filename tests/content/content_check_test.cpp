// The content check: every language key, sprite, sound, database, font and
// galaxy picture that the code asks for (tests/content/required.txt) must be
// in the packaged assets. Kinds whose folder does not exist yet are skipped.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "assets/ContentCatalog.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes exactly as stored. A file that cannot be opened gives an empty
// string, not an error, so callers notice it only through a later parse or a check for emptiness.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The folders come first because an ofstream creates a file but not its directories. The stream is
// a temporary, closed when the statement ends, so a catalog can read the file right afterwards.
void writeText(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

const fs::path kSource = ORVANDEL_SOURCE_DIR;

// A throwaway assets folder for one test.
class TempAssets {
public:
    // Seed and test name keep the folders of different tests apart. current_test_info() is null
    // outside a running test, so create these objects only inside a test body.
    TempAssets() {
        root_ = fs::temp_directory_path() /
                ("orvandel_content_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Files left by an interrupted run under the same name would otherwise count as packaged.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    // Being in the destructor, the cleanup also runs when a failed ASSERT returns early from the
    // test.
    ~TempAssets() { fs::remove_all(root_); }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

}  // namespace

TEST(ContentCheck, EverythingRequiredIsPackaged) {
    std::vector<std::string> errors;
    const auto required =
        ContentCatalog::parseRequirements(readText(kSource / "tests/content/required.txt"), &errors);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // An empty list would let the check below pass without testing anything; an unreadable
    // required.txt ends here too.
    ASSERT_FALSE(required.empty());

    ContentCatalog catalog((kSource / "assets").string());
    catalog.load();
    const auto report = catalog.check(required);
    std::cout << "[ content ] " << report.describe() << "\n";
    EXPECT_TRUE(report.ok()) << report.describe();
    // Texts, databases, fonts and galaxy pictures are always checked, never skipped.
    for (auto kind : {ContentCatalog::Kind::Lang, ContentCatalog::Kind::Db, ContentCatalog::Kind::Font,
                      ContentCatalog::Kind::Picture}) {
        // A kind that is not available adds to the skipped lines and leaves ok() true, so ok()
        // alone would not notice that one of these four had vanished.
        EXPECT_TRUE(catalog.available(kind)) << ContentCatalog::kindName(kind);
    }
}

TEST(ContentCheck, FixtureReportsMissingAndSkippedKinds) {
    TempAssets tmp;
    writeText(tmp.root() / "lang/lang_en.json",
              R"([{"Name":"OkButton","Text":"OK"},{"Name":"NoText"},{"Name":"Later","Text":"x"}])");
    writeText(tmp.root() / "data/Sectors.json", R"({"sec":[]})");
    writeText(tmp.root() / "data/Broken.json", R"({"sec":[)");

    // Broken.json is meant to fail during load, so its messages are swallowed; reset() follows at
    // once to give later tests the normal log back.
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    ContentCatalog catalog(tmp.root().string());
    catalog.load();
    engine::Log::reset();

    // A missing name turns ok false, a skipped line does not. In the last case the sprite and
    // sound lines are skipped and OkButton is found, which gives ok, 0 missing and 2 skipped.
    struct Case {
        const char* list;
        bool ok;
        size_t missing;
        size_t skippedLines;
    };
    const Case cases[] = {
        {"lang OkButton\nlang Later\n", true, 0, 0},
        {"lang OkButton\nlang CancelButton\n", false, 1, 0},  // a removed key fails the check
        {"lang NoText\n", false, 1, 0},                       // a key without text is no key
        {"db Sectors\n", true, 0, 0},
        {"db Broken\n", false, 1, 0},                         // invalid JSON does not count
        {"db StationsDB\n", false, 1, 0},
        {"sprite icon_map\nsound snd_bar\nlang OkButton\n", true, 0, 2},  // no art or sound folder yet
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        const auto report = catalog.check(ContentCatalog::parseRequirements(c.list, &errors));
        EXPECT_TRUE(errors.empty()) << c.list;
        EXPECT_EQ(report.ok(), c.ok) << c.list << report.describe();
        EXPECT_EQ(report.missing.size(), c.missing) << c.list;
        EXPECT_EQ(report.skippedLines, c.skippedLines) << c.list;
    }
}

TEST(ContentCheck, RemovingAShippedKeyFailsTheCheck) {
    // The real list against the real English file with one key taken out.
    TempAssets tmp;
    nlohmann::json en = nlohmann::json::parse(readText(kSource / "assets/lang/lang_en.json"));
    const size_t before = en.size();
    en.erase(std::remove_if(en.begin(), en.end(), [](const nlohmann::json& row) { return row.value("Name", "") == "OkButton"; }),
             en.end());
    // Exactly one row must have gone. Were the key absent or listed twice, the single missing
    // entry expected below would prove nothing.
    ASSERT_EQ(en.size(), before - 1);
    writeText(tmp.root() / "lang/lang_en.json", en.dump());

    ContentCatalog catalog(tmp.root().string());
    catalog.load();
    // The temporary folder holds only a language file, so requirements of other kinds are left
    // out.
    std::vector<ContentCatalog::Requirement> langOnly;
    for (auto& r : ContentCatalog::parseRequirements(readText(kSource / "tests/content/required.txt"), nullptr)) {
        if (r.kind == ContentCatalog::Kind::Lang) langOnly.push_back(r);
    }
    const auto report = catalog.check(langOnly);
    // A count of one also shows that the shipped English file satisfies every other lang line of
    // the list.
    ASSERT_EQ(report.missing.size(), 1u) << report.describe();
    EXPECT_EQ(report.missing[0], "lang OkButton");
}

TEST(ContentCheck, KindBecomesCheckedOnceItsFolderExists) {
    TempAssets tmp;
    // An empty file is enough, because a sound is found by its file name without the extension.
    // Sprites are found by the SubTexture names in the atlas XML, and Stars.png is not needed for
    // that.
    writeText(tmp.root() / "sounds/snd_bar.ogg", "");
    writeText(tmp.root() / "atlases/Stars_atlas.xml",
              R"(<TextureAtlas imagePath="Stars.png"><SubTexture name="starRed" x="0" y="0" width="4" height="4"/></TextureAtlas>)");
    ContentCatalog catalog(tmp.root().string());
    catalog.load();
    const auto report = catalog.check(
        ContentCatalog::parseRequirements("sound snd_bar\nsound snd_gone\nsprite starRed\nsprite starBH\n", nullptr));
    EXPECT_EQ(report.skippedLines, 0u);
    ASSERT_EQ(report.missing.size(), 2u);
    EXPECT_EQ(report.missing[0], "sound snd_gone");
    EXPECT_EQ(report.missing[1], "sprite starBH");
}

TEST(ContentCheck, BadInputIsLoggedNotFatal) {
    TempAssets tmp;
    writeText(tmp.root() / "lang/lang_en.json", "{not json");
    writeText(tmp.root() / "fonts/fonts.txt", "basis33\tnowhere/font.otb\tpkg\n");
    int errorsLogged = 0;
    // The sink holds a reference to the local counter, so reset() has to run before this test
    // returns.
    engine::Log::setSink([&](engine::LogLevel level, std::string_view) {
        if (level == engine::LogLevel::Error) ++errorsLogged;
    });
    ContentCatalog catalog(tmp.root().string());
    catalog.load();
    engine::Log::reset();
    EXPECT_GE(errorsLogged, 2);
    // Availability and content are separate: the kind counts as present although its only file
    // gave no names.
    EXPECT_TRUE(catalog.available(ContentCatalog::Kind::Lang));
    EXPECT_TRUE(catalog.names(ContentCatalog::Kind::Lang).empty());
    EXPECT_FALSE(catalog.has(ContentCatalog::Kind::Font, "basis33"));

    std::vector<std::string> errors;
    const auto parsed = ContentCatalog::parseRequirements(
        "# comment\n\nlang Key With Spaces\nbogus Thing\nsprite\n  db  Sectors  \n", &errors);
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[0].name, "Key With Spaces");
    EXPECT_EQ(parsed[1].name, "Sectors");
    EXPECT_EQ(parsed[1].line, 6);
    EXPECT_EQ(errors.size(), 2u);
}

TEST(ContentCheck, SystemsAndStationsAreLookedUpInTheGalaxyTables) {
    TempAssets tmp;
    // Rows with an empty name or none at all must not stop the named rows around them from
    // loading.
    writeText(tmp.root() / "data/starsDBv2.json", R"([{"name":"Sol"},{"name":""},{"name":"HR 244"},{"coords":{}}])");
    writeText(tmp.root() / "data/StationsDB.json", R"({"stations":[{"Name":"Frontier Lab","system":"Sol"}]})");
    ContentCatalog catalog(tmp.root().string());
    catalog.load();
    struct Case {
        const char* list;
        size_t missing;
    };
    const Case cases[] = {
        {"star Sol\nstar HR 244\nstation Frontier Lab\n", 0},
        {"star Celaeno\n", 1},          // a system the table lacks
        {"station Sol\nstar Frontier Lab\n", 2},  // a system is no station, and a station no system
    };
    for (const auto& c : cases) {
        const auto report = catalog.check(ContentCatalog::parseRequirements(c.list, nullptr));
        EXPECT_EQ(report.missing.size(), c.missing) << c.list << report.describe();
        EXPECT_EQ(report.skippedLines, 0u) << c.list;
    }
    // An unreadable star table offers no system.
    writeText(tmp.root() / "data/starsDBv2.json", "[{\"name\":");
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    ContentCatalog broken(tmp.root().string());
    broken.load();
    engine::Log::reset();
    // Only Sol is missing: the station table is still intact, so one broken table does not take
    // the other with it.
    EXPECT_EQ(broken.check(ContentCatalog::parseRequirements("star Sol\nstation Frontier Lab\n", nullptr)).missing.size(), 1u);
}
