#pragma once
// Base of the title-screen backgrounds: a sprite whose Destroy the concrete
// backgrounds override.
#include "engine/display/DisplayObjectContainer.h"

class MenuBG_Base : public engine::Sprite {
public:
    ~MenuBG_Base() override = default;
    virtual void Destroy() {}
};
