#pragma once
// The step between the preload queue and the main asset queue: the logo
// screen prepares the maker's logo and ends at once, sending "LogoShowEnd"
// while it is still being constructed, so the main queue starts without a
// visible logo step. It then releases its logo atlas.
#include "engine/display/DisplayObjectContainer.h"

namespace engine {
class Image;
}

class logoScreen : public engine::Sprite {
public:
    logoScreen();
    ~logoScreen() override;
    // Sends "LogoShowEnd" and releases the logo and its atlas.
    void Destroy();

    engine::Image* logoImage = nullptr;
    bool done() const { return done_; }

private:
    bool done_ = false;
};
