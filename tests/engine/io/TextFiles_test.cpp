// JSON and XML helpers, and the folder helpers they read through.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "support/OddFiles.h"
#include "support/ScopedEnv.h"
#include "engine/Log.h"
#include "engine/io/CheckedFile.h"
#include "engine/io/Folders.h"
#include "engine/io/JsonFile.h"
#include "engine/io/XmlFile.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <chrono>
#include <filesystem>
#include <thread>

using namespace engine;
using engine::testing::TempFolder;

namespace {
using testing_support::ScopedEnv;

class TextFiles : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setSink([this](LogLevel, std::string_view msg) { logged.emplace_back(msg); });
    }
    void TearDown() override { Log::reset(); }
    TempFolder dir;
    std::vector<std::string> logged;
};
} // namespace

TEST_F(TextFiles, JsonParsesAndReportsLineAndColumnOfAnError) {
    nlohmann::json j;
    ASSERT_TRUE(JsonFile::parse(R"([{"Name":"a","Text":"b"}])", j));
    EXPECT_EQ(j[0]["Text"], "b");

    ParseError err;
    EXPECT_FALSE(JsonFile::parse("[\n  {\"Name\": 1,}\n]", j, &err, "lang_en.json"));
    EXPECT_EQ(err.line, 2u);
    EXPECT_EQ(err.column, 14u); // the "}" after the comma
    EXPECT_EQ(err.toString().rfind("lang_en.json:2:14: ", 0), 0u) << err.toString();
}

TEST_F(TextFiles, JsonLoadSaysFileAndPosition) {
    const std::string path = dir.file("StarTypes.json");
    ASSERT_TRUE(Folders::writeText(path, "{\"a\": tru}"));
    nlohmann::json j;
    const auto broken = JsonFile::load(path, j);
    EXPECT_FALSE(broken);
    EXPECT_NE(broken.reason().find(path + ":1:"), std::string::npos) << broken.reason();
    const auto missing = JsonFile::load(dir.file("missing.json"), j);
    EXPECT_TRUE(missing.missing());
    EXPECT_NE(missing.reason().find("does not exist"), std::string::npos);
    EXPECT_TRUE(logged.empty()) << "the caller decides what is told";
}

TEST_F(TextFiles, XmlParsesAndReportsLineAndColumnOfAnError) {
    pugi::xml_document doc;
    ASSERT_TRUE(XmlFile::parse("<TextureAtlas imagePath=\"a.png\"><SubTexture name=\"x\"/></TextureAtlas>", doc));
    EXPECT_STREQ(doc.child("TextureAtlas").child("SubTexture").attribute("name").value(), "x");
    ParseError err;
    EXPECT_FALSE(XmlFile::parse("<a>\n<b></c>\n</a>", doc, &err, "atlas.xml"));
    EXPECT_EQ(err.line, 2u);
    EXPECT_GT(err.column, 1u);
    EXPECT_EQ(err.file, "atlas.xml");
    EXPECT_FALSE(err.message.empty());
}

TEST_F(TextFiles, FoldersComeFromTheEnvironment) {
    {
        ScopedEnv data("ORVANDEL_DATA_DIR", dir.path().c_str());
        EXPECT_EQ(Folders::dataFolder(), dir.path());
        EXPECT_EQ(Folders::documentsFolder(), dir.path() + "/documents");
        EXPECT_EQ(Folders::storageFolder(), dir.path() + "/storage");
        EXPECT_EQ(Folders::externalFilesFolder(), dir.path() + "/external");
        EXPECT_EQ(Folders::storesFolder(), dir.path() + "/stores");
        EXPECT_FALSE(Folders::exists(Folders::storesFolder())) << "naming a folder makes nothing";
    }
    {
        ScopedEnv data("ORVANDEL_DATA_DIR", nullptr);
        ScopedEnv xdg("XDG_DATA_HOME", dir.path().c_str());
        EXPECT_EQ(Folders::dataFolder(), dir.path() + "/orvandel");
    }
    {
        ScopedEnv data("ORVANDEL_DATA_DIR", nullptr);
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", dir.path().c_str());
        EXPECT_EQ(Folders::dataFolder(), dir.path() + "/.local/share/orvandel");
    }
    {
        ScopedEnv assets("ORVANDEL_ASSETS_DIR", "/opt/orvandel/assets");
        EXPECT_EQ(Folders::applicationFolder(), "/opt/orvandel/assets");
    }
    ScopedEnv assets("ORVANDEL_ASSETS_DIR", nullptr);
    EXPECT_EQ(Folders::applicationFolder(), std::string(ORVANDEL_SOURCE_DIR) + "/assets");
}

TEST_F(TextFiles, FileHelpers) {
    const std::string path = dir.file("sub/dir/note.txt");
    ASSERT_TRUE(Folders::writeText(path, "hello"));
    EXPECT_EQ(Folders::readText(path, 5).value_or(""), "hello");
    ASSERT_TRUE(Folders::writeBytes(path, std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(Folders::readBytes(path, 2).value_or({}), (std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(Folders::list(dir.file("sub/dir")).value_or({}), std::vector<std::string>{"note.txt"});
    EXPECT_FALSE(Folders::list(dir.file("nope")));
    EXPECT_TRUE(Folders::list(dir.file("nope")).missing());
    EXPECT_FALSE(Folders::readBytes(dir.file("nope"), 10).has_value());
    EXPECT_TRUE(Folders::readBytes(dir.file("nope"), 10).missing());
}

// A file that exists but cannot be read (a folder in its place, a device
// failing every read), that is no plain file (a named pipe, a device, a link
// to nothing or to itself) or that is larger than its kind may be (a sparse
// file standing for a damaged size) is an answer with a reason, never an
// exception, a wait or a read without end: the game reports the file as
// damaged and goes on. None of them is "missing": something stands there.
TEST_F(TextFiles, ReadErrorsComeBackAsAnswers) {
    struct Case {
        std::string path;
        std::string reason;
    };
    ASSERT_TRUE(Folders::createDirectories(dir.file("a folder.json")));
    ASSERT_TRUE(Folders::writeText(dir.file("lang_en.json"), std::string(1025, ' ')));
    // Reading this process's memory from address 0 fails with an I/O error.
    std::vector<Case> cases = {{dir.file("a folder.json"), "Is a directory"},
                               {"/proc/self/mem", "Input/output error"},
                               {dir.file("lang_en.json"), "it is 1025 bytes, more than such a file may be (1024"}};
    int n = 0;
    for (const testing_support::OddFile& odd : testing_support::oddFiles()) {
        cases.push_back({dir.file("odd" + std::to_string(++n)), odd.reason});
        odd.make(cases.back().path);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const size_t bound = c.path == dir.file("lang_en.json") ? 1024 : size_t(1) << 20;
        const auto began = std::chrono::steady_clock::now();
        std::optional<IoResult<std::vector<uint8_t>>> bytes;
        EXPECT_NO_THROW(bytes.emplace(Folders::readBytes(c.path, bound)));
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5)) << "nothing waits";
        ASSERT_TRUE(bytes.has_value());
        EXPECT_FALSE(bytes->has_value());
        EXPECT_FALSE(bytes->missing());
        EXPECT_NE(bytes->reason().find(c.reason), std::string::npos) << bytes->reason();
        // Asked without opening it, the same answer in the same words (but for
        // a file whose reads alone fail).
        if (c.path != "/proc/self/mem") {
            const auto checked = CheckedFile::check(c.path, bound);
            EXPECT_FALSE(checked.has_value());
            EXPECT_EQ(checked.reason(), bytes->reason());
        }
        nlohmann::json doc;
        EXPECT_NO_THROW(EXPECT_FALSE(JsonFile::load(c.path, doc, bound)));
        pugi::xml_document xml;
        EXPECT_NO_THROW(EXPECT_FALSE(XmlFile::load(c.path, xml, bound)));
    }
    EXPECT_TRUE(logged.empty());
}
