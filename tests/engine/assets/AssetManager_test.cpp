#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/Log.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/AssetPrefetch.h"
#include "engine/sound/SoundData.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/rendering/GpuWorker.h"
#include "engine/rendering/Painter.h"
#include "engine/textures/GlTexture.h"
#include "support/GlFixture.h"

namespace fs = std::filesystem;

namespace {

class AssetManagerTest : public testing_support::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        dir = fs::temp_directory_path() / ("am_test_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "sub");
        engine::Bitmap b(8, 8, 0xFFFF0000);
        b.savePng((dir / "pic.png").string());
        write("pic.xml", R"(<TextureAtlas imagePath="pic.png"><SubTexture name="a" x="0" y="0" width="4" height="4"/>)"
                         R"(<SubTexture name="B" x="4" y="0" width="4" height="4"/></TextureAtlas>)");
        write("orphan.xml", R"(<TextureAtlas imagePath="nothere.png"><SubTexture name="x" x="0" y="0" width="1" height="1"/></TextureAtlas>)");
        write("zeta.json", R"([1,2,3])");
        write("sub/Alpha.json", R"({"k": "v"})");
        write("broken.json", R"({"k": )");
        write("broken.xml", "<oops");
        write("config.pex", "<particleEmitterConfig/>");
        write("notes.txt", "ignored");
        write("broken.png", "not a png");
        engine::Log::setSink([this](engine::LogLevel l, std::string_view m) {
            if (l == engine::LogLevel::Error) errors.emplace_back(m);
        });
    }
    void TearDown() override {
        engine::Log::reset();
        fs::remove_all(dir);
        GlFixture::TearDown();
    }
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

    fs::path dir;
    std::vector<std::string> errors;
};

TEST_F(AssetManagerTest, AStepWithABudgetGoesOnPastItsItemsWhileTimeIsLeft) {
    struct Case {
        double budgetMs;
        int stepsAtMost;
    };
    // No budget: two items a step; a budget far above the whole queue's time: one step.
    for (const Case& c : {Case{0, 100}, Case{1e6, 1}}) {
        engine::AssetManager am;
        am.setItemsPerStep(2);
        am.setStepBudgetMs(c.budgetMs);
        am.enqueueFolder(dir.string());
        am.loadQueue({});
        int steps = 0;
        while (am.isLoading() && steps < 100) {
            am.step();
            ++steps;
        }
        EXPECT_FALSE(am.isLoading());
        EXPECT_LE(steps, c.stepsAtMost) << c.budgetMs;
        if (c.budgetMs == 0) {
            EXPECT_EQ(steps, 5) << "ten files, two a step";
        }
        EXPECT_NE(am.getTexture("B"), nullptr);
    }
}

TEST_F(AssetManagerTest, FolderLoadsOverStepsWithRisingProgressAndSkipsBrokenFiles) {
    engine::AssetManager am;
    am.setItemsPerStep(2);
    am.enqueueFolder(dir.string());
    EXPECT_EQ(am.numQueuedAssets(), 10u);
    std::vector<double> progress;
    am.loadQueue([&](double r) { progress.push_back(r); });
    int steps = 0;
    while (am.isLoading() && steps < 100) {
        am.step();
        ++steps;
    }
    EXPECT_GT(steps, 1);
    ASSERT_GE(progress.size(), 3u);
    EXPECT_EQ(progress.front(), 0.0);
    EXPECT_EQ(progress.back(), 1.0);
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_LT(progress[i - 1], progress[i]);

    auto atlas = am.getTextureAtlas("pic");
    ASSERT_NE(atlas, nullptr);
    EXPECT_NE(atlas->getTexture("a"), nullptr);
    EXPECT_NE(am.getTexture("B"), nullptr);  // atlas regions are textures too
    // ... and are named with the loose textures, in case-insensitive order.
    EXPECT_EQ(am.getTextureNames(), (std::vector<std::string>{"a", "B", "pic"}));
    EXPECT_EQ(am.getTextureNames("b"), (std::vector<std::string>{}));
    EXPECT_EQ(am.getTextureNames("B"), (std::vector<std::string>{"B"}));
    EXPECT_EQ(am.getTextureAtlas("orphan"), nullptr);
    EXPECT_EQ(am.getObjectNames(), (std::vector<std::string>{"Alpha", "zeta"}));
    EXPECT_TRUE(am.getObject("Alpha")->is_object());
    EXPECT_EQ(am.getObject("broken"), nullptr);
    ASSERT_NE(am.getXml("config"), nullptr);
    // broken JSON, broken XML, broken PNG and the orphan atlas are each reported.
    EXPECT_GE(errors.size(), 4u);

    am.removeTextureAtlas("pic");
    am.removeTexture("pic");
    EXPECT_EQ(am.getTextureAtlas("pic"), nullptr);
    EXPECT_EQ(am.getTexture("a"), nullptr);
}

TEST_F(AssetManagerTest, CatalogueAndMissingItems) {
    engine::AssetManager am;
    engine::AssetCatalogue cat{"test", {{"first", (dir / "zeta.json").string()},
                                         {"gone", (dir / "missing.json").string()},
                                         {"Second", (dir / "sub/Alpha.json").string()}}};
    am.enqueueCatalogue(cat);
    am.enqueueFolder((dir / "nowhere").string());
    EXPECT_EQ(am.numQueuedAssets(), 2u);
    EXPECT_EQ(errors.size(), 2u);
    int done = 0;
    am.loadQueueNow([&](double r) { done += r == 1.0; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(am.getObjectNames(), (std::vector<std::string>{"first", "Second"}));
    // An empty queue completes too.
    done = 0;
    am.loadQueueNow([&](double r) { done += r == 1.0; });
    EXPECT_EQ(done, 1);
}

TEST_F(AssetManagerTest, FilesPreparedAheadAreTakenInsteadOfReadAgain) {
    const std::string pic = (dir / "pic.png").string(), doc = (dir / "zeta.json").string();
    engine::AssetPrefetch::start({pic, doc});
    engine::AssetPrefetch::waitUntilPrepared();
    // The files change on disk after they were prepared: the manager keeps what was prepared.
    write("zeta.json", "[9]");
    engine::Bitmap(2, 2, 0xFF0000FF).savePng(pic);
    engine::AssetManager am;
    am.enqueueFile(pic, "pic");
    am.enqueueFile(doc, "zeta");
    am.loadQueueNow(nullptr);
    EXPECT_EQ(engine::AssetPrefetch::waiting(), 0u);
    ASSERT_NE(am.getTexture("pic"), nullptr);
    EXPECT_EQ(am.getTexture("pic")->width(), 8);
    ASSERT_NE(am.getObject("zeta"), nullptr);
    EXPECT_EQ(*am.getObject("zeta"), nlohmann::json::parse("[1,2,3]"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(AssetManagerTest, ACatalogueLoadedAtOnceLeavesTheRunningQueueAlone) {
    engine::AssetManager am;
    am.setItemsPerStep(1);
    am.enqueueFile((dir / "zeta.json").string());
    am.enqueueFile((dir / "orphan.xml").string());
    int done = 0;
    am.loadQueue([&](double r) { done += r == 1.0; });
    am.step();  // the queue is half read
    am.loadCatalogueNow(engine::AssetCatalogue{
        "later", {{"pic", (dir / "pic.png").string()}, {"pic_atlas", (dir / "pic.xml").string()}}});
    // The atlas is there at once, the queue still loading.
    ASSERT_NE(am.getTextureAtlas("pic"), nullptr);
    EXPECT_NE(am.getTextureAtlas("pic")->getTexture("a"), nullptr);
    EXPECT_TRUE(am.isLoading());
    EXPECT_EQ(done, 0);
    while (am.step()) {
    }
    EXPECT_EQ(done, 1);
    EXPECT_EQ(am.getObjectNames(), (std::vector<std::string>{"zeta"}));
    EXPECT_EQ(am.getTextureAtlas("orphan"), nullptr);
}

// A catalogue prepared ahead (the help pages' pictures) has its pictures
// decoded and made into textures on the GPU worker, off the game thread: the
// game's textures take them over as the catalogue is loaded, drawn the same
// as a picture loaded at once; a broken picture is loaded (and reported) then.
TEST_F(AssetManagerTest, PicturesPreparedAheadAreMadeOffTheGameThreadAndTakenAtTheLoad) {
    const engine::AssetCatalogue later{
        "later", {{"pic", (dir / "pic.png").string()}, {"pic_atlas", (dir / "pic.xml").string()},
                  {"broken", (dir / "broken.png").string()}}};
    engine::AssetManager am;
    engine::GpuWorker* gpu = app().painter().gpuWorker();
    ASSERT_NE(gpu, nullptr);
    const long madeBefore = gpu->texturesMade();
    const uint64_t before = engine::GlTexture::liveBytes();
    am.prefetchCatalogue(later);
    for (int i = 0; i < 5000 && !am.cataloguePrefetched(later); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(am.cataloguePrefetched(later));
    EXPECT_EQ(gpu->texturesMade() - madeBefore, 1) << "the picture made on the GPU worker";
    EXPECT_EQ(engine::GlTexture::liveBytes(), before) << "not yet the game's";
    EXPECT_EQ(am.getTextureAtlas("pic"), nullptr);
    am.loadCatalogueNow(later);
    ASSERT_NE(am.getTextureAtlas("pic"), nullptr);
    EXPECT_EQ(engine::GlTexture::liveBytes() - before, uint64_t{8 * 8 * 4});
    auto image = stage().addChild(std::make_shared<engine::Image>(am.getTextureAtlas("pic")->getTexture("B")));
    image->setPosition(10, 10);
    EXPECT_TRUE(testing_support::colorNear(pixelAt(11, 11), 0xFFFF0000));
    stage().removeChild(image, true);
    EXPECT_EQ(am.getTexture("broken"), nullptr);
    EXPECT_FALSE(errors.empty()) << "the broken picture is reported as it is loaded";
}

// Pictures prepared ahead and never loaded (the manager purged, or gone, while
// they are made or once they are) leave nothing behind: the GPU worker frees them.
TEST_F(AssetManagerTest, PicturesPreparedAheadAndNeverTakenAreFreedByTheGpuWorker) {
    const engine::AssetCatalogue later{"later", {{"pic", (dir / "pic.png").string()}}};
    engine::GpuWorker* gpu = app().painter().gpuWorker();
    ASSERT_NE(gpu, nullptr);
    for (const bool purged : {true, false}) {
        SCOPED_TRACE(purged ? "purged" : "gone");
        const long freedBefore = gpu->texturesFreed();
        {
            engine::AssetManager am;
            am.prefetchCatalogue(later);
            if (purged) am.purge();
        }
        {
            engine::GpuWorker::Pending last = gpu->makeTexture(1, 1, nullptr);
            last.wait();   // every job before it has run
            last.take();
        }
        EXPECT_EQ(gpu->texturesFreed() - freedBefore, 1);
        EXPECT_EQ(gpu->texturesHeld(), 0);
    }
}

// Without an audio device the mixer says once that the game plays without
// sound; the recordings are kept, silent, under their names, and no file is
// blamed. Run in a fresh process: a device is opened once for the whole process.
// The player's music folder loads after the built-in recordings: a file named
// as one of them, as an mp3 or an mpeg (any case, in a subfolder too), takes
// its place; a file of another name is kept beside them, and hidden files and
// files of other kinds are left alone.
TEST_F(AssetManagerTest, TheMusicFolderReplacesBuiltInRecordingsOfTheSameName) {
    // A short tone in the form the mixer reads whatever the file's extension.
    auto tone = [this](const std::string& name) {
        std::ofstream f(dir / name, std::ios::binary);
        auto put = [&f](uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xff));
        };
        const uint32_t frames = 441;
        f.write("RIFF", 4);
        put(36 + frames * 2, 4);
        f.write("WAVEfmt ", 8);
        put(16, 4), put(1, 2), put(1, 2), put(44100, 4), put(88200, 4), put(2, 2), put(16, 2);
        f.write("data", 4);
        put(frames * 2, 4);
        for (uint32_t i = 0; i < frames; ++i) put(i % 64 * 100, 2);
    };
    fs::create_directories(dir / "builtin");
    fs::create_directories(dir / "music" / "battle");
    fs::create_directories(dir / "music" / ".hidden");
    const std::vector<std::string> names = {"snd_musicMenu", "snd_battle2", "snd_discovered", "snd_music1"};
    engine::AssetCatalogue cat{"sounds", {}};
    for (const auto& n : names) {
        tone("builtin/" + n + ".wav");
        cat.items.push_back({n, (dir / "builtin" / (n + ".wav")).string()});
    }
    tone("music/snd_musicMenu.mp3");
    tone("music/battle/snd_battle2.mpeg");
    tone("music/snd_discovered.MPEG");
    tone("music/my_song.mpeg");
    tone("music/.hidden/snd_music1.mpeg");
    tone("music/.snd_music1.mp3");
    write("music/snd_music1.txt", "not a recording");

    engine::AssetManager am;
    am.enqueueCatalogue(cat);
    am.loadQueueNow({});
    std::map<std::string, std::shared_ptr<engine::SoundData>> builtIn;
    for (const auto& n : names) {
        builtIn[n] = am.getSound(n);
        ASSERT_TRUE(builtIn[n]) << n;
    }
    am.enqueueFolder((dir / "music").string());
    am.loadQueueNow({});
    struct Case {
        const char* name;
        bool replaced;
    };
    for (const Case& c : {Case{"snd_musicMenu", true}, Case{"snd_battle2", true}, Case{"snd_discovered", true},
                          Case{"snd_music1", false}}) {
        auto now = am.getSound(c.name);
        ASSERT_TRUE(now) << c.name;
        EXPECT_EQ(now != builtIn[c.name], c.replaced) << c.name;
    }
    EXPECT_TRUE(am.getSound("my_song")) << "kept under its name, though nothing asks for it";
    EXPECT_TRUE(errors.empty());
}

TEST_F(AssetManagerTest, WithoutAnAudioDeviceRecordingsStaySilentAndOnlyTheDeviceIsReported) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    write("beep.wav", "RIFF not really a recording");
    write("hum.ogg", "OggS not really a recording");
    EXPECT_EXIT(
        {
            ::setenv("SDL_AUDIODRIVER", "no_such_audio_driver", 1);
            std::vector<std::string> said;
            engine::Log::setSink([&](engine::LogLevel l, std::string_view m) {
                if (l >= engine::LogLevel::Warning) said.emplace_back(m);
            });
            engine::AssetManager am;
            am.enqueueFile((dir / "beep.wav").string());
            am.enqueueFile((dir / "hum.ogg").string());
            am.loadQueue({});
            while (am.step()) {
            }
            const bool kept = am.getSound("beep") && am.getSound("hum") && !am.getSound("beep")->valid();
            const bool once = said.size() == 1 && said[0].find("plays without sound") != std::string::npos;
            std::_Exit(kept && once ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
