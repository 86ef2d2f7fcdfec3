#pragma once
// A round icon button of the map screens: a filled disc with an icon and a
// label under it. Released over the disc or the label it sends BUTTON_END_TOUCH
// with its name on the game's bus.
#include <string>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {
class Canvas;
class Image;
}
class Text;

class MapRoundButton : public engine::Sprite {
public:
    MapRoundButton(const std::string& name, double radius, const std::string& icon, double iconScale,
                   const std::string& label);
    // What a release does: sends the name (also called by tests).
    void Press();
    void Destroy();
    // The disc, and the label's box as well (the label's text itself takes no touch).
    engine::DisplayObject* hitTest(const engine::Point& localPoint) override;

    std::string buttonName;
    double radius = 20;
    engine::Canvas* disc = nullptr;
    engine::Image* iconImg = nullptr;
    Text* labelText = nullptr;
};
