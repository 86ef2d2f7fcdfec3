#include "engine/anim/Tween.h"
#include "engine/MathConstants.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/anim/TweenTarget.h"

namespace engine {
namespace {
// A zero-length run would never pass its end; the shortest run is this long.
constexpr double kMinTime = 0.0001;

bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

bool isColorName(std::string_view name) { return endsWith(name, "color") || endsWith(name, "Color"); }

// Each of the four bytes moves on its own, rounded and kept within 0..255 (the
// overshooting curves would otherwise spill into the neighbouring channel).
double mixColor(double from, double to, double progress) {
    uint32_t a = toUint32(from);
    uint32_t b = toUint32(to);
    uint32_t out = 0;
    for (int shift = 24; shift >= 0; shift -= 8) {
        double ca = static_cast<double>((a >> shift) & 0xFFu);
        double cb = static_cast<double>((b >> shift) & 0xFFu);
        double v = std::floor(ca + (cb - ca) * progress + 0.5);
        v = std::clamp(v, 0.0, 255.0);
        out |= toUint32(v) << shift;
    }
    return static_cast<double>(out);
}

double sanitizeTime(double time) {
    if (!std::isfinite(time) || time < kMinTime) {
        if (std::isnan(time) || time < 0) Log::errorOnce("Tween: invalid duration, using the shortest one");
        return std::isinf(time) && time > 0 ? std::numeric_limits<double>::max() : kMinTime;
    }
    return time;
}

} // namespace

Tween::Tween(TweenTarget* target, double time, std::string_view transition) {
    resetState(target, target ? target->tweenIdentity() : nullptr, time, transition);
}

Tween::Tween(const void* key, double time, std::string_view transition) {
    resetState(nullptr, key, time, transition);
}

Tween::Tween(std::nullptr_t, double time, std::string_view transition) {
    resetState(nullptr, nullptr, time, transition);
}

Tween::~Tween() = default;

void Tween::reset(TweenTarget* target, double time, std::string_view transition) {
    resetState(target, target ? target->tweenIdentity() : nullptr, time, transition);
}

void Tween::reset(const void* key, double time, std::string_view transition) {
    resetState(nullptr, key, time, transition);
}

void Tween::resetState(TweenTarget* target, const void* key, double time, std::string_view transition) {
    ++generation_;
    target_ = target;
    targetLifetime_ = target ? target->tweenLifetime() : std::weak_ptr<const void>();
    key_ = key;
    properties_.clear();
    transitionName_.clear();
    setTransition(transition);
    totalTime_ = sanitizeTime(time);
    currentTime_ = 0.0;
    progress_ = 0.0;
    delay_ = 0.0;
    repeatDelay_ = 0.0;
    repeatCount_ = 1;
    oddRun_ = false;
    reverse_ = false;
    roundToInt_ = false;
    started_ = false;
    finished_ = false;
    abandoned_ = false;
    onStart_ = onUpdate_ = onRepeat_ = onComplete_ = nullptr;
    nextTween_.reset();
}

void Tween::setTransition(std::string_view name) {
    transitionFunc_ = Transitions::getTransition(name);
    transitionName_ = Transitions::hasTransition(name) ? std::string(name) : std::string(Transitions::LINEAR);
}

void Tween::setTransitionFunc(TransitionFunc func) {
    if (!func) {
        Log::errorOnce("Tween: empty transition function, using linear");
        setTransition(Transitions::LINEAR);
        return;
    }
    transitionFunc_ = std::move(func);
    transitionName_ = "custom";
}

void Tween::setDelay(double seconds) {
    if (!(seconds > 0)) seconds = 0.0;
    // Keeps the time already spent: a running delay is lengthened or shortened.
    currentTime_ = currentTime_ + delay_ - seconds;
    delay_ = seconds;
}

void Tween::animate(std::string_view property, double endValue) {
    if (!target_) {
        Log::errorOnce("Tween: property \"" + std::string(property) + "\" animated without a target; ignored");
        return;
    }
    for (Property& p : properties_) {
        if (!p.getter && p.name == property) {
            p.end = endValue;
            return;
        }
    }
    Property p;
    p.name = std::string(property);
    p.isColor = isColorName(property);
    p.start = kNaN;
    p.end = endValue;
    properties_.push_back(std::move(p));
}

void Tween::animate(std::initializer_list<TweenProperty> properties) {
    for (const TweenProperty& p : properties) animate(p.name, p.endValue);
}

void Tween::animate(Getter getter, Setter setter, double endValue) {
    if (!getter || !setter) {
        Log::errorOnce("Tween: getter/setter property without both functions; ignored");
        return;
    }
    Property p;
    p.start = kNaN;
    p.end = endValue;
    p.getter = std::move(getter);
    p.setter = std::move(setter);
    properties_.push_back(std::move(p));
}

void Tween::moveTo(double x, double y) {
    animate("x", x);
    animate("y", y);
}

void Tween::scaleTo(double factor) {
    animate("scaleX", factor);
    animate("scaleY", factor);
}

void Tween::fadeTo(double alpha) { animate("alpha", alpha); }

bool Tween::animatesProperty(std::string_view property) const {
    for (const Property& p : properties_)
        if (!p.getter && p.name == property) return true;
    return false;
}

double Tween::getEndValue(std::string_view property) const {
    for (const Property& p : properties_)
        if (!p.getter && p.name == property) return p.end;
    return kNaN;
}

void Tween::applyOptions(const TweenOptions& o) {
    if (o.transitionFunc) setTransitionFunc(o.transitionFunc);
    else setTransition(o.transition);
    setDelay(o.delay);
    setRepeatCount(o.repeatCount);
    setRepeatDelay(o.repeatDelay);
    reverse_ = o.reverse;
    roundToInt_ = o.roundToInt;
    onStart_ = o.onStart;
    onUpdate_ = o.onUpdate;
    onRepeat_ = o.onRepeat;
    onComplete_ = o.onComplete;
    nextTween_ = o.nextTween;
}

std::shared_ptr<IAnimatable> Tween::nextAnimatable() const {
    if (!isComplete()) return nullptr;
    return nextTween_;
}

bool Tween::targetAlive() const { return !target_ || !targetLifetime_.expired(); }

void Tween::abandon() {
    finished_ = true;
    abandoned_ = true;
    target_ = nullptr;
}

bool Tween::invoke(const Callback& cb) {
    if (!cb) return true;
    const uint64_t generation = generation_;
    Callback copy = cb;   // the callback may replace or clear itself
    copy();
    return generation == generation_;
}

void Tween::applyProperties() {
    // Index loop: a setter may add properties.
    for (size_t i = 0; i < properties_.size(); ++i) {
        if (properties_[i].broken) continue;
        if (std::isnan(properties_[i].start)) {
            double v = 0.0;
            bool ok = true;
            if (properties_[i].getter) {
                Getter get = properties_[i].getter;
                v = get();
            } else if (!target_) {
                ok = false;
            } else {
                ok = target_->getTweenProperty(properties_[i].name, v);
            }
            if (!ok || std::isnan(v)) {
                Log::errorOnce("Tween: cannot read property \"" + properties_[i].name + "\"; it is not animated");
                properties_[i].broken = true;
                continue;
            }
            properties_[i].start = v;
        }
        const Property& p = properties_[i];
        double value;
        if (p.isColor) {
            value = mixColor(p.start, p.end, progress_);
        } else {
            value = p.start + (p.end - p.start) * progress_;
            if (roundToInt_) value = std::floor(value + 0.5);
        }
        if (p.setter) {
            Setter set = p.setter;
            set(value);
        } else if (!target_ || !target_->setTweenProperty(p.name, value)) {
            Log::errorOnce("Tween: cannot write property \"" + p.name + "\"; it is not animated");
            properties_[i].broken = true;
        }
    }
}

void Tween::advanceTime(double seconds) {
    if (!(seconds > 0) || finished_) return;
    interrupted_ = false;
    double remaining = seconds;
    while (remaining > 0 && !finished_ && !interrupted_) {
        if (!targetAlive()) {
            abandon();
            return;
        }
        const double before = currentTime_;
        const double carry = std::max(0.0, remaining - (totalTime_ - currentTime_));
        currentTime_ = std::min(currentTime_ + remaining, totalTime_);
        remaining = 0.0;
        if (currentTime_ <= 0) return;   // the delay (or the pause between runs) is still running

        if (!started_) {
            started_ = true;
            if (!invoke(onStart_)) return;
            if (!targetAlive()) {
                abandon();
                return;
            }
        }

        const double ratio = currentTime_ / totalTime_;
        const bool backwards = reverse_ && oddRun_;
        progress_ = transitionFunc_(backwards ? 1.0 - ratio : ratio);
        applyProperties();
        if (!invoke(onUpdate_)) return;

        if (before < totalTime_ && currentTime_ >= totalTime_) {
            if (repeatCount_ != 1) {
                if (repeatCount_ > 1) --repeatCount_;
                oddRun_ = !oddRun_;
                currentTime_ = -repeatDelay_;
                if (!invoke(onRepeat_)) return;
                remaining = carry;
            } else {
                finished_ = true;
                invoke(onComplete_);
                return;
            }
        }
    }
}

} // namespace engine
