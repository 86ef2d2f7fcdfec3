/*
 * Decides which frames of a scripted run are painted, from a look ahead over the coming steps,
 * which keeps no state, and from a running count of unpainted frames, which next updates on each
 * call.
 */
#include "engine/app/ScenarioDrawPlan.h"

#include <algorithm>
#include <cstdlib>

#include "engine/app/Scenario.h"
#include "engine/app/ScenarioHooks.h"

namespace engine {

bool ScenarioDrawPlan::readsDrawnFrame(const ScenarioStep& step) {
    const std::string& c = step.command;
    if (c == "screenshot" || c == "click-on" || c == "click-at" || c == "tap-on" || c == "tap-at" ||
        c == "centre-on" || c == "scroll-to")
        return true;
    if ((c == "expect" || c == "await") && !step.args.empty()) return ScenarioHooks::probeReadsDrawnFrame(step.args[0]);
    return false;
}

bool ScenarioDrawPlan::runsFrames(const ScenarioStep& step) {
    const std::string& c = step.command;
    if (c == "frames") return !step.args.empty() && std::atoi(step.args[0].c_str()) > 0;
    if (c == "key") return !step.args.empty() && step.args[0] == "press";
    return c == "click" || c == "click-on" || c == "click-at" || c == "tap" || c == "tap-on" || c == "tap-at" ||
           c == "drag" || c == "window" || c == "wheel" || c == "resize";
}

bool ScenarioDrawPlan::drawsLastFrame(const std::vector<ScenarioStep>& steps, size_t index) {
    for (size_t j = index + 1; j < steps.size(); ++j) {
        // Reading is tested first because a step such as click-on does both: it needs the picture
        // left by the frame before its own frames.
        if (readsDrawnFrame(steps[j])) return true;
        if (runsFrames(steps[j])) return false;
    }
    return false;
}

void ScenarioDrawPlan::setEvery(int frames) { every_ = std::max(1, frames); }

bool ScenarioDrawPlan::next(bool forced) {
    // With every_ at 16, fifteen unforced calls return false and the sixteenth true. A forced draw
    // restarts the count.
    if (forced || every_ <= 1 || undrawn_ + 1 >= every_) {
        undrawn_ = 0;
        return true;
    }
    ++undrawn_;
    return false;
}

} // namespace engine
