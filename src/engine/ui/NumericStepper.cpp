/*
 * Puts a value on the grid of steps and inside its bounds in setValue(), through which taps,
 * repeats and new bounds all pass. A press starts a delayed call that in turn starts a repeating
 * one; repeatId_ names whichever is pending, so stopRepeat() can cancel either. draw() shows the
 * value, disables a button at its bound and lays out button, text and button in a row.
 */
#include "engine/ui/NumericStepper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/ui/Button.h"
#include "engine/anim/Juggler.h"
#include "engine/input/TouchEvent.h"
#include "engine/ui/TextInput.h"

namespace engine {

NumericStepper::NumericStepper() = default;
NumericStepper::~NumericStepper() = default;

void NumericStepper::setIncrementButtonLabel(std::string l) {
    incLabel_ = std::move(l);
    if (inc_) inc_->setLabel(incLabel_);
}
void NumericStepper::setDecrementButtonLabel(std::string l) {
    decLabel_ = std::move(l);
    if (dec_) dec_->setLabel(decLabel_);
}

void NumericStepper::initialize() {
    auto d = std::make_shared<Button>();
    d->setStyleName(DEFAULT_CHILD_STYLE_NAME_DECREMENT_BUTTON);
    d->setLabel(decLabel_);
    dec_ = addChild(d);
    auto t = std::make_shared<TextInput>();
    t->setStyleName(DEFAULT_CHILD_STYLE_NAME_TEXT_INPUT);
    t->setIsEditable(false);
    input_ = addChild(t);
    auto i = std::make_shared<Button>();
    i->setStyleName(DEFAULT_CHILD_STYLE_NAME_INCREMENT_BUTTON);
    i->setLabel(incLabel_);
    inc_ = addChild(i);
    dec_->addEventListener(EventType::TRIGGERED, this, [this](Event&) {
        // The lift after a hold also triggers the button; the flag set by the repeats swallows
        // that one step and is then reset for the next tap.
        if (!repeated_) setValue(value_ - step_);
        repeated_ = false;
    });
    inc_->addEventListener(EventType::TRIGGERED, this, [this](Event&) {
        if (!repeated_) setValue(value_ + step_);
        repeated_ = false;
    });
    dec_->addEventListener(EventType::TOUCH, this, [this](Event& e) { onButtonTouch(e, dec_, -1); });
    inc_->addEventListener(EventType::TOUCH, this, [this](Event& e) { onButtonTouch(e, inc_, 1); });
}

void NumericStepper::onButtonTouch(Event& e, Button* button, int dir) {
    auto* te = dynamic_cast<TouchEvent*>(&e);
    if (!te) return;
    if (te->getTouch(button, TouchPhase::Began) && button->isEnabled()) {
        stopRepeat();
        repeated_ = false;
        holdDir_ = dir;
        // The calls may run after the stepper is gone, so they test a weak reference before
        // touching a member.
        std::weak_ptr<FeathersControl> self = weak();
        repeatId_ = juggler().delayCall([self, this] {
            if (!self.lock() || holdDir_ == 0) return;
            repeatId_ = juggler().repeatCall([self, this] {
                if (!self.lock() || holdDir_ == 0) return;
                Button* held = holdDir_ > 0 ? inc_ : dec_;
                // Only while the finger stays on the button.
                if (held->currentState() != ButtonState::DOWN) return;
                repeated_ = true;
                setValue(value_ + holdDir_ * step_);
            }, REPEAT_EVERY_SEC);
        }, REPEAT_START_SEC);
    } else if (te->getTouch(button, TouchPhase::Ended)) {
        // repeated_ stays as it is here, so the extra step is swallowed whichever of the touch and
        // the trigger arrives first at the lift.
        stopRepeat();
    }
}

void NumericStepper::stopRepeat() {
    holdDir_ = 0;
    if (repeatId_) juggler().removeByID(repeatId_);
    repeatId_ = 0;
}

void NumericStepper::dispose() {
    stopRepeat();
    FeathersControl::dispose();
}

void NumericStepper::setValue(double v) {
    double lo = std::min(min_, max_), hi = std::max(min_, max_);
    if (v != v) v = lo;
    // Steps count from the minimum and the clamp comes last: from 0 to 10 with step 4, 10 rounds
    // to 12 and is cut back to 10, a value off the grid; one step down from there asks for 6 and
    // gets 8.
    if (step_ > 0) v = min_ + std::round((v - min_) / step_) * step_;
    v = std::clamp(v, lo, hi);
    if (v == value_) return;
    value_ = v;
    invalidate(INVALIDATION_FLAG_DATA);
    dispatchEventWith(EventType::CHANGE);
}

void NumericStepper::draw() {
    // Whole numbers without a fraction, others as they are.
    char buf[32];
    if (value_ == std::floor(value_) && std::abs(value_) < 1e15) std::snprintf(buf, sizeof buf, "%.0f", value_);
    else std::snprintf(buf, sizeof buf, "%g", value_);
    input_->setText(buf);
    dec_->setIsEnabled(isEnabled() && value_ > std::min(min_, max_));
    inc_->setIsEnabled(isEnabled() && value_ < std::max(min_, max_));
    dec_->validate();
    inc_->validate();
    double bw = std::max(dec_->actualWidth(), dec_->actualHeight());
    double h = std::max({dec_->actualHeight(), inc_->actualHeight()});
    if (!needsHeight()) h = explicitHeight();
    dec_->setSize(bw, h);
    inc_->setSize(bw, h);
    // With a width of 200, buttons 40 wide and a gap of 5, the text gets 200 - 80 - 10 = 110;
    // without a set width it gets 60.
    double textW = needsWidth() ? 60 : std::max(0.0, explicitWidth() - 2 * bw - 2 * gap_);
    input_->setSize(textW, h);
    input_->validate();
    saveMeasurements(2 * bw + 2 * gap_ + textW, h);
    dec_->setPosition(0, 0);
    input_->setPosition(bw + gap_, 0);
    inc_->setPosition(bw + gap_ + textW + gap_, 0);
}

} // namespace engine
