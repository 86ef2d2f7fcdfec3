/*
 * Follows scenario scripts from text to effect: parsing into steps, including one file from
 * another, placing output files, and playing steps against a running application. The playing
 * tests share a helper that parses a script under the source name "t" and runs it, so failures
 * read "t:LINE: reason". Scripts reach the test's own code through probes, actions and places
 * registered in static hooks, and many of these capture test locals by reference. The hooks are
 * therefore reset after each of those tests. Input steps are judged by what listeners on the stage
 * hear.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/Scenario.h"
#include "engine/app/ScenarioHooks.h"
#include "engine/app/ScenarioRunner.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/geom/Point.h"
#include "engine/display/Quad.h"
#include "engine/input/KeyboardEvent.h"
#include "engine/input/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/ui/Button.h"
#include "engine/ui/FeathersControl.h"
#include "support/GlFixture.h"

using engine::Scenario;

// Each text is refused while parsing, before anything runs. Messages are compared whole, so a
// change of wording in the parser has to be made here too. The first case has a good line before
// the bad one, to show that the number is that of the failing line.
TEST(ScenarioParse, RejectsBadLinesNamingTheLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"frames 2\nwiggle", "s.scn:2: unknown step 'wiggle'"},
        {"frames two", "s.scn:1: 'frames' takes a whole number of frames, not 'two'"},
        {"frames", "s.scn:1: wrong number of values for 'frames'"},
        {"key sideways A", "s.scn:1: 'key' takes down, up or press, not 'sideways'"},
        {"click 10 x", "s.scn:1: 'click' takes window coordinates"},
        {"click 50% 1%%", "s.scn:1: 'click' takes window coordinates"},
        {"touch lift 1 2 3", "s.scn:1: 'touch' takes down, move or up, not 'lift'"},
        {"drag 1 2 3 4 many", "s.scn:1: 'drag' takes a whole number of frames, not 'many'"},
        {"wheel 10 10 0", "s.scn:1: 'wheel' takes window coordinates and a whole number of notches other than 0"},
        {"wheel 10 top -2", "s.scn:1: 'wheel' takes window coordinates and a whole number of notches other than 0"},
        {"wheel 10 10 up", "s.scn:1: 'wheel' takes window coordinates and a whole number of notches other than 0"},
        {"wheel 10 10", "s.scn:1: wrong number of values for 'wheel'"},
        {"expect ships ~ 3", "s.scn:1: unknown comparison '~'"},
        {"expect ships >= many", "s.scn:1: 'many' is not a number"},
        {"screenshot out.bmp", "s.scn:1: a screenshot file name ends in .png"},
        {"mark now", "s.scn:1: wrong number of values for 'mark'"},
        {"window 800", "s.scn:1: wrong number of values for 'window'"},
        {"window 20 480", "s.scn:1: 'window' takes a width and a height, each from 64 to 8192"},
        {"window wide 480", "s.scn:1: 'window' takes a width and a height, each from 64 to 8192"},
        {"draw every 0", "s.scn:1: 'draw' takes 'every' and a number of frames from 1"},
        {"resize 800", "s.scn:1: 'resize' takes WIDTHxHEIGHT, each from 64 to 8192, or back"},
        {"resize 800x", "s.scn:1: 'resize' takes WIDTHxHEIGHT, each from 64 to 8192, or back"},
        {"resize 20x480", "s.scn:1: 'resize' takes WIDTHxHEIGHT, each from 64 to 8192, or back"},
        {"resize 800 480", "s.scn:1: wrong number of values for 'resize'"},
        {"draw often 2", "s.scn:1: 'draw' takes 'every' and a number of frames from 1"},
        {"focus away", "s.scn:1: 'focus' takes lost or gained, not 'away'"},
        {"type", "s.scn:1: wrong number of values for 'type'"},
        {"expect-text", "s.scn:1: wrong number of values for 'expect-text'"},
        {"tap 10", "s.scn:1: wrong number of values for 'tap'"},
        {"tap 10 x", "s.scn:1: 'tap' takes window coordinates"},
        {"tap-on", "s.scn:1: wrong number of values for 'tap-on'"},
        {"resize ahead", "s.scn:1: 'resize' takes WIDTHxHEIGHT, each from 64 to 8192, or back"},
        {"include", "s.scn:1: wrong number of values for 'include'"},
        {"include a.scn b.scn", "s.scn:1: wrong number of values for 'include'"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Scenario::parse(c.text, "s.scn", error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(ScenarioParse, SkipsCommentsAndCollectsEventNames) {
    std::string error;
    auto sc = Scenario::parse("# a comment\n\nemit A  # trailing\nuntil B 10\nexpect-order B A C\n", "s", error);
    ASSERT_TRUE(sc) << error;
    ASSERT_EQ(sc->steps().size(), 3u);
    EXPECT_EQ(sc->steps()[1].line, 4);
    EXPECT_EQ(sc->eventNames(), (std::vector<std::string>{"A", "B", "C"}));
}

// A folder of scenario files under the system's temporary folder, gone with the test.
class ScenarioFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder. The removal that follows clears what an aborted run with the same id may have
        // left.
        dir_ = std::filesystem::temp_directory_path() / ("orvandel_scn_files_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "tours");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Replaces a file of the same name. The folder must exist already, since a stream does not
    // create it; the temporary stream closes at the end of its statement, so the file is complete
    // when its path is returned.
    std::string write(const std::string& name, const std::string& text) {
        const auto path = dir_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::filesystem::path dir_;
};

// One tour, written once, played by runs of their own: its steps stand where
// the include does, each keeping the file and line it was read from, and a
// file found from the including file's folder.
TEST_F(ScenarioFiles, AnIncludedTourStandsInItsPlace) {
    // The inner include is looked up from tours/, so "../parts/end.scn" leads to parts/end.scn
    // beside it. Looked up from the folder of run.scn, it would point outside the test's folder.
    write("tours/tour.scn", "# the tour\nframes 2\ninclude ../parts/end.scn\n");
    std::filesystem::create_directories(dir_ / "parts");
    write("parts/end.scn", "\nmark\n");
    const std::string run = write("run.scn", "window 800 480\ninclude tours/tour.scn\nframes 1\n");
    std::string error;
    auto sc = Scenario::load(run, error);
    ASSERT_TRUE(sc) << error;
    ASSERT_EQ(sc->steps().size(), 4u);
    const std::string tour = (dir_ / "tours" / "tour.scn").string(), end = (dir_ / "parts" / "end.scn").string();
    const std::pair<std::string, int> read[] = {{run, 1}, {tour, 2}, {end, 2}, {run, 3}};
    const char* commands[] = {"window", "frames", "mark", "frames"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(sc->steps()[i].command, commands[i]);
        EXPECT_EQ(sc->steps()[i].source, read[i].first) << i;
        EXPECT_EQ(sc->steps()[i].line, read[i].second) << i;
    }
}

TEST_F(ScenarioFiles, AnIncludeThatCannotBeReadOrLoopsIsRefused) {
    write("loop.scn", "frames 1\ninclude tours/back.scn\n");
    write("tours/back.scn", "include ../loop.scn\n");
    write("tours/bad.scn", "frames 1\nwiggle\n");
    const std::string run = (dir_ / "run.scn").string();
    struct Case {
        const char* text;
        std::string error;
    } cases[] = {
        {"include missing.scn", run + ":1: 'missing.scn' cannot be read"},
        {"frames 1\ninclude tours/bad.scn", (dir_ / "tours" / "bad.scn").string() + ":2: unknown step 'wiggle'"},
        {"include loop.scn", (dir_ / "tours" / "back.scn").string() + ":1: '../loop.scn' includes itself"},
        {"include run.scn", run + ":1: 'run.scn' includes itself"},
    };
    for (const auto& c : cases) {
        // The file is rewritten for each case under one name, which lets the last case include the
        // very file being loaded.
        write("run.scn", c.text);
        std::string error;
        EXPECT_FALSE(Scenario::load(run, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(ScenarioOutput, RelativeFilesGoUnderTheRunsFolderAbsoluteOnesStay) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("orvandel_scn_out_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    engine::ScenarioHooks::setOutputFolder((dir / "run").string());
    // Asking for a path has a side effect: the run's folder is created, as the next check shows,
    // so a caller can write to the path at once.
    EXPECT_EQ(engine::ScenarioHooks::outputPath("shot.png"), (dir / "run" / "shot.png").string());
    EXPECT_TRUE(fs::is_directory(dir / "run")) << "made when missing";
    EXPECT_EQ(engine::ScenarioHooks::outputPath("/elsewhere/shot.png"), "/elsewhere/shot.png");
    engine::ScenarioHooks::setOutputFolder("");
    EXPECT_EQ(engine::ScenarioHooks::outputPath("shot.png"), "shot.png");
    fs::remove_all(dir);
}

class ScenarioRun : public testing_support::GlFixture {
protected:
    void TearDown() override {
        // Registered functions may refer to locals of the test body, which are gone by now;
        // dropping them here keeps a later test from calling them.
        engine::ScenarioHooks::reset();
        GlFixture::TearDown();
    }
    // A script that does not parse fails the test itself and leaves the failure text untouched.
    // One that parses but fails while playing only returns false, so tests can expect it. Each
    // call makes a new runner, while the application, the bus and the hooks carry over from one
    // call to the next.
    bool play(const std::string& text, std::string* failure = nullptr) {
        std::string error;
        auto sc = Scenario::parse(text, "t", error);
        EXPECT_TRUE(sc) << error;
        if (!sc) return false;
        engine::ScenarioRunner runner(app(), bus);
        bool ok = runner.run(*sc);
        if (failure) *failure = runner.failure();
        return ok;
    }
    engine::EventDispatcher bus;
};

TEST_F(ScenarioRun, EventsProbesAndActions) {
    int frames = 0;
    // Counts application frames over all the scripts of this test and announces the fifth on the
    // bus.
    int hook = app().addFrameHook([&](double) {
        if (++frames == 5) bus.dispatchEventWith("FIFTH");
    });
    int calls = 0;
    engine::ScenarioHooks::addProbe("frames_seen", [&]() -> std::optional<double> { return frames; });
    engine::ScenarioHooks::addAction("bump", [&](const std::vector<std::string>& args) -> std::string {
        // An action reports failure by the text it returns; an empty text means success.
        if (args.size() != 1) return "bump takes one value";
        calls += std::stoi(args[0]);
        bus.dispatchEventWith("BUMPED");
        return "";
    });
    // The wait ends in the frame that dispatches FIFTH, so the count is exactly 5 right after it.
    // The mark makes the event checks start afresh: FIFTH counts as not heard until it is emitted
    // again. Reaching 8 takes three more frames, well within the ten allowed.
    EXPECT_TRUE(play("call bump 2\nuntil FIFTH 20\nexpect frames_seen == 5\nexpect-order BUMPED FIFTH\n"
                     "mark\nexpect-no-event FIFTH\nawait frames_seen >= 8 10\nemit FIFTH\nexpect-event FIFTH"));
    EXPECT_EQ(calls, 2);

    std::string failure;
    EXPECT_FALSE(play("until NEVER 3", &failure));
    EXPECT_EQ(failure, "t:1: NEVER not heard within 3 frames");
    EXPECT_FALSE(play("call bump", &failure));
    EXPECT_EQ(failure, "t:1: bump: bump takes one value");
    EXPECT_FALSE(play("call bump two", &failure));  // the action's own parse throws
    // The action does not catch the exception from std::stoi; the runner turns it into a failure
    // of the step and puts the exception's own text in the brackets.
    EXPECT_EQ(failure, "t:1: bump: bad arguments (stoi)");
    EXPECT_FALSE(play("call missing", &failure));
    EXPECT_EQ(failure, "t:1: no game action 'missing'");
    EXPECT_FALSE(play("frames 1\nexpect frames_seen < 0", &failure));
    // Only the start is compared, because the frame count has grown with the scripts played
    // before.
    EXPECT_NE(failure.find("t:2: frames_seen is "), std::string::npos) << failure;
    EXPECT_FALSE(play("emit A\nemit B\nexpect-order B A", &failure));
    EXPECT_EQ(failure, "t:3: A was heard before B");
    app().removeFrameHook(hook);
}

// A resize drags the window as a person drags its corner: the stage hears the
// platform's size changes on the way, one a frame, and rests at the new size.
TEST_F(ScenarioRun, AResizeDragsTheWindowThroughItsSizes) {
    int w0 = 0, h0 = 0;
    app().windowSize(w0, h0);
    std::vector<std::pair<double, double>> sizes;
    // Collects each size the stage announces, in order, so that the course of the drag can be
    // checked and not only its end.
    stage().addEventListener(engine::EventType::RESIZE, this, [&](engine::Event& e) {
        if (const auto* p = e.dataAs<engine::Point>()) sizes.emplace_back(p->x, p->y);
    });
    EXPECT_TRUE(play("resize 400x300"));
    int w = 0, h = 0;
    app().windowSize(w, h);
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 300);
    EXPECT_EQ(stage().stageWidth(), 400);
    EXPECT_EQ(stage().stageHeight(), 300);
    // One announcement for each frame of the drag: none is skipped or merged with another.
    ASSERT_EQ(sizes.size(), static_cast<size_t>(engine::ScenarioRunner::kResizeDragFrames));
    EXPECT_EQ(sizes.back(), std::make_pair(400.0, 300.0));
    // Each size lies between the last and the new one, nearer the new one each time.
    for (size_t i = 1; i < sizes.size(); ++i) {
        // The small margin lets two sizes in a row be equal on one side, which happens when that
        // side has no distance to cover; moving away from the goal still fails.
        EXPECT_LT(std::abs(sizes[i].first - 400), std::abs(sizes[i - 1].first - 400) + 1e-9);
        EXPECT_LT(std::abs(sizes[i].second - 300), std::abs(sizes[i - 1].second - 300) + 1e-9);
    }
    stage().removeEventListener(engine::EventType::RESIZE, this);
    // Puts the window back to its first size, so the next script starts from a known one.
    EXPECT_TRUE(play("resize " + std::to_string(w0) + "x" + std::to_string(h0)));

    // A script played at any size drags away and back to where it began.
    EXPECT_TRUE(play("resize 400x300\nresize 500x350\nresize back"));
    // "back" undoes the last resize only: from 500x350 it returns to 400x300, not to the size
    // before the script.
    app().windowSize(w, h);
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(400, 300));
    // A "back" is itself a resize that can be undone. From 400x300 the script goes to the first
    // size, back to 400x300, and the second "back" returns to the first size.
    EXPECT_TRUE(play("resize " + std::to_string(w0) + "x" + std::to_string(h0) + "\nresize back\nresize back"));
    app().windowSize(w, h);
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(w0, h0));
    std::string failure;
    // The size to return to belongs to one run: the window was resized by the scripts above, but
    // this new runner has not resized it.
    EXPECT_FALSE(play("frames 1\nresize back", &failure));
    EXPECT_EQ(failure, "t:2: no resize to go back from");
}

// A step of an included tour that fails names the tour's file and line.
TEST_F(ScenarioRun, AFailureInAnIncludedTourNamesItsFile) {
    // The script text has no folder of its own to look from, so the tour is included by its full
    // path.
    const auto tour = std::filesystem::temp_directory_path() / ("orvandel_scn_tour_" + std::to_string(::getpid()) + ".scn");
    std::ofstream(tour) << "frames 1\nuntil NEVER 2\n";
    std::string failure;
    EXPECT_FALSE(play("frames 1\ninclude " + tour.string(), &failure));
    EXPECT_EQ(failure, tour.string() + ":2: NEVER not heard within 2 frames");
    std::filesystem::remove(tour);
}

// A registry's tables: each name beside its function; rows of one state share
// it through the run, and a probe row says whether it reads the drawn frame.
TEST_F(ScenarioRun, TablesRegisterNamedFunctions) {
    using engine::ScenarioHooks;
    struct Tally {
        int sum = 0;
    };
    // The same pointer goes to the action table and to the probe table, so "sum" reads what "add"
    // wrote: 2 + 3 = 5.
    auto tally = std::make_shared<Tally>();
    ScenarioHooks::addActions(tally, {{"add", [](Tally& t, const std::vector<std::string>& args) {
                                           // With no argument, at() throws instead of reading past
                                           // the end of the list.
                                           t.sum += std::stoi(args.at(0));
                                           return std::string();
                                       }}});
    // The trailing true marks a probe that reads the drawn frame; a row without it counts as not
    // reading one, as "seven" shows.
    ScenarioHooks::addProbes(tally, {{"sum", [](Tally& t) -> std::optional<double> { return t.sum; }, true}});
    ScenarioHooks::addProbes({{"seven", []() -> std::optional<double> { return 7; }}});
    ScenarioHooks::addActions({{"fail", [](const std::vector<std::string>&) { return std::string("no"); }}});
    EXPECT_TRUE(play("call add 2\ncall add 3\nexpect sum == 5\nexpect seven == 7"));
    EXPECT_TRUE(ScenarioHooks::probeReadsDrawnFrame("sum"));
    EXPECT_FALSE(ScenarioHooks::probeReadsDrawnFrame("seven"));
    std::string failure;
    EXPECT_FALSE(play("call fail", &failure));
    EXPECT_EQ(failure, "t:1: fail: no");
}

// A probe's note on what lies behind its value goes with the failure it makes.
TEST_F(ScenarioRun, AFailingProbeTellsItsNote) {
    engine::ScenarioHooks::addProbe("faults", []() -> std::optional<double> {
        // The note is set while the probe runs and is picked up only if the comparison fails; the
        // last check here passes with the same note set.
        engine::ScenarioHooks::setProbeNote("page \"Bar\": Label \"8 CR\" too small");
        return 1.0;
    });
    std::string failure;
    EXPECT_FALSE(play("expect faults == 0", &failure));
    EXPECT_EQ(failure, "t:1: faults is 1.000000, expected == 0: page \"Bar\": Label \"8 CR\" too small");
    EXPECT_FALSE(play("await faults == 0 2", &failure));
    EXPECT_NE(failure.find("not reached within 2 frames (last 1.000000): page \"Bar\""), std::string::npos) << failure;
    EXPECT_TRUE(play("expect faults == 1"));
}

TEST_F(ScenarioRun, KeysReachTheStage) {
    // A letter's key code is that of its capital, whichever case the script uses. F1 is 112, so F3
    // is 114. A name that is not known gives 0.
    EXPECT_EQ(engine::ScenarioRunner::keyCode("w"), static_cast<uint32_t>('W'));
    EXPECT_EQ(engine::ScenarioRunner::keyCode("F3"), 114u);
    EXPECT_EQ(engine::ScenarioRunner::keyCode("F13"), 0u);
    auto* listener = stage().addChild(std::make_shared<engine::Sprite>());
    std::vector<std::string> seen;
    for (const char* type : {engine::EventType::KEY_DOWN, engine::EventType::KEY_UP})
        listener->addEventListener(type, this, [&seen](engine::Event& e) {
            // This cast relies on the listener being registered for the two key events only.
            auto& k = static_cast<engine::KeyboardEvent&>(e);
            seen.push_back(e.type() + ":" + std::to_string(k.keyCode()));
        });
    EXPECT_TRUE(play("key press SPACE\nkey down A"));
    // "press" makes both a down and an up (32 is the space bar), while "down" leaves the key held:
    // no keyUp:65 may appear.
    EXPECT_EQ(seen, (std::vector<std::string>{"keyDown:32", "keyUp:32", "keyDown:65"}));
    std::string failure;
    EXPECT_FALSE(play("key down NOSUCHKEY", &failure));
    EXPECT_EQ(failure, "t:1: unknown key 'NOSUCHKEY'");
}

// The window's focus and typed text travel the platform's event queue as a
// player's do: the application hears of the focus, a text watcher of the text.
TEST_F(ScenarioRun, FocusAndTypingTravelThePlayersPath) {
    std::vector<std::string> heard;
    for (const char* type : {engine::EventType::ACTIVATE, engine::EventType::DEACTIVATE})
        stage().addEventListener(type, this, [&heard](engine::Event& e) { heard.push_back(e.type()); });
    std::string typed;
    // SDL takes a plain function pointer, so the lambda captures nothing and gets the string
    // through the user pointer. SDL ignores the value a watcher returns.
    auto watch = [](void* out, SDL_Event* ev) {
        if (ev->type == SDL_TEXTINPUT) *static_cast<std::string*>(out) += ev->text.text;
        return 1;
    };
    SDL_AddEventWatch(watch, &typed);
    // SDL 2 carries at most 32 bytes of text in one input event, so this line has to arrive in
    // several; the watcher appends the pieces. The accented letters take two bytes each in UTF-8.
    const std::string longText = "a line longer than the platform hands over at once, with é and ü";
    EXPECT_TRUE(play("focus lost\nfocus gained\ntype gc\ntype " + longText));
    // Removal needs the same function and the same pointer as the registration. Without it SDL
    // would go on writing to a local string after the test.
    SDL_DelEventWatch(watch, &typed);
    stage().removeListenersOf(this);
    EXPECT_EQ(heard, (std::vector<std::string>{"deactivate", "activate"}));
    EXPECT_TRUE(app().active());
    // The two "type" steps are appended without a separator, hence "gc" directly before the long
    // line.
    EXPECT_EQ(typed, "gc" + longText);
    EXPECT_EQ(engine::ScenarioRunner::keyCode("BACKQUOTE"), 192u);
}

TEST_F(ScenarioRun, ExpectTextReadsTheScreen) {
    auto* label = stage().addChild(std::make_shared<engine::TextField>(40, 10, "GC is running now!"));
    label->setPosition(4, 20);
    std::string failure;
    // Case is ignored: the label says "GC", the script "gc".
    EXPECT_TRUE(play("expect-text gc is running now!"));
    // The label stays on the stage, so the failure shows that text must be visible to be found,
    // not merely present.
    label->setVisible(false);
    EXPECT_FALSE(play("expect-text GC is running now!", &failure));
    EXPECT_EQ(failure, "t:1: no text 'GC is running now!' on screen");
    stage().removeChild(label, true);
}

// Clicks and touches travel the platform's event queue, then the same hit test
// a player's input meets: a cover on top takes them.
TEST_F(ScenarioRun, ClicksTravelThePlayersPath) {
    int w = 1, h = 1;
    app().windowSize(w, h);
    // Steps take window coordinates while objects are placed in stage points, and the two may
    // differ in scale; these factors convert the one into the other.
    double sx = static_cast<double>(w) / stage().stageWidth(), sy = static_cast<double>(h) / stage().stageHeight();
    auto* box = stage().addChild(std::make_shared<engine::Quad>(20, 20));
    box->setPosition(10, 10);
    auto* label = stage().addChild(std::make_shared<engine::TextField>(20, 10, "Go On"));
    label->setPosition(40, 40);
    // The label can be found by its text but takes no touches itself.
    label->setTouchable(false);
    std::vector<engine::TouchPhase> phases;
    box->addEventListener(engine::EventType::TOUCH, this, [&](engine::Event& e) {
        // There is no touch for the box when the pointer is elsewhere, so only phases that reach
        // the box are recorded.
        if (const auto* t = static_cast<engine::TouchEvent&>(e).getTouch(box)) phases.push_back(t->phase);
    });
    auto at = [&](double x, double y) { return std::to_string(x * sx) + " " + std::to_string(y * sy); };
    EXPECT_TRUE(play("click " + at(20, 20)));
    ASSERT_GE(phases.size(), 2u);  // the pointer arrives hovering, then presses and lets go
    EXPECT_NE(std::find(phases.begin(), phases.end(), engine::TouchPhase::Began), phases.end());
    EXPECT_EQ(phases.back(), engine::TouchPhase::Ended);

    // The same point as shares of the window, as a script for any window size gives it.
    phases.clear();
    // The box covers 10 to 30 on both axes, so (20, 20) is its middle; written as percentages, the
    // point does not depend on the window's scale.
    const double px = 20.0 / stage().stageWidth() * 100, py = 20.0 / stage().stageHeight() * 100;
    EXPECT_TRUE(play("click " + std::to_string(px) + "% " + std::to_string(py) + "%"));
    EXPECT_FALSE(phases.empty());

    phases.clear();
    // Other than "click", a bare touch step runs no frame, so each half needs a "frames 1" after
    // it for the stage to handle it.
    EXPECT_TRUE(play("touch down 3 " + at(15, 15) + "\nframes 1\ntouch up 3 " + at(15, 15) + "\nframes 1"));
    EXPECT_FALSE(phases.empty());

    std::string failure;
    // The text is matched without regard to case.
    EXPECT_TRUE(play("click-on go on"));
    EXPECT_FALSE(play("click-on Stay", &failure));
    EXPECT_EQ(failure, "t:1: no text 'Stay' on screen");

    // The wheel reaches what lies under the pointer, then the stage.
    std::vector<int32_t> notches;
    box->addEventListener(engine::EventType::MOUSE_WHEEL, this, [&](engine::Event& e) {
        if (const auto* n = e.dataAs<int32_t>()) notches.push_back(*n);
    });
    int stageHeard = 0;
    stage().addEventListener(engine::EventType::MOUSE_WHEEL, this, [&](engine::Event&) { ++stageHeard; });
    // The first turn is over the box, the second well outside it. The box therefore hears only -2,
    // while the stage hears both.
    EXPECT_TRUE(play("wheel " + at(20, 20) + " -2\nwheel " + at(200, 200) + " 3"));
    EXPECT_EQ(notches, std::vector<int32_t>{-2});
    EXPECT_EQ(stageHeard, 2);
    stage().removeEventListener(engine::EventType::MOUSE_WHEEL, this);

    // A cover laid over the box takes the click.
    auto* cover = stage().addChild(std::make_shared<engine::Quad>(64, 64));
    phases.clear();
    EXPECT_TRUE(play("click " + at(20, 20)));
    // The cover spans 0 to 64, so it lies over the whole box; a single phase heard here would mean
    // that the hit test looked through it.
    EXPECT_TRUE(phases.empty());
    stage().removeChild(cover, true);
    stage().removeChild(label, true);
    stage().removeChild(box, true);
}

// A tap hands the press and the release to the game before one and the same
// frame, as a quick click on a slow run does: a button still triggers once,
// and the box hears both phases in that frame.
TEST_F(ScenarioRun, ATapPressesAndReleasesBeforeOneFrame) {
    int w = 1, h = 1;
    app().windowSize(w, h);
    double sx = static_cast<double>(w) / stage().stageWidth(), sy = static_cast<double>(h) / stage().stageHeight();
    auto at = [&](double x, double y) { return std::to_string(x * sx) + " " + std::to_string(y * sy); };
    int frames = 0;
    // The count goes up only when the frame hooks run. A touch heard with the count still at 0 was
    // therefore handled in the first frame, before its hooks.
    int hook = app().addFrameHook([&](double) { ++frames; });
    auto* box = stage().addChild(std::make_shared<engine::Quad>(20, 20));
    box->setPosition(10, 10);
    std::vector<std::pair<engine::TouchPhase, int>> phases;
    box->addEventListener(engine::EventType::TOUCH, this, [&](engine::Event& e) {
        if (const auto* t = static_cast<engine::TouchEvent&>(e).getTouch(box)) phases.emplace_back(t->phase, frames);
    });
    EXPECT_TRUE(play("tap " + at(20, 20)));
    EXPECT_EQ(frames, 1) << "one frame";
    std::vector<engine::TouchPhase> seen;
    for (const auto& [phase, frame] : phases) {
        EXPECT_EQ(frame, 0) << "heard in that frame, before its frame hooks";
        seen.push_back(phase);
    }
    ASSERT_GE(seen.size(), 2u);
    // Checked from the end, because a hover may be reported before the press.
    EXPECT_EQ(seen[seen.size() - 2], engine::TouchPhase::Began);
    EXPECT_EQ(seen.back(), engine::TouchPhase::Ended);

    auto button = std::make_shared<engine::Button>();
    button->setLabel("Go");
    button->setSize(26, 24);
    // With a size of 26 by 24 the button's middle is (47, 46), the point tapped below.
    button->setPosition(34, 34);
    int triggered = 0;
    button->addEventListener(engine::EventType::TRIGGERED, this, [&](engine::Event&) { ++triggered; });
    button->setDefaultSkin(std::make_shared<engine::Quad>(26, 24));
    stage().addChild(button);
    // Lays the button out now, so that its size and label are in place before the first tap.
    button->validate();
    EXPECT_TRUE(play("tap " + at(47, 46)));
    EXPECT_EQ(triggered, 1);
    EXPECT_TRUE(play("tap-on go"));
    // The count runs on over the scripts: one for the tap by position, one for the tap by label.
    EXPECT_EQ(triggered, 2);
    std::string failure;
    EXPECT_FALSE(play("tap-on Stay", &failure));
    EXPECT_EQ(failure, "t:1: no text 'Stay' on screen");
    // Two taps in a row, a frame apart, are two presses.
    EXPECT_TRUE(play("tap " + at(47, 46) + "\ntap " + at(47, 46)));
    // Two more on top of the earlier two; a press that was lost or merged with its neighbour would
    // leave 3.
    EXPECT_EQ(triggered, 4);
    stage().removeChild(button.get(), true);
    stage().removeChild(box, true);
    app().removeFrameHook(hook);
}

// A place tells where the game draws a thing; click-at aims a real click there,
// centre-on drags the view as a player does until the thing stands at the centre.
TEST_F(ScenarioRun, PlacesAimClicksAndDrags) {
    const double W = stage().stageWidth(), H = stage().stageHeight();
    // A backdrop that pans with the pointer, as a map does, and a thing drawn on it.
    auto* backdrop = stage().addChild(std::make_shared<engine::Quad>(W, H));
    // The thing starts near the lower left corner, 40% of the stage away from the centre on both
    // axes.
    double thingX = 0.1 * W, thingY = 0.9 * H, lastX = 0, lastY = 0;
    std::vector<std::pair<double, double>> taps;
    backdrop->addEventListener(engine::EventType::TOUCH, this, [&](engine::Event& e) {
        const auto* t = static_cast<engine::TouchEvent&>(e).getTouch(backdrop);
        if (!t) return;
        if (t->phase == engine::TouchPhase::Began) taps.emplace_back(t->globalX, t->globalY);
        if (t->phase == engine::TouchPhase::Moved) {
            // The thing moves by the pointer's step since the last touch event. The last position
            // is stored in every phase, the press included, so a new drag starts from where it was
            // pressed and does not jump from where the previous one ended.
            thingX += t->globalX - lastX;
            thingY += t->globalY - lastY;
        }
        lastX = t->globalX;
        lastY = t->globalY;
    });
    // A place fills in stage coordinates and returns an empty text, or returns the reason why it
    // cannot. It is asked again as the view moves, so it gives the thing's current position.
    engine::ScenarioHooks::addPlace("thing", [&](const std::vector<std::string>& args, double& x, double& y) {
        if (args.size() != 1 || args[0] != "one") return std::string("no such thing");
        x = thingX;
        y = thingY;
        return std::string();
    });
    EXPECT_TRUE(play("click-at thing one"));
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_NEAR(taps[0].first, thingX, 1.5);
    EXPECT_NEAR(taps[0].second, thingY, 1.5);

    EXPECT_TRUE(play("centre-on thing one"));
    EXPECT_NEAR(thingX, W / 2, 2.5);
    EXPECT_NEAR(thingY, H / 2, 2.5);
    // The earlier click recorded one press, so three or more mean at least two drags.
    EXPECT_GE(taps.size(), 3u) << "a far thing takes more than one drag";

    // scroll-to drags up and down only, until the thing lies in the middle of the height.
    thingY = 2.2 * H;
    const double keptX = thingX;
    EXPECT_TRUE(play("scroll-to thing one"));
    EXPECT_GE(thingY, 0.15 * H);
    EXPECT_LE(thingY, 0.85 * H);
    // The drags must not drift sideways; half a point is left for rounding.
    EXPECT_NEAR(thingX, keptX, 0.5);

    std::string failure;
    // A reason given by the place itself follows the full name as asked for; a place that was
    // never registered is refused by its name alone.
    const struct {
        const char* step;
        const char* failure;
    } cases[] = {
        {"click-at thing two", "t:1: thing two: no such thing"},
        {"click-at nowhere", "t:1: no place 'nowhere'"},
        {"centre-on nowhere 1", "t:1: no place 'nowhere'"},
        {"scroll-to nowhere", "t:1: no place 'nowhere'"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(play(c.step, &failure)) << c.step;
        EXPECT_EQ(failure, c.failure);
    }
    // The place still answers without an error here; the step itself refuses to click at a point
    // left of the stage.
    thingX = -5;
    EXPECT_FALSE(play("click-at thing one", &failure));
    EXPECT_EQ(failure, "t:1: thing one is drawn off the screen");
    stage().removeChild(backdrop, true);
}

namespace {
// Counts its layouts, so a test can tell that a frame updated the control although nothing was
// painted.
class CountedControl : public engine::FeathersControl {
public:
    int draws = 0;

protected:
    void draw() override { ++draws; }
};
} // namespace

// Every frame of a scripted run is updated and laid out; one in sixteen is
// painted, and so are the frames a step reads the painted picture of.
TEST_F(ScenarioRun, PaintsOneFrameInSixteenAndTheFramesThatAreRead) {
    long painted0 = 0;
    // Counts painted frames since the current case began. The final true marks it as reading the
    // picture, and that is what makes the runner paint frames for it.
    engine::ScenarioHooks::addProbe("painted", [&]() -> std::optional<double> {
        return static_cast<double>(app().paintedFrameCount() - painted0);
    }, true);
    // Each script gets a new runner, so its count starts at zero. In 40 frames the 16th and 32nd
    // are painted. In the second case only the third frame is, because the log step between runs
    // no frame. While waiting on "painted" each frame is painted, so three are enough. With "every
    // 4", nine frames paint the 4th and the 8th.
    const struct {
        const char* script;
        long frames;
        long painted;
    } cases[] = {
        {"frames 40", 40, 2},
        {"frames 3\nlog read next\nexpect painted == 1", 3, 1},
        {"await painted >= 3 10", 3, 3},
        {"draw every 4\nframes 9", 9, 2},
        {"draw every 1\nframes 5", 5, 5},
    };
    for (const auto& c : cases) {
        // Both counters run through the application's whole life, so each case compares
        // differences.
        const long frames0 = app().frameCount();
        painted0 = app().paintedFrameCount();
        EXPECT_TRUE(play(c.script)) << c.script;
        EXPECT_EQ(app().frameCount() - frames0, c.frames) << c.script;
        EXPECT_EQ(app().paintedFrameCount() - painted0, c.painted) << c.script;
    }
    // A control changed before an unpainted frame is laid out in it.
    auto* control = static_cast<CountedControl*>(stage().addChild(std::make_shared<CountedControl>()));
    // Lets the new control have its first layout, so the count taken next is a settled one.
    EXPECT_TRUE(play("frames 1"));
    const int draws = control->draws;
    control->invalidate();
    painted0 = app().paintedFrameCount();
    EXPECT_TRUE(play("frames 1"));
    // A single frame is far from the sixteenth and no step reads it, so it stays unpainted; the
    // layout counted below cannot have come from painting.
    EXPECT_EQ(app().paintedFrameCount(), painted0);
    EXPECT_EQ(control->draws, draws + 1);
    stage().removeChild(control, true);
}
