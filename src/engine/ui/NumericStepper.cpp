#include "engine/ui/NumericStepper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/ui/Button.h"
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
    dec_->addEventListener(EventType::TRIGGERED, this, [this](Event&) { setValue(value_ - step_); });
    inc_->addEventListener(EventType::TRIGGERED, this, [this](Event&) { setValue(value_ + step_); });
}

void NumericStepper::setValue(double v) {
    double lo = std::min(min_, max_), hi = std::max(min_, max_);
    if (v != v) v = lo;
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
    double textW = needsWidth() ? 60 : std::max(0.0, explicitWidth() - 2 * bw - 2 * gap_);
    input_->setSize(textW, h);
    input_->validate();
    saveMeasurements(2 * bw + 2 * gap_ + textW, h);
    dec_->setPosition(0, 0);
    input_->setPosition(bw + gap_, 0);
    inc_->setPosition(bw + gap_ + textW + gap_, 0);
}

} // namespace engine
