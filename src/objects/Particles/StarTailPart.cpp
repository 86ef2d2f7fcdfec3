/*
 * Grows and fades a star's flare part purely from its age, without moving it. Get may hand out a
 * part built for another picture, so it compares names and replaces the image before UpdateParams,
 * which writes the blend mode to the current image.
 */
#include "objects/Particles/StarTailPart.h"

#include <cmath>

#include "engine/display/Image.h"

ParticleCache<StarTailPart> StarTailPart::cache{"StarTailPart"};

StarTailPart::StarTailPart(const std::string& texture, double ignored, double direction, double x, double y,
                           bool additive, double baseScale)
    : ParticleBase(texture, x, y), textureName(texture) {
    // Anchored at the middle of the bottom edge, so the part grows outward from its position.
    imgPivot(imgWidth() * 0.5, imgHeight());
    imgScale(baseScale);
    _img->setTouchable(false);
    UpdateParams(ignored, direction, x, y, additive, baseScale);
}

std::shared_ptr<StarTailPart> StarTailPart::Get(const std::string& texture, double ignored, double direction,
                                                double x, double y, bool additive, double baseScale) {
    auto p = popFromPool<StarTailPart>(cache);
    if (!p) return std::make_shared<StarTailPart>(texture, ignored, direction, x, y, additive, baseScale);
    if (p->textureName != texture) {
        if (p->_img) p->removeChild(p->_img, true);
        p->_img = p->addChild(std::make_shared<engine::Image>(FindSpriteTexture(texture)));
        // The pivot depends on the picture's size and must be set again after a swap.
        p->imgPivot(p->imgWidth() * 0.5, p->imgHeight());
        p->textureName = texture;
    }
    p->UpdateParams(ignored, direction, x, y, additive, baseScale);
    p->killMe = false;
    p->setTouchable(false);
    return p;
}

void StarTailPart::UpdateParams(double, double direction, double x, double y, bool additive, double baseScale) {
    setAlpha(0.000001);
    LiveTime = 0;
    setPosition(x, y);
    _img->setBlendMode(additive ? engine::BlendMode::Add : engine::BlendMode::Normal);
    maxAlpha = additive ? 0.5 : 0.7;
    scale_base = baseScale;
    // The picture extends upward from its pivot; the quarter turn makes that side point along
    // direction.
    setRotation(direction + M_PI / 2);
}

void StarTailPart::Update(double dt) {
    if (killMe) return;
    LiveTime += dt;
    middleTime = std::fabs(LiveTime - maxTime * 0.5);
    // Adds 0.5 over the life whatever the base is: a base of 2 ends at about 2.5.
    setScale(scale_base + LiveTime / maxTime * 0.5);
    // At 2.5 s of 10, middleTime is 2.5 and the opacity is half of maxAlpha; at 5 s it is all of
    // it.
    setAlpha(maxAlpha * (1 - middleTime / (maxTime * 0.5)));
    if (LiveTime > maxTime) killMe = true;
}

void StarTailPart::Destroy() { returnToPool<StarTailPart>(cache); }
