/*
 * Fits a picture to a physics body by centring its pivot and scaling it to a size that depends on
 * the rock's kind.
 */
#include "universe/Landing/Rock.h"

#include <string>

#include "engine/display/Image.h"
#include "universe/Landing/LandingArt.h"

Rock::Rock(b2Body* body, int32_t kind, uint32_t color, const LandingArt& art) : GameObjectBox2D(0, 0, body) {
    image = art.Image("planetRock_" + std::to_string(kind + 1));
    if (!image) return;
    image->setPivotX(image->width() / 2);
    image->setPivotY(image->height() / 2);
    // Dividing by the picture's own size makes the results target sizes: 18 by 6 for kind 0, 13.5
    // by 4.5 for kind 1 and 12 by 4 for kind 2.
    const double t = kind + 1;
    image->setScaleX(3 * (3 / t + 3) / image->width());
    image->setScaleY(3 * (1 / t + 1) / image->height());
    image->setColor(color & 0xFFFFFF);
    addChild(image);
}

void Rock::Destroy() {
    if (image && image->parent()) image->removeFromParent(true);
    image.reset();
    if (parent()) removeFromParent(true);
    GameObjectBox2D::Destroy();
}
