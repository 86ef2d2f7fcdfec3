#pragma once
// One line of a reward card: a tinted icon and two text lines on a background
// in the line's colour (credits, reputation, materials or a failure notice).
#include <string>

#include "engine/ui/LayoutGroup.h"

namespace engine {
class Image;
class Label;
}
class TextColorScreens;

class RewardPanel : public engine::LayoutGroup {
public:
    RewardPanel(const std::string& iconName, const TextColorScreens* color, const std::string& first,
                const std::string& second);
    ~RewardPanel() override;

    engine::Image* Icon = nullptr;
    engine::Label* firstLine = nullptr;
    engine::Label* secondLine = nullptr;
    const TextColorScreens* color() const { return color_; }

    void Destroy();
    void dispose() override;
    // "bg_red", "bg_blue", "bg_green", "bg_purple"; White and Gold use "bg_blue".
    static const char* BackgroundFor(const TextColorScreens* color);

private:
    const TextColorScreens* color_ = nullptr;
};
