/*
 * Adds up elapsed time and runs the callback once for each full interval, so one long advance can
 * make several calls. A callback may change the object under the running loop: reset raises
 * generation_ and removal sets interrupted_, and either one ends the loop.
 */
#include "engine/anim/DelayedCall.h"

#include <cmath>

#include "engine/Log.h"

namespace engine {

DelayedCall::DelayedCall(Callback call, double delay) { reset(std::move(call), delay); }

void DelayedCall::reset(Callback call, double delay) {
    ++generation_;
    if (!call) Log::errorOnce("DelayedCall: no function to call");
    if (std::isnan(delay) || delay < 0) {
        Log::errorOnce("DelayedCall: invalid delay, calling at the next advance");
        delay = 0.0;
    }
    call_ = std::move(call);
    totalTime_ = delay;
    currentTime_ = 0.0;
    repeatCount_ = 1;
    finished_ = false;
}

void DelayedCall::advanceTime(double seconds) {
    // Written as a negation so that NaN is turned away along with negative times.
    if (!(seconds >= 0) || finished_) return;
    const uint64_t generation = generation_;
    interrupted_ = false;
    currentTime_ += seconds;
    while (!finished_ && !interrupted_ && currentTime_ >= totalTime_) {
        Callback call = call_;   // the call may reset this object
        if (repeatCount_ != 1) {
            if (repeatCount_ > 1) --repeatCount_;
            // With an interval of 0.5, three repeats and an advance of 1.2, this leaves 0.7, then
            // 0.2: two calls made, one still due.
            currentTime_ -= totalTime_;   // the rest carries into the next interval
            if (call) call();
            if (generation != generation_) return;
            // Without an interval, one call per advance (never an endless loop).
            if (totalTime_ <= 0) {
                currentTime_ = 0.0;
                return;
            }
        } else {
            // Set before the call, so that a reset from inside the callback is not overwritten.
            finished_ = true;
            currentTime_ = totalTime_;
            if (call) call();
            return;
        }
    }
}

} // namespace engine
