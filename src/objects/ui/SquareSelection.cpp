/*
 * Runs a short selection animation on one picture. Animate sets the starting state; Update
 * advances it by dt until the picture is opaque, then fixes the final look and asks links_ for the
 * sound.
 */
#include "objects/ui/SquareSelection.h"

#include <cmath>
#include <utility>

#include "engine/display/Image.h"
#include "objects/ui/MapLinks.h"
#include "objects/ui/MapTextures.h"
#include "base/GameAtlases.h"

SquareSelection::SquareSelection(std::shared_ptr<const MapLinks> links) : GameObject(0, 0), links_(std::move(links)) {
    endColor = 0xFF33CCFF;
    setScale(0.3);
    c = addChild(MapTextures::MakeImage(GameAtlases::VECTOR_SYSTEM_MAP, "selection", true, "VECTOR_SYSTEM_MAP"));
    setTouchable(false);
}

void SquareSelection::Animate(uint32_t color) {
    endColor = color;
    if (!c) return;
    c->setColor(0xFFFFFF);
    c->setAlpha(0);
    c->setRotation(M_PI / 4);
    c->setScale(1.5);
    anim = true;
}

void SquareSelection::Update(double dt) {
    if (anim && c) {
        // The three rates end together once the dt values add up to 1: halfway, alpha is 0.5, the
        // angle is 22.5 degrees and the scale is 1.25.
        c->setAlpha(c->alpha() + dt);
        c->setRotation(c->rotation() - M_PI / 4 * dt);
        c->setScale(c->scale() - 0.5 * dt);
        if (c->alpha() >= 1) {
            // The last step may overshoot, so rotation and scale are set to their exact end
            // values.
            c->setRotation(0);
            c->setScale(1);
            c->setColor(endColor & 0xFFFFFF);
            anim = false;
            if (links_) links_->SelectSound();
        }
    }
    GameObject::Update(dt);
}

void SquareSelection::Destroy() {
    if (c) {
        removeChild(c, true);
        c = nullptr;
    }
    GameObject::Destroy();
}
