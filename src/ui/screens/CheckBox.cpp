/*
 * Keeps a toggle's label in step with its state, whether a change event or a direct call altered
 * it.
 */
#include "ui/screens/CheckBox.h"

#include "engine/events/Event.h"
#include "ui/screens/ScreenFrame.h"

CheckBox::CheckBox() {
    setIsToggle(true);
    refreshLabel();
    addEventListener(engine::EventType::CHANGE, this, [this](engine::Event&) { refreshLabel(); });
}

void CheckBox::setIsSelected(bool selected) {
    engine::ToggleButton::setIsSelected(selected);
    refreshLabel();
}

void CheckBox::refreshLabel() {
    const std::string text = ScreenFrame::Text(isSelected() ? "SettingsStoryOn" : "SettingsStoryOff");
    // A missing translation falls back to plain ON or OFF, so the switch never appears blank.
    setLabel(text.empty() ? (isSelected() ? "ON" : "OFF") : text);
}
