/*
 * Shows an asteroid blast as one image that swells quickly and then fades, with sound and debris
 * at its start. UpdateParams binds the blast to its object and resets it for both new and pooled
 * particles. Update waits out the delay, fires the opening effects once, and grows the image until
 * alpha runs out.
 */
#include "objects/Particles/ExplosionAsteroidPartical.h"

#include <cmath>

#include "engine/display/Image.h"
#include "objects/Particles/ParticleWorld.h"

ParticleCache<ExplosionAsteroidPartical> ExplosionAsteroidPartical::cache{"ExplosionAsteroidPartical"};

ExplosionAsteroidPartical::ExplosionAsteroidPartical(const std::string& textureName, GameObject* obj,
                                                     double direction, double delay, ParticleWorld& world)
    : ExplosionBasePartical(textureName, obj) {
    world_ = &world;
    UpdateParams(obj, direction, delay);
}

std::shared_ptr<ExplosionAsteroidPartical> ExplosionAsteroidPartical::Get(const std::string& textureName,
                                                                          GameObject* obj, double direction,
                                                                          double delay, ParticleWorld& world) {
    auto p = popFromPool<ExplosionAsteroidPartical>(cache);
    if (!p) return std::make_shared<ExplosionAsteroidPartical>(textureName, obj, direction, delay, world);
    p->world_ = &world;
    p->UpdateParams(obj, direction, delay);
    p->killMe = false;
    return p;
}

void ExplosionAsteroidPartical::UpdateParams(GameObject* obj, double direction, double delay) {
    bindBlast(obj, direction, delay);
    // The pivot sits near the bottom centre, so the image grows and turns about its base.
    imgPivot(imgWidth() / 2, imgHeight() * 0.9);
    _img->setRotation(direction);
    restartAt(obj, 1);
    soundPlayed = false;
}

void ExplosionAsteroidPartical::Update(double dt) {
    if (killMe) return;
    if (stillDelayed(dt)) return;
    auto& world = *world_;
    // Tested after the delay, so sound and chaff start with the visible blast. The flag limits
    // them to one time per launch.
    if (!soundPlayed) {
        soundPlayed = true;
        world.PlayExplosionSound(x(), y());
        if (world.particlesQuality() > 1)
            for (int i = 0; i < 12; ++i) world.AddChaffToCoords(x(), y(), 40);
    }
    lifeTime += dt;
    double s = _img->scaleX();
    // Closes a share of the remaining gap to full size: at 60 frames per second a fifth per frame,
    // so 0.5 becomes 0.6 and then 0.68.
    s += (1 - s) * (60.0 / 5) * dt;
    imgScale(s);
    if (s > 0.9) {
        setAlpha(alpha() - dt);
        // Comparing with the previous scale catches the one frame that crosses 0.9, so the smoke
        // is not added again during the fade.
        if (prevScale <= 0.9 && world.particlesQuality() == 3) {
            for (int i = 0; i < 3; ++i) {
                // Drawn in separate initialisers to fix their order, which C++ leaves open between
                // function arguments.
                double r1 = rnd(), r2 = rnd(), r3 = rnd(), r4 = rnd();
                world.AddSmokeToPosWithParams(x() + _img->pivotX() * s * 0.8 * std::cos(2 * M_PI * r1),
                                              y() + _img->pivotY() * s * 0.8 * std::sin(2 * M_PI * r2),
                                              0.2 + 0.3 * r3, 1.3, 0.7 + 0.6 * r4);
            }
        }
    }
    prevScale = s;
    if (alpha() <= 0) killMe = true;
}

void ExplosionAsteroidPartical::Destroy() {
    dropRefs();
    returnToPool<ExplosionAsteroidPartical>(cache);
}
