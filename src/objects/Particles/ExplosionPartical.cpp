/*
 * Get takes an instance from the pool or builds one, and either way UpdateParams resets the flash
 * and its rays. Update counts down the delay, plays the sound, eases the main image and the rays
 * towards their final sizes, then fades the whole sprite until it sets killMe. Destroy returns the
 * instance with its ray children still attached, which is why they are created in the constructor
 * alone.
 */
#include "objects/Particles/ExplosionPartical.h"

#include <cmath>
#include <numbers>

#include "engine/display/Image.h"
#include "sound/SoundLite.h"
#include "objects/ParticleFactory.h"
#include "objects/Particles/ParticleWorld.h"

ParticleCache<ExplosionPartical> ExplosionPartical::cache("ExplosionPartical");

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;
}

ExplosionPartical::ExplosionPartical(const std::string& textureName, GameObject* parent, double direction,
                                     double delay, ParticleWorld& world)
    : ParticleBase(textureName, parent ? parent->x() : 0, parent ? parent->y() : 0, 0, 0) {
    world_ = &world;
    auto rayTexture = FindSpriteTexture("ExplosionParticalPart");
    engine::Image** rays[3] = {&_subPart1, &_subPart2, &_subPart3};
    double pivotX = 0, pivotY = 0;
    for (int i = 0; i < 3; ++i) {
        auto ray = std::make_shared<engine::Image>(rayTexture);
        // The pivot is taken from the first ray and shared, as the three use one texture. It sits
        // at the middle of the ray's width and the full extent of its height, so scaling Y
        // stretches a ray away from the blast's centre and rotation turns it about that point.
        if (i == 0) {
            pivotX = ray->width() / 2;
            pivotY = ray->height();
        }
        ray->setPivotX(pivotX);
        ray->setPivotY(pivotY);
        ray->setPosition(0, 0);
        *rays[i] = addChild(ray);
    }
    UpdateParams(parent, direction, delay);
}

std::shared_ptr<ExplosionPartical> ExplosionPartical::Get(const std::string& textureName, GameObject* parent,
                                                          double direction, double delay, ParticleWorld& world) {
    auto p = popFromPool<ExplosionPartical>(cache);
    if (!p) return std::make_shared<ExplosionPartical>(textureName, parent, direction, delay, world);
    p->world_ = &world;
    p->UpdateParams(parent, direction, delay);
    // An instance whose last use ran to its end still has killMe set, and Update would return at
    // once if it were not cleared.
    p->killMe = false;
    return p;
}

void ExplosionPartical::UpdateParams(GameObject* parent, double /*direction*/, double delay) {
    _parent = weakOf(parent);
    _delay = delay;
    if (_img) {
        imgPivotCentre();
        // Drawn above the rays.
        auto keep = removeChild(_img, false);
        if (keep) addChild(keep);
        _img->setScale(0);
    }
    setAlpha(1);
    if (parent) setPosition(parent->x(), parent->y());
    // Rays hidden here stay hidden for this use even if the particle level rises meanwhile,
    // because Update scales them but does not show them.
    const bool full = ParticleFactory::particleLevel() == 3;
    engine::Image* rays[3] = {_subPart1, _subPart2, _subPart3};
    double* maxes[3] = {&scalePart1Max, &scalePart2Max, &scalePart3Max};
    for (int i = 0; i < 3; ++i) {
        if (!rays[i]) continue;
        if (full) {
            // Each ray gets its own heading and final length, 0.5 plus up to 0.8 more; a rnd() of
            // 0.5 gives 0.9.
            rays[i]->setRotation(kTwoPi * rnd());
            rays[i]->setScaleY(0);
            *maxes[i] = 0.8 * rnd() + 0.5;
            rays[i]->setVisible(true);
        } else {
            rays[i]->setVisible(false);
        }
    }
    soundPlayed = false;
}

void ExplosionPartical::Update(double dt) {
    if (killMe) return;
    _delay -= dt;
    if (_delay > 0) return;
    if (!soundPlayed) {
        // Set before the lookup, so a missing sound player is not asked again on later frames.
        soundPlayed = true;
        if (SoundLite* sound = SoundLite::get()) sound->PlayRNDSound(x(), y(), sound->ExplosionArray);
    }
    if (!_img) {
        killMe = true;
        return;
    }
    const double s = _img->scaleX();
    // Each step covers a share of the remaining distance: at a dt of 1/60 that is a third, so the
    // scale goes 0, 0.333, 0.556. The approach stays gradual as long as 20 * dt is below 1.
    _img->setScale(s + (1 - s) * 20 * dt);
    const bool full = ParticleFactory::particleLevel() == 3;
    if (_img->scaleX() > 0 && full) {
        engine::Image* rays[3] = {_subPart1, _subPart2, _subPart3};
        const double maxes[3] = {scalePart1Max, scalePart2Max, scalePart3Max};
        for (int i = 0; i < 3; ++i) {
            if (rays[i]) rays[i]->setScaleY(rays[i]->scaleY() + (maxes[i] - rays[i]->scaleY()) * 15 * dt);
        }
    }
    if (_img->scaleX() > 0.9) {
        setAlpha(alpha() - dt);
        // Comparing with the previous frame's scale limits the puffs to the frame that crosses
        // 0.9. A value left from an earlier use is replaced on the first running frame, while the
        // image is normally still small.
        if (prevScale <= 0.9 && full) {
            ParticleFactory* factory = world_ ? world_->factory() : nullptr;
            if (factory) {
                const double px = _img->pivotX();
                const double py = _img->pivotY();
                const double k = scaleX();
                for (int i = 0; i < 3; ++i) {
                    // Drawn into named values because C++ does not fix the order in which call
                    // arguments are evaluated. X and Y use separate angles, so a puff can land
                    // anywhere in a box reaching 0.8 of the scaled pivot to each side.
                    const double r1 = rnd(), r2 = rnd(), r3 = rnd(), r4 = rnd();
                    factory->AddSmokeToPosWithParams(x() + px * k * 0.8 * std::cos(kTwoPi * r1),
                                                     y() + py * k * 0.8 * std::sin(kTwoPi * r2), 0.2 + 0.3 * r3, 1.3,
                                                     0.7 + 0.6 * r4);
                }
            }
        }
    }
    prevScale = _img->scaleX();
    if (alpha() <= 0) killMe = true;
}

void ExplosionPartical::Destroy() {
    _parent.reset();
    returnToPool<ExplosionPartical>(cache);
}
