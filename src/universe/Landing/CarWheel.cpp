/*
 * Centres the wheel picture on its pivot so that it turns in place with the body.
 */
#include "universe/Landing/CarWheel.h"

#include "engine/display/Image.h"
#include "universe/Landing/LandingArt.h"

CarWheel::CarWheel(b2Body* body, int32_t scale, const LandingArt& art) : GameObjectBox2D(0, 0, body) {
    image = art.Image("CarWheel");
    // Without the picture the object still exists and follows its body, but shows nothing.
    if (!image) return;
    image->setPivotX(image->width() / 2);
    image->setPivotY(image->height() / 2);
    image->setScale(1.0 / scale);
    addChild(image);
}

void CarWheel::Destroy() {
    if (image && image->parent()) image->removeFromParent(true);
    image.reset();
    if (parent()) removeFromParent(true);
    GameObjectBox2D::Destroy();
}
