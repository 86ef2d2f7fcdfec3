#pragma once
// The title background. For now an empty, dark backdrop of the screen's size;
// the animated nebulae come with the scene rendering.
#include "engine/display/DisplayObjectContainer.h"

class MainMenuBG : public engine::Sprite {
public:
    MainMenuBG();
    void Destroy();
};
