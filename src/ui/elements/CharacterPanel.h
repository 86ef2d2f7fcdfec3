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
class ScreenFit;

class CharacterPanel : public engine::LayoutGroup {
public:
    // `fits`: the list the portrait and text keep their fits to the screen in (the page's); none: fitted once.
    CharacterPanel(const CharacterType* character, const std::string& text, uint32_t color,
                   const std::shared_ptr<ScreenFit>& fits = nullptr);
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
