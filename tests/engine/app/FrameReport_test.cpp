/*
 * Drives a per-frame CPU report with known amounts of thread CPU time and checks the recorded
 * frames, the summary figures and the printed lines. The report is reached through static calls,
 * so its state outlives a single test; a guard object at the top of each test stops it again. A
 * test starts the report, brackets work between beginFrame and endFrame, and reads the results
 * back while the report is still on. Lower time bounds follow from the work spent; upper bounds
 * leave room for overhead.
 */
#include "engine/FrameReport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/TimedSection.h"
#include "engine/events/EventDispatcher.h"
#include "support/ScopedEnv.h"

using engine::FrameReport;

namespace {

// Spends this much of the thread's CPU time (the report's measure, which a
// loaded machine does not stretch).
void spendCpu(double ms) {
    // The target is taken from the report's own clock, so a caller can count on at least this much
    // showing up in the frame.
    const double until = FrameReport::threadCpuMs() + ms;
    volatile double sink = 0;
    while (FrameReport::threadCpuMs() < until) sink = sink + 1;
}

// The section sits in a block of its own, so it covers the work and nothing of endFrame.
void frame(bool painted, double ms, const char* section = nullptr) {
    FrameReport::beginFrame();
    if (section) {
        ORVANDEL_TIMED_SECTION(section);
        spendCpu(ms);
    } else {
        spendCpu(ms);
    }
    FrameReport::endFrame(painted);
}

// A failed ASSERT returns from the test body early; the destructor still runs then, so the next
// test does not find the report on or dispatches still being timed.
struct ReportOff {
    ~ReportOff() {
        FrameReport::stop();
        engine::EventDispatcher::timeDispatches(nullptr);
    }
};

} // namespace

TEST(FrameReport, LongFramesNameTheirStepEventsAndLargestSections) {
    ReportOff off;
    FrameReport::start();
    engine::EventDispatcher bus;
    engine::EventDispatcher::timeDispatches(&bus);
    // The dispatch is timed as a section of its own around this one, so the event's time holds the
    // 18 ms of "bodies" plus the cost of dispatching. That is what puts the event first in the
    // sorted list.
    bus.addEventListener("ARRIVED", this, [](engine::Event&) {
        ORVANDEL_TIMED_SECTION("bodies");
        spendCpu(18);
    });
    frame(true, 1);
    FrameReport::setStep("line 7 click-on Land");
    FrameReport::beginFrame();
    {
        ORVANDEL_TIMED_SECTION("stars");
        spendCpu(1);
    }
    bus.dispatchEventWith("ARRIVED");
    FrameReport::endFrame(false);

    ASSERT_EQ(FrameReport::frames().size(), 2u);
    const FrameReport::Frame& quick = FrameReport::frames()[0];
    EXPECT_TRUE(quick.painted);
    EXPECT_TRUE(quick.sections.empty());  // a short frame keeps no detail
    const FrameReport::Frame& slow = FrameReport::frames()[1];
    EXPECT_EQ(slow.index, 2);
    EXPECT_FALSE(slow.painted);
    // 18 ms in the listener and 1 ms in "stars" make 19.
    EXPECT_GE(slow.cpuMs, 19);
    EXPECT_GE(slow.wallMs, slow.cpuMs * 0.5);
    EXPECT_EQ(slow.step, "line 7 click-on Land");
    // Largest first: the event (over 18 ms), the section nested in it (18 ms), then "stars" (1
    // ms), although "stars" ran first.
    ASSERT_EQ(slow.sections.size(), 3u);
    EXPECT_EQ(slow.sections[0].name, "event ARRIVED");
    EXPECT_EQ(slow.sections[1].name, "bodies");
    EXPECT_EQ(slow.sections[2].name, "stars");
    EXPECT_GE(slow.sections[1].cpuMs, 17.9);

    const std::vector<std::string> lines = FrameReport::lines();
    ASSERT_EQ(lines.size(), 5u);  // heading, two frames, one long frame, the summary
    EXPECT_EQ(lines[1].rfind("frame 1 ", 0), 0u);
    EXPECT_EQ(lines[1].back(), 'p');
    EXPECT_EQ(lines[2].back(), '-');
    EXPECT_NE(lines[3].find("long frame 2: CPU "), std::string::npos) << lines[3];
    EXPECT_NE(lines[3].find("not painted; step line 7 click-on Land; sections: event ARRIVED "), std::string::npos)
        << lines[3];
}

// Frame 1 is left out of the counts but keeps its number, so the play frames are 2 to 5 and 7,
// with 1, 9, 18, 2 and 1 ms. Frame 6 is a loading frame and is counted apart, so its 30 ms does
// not become the longest painted frame.
TEST(FrameReport, SummaryCountsPlayFramesFromTheTitleAndLoadingApart) {
    ReportOff off;
    FrameReport::start();
    frame(true, 20);  // start-up, before the title
    FrameReport::countFromNextFrame();
    frame(true, 1);
    frame(false, 9);
    frame(true, 18);
    frame(false, 2);
    FrameReport::beginFrame();
    FrameReport::markLoading();
    spendCpu(30);
    FrameReport::endFrame(true);
    frame(false, 1);

    const FrameReport::Summary s = FrameReport::summary();
    EXPECT_EQ(s.frames, 5);
    EXPECT_EQ(s.painted, 2);
    EXPECT_EQ(s.longestPaintedFrame, 4);
    EXPECT_EQ(s.longestUnpaintedFrame, 3);
    // Only the 18 ms of frame 4 is over the 16.7 ms limit; the unpainted frames have a lower
    // limit, which 9 ms passes and 2 ms does not.
    EXPECT_EQ(s.overLong, 1);
    EXPECT_EQ(s.unpaintedOverLogic, 1);
    // Sorted, the five times are 1, 1, 2, 9 and 18, so the middle one is 2.
    EXPECT_GE(s.medianCpuMs, 2);
    EXPECT_LT(s.medianCpuMs, 9);
    EXPECT_EQ(s.loading, 1);
    EXPECT_EQ(s.longestLoadingFrame, 6);
    EXPECT_GE(s.longestLoadingMs, 30);
}

TEST(FrameReport, WorkBetweenFramesCountsIntoTheNextAndNothingRunsWhileOff) {
    ReportOff off;
    {
        // Off: no frame is kept and a section records nothing.
        FrameReport::beginFrame();
        ORVANDEL_TIMED_SECTION("idle");
        FrameReport::endFrame(true);
    }
    FrameReport::start();
    EXPECT_TRUE(FrameReport::frames().empty());
    FrameReport::beginCarried();
    {
        ORVANDEL_TIMED_SECTION("key press");
        // With the 1 ms of the frame itself this passes the 16.7 ms limit; a shorter frame would
        // keep no sections to check.
        spendCpu(17);
    }
    FrameReport::endCarried();
    {
        ORVANDEL_TIMED_SECTION("between steps");  // not carried: not counted
        spendCpu(5);
    }
    frame(true, 1);
    ASSERT_EQ(FrameReport::frames().size(), 1u);
    const FrameReport::Frame& f = FrameReport::frames()[0];
    EXPECT_GE(f.cpuMs, 18);
    // 17 carried and 1 in the frame make 18; the 5 ms spent outside beginCarried and endCarried
    // would raise it to 23.
    EXPECT_LT(f.cpuMs, 23);
    ASSERT_EQ(f.sections.size(), 1u);
    EXPECT_EQ(f.sections[0].name, "key press");
}

TEST(FrameReport, FreshMemoryShowsAsPageFaultsOfItsSection) {
    ReportOff off;
    FrameReport::start();
    FrameReport::beginFrame();
    {
        ORVANDEL_TIMED_SECTION("fresh memory");
        // Filling 32 MiB makes the system map new pages, which is what the fault count has to
        // show.
        std::vector<char> fresh(32u << 20);
        for (size_t i = 0; i < fresh.size(); i += 4096) fresh[i] = 1;
        // Lifts the frame over the long-frame limit, so that its sections are kept whatever the
        // memory work costs.
        spendCpu(17);
    }
    FrameReport::endFrame(false);
    const FrameReport::Frame& f = FrameReport::frames().at(0);
    ASSERT_EQ(f.sections.size(), 1u);
    EXPECT_GT(f.sections[0].faults, 0);
    EXPECT_GE(f.faults, f.sections[0].faults);
    EXPECT_NE(FrameReport::lines()[2].find(" faults]"), std::string::npos) << FrameReport::lines()[2];
}

TEST(FrameReport, LoadingFramesInsideAFrameAreFramesOfTheirOwn) {
    ReportOff off;
    FrameReport::start();
    frame(true, 1);
    // A step that makes a game and shows two loading frames on the way; a
    // section running across them counts only what ran after the last.
    FrameReport::beginFrame();
    {
        ORVANDEL_TIMED_SECTION("new world");
        FrameReport::markLoading();
        spendCpu(20);
        FrameReport::loadingFrame(true);
        spendCpu(1);
        FrameReport::loadingFrame(true);
        spendCpu(18);
    }
    FrameReport::endFrame(true);
    frame(true, 1);

    const auto& frames = FrameReport::frames();
    ASSERT_EQ(frames.size(), 5u);
    // Both loading frames and the rest of the step share number 2; they differ by part, where 0 is
    // the frame that endFrame closes.
    const long indices[] = {1, 2, 2, 2, 3};
    const int parts[] = {0, 1, 2, 0, 0};
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].index, indices[i]) << i;
        EXPECT_EQ(frames[i].part, parts[i]) << i;
        EXPECT_EQ(frames[i].loading, i >= 1 && i <= 3) << i;
    }
    EXPECT_GE(frames[1].cpuMs, 20);
    EXPECT_LT(frames[2].cpuMs, 10);
    EXPECT_GE(frames[3].cpuMs, 18);
    // The whole step spends 20 + 1 + 18 = 39 ms, so a bound of 25 fails if time from before the
    // last loading frame leaks in.
    EXPECT_LT(frames[3].cpuMs, 25);
    ASSERT_FALSE(frames[3].sections.empty());
    EXPECT_EQ(frames[3].sections[0].name, "new world");
    EXPECT_LT(frames[3].sections[0].cpuMs, 25);

    const FrameReport::Summary s = FrameReport::summary();
    EXPECT_EQ(s.frames, 2);
    EXPECT_EQ(s.loading, 3);
    EXPECT_EQ(s.longestLoadingFrame, 2);
    const std::vector<std::string> lines = FrameReport::lines();
    EXPECT_EQ(lines[2].rfind("frame 2.1 ", 0), 0u) << lines[2];
    EXPECT_EQ(lines[4].rfind("frame 2 ", 0), 0u) << lines[4];
    EXPECT_EQ(lines[5].rfind("frame 3 ", 0), 0u) << lines[5];
}

// ORVANDEL_FRAMES_LISTED_OVER lists shorter frames with what ran in them (to
// see what a frame under the limit spends); the summary still counts by the limit.
TEST(FrameReport, AShorterListingLimitListsShorterFramesAndCountsByTheLimit) {
    ReportOff off;
    {
        // The variable is set only around start; the limit read there must hold after it is gone.
        const testing_support::ScopedEnv listing("ORVANDEL_FRAMES_LISTED_OVER", "2");
        FrameReport::start();
    }
    EXPECT_DOUBLE_EQ(FrameReport::listedOverMs(), 2.0);
    frame(true, 0.2);
    frame(true, 4, "glyphs");
    const std::vector<std::string> lines = FrameReport::lines();
    std::vector<std::string> listed;
    for (const std::string& l : lines)
        if (l.rfind("long frame ", 0) == 0) listed.push_back(l);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].rfind("long frame 2: ", 0), 0u) << listed[0];
    EXPECT_NE(listed[0].find("glyphs"), std::string::npos) << listed[0];
    // The 4 ms frame is listed because it is over 2, yet it is under 16.7 and so is not counted as
    // long.
    EXPECT_NE(lines.back().find("over 16.7 ms: 0"), std::string::npos) << lines.back();
    // A report started without it lists by the limit again.
    FrameReport::start();
    EXPECT_DOUBLE_EQ(FrameReport::listedOverMs(), FrameReport::kLongMs);
}
