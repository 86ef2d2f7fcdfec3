/*
 * Plays small generated recordings and one packaged music file through the real mixer and checks
 * what the game sees of them. Playback runs on the audio thread in real time, while completions
 * and fades reach the game only through SoundKit::pump(), so most tests start a sound and then
 * pump until a condition holds or time runs out. Later tests compare recordings decoded late, read
 * as a stream or kept as one channel with a full decode of the same file. SoundKit, the log and
 * the clock are shared state, which the fixture resets after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
#include "engine/sound/SoundDecoder.h"
#include "engine/sound/SoundGroup.h"
#include "engine/sound/SoundInstance.h"
#include "engine/sound/SoundKit.h"
#include "engine/sound/SoundMixer.h"
#include "engine/sound/SoundStream.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// WAV numbers are little-endian, so the low byte goes first whatever the machine's own order:
// 44100 is 0xAC44 and is written as 44 AC.
void put16(std::ofstream& f, uint16_t v) { f.put(char(v & 0xff)).put(char(v >> 8)); }
void put32(std::ofstream& f, uint32_t v) {
    for (int i = 0; i < 4; ++i) f.put(char((v >> (8 * i)) & 0xff));
}

// A mono 16-bit tone of `ms` milliseconds at 44100 Hz.
std::string writeWav(const fs::path& dir, const std::string& name, int ms) {
    // 80 ms gives 44100 * 80 / 1000 = 3528 frames. The product is computed in 32 unsigned bits, so
    // ms has to stay below about 97 seconds.
    const uint32_t rate = 44100, frames = rate * ms / 1000;
    std::string path = (dir / name).string();
    std::ofstream f(path, std::ios::binary);
    f.write("RIFF", 4);
    // The RIFF size counts everything after its own eight bytes: 36 bytes of header plus the
    // samples. For 3528 mono frames that is 36 + 7056 = 7092.
    put32(f, 36 + frames * 2);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    // Format 1 is plain PCM, followed by one channel. The rate, the bytes per second, the bytes
    // per frame and the bits per sample after it must agree with one another, or a decoder may
    // refuse the file.
    put16(f, 1);
    put16(f, 1);
    put32(f, rate);
    put32(f, rate * 2);
    put16(f, 2);
    put16(f, 16);
    f.write("data", 4);
    put32(f, frames * 2);
    // The value goes through int16_t first because half of the sine is negative, and converting a
    // negative double straight to an unsigned type is undefined.
    for (uint32_t i = 0; i < frames; ++i) put16(f, uint16_t(int16_t(3000 * std::sin(i * 0.05))));
    return path;
}

// A two-channel 16-bit recording of `ms` milliseconds at the mixer's rate, its channels apart.
std::string writeStereoWav(const fs::path& dir, const std::string& name, int ms) {
    // Using the mixer's own rate means the recording needs no resampling.
    const uint32_t rate = SoundMixer::kRate, frames = rate * ms / 1000;
    std::string path = (dir / name).string();
    std::ofstream f(path, std::ios::binary);
    f.write("RIFF", 4);
    put32(f, 36 + frames * 4);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1);
    put16(f, 2);
    put32(f, rate);
    put32(f, rate * 4);
    put16(f, 4);
    put16(f, 16);
    f.write("data", 4);
    put32(f, frames * 4);
    // The channels differ in both pitch and loudness, so they cannot be mistaken for one channel
    // stored twice. A frame is four bytes, left sample first.
    for (uint32_t i = 0; i < frames; ++i) {
        put16(f, uint16_t(int16_t(3000 * std::sin(i * 0.05))));
        put16(f, uint16_t(int16_t(2000 * std::sin(i * 0.07))));
    }
    return path;
}

// Pumps until `done` holds, for at most `limitMs` of real time.
bool pumpUntil(const std::function<bool()>& done, int limitMs = 5000) {
    // The limit is measured on the system's steady clock, so it still runs out when a test has
    // installed a ManualClock. A condition that is always false turns this into "keep pumping for
    // that long", which the tests use to show that nothing more happens.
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
        // Skipping in SetUp leaves out the test body, but TearDown still runs and removes the
        // folder created above.
        if (!SoundMixer::get().open()) GTEST_SKIP() << "no audio device (dummy driver expected)";
        short_ = writeWav(dir_, "short.wav", 80);
        long_ = writeWav(dir_, "long.wav", 200);
    }
    void TearDown() override {
        // Sounds are reset before the folder goes, so that nothing is still playing from a file
        // being deleted. The error_code form of remove_all reports a failure instead of throwing
        // out of TearDown.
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
    // One file does not exist, the other exists but holds plain text under a sound's extension.
    // Both give a usable instance, and play() still returns it, so callers can chain calls without
    // checking.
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
    // One error for each broken name: the missing file, the junk file and the name never
    // registered. Playing twice, registering "missing" again and asking for the unknown name twice
    // add none.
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
    // 300 ms is well past the end of the 80 ms recording, so the audio thread is done with it. The
    // listener must still not have been called, because game code is not expected to run on that
    // thread.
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
    // The last argument counts repeats, not passes: 2 means three passes of 200 ms, during which
    // loopsRemaining() reads 2, 1 and 0.
    s->play(1, 0, 2);
    std::set<int> seen;
    ASSERT_TRUE(pumpUntil([&] {
        // The count is sampled only during playback, since it also reads 0 once the sound has
        // ended and would then say nothing about the last pass.
        if (s->isPlaying()) seen.insert(s->loopsRemaining());
        return completions > 0;
    }));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    // Another 100 ms of pumping gives a wrongly repeated completion the chance to arrive before
    // the count is checked.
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
    // 400 ms cover about five passes of the 80 ms recording. The position must stay below the
    // length throughout, so it counts within the current pass and does not add up over loops.
    pumpUntil([&] {
        maxPos = std::max(maxPos, s->position());
        return false;
    }, 400);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->loopsRemaining(), SoundInstance::LOOP_FOREVER);
    EXPECT_GT(maxPos, 0);
    EXPECT_LT(maxPos, s->length());
    // Stopping is not completing: no COMPLETE event follows, even after further pumping.
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    pumpUntil([] { return false; }, 100);
    EXPECT_EQ(completions, 0);
}

TEST_F(SoundKitTest, StartOffsetAndLargeLoopCounts) {
    SoundInstance* s = SoundKit::group("fx").addFile("s", long_);
    // Starting 150 ms into a 200 ms recording leaves about 50 ms to play, and the position counts
    // from the start of the recording, not from the start of playback.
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
    // 9999 repeats of 200 ms would take over half an hour, so the test waits for the first pass to
    // end and then stops. The bound of 9990 leaves room for a few passes on a slow machine.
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
    // The second playFx() overlaps the first instead of replacing it, so the one instance owes two
    // completions. The play() after it, with both flags false, finds the instance running and must
    // not add a third.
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
    // The volume heard is the instance's own times the group's master: 0.5 * 0.4 = 0.2. The
    // instance's own volume is left as it was.
    g.setMasterVolume(0.4);
    EXPECT_DOUBLE_EQ(a->mixedVolume(), 0.2);
    // Unlike the master level, this overwrites the own volume of every instance in the group,
    // playing or not: both become 0.25, and mixed 0.25 * 0.4 = 0.1.
    g.setVolume(0.25);
    EXPECT_DOUBLE_EQ(a->volume(), 0.25);
    EXPECT_DOUBLE_EQ(b->volume(), 0.25);
    EXPECT_DOUBLE_EQ(b->mixedVolume(), 0.1);
    g.setMasterVolume(0);
    EXPECT_TRUE(a->isPlaying()) << "a silent group still plays";
}

TEST_F(SoundKitTest, FadesFollowTheClockAndStopAtZero) {
    ManualClock clock;
    // The clock is installed before any fade starts, so a fade's start and its progress are
    // measured on the same hand-driven clock while the audio itself runs in real time.
    clock.install();
    SoundGroup& g = SoundKit::group("music");
    SoundInstance* s = g.addFile("s", long_);
    int completions = 0;
    s->completed().addEventListener(EventType::COMPLETE, this, [&](Event&) { ++completions; });

    s->play(1, 0, SoundInstance::LOOP_FOREVER);
    // A fade is linear and moves when pumped: 500 of 2000 ms takes the volume from 1 to 0.75. At
    // 2000 ms it reaches 0, and the last argument makes that stop the endless loop.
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
    // Far more time than the fade has left: the volume must rest at the target 0.8 and not run
    // past it.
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
    // 200 ms is past the end of the 100 ms fade, so if play() had left it running, the volume
    // would be 0 and the sound stopped.
    clock.advance(200);
    SoundKit::pump();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_DOUBLE_EQ(s->volume(), 1);
    // The loop ended once through a fade and was restarted twice, none of which counts as a
    // completion.
    EXPECT_EQ(completions, 0);
}

TEST(SoundKitFolders, MusicFilesSkipHiddenAndForeignFiles) {
    fs::path dir = fs::temp_directory_path() / ("orvandel_music_" + std::to_string(::getpid()));
    fs::create_directories(dir / "sub");
    fs::create_directories(dir / ".hidden");
    // Two of the five files qualify. Subfolders are searched and the extension is matched without
    // regard to case, while a dot in front hides a file or a whole folder.
    for (const char* f : {"snd_music1.mp3", "sub/snd_battle2.MPEG", "notes.txt", ".secret.mp3", ".hidden/x.mp3"})
        std::ofstream(dir / f) << "x";
    auto files = SoundKit::musicFiles(dir.string());
    ASSERT_EQ(files.size(), 2u);
    // Names come without folder or extension. The order agrees with the paths ("snd_" before
    // "sub/"), not with the names alone.
    EXPECT_EQ(files[0].first, "snd_music1");
    EXPECT_EQ(files[1].first, "snd_battle2");
    EXPECT_TRUE(SoundKit::musicFiles((dir / "absent").string()).empty());
    fs::remove_all(dir);
}

} // namespace

// --- deferred and streamed recordings ---

TEST_F(SoundKitTest, DeferredRecordingsDecodeAtTheFirstPlayOrOnTheDecoder) {
    std::vector<std::string> errors;
    Log::setSink([&](LogLevel level, std::string_view msg) {
        if (level == LogLevel::Error) errors.emplace_back(msg);
    });
    auto first = SoundData::deferred(short_);
    // valid() is already true before anything is decoded, so at this point it says only that
    // nothing has failed yet. For a broken file it turns false once the decoder has been there.
    EXPECT_TRUE(first->valid());
    SoundInstance* s = SoundKit::group("fx").addSound("s", first);
    s->play(1);  // decodes now when the decoder has not reached it yet
    EXPECT_TRUE(first->decoded());
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->length(), 80, 1);
    ASSERT_TRUE(pumpUntil([&] { return !s->isPlaying(); }));

    std::string junk = (dir_ / "junk.wav").string();
    std::ofstream(junk) << "this is not a recording";
    auto later = SoundData::deferred(long_);
    auto broken = SoundData::deferred(junk);
    // drain() finishes the whole queue, so the checks below do not depend on how far the decoder's
    // own work had got.
    SoundDecoder::get().drain();
    EXPECT_EQ(SoundDecoder::get().queued(), 0u);
    EXPECT_TRUE(later->decoded());
    EXPECT_FALSE(broken->valid());  // plays as silence, logged once
    SoundInstance* b = SoundKit::group("fx").addSound("b", broken);
    b->play(1);
    b->play(1);
    EXPECT_FALSE(b->isPlaying());
    // The broken recording is reported once, by the decoding; the two plays after it stay quiet.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(SoundKitTest, AHeldDecoderLeavesRecordingsToTheirFirstUseUntilLetGo) {
    // Holding the decoder before the recordings are made fixes the outcome: both stay in the
    // queue, where a running decoder might already have taken one.
    SoundDecoder::get().setHeld(true);
    auto a = SoundData::deferred(short_);
    auto b = SoundData::deferred(long_);
    EXPECT_EQ(SoundDecoder::get().queued(), 2u);
    SoundInstance* s = SoundKit::group("fx").addSound("a", a);
    s->play(1);  // the first use decodes at once, held or not
    EXPECT_TRUE(a->decoded());
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(b->decoded());
    SoundDecoder::get().setHeld(false);
    EXPECT_FALSE(SoundDecoder::get().held());
    EXPECT_TRUE(pumpUntil([&] { return b->decoded(); }));
    // The queue is empty although the first recording was decoded by its play and not by the
    // decoder, so it does not linger there as open work.
    EXPECT_EQ(SoundDecoder::get().queued(), 0u);
}

TEST_F(SoundKitTest, TheMixerRunsAtTheRateOfEveryPackagedRecording) {
    // No packaged recording is resampled: each one opens as a stream at the mixer's rate.
    ASSERT_EQ(SoundMixer::get().frequency(), SoundMixer::kRate);
    int n = 0;
    for (const auto& e : fs::directory_iterator(fs::path(ORVANDEL_SOURCE_DIR) / "assets" / "sounds")) {
        if (e.path().extension() != ".ogg") continue;
        std::string error;
        EXPECT_NE(SoundStream::open(e.path().string(), SoundMixer::kRate, 2, error), nullptr)
            << e.path() << ": " << error;
        ++n;
    }
    // Guards against a wrong or empty folder, for which the loop above would pass without having
    // opened a single file.
    EXPECT_GT(n, 100);
}

namespace {
const std::string kMenuMusic = std::string(ORVANDEL_SOURCE_DIR) + "/assets/sounds/snd_musicMenu.ogg";

// Bytes this process has read so far, as the system counts them (a look at
// the count reads a few hundred bytes itself).
uint64_t bytesReadSoFar() {
    // The Linux file lists "name: value" pairs, and rchar counts what read calls return, even when
    // it comes from the system's cache. Where the file cannot be opened the result is 0, and so is
    // the difference between two calls.
    std::ifstream io("/proc/self/io");
    std::string key;
    uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return 0;
}

std::vector<uint8_t> readAt(SoundStream::Reader& r, uint64_t at, int len) {
    // The filler is not zero, so bytes the reader fails to write cannot pass for silence.
    std::vector<uint8_t> out(static_cast<size_t>(len), 0xEE);
    r.read(out.data(), len, at);
    return out;
}
} // namespace

TEST_F(SoundKitTest, AStreamGivesTheSamplesOfAFullDecodeWhereverItIsRead) {
    std::string error;
    // The stream is opened in the mixer's own rate and channels, so its samples can be compared
    // one to one with those of a full decode.
    auto stream = SoundStream::open(kMenuMusic, SoundMixer::get().frequency(), SoundMixer::get().channels(), error);
    ASSERT_NE(stream, nullptr) << error;
    auto full = SoundData::fromFile(kMenuMusic);
    ASSERT_TRUE(full->valid());
    // Asserted before the comparison, because the offsets below are computed from the stream's
    // frames but index into the full decode.
    ASSERT_EQ(stream->outputBytes(), full->byteLength());
    const auto* ref = reinterpret_cast<const int16_t*>(full->samples());
    auto reader = stream->reader();
    const int bpf = stream->bytesPerFrame();
    // In order, then jumping back and forth (each jump seeks), then past the end.
    for (uint64_t frame : std::vector<uint64_t>{0, 4096, 300000, 1000, stream->frames() - 100}) {
        // Frames become byte offsets here and 16-bit sample indexes below: with 4 bytes per frame,
        // frame 4096 starts at byte 16384, which is sample 8192.
        std::vector<uint8_t> got = readAt(*reader, frame * bpf, 64 * bpf);
        const auto* g = reinterpret_cast<const int16_t*>(got.data());
        const uint64_t inRange = std::min<uint64_t>(64, stream->frames() - frame) * bpf / 2;
        int worst = 0;
        for (uint64_t i = 0; i < inRange; ++i)
            worst = std::max(worst, std::abs(int(g[i]) - int(ref[frame * bpf / 2 + i])));
        // Exact equality is not asked for: a difference of up to 2 steps out of 32767 is inaudible
        // and leaves room for rounding.
        EXPECT_LE(worst, 2) << "at frame " << frame;
        for (uint64_t i = inRange; i < got.size() / 2; ++i) ASSERT_EQ(g[i], 0) << "past the end, frame " << frame;
    }
}

// A streamed file that fails while it plays (here cut short under the
// reader, as a failing disk's reads fail too): the playback goes on as
// silence, the log says so once, and the reader reads the file no more, even
// once it is whole again: read once a buffer on the audio thread, a failing
// disk would hold the mixer again and again. The next playback reads it anew.
TEST_F(SoundKitTest, AStreamedFileThatFailsWhileItPlaysIsReadNoMore) {
    const fs::path copy = dir_ / "music.ogg";
    // The test cuts the file short, so it works on a copy and leaves the packaged music alone.
    fs::copy_file(kMenuMusic, copy);
    const uint64_t whole = fs::file_size(copy);
    std::string error;
    auto stream = SoundStream::open(copy.string(), SoundMixer::get().frequency(), SoundMixer::get().channels(), error);
    ASSERT_NE(stream, nullptr) << error;
    auto full = SoundData::fromFile(kMenuMusic);
    ASSERT_TRUE(full->valid());
    const auto* ref = reinterpret_cast<const int16_t*>(full->samples());
    const int bpf = stream->bytesPerFrame();
    auto plays = [&](SoundStream::Reader& reader, uint64_t frame) {
        const std::vector<uint8_t> got = readAt(reader, frame * bpf, 64 * bpf);
        const auto* g = reinterpret_cast<const int16_t*>(got.data());
        int worst = 0, loudest = 0;
        for (size_t i = 0; i < got.size() / 2; ++i) {
            worst = std::max(worst, std::abs(int(g[i]) - int(ref[frame * bpf / 2 + i])));
            loudest = std::max(loudest, std::abs(int(g[i])));
        }
        // Matching the full decode is not enough: in a silent passage a dead reader would match
        // too. At least one sample has to be audible.
        return worst <= 2 && loudest > 0;
    };
    auto silent = [&](SoundStream::Reader& reader, uint64_t frame) {
        const std::vector<uint8_t> got = readAt(reader, frame * bpf, 64 * bpf);
        return std::all_of(got.begin(), got.end(), [](uint8_t b) { return b == 0; });
    };
    std::vector<std::string> warnings;
    Log::setSink([&](LogLevel level, std::string_view m) {
        if (level >= LogLevel::Warning) warnings.emplace_back(m);
    });
    auto reader = stream->reader();
    ASSERT_TRUE(plays(*reader, 300000));
    // The file shrinks under a reader that has it open. The next read goes to a place the reader
    // has not been, so it needs data that is no longer there.
    fs::resize_file(copy, 4096);
    EXPECT_TRUE(silent(*reader, 400000));
    // This place played correctly before the cut. Silence here shows that the failure belongs to
    // the reader as a whole and not to one position.
    EXPECT_TRUE(silent(*reader, 300000));
    {
        // Opening with in and out together overwrites the existing file in place. The block ends
        // before the size is checked, so both streams are closed and everything written has
        // reached the file.
        std::ifstream in(kMenuMusic, std::ios::binary);
        std::fstream out(copy, std::ios::binary | std::ios::in | std::ios::out);   // the same file, whole again
        out << in.rdbuf();
    }
    ASSERT_EQ(fs::file_size(copy), whole);
    // Buffers asked of it, one at another place after the other, as the
    // mixer asks: silence, and not a byte read for them.
    const uint64_t readBefore = bytesReadSoFar();
    // Twelve buffers, at frames 1000, 51000 and so on up to 551000. Any attempt to read the file
    // again would show in the byte count.
    for (uint64_t frame = 1000; frame < 600000; frame += 50000)
        EXPECT_TRUE(silent(*reader, frame)) << "the reader that failed reads it no more";
    // The limit is not zero because reading the counter itself adds some bytes.
    EXPECT_LT(bytesReadSoFar() - readBefore, 1024u) << "bytes read";
    // One warning for fourteen silent buffers, so a failed file cannot flood the log from the
    // audio thread.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(copy.string() + ": it was cut short"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("plays on as silence"), std::string::npos) << warnings[0];
    // A fresh reader from the same stream plays again: the failure is remembered by the reader,
    // not by the stream.
    EXPECT_TRUE(plays(*stream->reader(), 300000)) << "the next playback reads it anew";
}

TEST_F(SoundKitTest, AStreamedRecordingPlaysFromAnOffsetLoopsAndCompletes) {
    auto music = SoundData::streamed(kMenuMusic);
    ASSERT_TRUE(music->isStreamed());
    SoundInstance* s = SoundKit::group("music").addSound("m", music);
    EXPECT_GT(s->length(), 10000);
    int completions = 0;
    s->completed().addEventListener(EventType::COMPLETE, this, [&](Event&) { ++completions; });
    // The last 120 ms, twice.
    s->play(1, s->length() - 120, 1);
    EXPECT_TRUE(s->isPlaying());
    ASSERT_TRUE(pumpUntil([&] { return completions > 0; }));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(SoundKitTest, AStreamedRecordingsCarrierReadsAsSilenceOverItsWholeLength) {
    // Two at once: each carrier is its own and outlives the other's release.
    auto first = SoundData::streamed(kMenuMusic);
    auto second = SoundData::streamed(kMenuMusic);
    ASSERT_TRUE(first->isStreamed());
    ASSERT_TRUE(second->isStreamed());
    // If the carriers shared one buffer owned by the first recording, this release would take it
    // away from the second, which is read to its end below.
    first.reset();
    const uint8_t* carrier = second->samples();
    ASSERT_NE(carrier, nullptr);
    // The carrier is as long as the decoded music would be, over a mebibyte, so reading every byte
    // also shows that the whole range is there.
    ASSERT_GT(second->byteLength(), 1u << 20);
    uint64_t nonZero = 0;
    for (uint32_t i = 0; i < second->byteLength(); ++i) nonZero += carrier[i] != 0;
    EXPECT_EQ(nonZero, 0u);
}

TEST_F(SoundKitTest, AMonoRecordingIsKeptAsOneChannelAndPlaysTheSameInBoth) {
    // The arithmetic below counts on frames of four bytes, two 16-bit samples each, so another
    // mixer format skips the test.
    if (SoundMixer::get().channels() != 2 || SoundMixer::get().sampleBits() != 16) GTEST_SKIP() << "not a 16-bit stereo mixer";
    auto full = SoundData::fromFile(long_);  // decoded now, both channels as the mixer plays them
    auto kept = SoundData::deferred(long_);
    kept->decodeNow();
    ASSERT_TRUE(kept->valid());
    ASSERT_TRUE(kept->keptAsOneChannel());
    EXPECT_FALSE(full->keptAsOneChannel());
    ASSERT_EQ(kept->byteLength(), full->byteLength());
    // One 16-bit sample is kept per frame, while byteLength() still reports the full four bytes
    // per frame, so lengths and positions mean the same as for a recording kept whole.
    EXPECT_EQ(kept->oneChannel().size() * 4, kept->byteLength());
    uint64_t nonZero = 0;
    for (uint32_t i = 0; i < kept->byteLength(); ++i) nonZero += kept->samples()[i] != 0;
    EXPECT_EQ(nonZero, 0u) << "the carrier is silent; the mixer's effect writes the samples";
    // What the mixer writes is the full decode, from any start and on into the next pass of a loop.
    const auto* ref = reinterpret_cast<const int16_t*>(full->samples());
    const uint32_t length = full->byteLength();
    struct Case {
        uint32_t at, passStart;
    };
    // Starts are in bytes: 400 is frame 100, and length - 40 is ten frames before the end. Of the
    // 64 frames asked for, the last two cases read 10, then wrap and read 54 from byte 0 or from
    // byte 800.
    for (const Case& c : {Case{0, 0}, Case{400, 0}, Case{length - 40, 0}, Case{length - 40, 800}}) {
        // The filler shows up as a mismatch if a sample is left unwritten.
        std::vector<int16_t> out(64 * 2, 0x5555);
        SoundMixer::writeBothChannels(kept->oneChannel(), c.at, c.passStart, length - c.passStart, out.data(),
                                      static_cast<int>(out.size() * 2));
        uint32_t at = c.at;
        for (size_t k = 0; k < out.size(); k += 2) {
            ASSERT_EQ(out[k], ref[at / 2]) << "from byte " << c.at << ", frame " << k / 2;
            ASSERT_EQ(out[k + 1], ref[at / 2 + 1]) << "from byte " << c.at << ", frame " << k / 2;
            // The test follows the position on its own, one frame of four bytes at a time, and
            // goes back to the start of the pass, which need not be byte 0, when it reaches the
            // end.
            at += 4;
            if (at >= length) at = c.passStart;
        }
    }
    // Played from an offset, twice, it completes as a recording kept whole does.
    SoundInstance* s = SoundKit::group("effects").addSound("kept", kept);
    int completions = 0;
    s->completed().addEventListener(EventType::COMPLETE, this, [&](Event&) { ++completions; });
    // Two passes from 50 ms to the end of the 200 ms recording, about 300 ms in total, with one
    // completion after the second.
    s->play(1, 50, 1);
    ASSERT_TRUE(pumpUntil([&] { return completions > 0; }));
    EXPECT_EQ(completions, 1);
    // Two channels that differ are kept as they are.
    auto stereo = SoundData::deferred(writeStereoWav(dir_, "stereo.wav", 60));
    stereo->decodeNow();
    ASSERT_TRUE(stereo->valid());
    // A recording whose channels differ would lose one of them if it were kept as one channel, so
    // nothing is stored in the one-channel form.
    EXPECT_FALSE(stereo->keptAsOneChannel());
    EXPECT_TRUE(stereo->oneChannel().empty());
}

