/*
 * Acts as an invisible emitter: its own image is hidden, and Update asks the world for clouds,
 * bolts and sound at random points around a fixed centre. Three timers run side by side, and a
 * fourth ends the show. The position is taken from the station once, so the effect does not follow
 * it.
 */
#include "objects/Particles/SpaceStationWarp.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "objects/Particles/ParticleWorld.h"

SpaceStationWarp::SpaceStationWarp(GameObject* station, ParticleWorld& world)
    : ParticleBase("antiRocketPart", station ? station->x() : 0, station ? station->y() : 0) {
    // Kept as a plain pointer, so the world must outlive this object.
    world_ = &world;
    smokeBlackTimer = 2;
    _parent = weakOf(station);
    if (station) radius = std::max(station->width() / 2, station->height() / 2) * 0.7;
    _img->setAlpha(0);
}

void SpaceStationWarp::Update(double dt) {
    if (killMe) return;
    // Runs at double speed, so a black cloud is due about every 0.35 s against 0.7 s for a violet
    // one. Starting at 2, it also fires on the first update.
    smokeBlackTimer += 2 * dt;
    smokeVioletTimer += dt;
    lightingTimer += dt;
    aliveTime += dt;
    auto& world = *world_;
    auto cloud = [&](uint32_t colour) {
        double cx = x() - radius + 2 * radius * rnd();
        double cy = y() - radius + 2 * radius * rnd();
        double life = 6 + 2 * rnd();
        world.AddColorSmoke(cx, cy, life, colour, 2, 1);
    };
    if (smokeBlackTimer > 0.7) {
        // Keeps the remainder so the rhythm does not slip; a long frame still yields one cloud,
        // not several.
        smokeBlackTimer = std::fmod(smokeBlackTimer, 0.7);
        cloud(0xFF000000u);
    }
    if (smokeVioletTimer > 0.7) {
        smokeVioletTimer = std::fmod(smokeVioletTimer, 0.7);
        cloud(0xFF573A9Bu);
    }
    if (lightingTimer > 3) {
        lightingTimer = std::fmod(lightingTimer, 3.0);
        double bx = x() - radius + 2 * radius * rnd();
        double by = y() - radius + 2 * radius * rnd();
        double rot = 2 * M_PI * rnd();
        double sc = rnd() * 0.1 + 0.2;
        world.AddLightingParticle(bx, by, rot, sc);
        world.PlayStormSound(x(), y());
    }
    if (aliveTime > 15) killMe = true;
}

void SpaceStationWarp::Destroy() {
    _parent.reset();
    ParticleBase::Destroy();
}
