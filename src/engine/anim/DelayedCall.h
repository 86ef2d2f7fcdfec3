#pragma once
// Calls a function once a delay has passed, optionally several times (0 =
// forever) with the same interval. The call may reset this object or remove
// it from its juggler.
#include <cstdint>
#include <functional>

#include "engine/anim/IAnimatable.h"

namespace engine {

class DelayedCall : public IAnimatable {
public:
    using Callback = std::function<void()>;

    DelayedCall(Callback call, double delay);
    void reset(Callback call, double delay);

    void advanceTime(double seconds) override;
    bool isAnimationFinished() const override { return finished_; }
    void onRemovedFromJuggler() override { interrupted_ = true; }

    bool isComplete() const { return finished_; }
    double totalTime() const { return totalTime_; }
    double currentTime() const { return currentTime_; }
    int32_t repeatCount() const { return repeatCount_; }
    void setRepeatCount(int32_t count) { repeatCount_ = count < 0 ? 1 : count; }

private:
    Callback call_;
    double totalTime_ = 0.0;
    double currentTime_ = 0.0;
    int32_t repeatCount_ = 1;
    bool finished_ = false;
    bool interrupted_ = false;   // removed from a juggler during the running advance
    uint64_t generation_ = 0;
};

} // namespace engine
