#pragma once
// Moves numeric properties of an object from their values when the tween
// starts (after its delay) to given end values over a time, along an easing
// curve. Options: delay, repeats (0 = forever) with a pause between them,
// every other run backwards, values rounded to whole numbers, callbacks at
// start, each update, each repeat and completion, and a next tween that the
// juggler starts when this one completes.
//
// Properties whose name ends in "color" or "Color" hold a 0xAARRGGBB colour as
// a number and move channel by channel. Besides named properties of a
// TweenTarget, a tween can drive any getter/setter pair; such tweens are
// found by their key (setKey, or the key given to the constructor).
//
// Callbacks may reset the tween, add or remove it from jugglers, or destroy
// the target; the tween notices and stops touching a destroyed target.
// Callbacks must not hold the tween by shared_ptr (that would never be freed).
#include <cstdint>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/IAnimatable.h"
#include "engine/anim/Transitions.h"

namespace engine {

class TweenTarget;
class Tween;

// One property and its end value, for Juggler::tween and Tween::animate.
struct TweenProperty {
    std::string name;
    double endValue = 0.0;
};

// Settings applied in one go (Juggler::tween). The curve is `transitionFunc`
// when set, else the one named by `transition`.
struct TweenOptions {
    std::string transition = "linear";
    TransitionFunc transitionFunc{};
    double delay = 0.0;
    int32_t repeatCount = 1;
    double repeatDelay = 0.0;
    bool reverse = false;
    bool roundToInt = false;
    std::function<void()> onStart{};
    std::function<void()> onUpdate{};
    std::function<void()> onRepeat{};
    std::function<void()> onComplete{};
    std::shared_ptr<Tween> nextTween{};
};

class Tween : public IAnimatable {
public:
    using Callback = std::function<void()>;
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;

    // The target's identity is the tween's key.
    Tween(TweenTarget* target, double time, std::string_view transition = Transitions::LINEAR);
    // No target: only getter/setter properties; found by `key`.
    Tween(const void* key, double time, std::string_view transition = Transitions::LINEAR);
    Tween(std::nullptr_t, double time, std::string_view transition = Transitions::LINEAR);
    // A const target cannot be written; refused rather than taken as a mere key.
    Tween(const TweenTarget* target, double time, std::string_view transition = Transitions::LINEAR) = delete;
    ~Tween() override;

    // Makes the tween new again (for reuse): no properties, callbacks, delay,
    // repeats or next tween.
    void reset(TweenTarget* target, double time, std::string_view transition = Transitions::LINEAR);
    void reset(const void* key, double time, std::string_view transition = Transitions::LINEAR);

    // Animating a property twice keeps only the last end value.
    void animate(std::string_view property, double endValue);
    void animate(std::initializer_list<TweenProperty> properties);
    void animate(Getter getter, Setter setter, double endValue);
    void moveTo(double x, double y);
    void scaleTo(double factor);   // scaleX and scaleY
    void fadeTo(double alpha);
    bool animatesProperty(std::string_view property) const;
    double getEndValue(std::string_view property) const;   // NaN when not animated

    void applyOptions(const TweenOptions& options);

    void advanceTime(double seconds) override;
    bool isAnimationFinished() const override { return finished_; }
    std::shared_ptr<IAnimatable> nextAnimatable() const override;
    void onRemovedFromJuggler() override { interrupted_ = true; }

    // Finished its last run (a tween dropped because its target died is not complete).
    bool isComplete() const { return finished_ && !abandoned_; }
    bool targetLost() const { return abandoned_; }

    TweenTarget* target() const { return target_; }
    const void* key() const { return key_; }
    void setKey(const void* key) { key_ = key; }

    double totalTime() const { return totalTime_; }
    // Negative while the delay (or the pause before a repeat) runs.
    double currentTime() const { return currentTime_; }
    // The eased share of the way covered in the current run.
    double progress() const { return progress_; }
    double delay() const { return delay_; }
    void setDelay(double seconds);
    int32_t repeatCount() const { return repeatCount_; }
    void setRepeatCount(int32_t count) { repeatCount_ = count < 0 ? 1 : count; }
    double repeatDelay() const { return repeatDelay_; }
    void setRepeatDelay(double seconds) { repeatDelay_ = seconds > 0 ? seconds : 0.0; }
    bool reverse() const { return reverse_; }
    void setReverse(bool value) { reverse_ = value; }
    bool roundToInt() const { return roundToInt_; }
    void setRoundToInt(bool value) { roundToInt_ = value; }

    const std::string& transition() const { return transitionName_; }
    void setTransition(std::string_view name);
    void setTransitionFunc(TransitionFunc func);
    const TransitionFunc& transitionFunc() const { return transitionFunc_; }

    void setOnStart(Callback cb) { onStart_ = std::move(cb); }
    void setOnUpdate(Callback cb) { onUpdate_ = std::move(cb); }
    void setOnRepeat(Callback cb) { onRepeat_ = std::move(cb); }
    void setOnComplete(Callback cb) { onComplete_ = std::move(cb); }

    const std::shared_ptr<Tween>& nextTween() const { return nextTween_; }
    void setNextTween(std::shared_ptr<Tween> next) { nextTween_ = std::move(next); }

private:
    struct Property {
        std::string name;   // empty for getter/setter properties
        bool isColor = false;
        bool broken = false;   // could not be read or written: skipped
        double start;
        double end;
        Getter getter;
        Setter setter;
    };

    void resetState(TweenTarget* target, const void* key, double time, std::string_view transition);
    bool targetAlive() const;
    void abandon();
    void applyProperties();
    bool invoke(const Callback& cb);   // false when a reset ran inside

    TweenTarget* target_ = nullptr;
    std::weak_ptr<const void> targetLifetime_;
    const void* key_ = nullptr;
    std::vector<Property> properties_;
    std::string transitionName_;
    TransitionFunc transitionFunc_;
    double totalTime_ = 0.0;
    double currentTime_ = 0.0;
    double progress_ = 0.0;
    double delay_ = 0.0;
    double repeatDelay_ = 0.0;
    int32_t repeatCount_ = 1;
    bool oddRun_ = false;   // the 2nd, 4th... run: backwards when reverse is set
    bool reverse_ = false;
    bool roundToInt_ = false;
    bool started_ = false;
    bool finished_ = false;
    bool abandoned_ = false;
    bool interrupted_ = false;   // removed from a juggler during the running advance
    uint64_t generation_ = 0;
    Callback onStart_, onUpdate_, onRepeat_, onComplete_;
    std::shared_ptr<Tween> nextTween_;
};

} // namespace engine
