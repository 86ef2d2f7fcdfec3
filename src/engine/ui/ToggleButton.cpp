/*
 * Flips the button's selected state after a tap and swaps in separate text styles while it is both
 * selected and enabled.
 */
#include "engine/ui/ToggleButton.h"

namespace engine {

void ToggleButton::setIsSelected(bool s) {
    if (s == selected_) return;
    selected_ = s;
    invalidate(INVALIDATION_FLAG_SELECTED | INVALIDATION_FLAG_STATE);
    dispatchEventWith(EventType::CHANGE);
}

void ToggleButton::setSelectedFontStyles(const TextFormat& f) {
    if (!canSetStyle("selectedFontStyles")) return;
    selectedFontStyles_ = f;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void ToggleButton::trigger() {
    // Holds a reference through the base call, which could otherwise drop the last one before
    // isDisposed is read below.
    auto keep = weak_from_this().lock();
    Button::trigger();
    if (toggle_ && !isDisposed()) setIsSelected(!selected_);
}

const TextFormat& ToggleButton::formatForState() {
    if (selected_ && selectedFontStyles_ && isEnabled()) return *selectedFontStyles_;
    return Button::formatForState();
}

} // namespace engine
