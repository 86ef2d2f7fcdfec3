#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/sound/SoundData.h"
#include "engine/sound/SoundGroup.h"
#include "engine/sound/SoundInstance.h"
#include "engine/sound/SoundKit.h"
#include "engine/sound/SoundMixer.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

void put16(std::ofstream& f, uint16_t v) { f.put(char(v & 0xff)).put(char(v >> 8)); }
void put32(std::ofstream& f, uint32_t v) {
    for (int i = 0; i < 4; ++i) f.put(char((v >> (8 * i)) & 0xff));
}

// A mono 16-bit tone of `ms` milliseconds at 44100 Hz.
std::string writeWav(const fs::path& dir, const std::string& name, int ms) {
    const uint32_t rate = 44100, frames = rate * ms / 1000;
    std::string path = (dir / name).string();
    std::ofstream f(path, std::ios::binary);
    f.write("RIFF", 4);
    put32(f, 36 + frames * 2);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1);
    put16(f, 1);
    put32(f, rate);
    put32(f, rate * 2);
    put16(f, 2);
    put16(f, 16);
    f.write("data", 4);
    put32(f, frames * 2);
    for (uint32_t i = 0; i < frames; ++i) put16(f, uint16_t(int16_t(3000 * std::sin(i * 0.05))));
    return path;
}

// Pumps until `done` holds, for at most `limitMs` of real time.
bool pumpUntil(const std::function<bool()>& done, int limitMs = 5000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (std::chrono::steady_clock::now() < end) {
        SoundKit::pump();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    return false;
}

class SoundKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("orvandel_sound_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        if (!SoundMixer::get().open()) GTEST_SKIP() << "no audio device (dummy driver expected)";
        short_ = writeWav(dir_, "short.wav", 80);
        long_ = writeWav(dir_, "long.wav", 200);
    }
    void TearDown() override {
        SoundKit::reset();
        Clock::reset();
        Log::reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
    std::string short_, long_;
};

TEST_F(SoundKitTest, GroupsAndInstancesAreOnePerName) {
    EXPECT_EQ(&SoundKit::group("fx"), &SoundKit::group("fx"));
    SoundGroup& g = SoundKit::group("fx");
    SoundInstance* a = g.addFile("a", long_);
    EXPECT_EQ(g.getSound("a"), a);
    EXPECT_NEAR(a->length(), 200, 1);
    // Registering again replaces the recording, not the instance.
    EXPECT_EQ(g.addFile("a", short_), a);
    EXPECT_NEAR(a->length(), 80, 1);
}

TEST_F(SoundKitTest, MissingOrUndecodableSoundPlaysSilenceAndLogsOnce) {
    std::vector<std::string> errors;
    Log::setSink([&](LogLevel level, std::string_view msg) {
        if (level == LogLevel::Error) errors.emplace_back(msg);
    });
    std::string junk = (dir_ / "junk.ogg").string();
    std::ofstream(junk) << "this is not a recording";
    SoundGroup& g = SoundKit::group("fx");
    struct Case { const char* name; std::string path; };
    for (const Case& c : {Case{"missing", (dir_ / "none.wav").string()}, Case{"junk", junk}}) {
        SoundInstance* s = g.addFile(c.name, c.path);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->play(1), s) << c.name;
        s->play(1);
        EXPECT_FALSE(s->isPlaying()) << c.name;
        EXPECT_EQ(s->length(), 0) << c.name;
    }
    g.addFile("missing", (dir_ / "none.wav").string());
    EXPECT_FALSE(g.getSound("never registered")->isPlaying());
    g.play("never registered");
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(SoundKitTest, CompletionArrivesOnTheGameThreadDuringPump) {
    SoundInstance* s = SoundKit::group("fx").addFile("s", short_);
    std::vector<SoundInstance*> done;
    std::thread::id where;
    s->completed().addEventListener(EventType::COMPLETE, this, [&](Event& e) {
        where = std::this_thread::get_id();
        done.push_back(*e.dataAs<SoundInstance*>());
    });
    s->play(0.5);
    EXPECT_TRUE(s->isPlaying());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(done.empty()) << "completion is only delivered by pump()";
    ASSERT_TRUE(pumpUntil([&] { return !done.empty(); }));
    EXPECT_EQ(where, std::this_thread::get_id());
    EXPECT_EQ(done, std::vector<SoundInstance*>{s});
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(SoundKitTest, LoopsCountDownAndCompleteOnce) {
    SoundInstance* s = SoundKit::group("fx").addFile("s", long_);
    int completions = 0;
    s->completed().addEventListener(EventType::COMPLETE, this, [&](Event&) { ++completions; });
    s->play(1, 0, 2);
    std::set<int> seen;
    ASSERT_TRUE(pumpUntil([&] {
        if (s->isPlaying()) seen.insert(s->loopsRemaining());
        return completions > 0;
    }));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    pumpUntil([] { return false; }, 100);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(s->loopsRemaining(), 0);
}

TEST_F(SoundKitTest, EndlessLoopKeepsPlayingUntilStoppedWithoutCompletion) {
    SoundGroup& g = SoundKit::group("fx");
    g.addFile("s", short_);
    int completions = 0;
    g.getSound("s")->completed().addEventListener(EventType::COMPLETE, this, [&](Event&) { ++completions; });
    SoundInstance* s = g.playLoop("s", 0.3);
    double maxPos = 0;
    pumpUntil([&] {
        maxPos = std::max(maxPos, s->position());
        return false;
    }, 400);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->loopsRemaining(), SoundInstance::LOOP_FOREVER);
    EXPECT_GT(maxPos, 0);
    EXPECT_LT(maxPos, s->length());
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    pumpUntil([] { return false; }, 100);
    EXPECT_EQ(completions, 0);
}

TEST_F(SoundKitTest, StartOffsetAndLargeLoopCounts) {
    SoundInstance* s = SoundKit::group("fx").addFile("s", long_);
    s->play(1, 150);
    EXPECT_GE(s->position(), 150);
    bool seenBefore150 = false;
    ASSERT_TRUE(pumpUntil([&] {
        if (s->isPlaying() && s->position() < 150) seenBefore150 = true;
        return !s->isPlaying();
    }));
    EXPECT_FALSE(seenBefore150) << "a pass starts at the offset";

    // A count the player never reaches behaves like an endless loop.
    s->play(1, 0, 9999);
    EXPECT_EQ(s->loopsRemaining(), 9999);
    ASSERT_TRUE(pumpUntil([&] { return s->loopsRemaining() < 9999; }));
    EXPECT_TRUE(s->isPlaying());
    EXPECT_GE(s->loopsRemaining(), 9990);
    s->stop();
}

TEST_F(SoundKitTest, OverlappingPlaysEachComplete) {
    SoundGroup& g = SoundKit::group("fx");
    SoundInstance* s = g.addFile("s", short_);
    int completions = 0;
    s->completed().addEventListener(EventType::COMPLETE, this, [&](Event&) { ++completions; });
    g.playFx("s", 1);
    g.playFx("s", 0.5);
    // Without overlap or interrupt a running instance is left alone.
    g.play("s", 1, 0, 0, false, false);
    ASSERT_TRUE(pumpUntil([&] { return completions >= 2; }));
    pumpUntil([] { return false; }, 150);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(SoundKitTest, GroupLevelsScaleEveryInstance) {
    SoundGroup& g = SoundKit::group("music");
    SoundInstance* a = g.addFile("a", long_);
    SoundInstance* b = g.addFile("b", long_);
    a->play(0.5, 0, SoundInstance::LOOP_FOREVER);
    g.setMasterVolume(0.4);
    EXPECT_DOUBLE_EQ(a->mixedVolume(), 0.2);
    g.setVolume(0.25);
    EXPECT_DOUBLE_EQ(a->volume(), 0.25);
    EXPECT_DOUBLE_EQ(b->volume(), 0.25);
    EXPECT_DOUBLE_EQ(b->mixedVolume(), 0.1);
    g.setMasterVolume(0);
    EXPECT_TRUE(a->isPlaying()) << "a silent group still plays";
}

TEST_F(SoundKitTest, FadesFollowTheClockAndStopAtZero) {
    ManualClock clock;
    clock.install();
    SoundGroup& g = SoundKit::group("music");
    SoundInstance* s = g.addFile("s", long_);
    int completions = 0;
    s->completed().addEventListener(EventType::COMPLETE, this, [&](Event&) { ++completions; });

    s->play(1, 0, SoundInstance::LOOP_FOREVER);
    s->fadeTo(0, 2000, true);
    clock.advance(500);
    SoundKit::pump();
    EXPECT_DOUBLE_EQ(s->volume(), 0.75);
    clock.advance(1500);
    SoundKit::pump();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(s->isFading());

    s->play(1, 0, SoundInstance::LOOP_FOREVER);
    s->fadeFrom(0, 0.8, 1000);
    EXPECT_DOUBLE_EQ(s->volume(), 0);
    EXPECT_TRUE(s->isPlaying()) << "starting at zero does not stop";
    clock.advance(500);
    SoundKit::pump();
    EXPECT_DOUBLE_EQ(s->volume(), 0.4);
    clock.advance(5000);
    SoundKit::pump();
    EXPECT_DOUBLE_EQ(s->volume(), 0.8);
    EXPECT_TRUE(s->isPlaying());

    s->fadeTo(0, 100, false);
    clock.advance(100);
    SoundKit::pump();
    EXPECT_TRUE(s->isPlaying()) << "no stop without stopAtZero";
    // A new play cancels a running fade.
    s->fadeTo(0, 100, true);
    s->play(1, 0, SoundInstance::LOOP_FOREVER);
    clock.advance(200);
    SoundKit::pump();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_DOUBLE_EQ(s->volume(), 1);
    EXPECT_EQ(completions, 0);
}

TEST(SoundKitFolders, MusicFilesSkipHiddenAndForeignFiles) {
    fs::path dir = fs::temp_directory_path() / ("orvandel_music_" + std::to_string(::getpid()));
    fs::create_directories(dir / "sub");
    fs::create_directories(dir / ".hidden");
    for (const char* f : {"snd_music1.mp3", "sub/snd_battle2.MPEG", "notes.txt", ".secret.mp3", ".hidden/x.mp3"})
        std::ofstream(dir / f) << "x";
    auto files = SoundKit::musicFiles(dir.string());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].first, "snd_music1");
    EXPECT_EQ(files[1].first, "snd_battle2");
    EXPECT_TRUE(SoundKit::musicFiles((dir / "absent").string()).empty());
    fs::remove_all(dir);
}

} // namespace
