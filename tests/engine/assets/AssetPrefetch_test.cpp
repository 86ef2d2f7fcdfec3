#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/assets/AssetPrefetch.h"
#include "engine/textures/Bitmap.h"

namespace fs = std::filesystem;
using engine::AssetPrefetch;

namespace {

class AssetPrefetchTest : public ::testing::Test {
protected:
    void SetUp() override {
        AssetPrefetch::clear();
        dir = fs::temp_directory_path() / ("prefetch_test_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::Bitmap b(6, 4, 0xFF00FF00);
        b.savePng(path("pic.png"));
        std::ofstream(path("doc.json")) << R"({"k": [1, 2]})";
        std::ofstream(path("broken.json")) << R"({"k": )";
        std::ofstream(path("broken.png")) << "not a png";
        std::ofstream(path("notes.txt")) << "ignored";
        // The workers log from their own threads, two at once when two pictures fail together.
        engine::Log::setSink([this](engine::LogLevel l, std::string_view m) {
            std::lock_guard<std::mutex> g(errorsLock);
            if (l == engine::LogLevel::Error) errors.emplace_back(m);
        });
    }
    void TearDown() override {
        AssetPrefetch::clear();
        engine::Log::reset();
        fs::remove_all(dir);
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
    std::mutex errorsLock;
    std::vector<std::string> errors;
};

TEST_F(AssetPrefetchTest, PreparedFilesAreTakenOnce) {
    AssetPrefetch::start({path("pic.png"), path("doc.json"), path("broken.json"), path("broken.png"),
                          path("notes.txt"), path("missing.png")});
    AssetPrefetch::start({path("doc.json")});  // given twice, prepared once
    AssetPrefetch::waitUntilPrepared();
    EXPECT_EQ(AssetPrefetch::waiting(), 5u) << "the text file is of no kind it prepares";
    // The pictures that do not decode were reported by the decoder; the broken document was not.
    EXPECT_EQ(errors.size(), 2u);

    std::optional<engine::Bitmap> pic = AssetPrefetch::takePicture(path("pic.png"));
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->width(), 6);
    EXPECT_EQ(pic->height(), 4);
    EXPECT_EQ(pic->getPixel32(1, 1), 0xFF00FF00u);
    EXPECT_FALSE(AssetPrefetch::takePicture(path("pic.png"))) << "taken once";
    EXPECT_EQ(AssetPrefetch::takeJson(path("broken.png")), nullptr) << "a picture is no document";

    std::shared_ptr<nlohmann::json> doc = AssetPrefetch::takeJson(path("doc.json"));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ((*doc)["k"][1], 2);
    // A broken document is left for the caller's own reading to report.
    EXPECT_EQ(AssetPrefetch::takeJson(path("broken.json")), nullptr);
    EXPECT_FALSE(AssetPrefetch::takePicture(path("never-given.png")));

    // Pictures that do not decode come back empty, reported once.
    for (const char* name : {"broken.png", "missing.png"}) {
        std::optional<engine::Bitmap> bad = AssetPrefetch::takePicture(path(name));
        ASSERT_TRUE(bad) << name;
        EXPECT_TRUE(bad->empty()) << name;
    }
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(AssetPrefetch::waiting(), 0u);
}

TEST_F(AssetPrefetchTest, ClearDropsWhatWasNotTaken) {
    std::vector<std::string> many;
    for (int i = 0; i < 12; ++i) {
        const std::string name = "doc" + std::to_string(i) + ".json";
        std::ofstream(path(name)) << "[" << i << "]";
        many.push_back(path(name));
    }
    AssetPrefetch::start(many);
    // Taken while the workers run: each is the file's document or left to the caller.
    for (size_t i = many.size(); i-- > 6;)
        if (auto doc = AssetPrefetch::takeJson(many[i])) EXPECT_EQ((*doc)[0], static_cast<int>(i));
    AssetPrefetch::clear();
    EXPECT_EQ(AssetPrefetch::waiting(), 0u);
    for (const std::string& p : many) EXPECT_EQ(AssetPrefetch::takeJson(p), nullptr);
    EXPECT_TRUE(errors.empty());
}

} // namespace
