#pragma once
// The info panel along the bottom edge of the star-system map: the selected
// object's name, a detail line and the coordinates of the screen centre.
#include <cstdint>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {
class Image;
}
class Text;

class systemMapInfo : public engine::Sprite {
public:
    explicit systemMapInfo(double width);
    // The panel across a screen of another width.
    void setPanelWidth(double width);
    // Removes and destroys its parts and leaves its parent.
    void Destory();

    engine::Image* bg = nullptr;
    engine::Image* sparator = nullptr;
    Text* PlanetNameText = nullptr;
    Text* PlanetInfo = nullptr;
    Text* CoordsText = nullptr;
    int32_t margin = 2;
    double hhh = 0;
};
