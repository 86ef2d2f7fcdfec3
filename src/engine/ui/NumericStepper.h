#pragma once
// A number with "-" and "+" buttons around it, kept between a minimum and a
// maximum and on the step. Sends "change". A tap moves the value by one step;
// a button held down repeats its change, quickly, until the finger lifts.
#include <string>

#include "engine/ui/FeathersControl.h"

namespace engine {

class Button;
class TextInput;

class NumericStepper : public FeathersControl {
public:
    static constexpr const char* DEFAULT_CHILD_STYLE_NAME_DECREMENT_BUTTON = "feathers-numeric-stepper-decrement-button";
    static constexpr const char* DEFAULT_CHILD_STYLE_NAME_INCREMENT_BUTTON = "feathers-numeric-stepper-increment-button";
    static constexpr const char* DEFAULT_CHILD_STYLE_NAME_TEXT_INPUT = "feathers-numeric-stepper-text-input";

    NumericStepper();
    ~NumericStepper() override;
    const char* styleClassName() const override { return "NumericStepper"; }

    double value() const { return value_; }
    void setValue(double v);
    // A new bound redraws the buttons (which may become usable or not).
    void setMinimum(double v) { min_ = v; setValue(value_); invalidate(INVALIDATION_FLAG_DATA); }
    void setMaximum(double v) { max_ = v; setValue(value_); invalidate(INVALIDATION_FLAG_DATA); }
    void setStep(double s) { step_ = s; }
    double minimum() const { return min_; }
    double maximum() const { return max_; }
    // Seconds a button is held before it repeats, and between two repeats.
    static constexpr double REPEAT_START_SEC = 0.4;
    static constexpr double REPEAT_EVERY_SEC = 0.05;
    void setGap(double g) { if (canSetStyle("gap")) { gap_ = g; invalidate(INVALIDATION_FLAG_STYLES); } }

    void setIncrementButtonLabel(std::string l);
    void setDecrementButtonLabel(std::string l);
    Button* decrementButton() { initializeNow(); return dec_; }
    Button* incrementButton() { initializeNow(); return inc_; }
    TextInput* textInput() { initializeNow(); return input_; }

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    std::string incLabel_ = "+", decLabel_ = "-";
    double min_ = 0, max_ = 10, step_ = 1, value_ = 0, gap_ = 0;
    Button* dec_ = nullptr;
    Button* inc_ = nullptr;
    TextInput* input_ = nullptr;
    // The held button's direction (+1, -1, 0 for none), its repeat call, and
    // whether it repeated (then its lift adds no further step).
    int holdDir_ = 0;
    uint32_t repeatId_ = 0;
    bool repeated_ = false;

    void onButtonTouch(Event& e, Button* button, int dir);
    void stopRepeat();
};

} // namespace engine
