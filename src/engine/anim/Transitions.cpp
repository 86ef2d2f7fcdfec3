#include "engine/anim/Transitions.h"

#include <cmath>
#include <map>
#include <numbers>

#include "engine/Log.h"

namespace engine {
namespace {

using Registry = std::map<std::string, TransitionFunc, std::less<>>;

void fillBuiltIns(Registry& r) {
    r.clear();
    r[Transitions::LINEAR] = &Transitions::linear;
    r[Transitions::EASE_IN] = &Transitions::easeIn;
    r[Transitions::EASE_OUT] = &Transitions::easeOut;
    r[Transitions::EASE_IN_OUT] = &Transitions::easeInOut;
    r[Transitions::EASE_OUT_IN] = &Transitions::easeOutIn;
    r[Transitions::EASE_IN_BACK] = &Transitions::easeInBack;
    r[Transitions::EASE_OUT_BACK] = &Transitions::easeOutBack;
    r[Transitions::EASE_IN_OUT_BACK] = &Transitions::easeInOutBack;
    r[Transitions::EASE_OUT_IN_BACK] = &Transitions::easeOutInBack;
    r[Transitions::EASE_IN_ELASTIC] = &Transitions::easeInElastic;
    r[Transitions::EASE_OUT_ELASTIC] = &Transitions::easeOutElastic;
    r[Transitions::EASE_IN_OUT_ELASTIC] = &Transitions::easeInOutElastic;
    r[Transitions::EASE_OUT_IN_ELASTIC] = &Transitions::easeOutInElastic;
    r[Transitions::EASE_IN_BOUNCE] = &Transitions::easeInBounce;
    r[Transitions::EASE_OUT_BOUNCE] = &Transitions::easeOutBounce;
    r[Transitions::EASE_IN_OUT_BOUNCE] = &Transitions::easeInOutBounce;
    r[Transitions::EASE_OUT_IN_BOUNCE] = &Transitions::easeOutInBounce;
}

Registry& registry() {
    static Registry r = [] {
        Registry fresh;
        fillBuiltIns(fresh);
        return fresh;
    }();
    return r;
}

// First half runs `first` squeezed into 0..0.5, second half `second` into 0.5..1.
double combined(double (*first)(double), double (*second)(double), double ratio) {
    if (ratio < 0.5) return 0.5 * first(ratio * 2.0);
    return 0.5 * second((ratio - 0.5) * 2.0) + 0.5;
}

constexpr double kBackOvershoot = 1.70158;
constexpr double kElasticPeriod = 0.3;

} // namespace

TransitionFunc Transitions::getTransition(std::string_view name) {
    Registry& r = registry();
    auto it = r.find(name);
    if (it != r.end() && it->second) return it->second;
    Log::errorOnce("Transitions: unknown transition \"" + std::string(name) + "\", using linear");
    return &Transitions::linear;
}

bool Transitions::hasTransition(std::string_view name) {
    Registry& r = registry();
    auto it = r.find(name);
    return it != r.end() && it->second;
}

void Transitions::registerTransition(std::string name, TransitionFunc func) {
    if (!func) {
        Log::error("Transitions: no curve given for \"" + name + "\"; not registered");
        return;
    }
    registry()[std::move(name)] = std::move(func);
}

void Transitions::reset() { fillBuiltIns(registry()); }

double Transitions::linear(double ratio) { return ratio; }

double Transitions::easeIn(double ratio) { return ratio * ratio * ratio; }

double Transitions::easeOut(double ratio) {
    double t = ratio - 1.0;
    return t * t * t + 1.0;
}

double Transitions::easeInOut(double ratio) { return combined(&easeIn, &easeOut, ratio); }
double Transitions::easeOutIn(double ratio) { return combined(&easeOut, &easeIn, ratio); }

double Transitions::easeInBack(double ratio) {
    return ratio * ratio * ((kBackOvershoot + 1.0) * ratio - kBackOvershoot);
}

double Transitions::easeOutBack(double ratio) {
    double t = ratio - 1.0;
    return t * t * ((kBackOvershoot + 1.0) * t + kBackOvershoot) + 1.0;
}

double Transitions::easeInOutBack(double ratio) { return combined(&easeInBack, &easeOutBack, ratio); }
double Transitions::easeOutInBack(double ratio) { return combined(&easeOutBack, &easeInBack, ratio); }

double Transitions::easeInElastic(double ratio) {
    if (ratio == 0.0 || ratio == 1.0) return ratio;
    const double shift = kElasticPeriod / 4.0;
    double t = ratio - 1.0;
    return -std::pow(2.0, 10.0 * t) * std::sin((t - shift) * (2.0 * std::numbers::pi) / kElasticPeriod);
}

double Transitions::easeOutElastic(double ratio) {
    if (ratio == 0.0 || ratio == 1.0) return ratio;
    const double shift = kElasticPeriod / 4.0;
    return std::pow(2.0, -10.0 * ratio) * std::sin((ratio - shift) * (2.0 * std::numbers::pi) / kElasticPeriod) +
           1.0;
}

double Transitions::easeInOutElastic(double ratio) { return combined(&easeInElastic, &easeOutElastic, ratio); }
double Transitions::easeOutInElastic(double ratio) { return combined(&easeOutElastic, &easeInElastic, ratio); }

double Transitions::easeInBounce(double ratio) { return 1.0 - easeOutBounce(1.0 - ratio); }

double Transitions::easeOutBounce(double ratio) {
    // Four parabolic hops, each lower than the one before, landing on 1.
    const double k = 7.5625;
    const double w = 2.75;
    if (ratio < 1.0 / w) return k * ratio * ratio;
    if (ratio < 2.0 / w) {
        double t = ratio - 1.5 / w;
        return k * t * t + 0.75;
    }
    if (ratio < 2.5 / w) {
        double t = ratio - 2.25 / w;
        return k * t * t + 0.9375;
    }
    double t = ratio - 2.625 / w;
    return k * t * t + 0.984375;
}

double Transitions::easeInOutBounce(double ratio) { return combined(&easeInBounce, &easeOutBounce, ratio); }
double Transitions::easeOutInBounce(double ratio) { return combined(&easeOutBounce, &easeInBounce, ratio); }

} // namespace engine
