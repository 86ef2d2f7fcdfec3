/*
 * Shows one short-lived trail segment and supplies the spacing at which the segments are laid. The
 * first segment built with a real picture measures img_height, which the slug's trail loop reads;
 * UpdateParams restarts position, width and fade for new and pooled segments alike.
 */
#include "objects/Particles/RailgunTailParticial.h"

#include "engine/display/Image.h"

ParticleCache<RailgunTailParticial> RailgunTailParticial::cache{"RailgunTailParticial"};
double RailgunTailParticial::img_height = 1;

RailgunTailParticial::RailgunTailParticial(const std::string& textureName, double x, double y, double angle,
                                           double widthKoef)
    : ParticleBase(textureName, x, y) {
    // The pivot is the bottom centre, so the picture stretches forward from its point along the
    // path.
    imgPivot(imgWidth() / 2, imgHeight());
    _img->setAlpha(0.6);
    _img->setScaleX(0.6);
    _img->setScaleY(0.6);
    _img->setTouchable(false);
    // An empty picture would give a spacing of 0 and an endless trail: keep 1 then.
    double h = imgHeight() * 0.6 * 0.95;
    // A picture 100 high is drawn 60 long but spaced 57 apart, so neighbours overlap slightly and
    // leave no gaps.
    if (img_height == 1 && h > 0) img_height = h;
    setTouchable(false);
    UpdateParams(x, y, angle, widthKoef);
}

std::shared_ptr<RailgunTailParticial> RailgunTailParticial::Get(const std::string& textureName, double x, double y,
                                                                double angle, double widthKoef) {
    auto p = popFromPool<RailgunTailParticial>(cache);
    if (!p) return std::make_shared<RailgunTailParticial>(textureName, x, y, angle, widthKoef);
    p->UpdateParams(x, y, angle, widthKoef);
    p->killMe = false;
    return p;
}

void RailgunTailParticial::UpdateParams(double x, double y, double angle, double widthKoef) {
    _img->setRotation(angle);
    setAlpha(0);
    LiveTime = 0;
    setPosition(x, y);
    // Only the width follows widthKoef; the length keeps the constructor's 0.6, on which the
    // spacing relies.
    baseScale = widthKoef * 0.6;
    _img->setScaleX(baseScale);
}

void RailgunTailParticial::Update(double dt) {
    if (killMe) return;
    LiveTime += dt;
    setAlpha(triangle(1, LiveTime, maxTime));
    if (LiveTime > maxTime) killMe = true;
}

void RailgunTailParticial::Destroy() { returnToPool<RailgunTailParticial>(cache); }
