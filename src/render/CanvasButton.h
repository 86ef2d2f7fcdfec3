#pragma once
// A round HUD touch button: a background image (round, polygonal, skewed or
// small) centred on the button's origin, an optional icon and an optional label
// under it, framed on a dark plate. A touch that begins sends BUTTON_START_TOUCH with the button's
// action name on the bus (and darkens the icon); a touch that ends sends
// BUTTON_END_TOUCH. Pad and keyboard send the same names, so a press here and a
// pad button look alike to the HUD.
#include <cstdint>
#include <string>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {
class Event;
class Image;
class Quad;
}
class Text;

class CanvasButton : public engine::Sprite {
public:
    static constexpr const char* RoundBTN = "roundBTN";
    static constexpr const char* PolyBTN = "polyBTN";
    static constexpr const char* skewBTN_LEFT = "skewBTN_LEFT";
    static constexpr const char* skewBTN_RIGHT = "skewBTN_RIGHT";
    static constexpr const char* smallBTN = "smallBTN";
    static constexpr uint32_t pressedColor = 0xFF919191;
    static constexpr uint32_t kLabelPlateColor = 0x06141C;

    CanvasButton(const std::string& name, int32_t radius, const std::string& icon, double iconScale,
                 const std::string& label, const std::string& shape, bool sound);

    // The background's diameter, 2 x _radius (the label is not counted).
    double buttonWidth() const { return 2.0 * _radius; }
    // Replaces the icon with the image of that name.
    void ChangeImage(const std::string& name);
    // Tints the icon (ARGB; the alpha byte is ignored).
    void SetIconColor(uint32_t argb);
    uint32_t IconColor() const { return iconTint_; }
    // What a touch does (also called by tests and the keyboard).
    void PressBegin();
    void PressEnd();
    void Destroy();
    // Moves the label (not the button) left so that, with the button where it
    // stands, the label ends at `right` at the latest (parent coordinates).
    void KeepLabelLeftOf(double right);
    // A round button takes touches on its disc (and its caption), not in the
    // clear corners of its picture: a star drawn there is tapped through.
    engine::DisplayObject* hitTest(const engine::Point& localPoint) override;

    std::string _btnName;
    int32_t _radius = 0;
    double _imageScale = 1;
    bool _sound = false;
    uint32_t iconColor = 0xFFFFFFFF;
    engine::Image* _bg = nullptr;
    engine::Image* _img = nullptr;
    Text* _label = nullptr;
    engine::Image* _labelFrame = nullptr;
    engine::Quad* _labelPlate = nullptr;
    bool _round = false;

private:
    void onTouch(engine::Event& e, engine::DisplayObject* on);
    uint32_t iconTint_ = 0xFFFFFFFF;
};
