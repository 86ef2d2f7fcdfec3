#pragma once
// A button with a selected state that a tap flips (when isToggle), with its
// own text formats and skin textures while selected; sends "change".
#include <optional>

#include "engine/ui/Button.h"

namespace engine {

class ToggleButton : public Button {
public:
    const char* styleClassName() const override { return "ToggleButton"; }

    bool isSelected() const override { return selected_; }
    void setIsSelected(bool s);
    bool isToggle() const { return toggle_; }
    void setIsToggle(bool t) { toggle_ = t; }
    void setSelectedFontStyles(const TextFormat& f);

protected:
    void trigger() override;
    const TextFormat& formatForState() override;

private:
    bool selected_ = false, toggle_ = true;
    std::optional<TextFormat> selectedFontStyles_;
};

} // namespace engine
