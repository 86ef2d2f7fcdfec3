// JSON and XML helpers, and the folder helpers they read through.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/Log.h"
#include "engine/io/Folders.h"
#include "engine/io/JsonFile.h"
#include "engine/io/XmlFile.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

using namespace engine;
using engine::testing::TempFolder;

namespace {
struct EnvOverride {
    std::string name;
    std::optional<std::string> old;
    EnvOverride(std::string n, const char* value) : name(std::move(n)) {
        if (const char* o = std::getenv(name.c_str())) old = o;
        if (value) setenv(name.c_str(), value, 1);
        else unsetenv(name.c_str());
    }
    ~EnvOverride() {
        if (old) setenv(name.c_str(), old->c_str(), 1);
        else unsetenv(name.c_str());
    }
};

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

TEST_F(TextFiles, JsonLoadLogsFileAndPosition) {
    const std::string path = dir.file("StarTypes.json");
    ASSERT_TRUE(Folders::writeText(path, "{\"a\": tru}"));
    nlohmann::json j;
    ParseError err;
    EXPECT_FALSE(JsonFile::load(path, j, &err));
    EXPECT_EQ(err.line, 1u);
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find(path + ":1:"), std::string::npos) << logged.back();
    EXPECT_FALSE(JsonFile::load(dir.file("missing.json"), j, &err));
    EXPECT_NE(err.message.find("does not exist"), std::string::npos);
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
        EnvOverride data("ORVANDEL_DATA_DIR", dir.path().c_str());
        EXPECT_EQ(Folders::dataFolder(), dir.path());
        EXPECT_EQ(Folders::documentsFolder(), dir.path() + "/documents");
        EXPECT_TRUE(Folders::isDirectory(Folders::storageFolder()));
        EXPECT_TRUE(Folders::isDirectory(Folders::externalFilesFolder()));
    }
    {
        EnvOverride data("ORVANDEL_DATA_DIR", nullptr);
        EnvOverride xdg("XDG_DATA_HOME", dir.path().c_str());
        EXPECT_EQ(Folders::dataFolder(), dir.path() + "/orvandel");
    }
    {
        EnvOverride data("ORVANDEL_DATA_DIR", nullptr);
        EnvOverride xdg("XDG_DATA_HOME", nullptr);
        EnvOverride home("HOME", dir.path().c_str());
        EXPECT_EQ(Folders::dataFolder(), dir.path() + "/.local/share/orvandel");
    }
    {
        EnvOverride assets("ORVANDEL_ASSETS_DIR", "/opt/orvandel/assets");
        EXPECT_EQ(Folders::applicationFolder(), "/opt/orvandel/assets");
    }
    EnvOverride assets("ORVANDEL_ASSETS_DIR", nullptr);
    EXPECT_EQ(Folders::applicationFolder(), std::string(ORVANDEL_SOURCE_DIR) + "/assets");
}

TEST_F(TextFiles, FileHelpers) {
    const std::string path = dir.file("sub/dir/note.txt");
    ASSERT_TRUE(Folders::writeText(path, "hello"));
    EXPECT_EQ(Folders::readText(path).value_or(""), "hello");
    ASSERT_TRUE(Folders::writeBytes(path, std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(Folders::readBytes(path).value_or(std::vector<uint8_t>{}), (std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(Folders::list(dir.file("sub/dir")), std::vector<std::string>{"note.txt"});
    EXPECT_TRUE(Folders::list(dir.file("nope")).empty());
    EXPECT_FALSE(Folders::readBytes(dir.file("nope")).has_value());
}

// A file that exists but cannot be read (a folder in its place, a device
// failing every read) is an answer with a reason, never an exception: the
// game reports the file as damaged and goes on.
TEST_F(TextFiles, ReadErrorsComeBackAsAnswers) {
    struct Case {
        std::string path;
        std::string reason;
    };
    ASSERT_TRUE(Folders::createDirectories(dir.file("a folder.json")));
    // Reading this process's memory from address 0 fails with an I/O error.
    const std::vector<Case> cases = {{dir.file("a folder.json"), "Is a directory"},
                                     {"/proc/self/mem", "Input/output error"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        std::optional<std::vector<uint8_t>> bytes;
        EXPECT_NO_THROW(bytes = Folders::readBytes(c.path, &error));
        EXPECT_FALSE(bytes.has_value());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        nlohmann::json doc;
        EXPECT_NO_THROW(EXPECT_FALSE(JsonFile::load(c.path, doc)));
        pugi::xml_document xml;
        EXPECT_NO_THROW(EXPECT_FALSE(XmlFile::load(c.path, xml)));
    }
}
