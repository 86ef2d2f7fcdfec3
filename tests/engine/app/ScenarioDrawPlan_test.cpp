#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/app/Scenario.h"
#include "engine/app/ScenarioDrawPlan.h"
#include "engine/app/ScenarioHooks.h"

using engine::ScenarioDrawPlan;

namespace {

std::vector<engine::ScenarioStep> stepsOf(const std::string& text) {
    std::string error;
    auto sc = engine::Scenario::parse(text, "t", error);
    EXPECT_TRUE(sc) << error;
    return sc ? sc->steps() : std::vector<engine::ScenarioStep>{};
}

class ScenarioDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ScenarioHooks::addProbe("painted", [] { return std::optional<double>(1); }, true);
        engine::ScenarioHooks::addProbe("ships", [] { return std::optional<double>(1); });
    }
    void TearDown() override { engine::ScenarioHooks::reset(); }
};

} // namespace

// The steps that read what is drawn (the frame before them is drawn) and the
// steps that surely run a frame (a drawn frame before them is not the last).
TEST_F(ScenarioDrawing, StepsThatReadTheDrawnFrameOrRunFrames) {
    const struct {
        const char* step;
        bool reads;
        bool runs;
    } cases[] = {
        {"screenshot a.png", true, false},     {"click-on Play", true, true},
        {"click-at star Sol", true, true},     {"centre-on star Sol", true, false},
        {"expect painted > 0", true, false},   {"await painted > 0 10", true, false},
        {"expect ships > 0", false, false},    {"await ships > 0", false, false},
        {"click 10 10", false, true},          {"drag 1 1 9 9 3", false, true},
        {"touch down 1 5 5", false, false},    {"mouse move 5 5", false, false},
        {"key press A", false, true},          {"key down A", false, false},
        {"frames 3", false, true},             {"frames 0", false, false},
        {"window 800 480", false, true},       {"until DONE", false, false},
        {"resize 800x480", false, true},
        {"call new-game", false, false},       {"draw every 1", false, false},
        {"log hello", false, false},           {"scroll-to card Ore", true, false},
        {"wheel 5 5 -1", false, true},
    };
    for (const auto& c : cases) {
        const auto s = stepsOf(c.step);
        ASSERT_EQ(s.size(), 1u) << c.step;
        EXPECT_EQ(ScenarioDrawPlan::readsDrawnFrame(s[0]), c.reads) << c.step;
        EXPECT_EQ(ScenarioDrawPlan::runsFrames(s[0]), c.runs) << c.step;
    }
}

// A step's last frame is drawn when a reading step comes before any step that
// surely runs a frame (a wait's last frame is not known before it comes, so it
// is not drawn for this; the step before it is).
TEST_F(ScenarioDrawing, LastFrameBeforeAReadingStep) {
    const struct {
        const char* script;
        std::vector<bool> drawsLast;
    } cases[] = {
        {"frames 5\nscreenshot a.png", {true, false}},
        {"frames 5\nlog x\nmark\nexpect painted > 0", {true, true, true, false}},
        {"frames 5\nframes 1\nscreenshot a.png", {false, true, false}},
        {"frames 5\nexpect ships > 0\ncall go\nclick-on Go", {true, true, true, false}},
        {"click 5 5\nawait ships > 0\nclick-on Go", {true, true, false}},  // the wait may run no frame
        {"frames 5\nclick 1 1\nclick-on Go", {false, true, false}},
        {"key press A\nkey press B\nclick-at star Sol", {false, true, false}},
        {"click-on Go\ncentre-on star Sol", {true, false}},
    };
    for (const auto& c : cases) {
        const auto s = stepsOf(c.script);
        ASSERT_EQ(s.size(), c.drawsLast.size()) << c.script;
        for (size_t i = 0; i < s.size(); ++i)
            EXPECT_EQ(ScenarioDrawPlan::drawsLastFrame(s, i), c.drawsLast[i]) << c.script << " / step " << i + 1;
    }
}

// One frame in every N is drawn; a forced frame starts the count again.
TEST_F(ScenarioDrawing, OneFrameInEveryNAndForcedFrames) {
    ScenarioDrawPlan plan;
    auto drawn = [&](int frames, int forcedAt = -1) {
        std::string s;
        for (int i = 0; i < frames; ++i) s += plan.next(i == forcedAt) ? 'D' : '.';
        return s;
    };
    EXPECT_EQ(plan.every(), ScenarioDrawPlan::kDefaultEvery);
    plan.setEvery(8);
    EXPECT_EQ(drawn(16), ".......D.......D");
    EXPECT_EQ(drawn(11, 2), "..D.......D");
    plan.setEvery(3);
    EXPECT_EQ(drawn(6), "..D..D");
    plan.setEvery(1);
    EXPECT_EQ(drawn(3), "DDD");
    plan.setEvery(0);
    EXPECT_EQ(plan.every(), 1);
}
