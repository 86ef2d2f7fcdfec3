/*
 * Recycles short-lived puffs through a shared static pool: Get reuses or makes one, Update moves
 * and fades it until killMe is set, and Destroy returns it to the pool.
 */
#include "universe/Landing/dirtPart.h"

#include "engine/Random.h"
#include "engine/display/Image.h"
#include "universe/Landing/LandingArt.h"

std::vector<std::shared_ptr<dirtPart>> dirtPart::cache;

std::shared_ptr<dirtPart> dirtPart::Get(const std::string& name, double speedX, double speedY, uint32_t color,
                                        double ageReset, const LandingArt& art) {
    if (cache.empty()) return std::make_shared<dirtPart>(name, speedX, speedY, color, ageReset, art);
    // A reused particle keeps the picture and scale it was built with; name and art have no effect
    // here.
    std::shared_ptr<dirtPart> p = cache.back();
    cache.pop_back();
    p->setVisible(true);
    p->UpdateParams(speedX, speedY, color, ageReset);
    p->killMe = false;
    return p;
}

dirtPart::dirtPart(const std::string&, double speedX_, double speedY_, uint32_t color, double ageReset,
                   const LandingArt& art)
    : GameObjectBox2D(0, 0, nullptr) {
    img = art.Image("rocketSmoke", LandingArt::From::Vector);
    const double r = engine::Random::next();
    if (img) {
        addChild(img);
        img->setPivotX(img->width() / 2);
        img->setPivotY(img->height() / 2);
        // A random value of 0 gives scale 0.3, and 0.5 gives 0.45.
        img->setScale((r * 0.15 + 0.15) * 2);
    }
    UpdateParams(speedX_, speedY_, color, ageReset);
}

void dirtPart::UpdateParams(double speedX_, double speedY_, uint32_t color, double ageReset) {
    speedX = speedX_;
    speedY = speedY_;
    if (img) img->setColor(color & 0xFFFFFF);
    // With 1.0 s lived, an ageReset of 0.75 leaves 0.25 s on the clock.
    liveTime = (1 - ageReset) * liveTime;
    setAlpha(1);
}

void dirtPart::Update(double dt, double worldScale) {
    if (liveTime > liveTimeMax) return;
    liveTime += dt;
    // The factor 2 delays the fade: alpha reaches 1 at half the life and 0.5 at 0.75 s.
    setAlpha(2 * (1 - liveTime / liveTimeMax));
    if (liveTime > liveTimeMax) killMe = true;
    if (img) img->setRotation(img->rotation() + 10 * dt);
    setX(x() + speedX * dt);
    setY(y() + speedY * dt);
    GameObjectBox2D::Update(dt, worldScale);
}

void dirtPart::Destroy() {
    // The pool takes its reference before the parent lets go, so the particle survives removal.
    cache.push_back(std::static_pointer_cast<dirtPart>(shared_from_this()));
    if (parent()) removeFromParent(false);
}
