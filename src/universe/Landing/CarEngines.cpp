/*
 * Lays the flame picture over the idle one, both turning about the same pivot, and starts with the
 * flame invisible.
 */
#include "universe/Landing/CarEngines.h"

#include "engine/display/Image.h"
#include "universe/Landing/LandingArt.h"

// Without a body the base Update returns at once, so it does not disturb a position set from
// outside.
CarEngines::CarEngines(int32_t scale, const LandingArt& art) : GameObjectBox2D(0, 0, nullptr) {
    enginesOff = art.Image("CarEngineOff");
    enginesOn = art.Image("CarEngineOn");
    for (engine::Image* im : {enginesOff.get(), enginesOn.get()}) {
        if (!im) continue;
        im->setPivotX(im->width() / 2);
        im->setPivotY(im->width() / 2);
        im->setScale(1.0 / scale);
    }
    if (enginesOn) enginesOn->setAlpha(0);
    if (enginesOff) addChild(enginesOff);
    if (enginesOn) addChild(enginesOn);
}

void CarEngines::Destroy() {
    for (std::shared_ptr<engine::Image>* im : {&enginesOff, &enginesOn}) {
        if (*im && (*im)->parent()) (*im)->removeFromParent(true);
        im->reset();
    }
    if (parent()) removeFromParent(true);
    GameObjectBox2D::Destroy();
}
