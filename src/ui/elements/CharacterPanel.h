#pragma once
// A character speaking to the player: portrait with the name under it on the
// left, a block of wrapped text on the right. Widths follow the screen width
// and the orientation setting. Display only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/LayoutGroup.h"

namespace engine {
class Image;
class Label;
}
class CharacterType;

class CharacterPanel : public engine::LayoutGroup {
public:
    CharacterPanel(const CharacterType* character, const std::string& text, uint32_t color);
    ~CharacterPanel() override;

    engine::Label* TextLabel = nullptr;
    engine::DisplayObject* imgBg = nullptr;
    engine::Image* charImage = nullptr;
    engine::Label* charName = nullptr;

    static std::shared_ptr<engine::LayoutGroup> CreateVerticalLayout(const std::string& horizontalAlign,
                                                                     const std::string& verticalAlign);
    // Portrait and text widths for a screen width, insets and orientation.
    static double PortraitWidth(double screenWidth, bool landscape);
    static double TextWidth(double screenWidth, double shiftLeft, double shiftRight, bool landscape);

    virtual void Destroy();
    void dispose() override;
};
