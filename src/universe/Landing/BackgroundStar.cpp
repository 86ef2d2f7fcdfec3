/*
 * Stacks the pictures for one kind of star and remembers the one that takes the tint, so SetColor
 * leaves the other layers alone. The images are held both as children and in a list that Destroy
 * empties.
 */
#include "universe/Landing/BackgroundStar.h"

#include <cmath>

#include "engine/display/Image.h"
#include "universe/Landing/LandingArt.h"

BackgroundStar::BackgroundStar(int32_t kind, const LandingArt& art) : typeThis(kind) {
    bool made = true;
    if (kind == starTypeBlackHole) {
        // The chain stops at the first missing picture, and the plain star below is then added
        // instead. Only the middle layer is tinted; the last one glows over it.
        made = AddImage("blackHole2", false, art) && AddImage("blackHole1", true, art) && AddImage("blackHole1", false, art);
        if (made) {
            images.back()->setBlendMode(engine::BlendMode::Add);
            images.back()->setAlpha(0.7);
        }
    }
    if (kind != starTypeBlackHole || !made) AddImage("planet_star", true, art);
    if (kind == starTypePulsar || kind == starTypeMagnetar || kind == starTypeQuark) setRotation(M_PI / 4);
}

bool BackgroundStar::AddImage(const char* name, bool colour, const LandingArt& art) {
    std::shared_ptr<engine::Image> im = art.Image(name);
    if (!im) return false;
    addChild(im);
    images.push_back(im);
    if (colour) color_img = im.get();
    return true;
}

void BackgroundStar::SetColor(uint32_t color) {
    if (!color_img) return;
    color_img->setColor(color & 0xFFFFFF);
    if (typeThis == starTypePulsar || typeThis == starTypeMagnetar || typeThis == starTypeQuark)
        color_img->setColor(0xE0FCFF);
}

void BackgroundStar::Destroy() {
    // Cleared first because it points into an image the list is about to release.
    color_img = nullptr;
    for (std::shared_ptr<engine::Image>& im : images) {
        if (im && im->parent()) im->removeFromParent(true);
        im.reset();
    }
    images.clear();
    if (parent()) removeFromParent(true);
}
