/*
 * Each update finds the mount again, aims at the target's present position and sets the length
 * from the hook's age, so the hook follows both ends as they move. Damage is dealt after the first
 * length check that passes, and the damaged flag keeps later frames from repeating it.
 */
#include "objects/Particles/HookParticle.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "data/DamageType.h"
#include "objects/Particles/ParticleServices.h"
#include "sound/EffectsSound.h"

ParticleCache<HookParticle> HookParticle::cache{"HookParticle"};

HookParticle::HookParticle(const std::string& textureName, GameObject* firer, GameObject* target, double damage,
                           double unused1, double shiftX, double unused2, ParticleServices& services)
    : BeamParticle(textureName, firer, services) {
    UpdateParams(firer, target, damage, unused1, shiftX, unused2);
    measureBeamImage();
    if (_img) {
        _img->setScaleX(0.3);
        _img->setTouchable(false);
    }
    setTouchable(false);
}

std::shared_ptr<HookParticle> HookParticle::Get(const std::string& textureName, GameObject* firer, GameObject* target,
                                                double damage, double unused1, double shiftX, double unused2,
                                                ParticleServices& services) {
    return reuseOrMake<HookParticle>(services, textureName, firer, target, damage, unused1, shiftX, unused2);
}

void HookParticle::UpdateParams(GameObject* firer, GameObject* target, double damage, double, double shiftX, double) {
    bindEnds(firer, target, damage, shiftX);
    if (_img) _img->setScaleX(0.3);
}

void HookParticle::Update(double dt) {
    if (killMe) return;
    GameObject* p;
    GameObject* t;
    if (!liveEnds(p, t)) {
        killMe = true;
        return;
    }
    LiveTime += dt;
    // There is no return here, so the last frame is still laid out before the hook is removed.
    if (LiveTime > maxTime) killMe = true;

    double mx, my;
    mountPoint(p, _shiftX, mx, my);
    aimFrom(t, mx, my);  // never rolls a miss, so straight at the target

    double dx = mx - t->x();
    double dy = my - t->y();
    // The random cut of up to 5 is drawn anew on each update and makes the tip tremble.
    double len = std::sqrt(dx * dx + dy * dy) - 5 * rnd();
    ParticleBase::Update(dt);
    if (len < 40) {
        killMe = true;
        return;
    }
    // Out during the first half, back during the second. With a maxTime of 0.5 and a distance of
    // 300, the length is 120 at 0.1 seconds, 300 at 0.25 and 120 again at 0.4. The clamp to 0
    // matters on the last frame, when the age is past maxTime and the factor would turn negative.
    double h = maxTime / 2;
    if (h > 0) {
        if (LiveTime < h) len *= std::min(LiveTime / h, 1.0);
        if (LiveTime > h) len *= std::max(1 - (LiveTime - h) / h, 0.0);
    }
    stretch(len);

    // Reached only if the distance was at least 40, so a hook that starts closer ends without a
    // hit.
    if (damaged) return;
    damaged = true;
    auto& world = *services_;
    if (world.isShip(t) && !t->killMe) {
        world.AddDamage(t, _damage, &DamageType::Hook, p, _temperatureIncr);
        world.PlaySound(t->x(), t->y(), EffectsSound::shields_impact);
    }
}

void HookParticle::Destroy() {
    dropRefs();
    returnToPool<HookParticle>(cache);
}
