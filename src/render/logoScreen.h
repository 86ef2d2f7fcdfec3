#pragma once
// The start-up logo: the second logo fades in, holds and fades out by the
// frame clock; then "LogoShowEnd" goes out on the bus, the screen leaves its
// parent and its logo atlas is removed from the asset manager.
#include "engine/display/DisplayObjectContainer.h"

class logoScreen : public engine::Sprite {
public:
    static constexpr double FADE_IN = 0.6;
    static constexpr double HOLD = 1.2;
    static constexpr double FADE_OUT = 0.6;

    logoScreen();
    ~logoScreen() override;
    // Time shown so far, in seconds.
    double elapsed() const { return elapsed_; }
    bool done() const { return done_; }

private:
    void onEnterFrame(double dt);

    engine::DisplayObject* logo_ = nullptr;
    double elapsed_ = 0;
    bool done_ = false;
};
