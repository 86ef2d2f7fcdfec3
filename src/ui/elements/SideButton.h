#pragma once
// The wide, half-transparent caption button of the title menu. It runs no
// handler of its own: a touch on it sends BUTTON_START_TOUCH when it begins
// and BUTTON_END_TOUCH when it ends, each with the button's name, bubbling,
// on the bus; the page acts on the name.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {
class Event;
class Image;
}
class Text;

class SideButton : public engine::Sprite {
public:
    // Button name, icon texture name ("" for none), icon scale, caption, and
    // width (-1 fits the caption).
    SideButton(const std::string& name, const std::string& icon, double iconScale, const std::string& caption,
               int32_t width);
    ~SideButton() override;

    uint32_t iconColor = 0xFFFFFFFF;
    Text* label = nullptr;
    engine::Image* _img = nullptr;
    std::string _btnName;
    // The stretched background; also what the touch lands on.
    engine::DisplayObject* _bg_Img = nullptr;

    void OnImgTouch(engine::Event& e);
    // A new width for the bar (the caption stays centred on it).
    void setButtonWidth(double width);
    // Releases the parts and leaves the parent; a second call does nothing.
    void Destroy();
};
