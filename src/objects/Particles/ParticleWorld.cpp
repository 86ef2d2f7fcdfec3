/*
 * Connects particles to the live ships, the particle manager and the sound manager. Ship questions
 * check the object's tag through worldShipOf and give a neutral answer for null or for anything
 * that is not a ship. Effect requests are passed on unchanged to factory_, and sounds go to the
 * SoundLite instance if there is one. Nothing is queued: a request made while its receiver is
 * absent is lost.
 */
#include "objects/Particles/ParticleWorld.h"

#include "engine/Log.h"
#include "objects/GameObject.h"
#include "data/DamageType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "system/ShipType.h"
#include "base/GameGlobals.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "system/Save/SettingsSave.h"
#include "system/modules/ModuleSubType.h"
#include "objects/ParticleFactory.h"

namespace {
// The tag test guards the unchecked static_cast, so TagShip must only be set on real Ship objects.
const Ship* worldShipOf(const GameObject* obj) {
    return obj && obj->hasTag(GameObject::TagShip) ? static_cast<const Ship*>(obj) : nullptr;
}
Ship* worldShipOf(GameObject* obj) { return obj && obj->hasTag(GameObject::TagShip) ? static_cast<Ship*>(obj) : nullptr; }
} // namespace

// Without loaded settings the quality is 3.0, the same default that ParticleServices uses.
double ParticleWorld::particlesQuality() {
    return GameGlobals::save_settings ? GameGlobals::save_settings->_settings.graphics_particles : 3.0;
}

bool ParticleWorld::isShip(const GameObject* obj) { return worldShipOf(obj) != nullptr; }

double ParticleWorld::shipRadius(const GameObject* obj) {
    auto s = worldShipOf(obj);
    return s ? s->shipRadius : 0.0;
}

bool ParticleWorld::shieldUp(const GameObject* ship) {
    auto s = worldShipOf(ship);
    // Both tests are needed: a shield with 40 points left that is marked broken still counts as
    // down.
    return s && s->info && s->info->Shield() > 0 && !s->info->ShieldIsBroken();
}

bool ParticleWorld::smokeOnLowHull(const GameObject* ship) {
    auto s = worldShipOf(ship);
    return s && s->type && s->type->smokeOnLowHull;
}

void ParticleWorld::AddDamage(GameObject* ship, double amount, const DamageType* kind, GameObject* attacker) {
    // The last argument, the heat, is fixed at 0 here; ParticleServicesLive::AddDamage lets its
    // caller choose it.
    if (auto s = worldShipOf(ship)) s->AddDamage(amount, kind, attacker, 0);
}

bool ParticleWorld::ActivateMissileDefence(GameObject* ship) {
    auto s = worldShipOf(ship);
    // Needs a ship with info, its missile defence switched on and at least one turret; a
    // turretCount of 0 gives false. The null tests stand first because the later ones read through
    // those pointers.
    if (!s || !s->info || !s->MissileDefenceActivated || s->info->turretCount <= 0) return false;
    s->info->ActivateExternal(&ModuleSubType::DefenceTurret);
    // True says that the turrets were told to act, not that the missile was stopped.
    return true;
}

// On false x and y keep their old values, so the caller must check the result before using them.
bool ParticleWorld::shipDestination(const GameObject* ship, double& x, double& y) {
    auto s = worldShipOf(ship);
    if (!s) return false;
    x = s->XDest;
    y = s->YDest;
    return true;
}

// Requests to the particle manager this world was made for; without one they show nothing.

void ParticleWorld::AddImpact(double x, double y, uint32_t colour, double imgAlpha, double scale, double lifetime) {
    if (auto m = factory_) m->AddImpact(x, y, colour, imgAlpha, scale, lifetime);
}
void ParticleWorld::AddShipShieldDamagePart(GameObject* ship, double angle) {
    if (auto m = factory_) m->AddShipShieldDamagePart(ship, angle);
}
void ParticleWorld::AddTempShipPart(GameObject* ship, int32_t count, double lifetime) {
    if (auto m = factory_) m->AddTempShipPart(ship, count, lifetime);
}
void ParticleWorld::AddShipPartBio(GameObject* ship, int32_t count, double lifetime) {
    if (auto m = factory_) m->AddShipPartBio(ship, count, lifetime);
}
void ParticleWorld::AddRailgunTail(double x, double y, double angle, double width) {
    if (auto m = factory_) m->AddRailgunTail(x, y, angle, width);
}
void ParticleWorld::AddExplosion(GameObject* obj, double direction, double delay) {
    if (auto m = factory_) m->AddExplosion(obj, direction, delay);
}
void ParticleWorld::AddTorpedoExplosionEffect(GameObject* obj, double ignored, double size) {
    if (auto m = factory_) m->AddTorpedoExplosionEffect(obj, ignored, size);
}
void ParticleWorld::AddDefenceParticle(GameObject* ship, RocketParticle* missile) {
    auto m = factory_;
    // A request without a missile is dropped here, while ship is handed on unchecked.
    if (m && missile) m->AddDefenceParticle(ship, missile);
}
void ParticleWorld::AddSmoke(GameObject* obj) {
    if (auto m = factory_) m->AddSmoke(obj);
}
void ParticleWorld::AddBlueSmoke(GameObject* obj, double rotation, double lifetime) {
    if (auto m = factory_) m->AddBlueSmoke(obj, rotation, lifetime);
}
void ParticleWorld::AddChaffToCoords(double x, double y, double spread) {
    if (auto m = factory_) m->AddChaffToCoords(x, y, spread);
}
void ParticleWorld::AddSmokeToPosWithParams(double x, double y, double imgAlpha, double scale, double lifetime) {
    if (auto m = factory_) m->AddSmokeToPosWithParams(x, y, imgAlpha, scale, lifetime);
}
void ParticleWorld::AddColorSmoke(double x, double y, double lifetime, uint32_t colour, double scale,
                                  double peakAlpha) {
    if (auto m = factory_) m->AddColorSmoke(x, y, lifetime, colour, scale, peakAlpha);
}
void ParticleWorld::AddLightingParticle(double x, double y, double rotation, double scale) {
    if (auto m = factory_) m->AddLightingParticle(x, y, rotation, scale);
}

void ParticleWorld::PlaySound(double x, double y, const EffectsSound& effect) {
    if (auto s = SoundLite::get()) s->PlaySound(x, y, effect);
}

void ParticleWorld::PlayExplosionSound(double x, double y) {
    // The manager picks one of its explosion sounds itself, so no single effect is chosen here.
    if (auto s = SoundLite::get()) s->PlayRNDSound(x, y, s->ExplosionArray);
}

void ParticleWorld::PlayStormSound(double x, double y) {
    auto s = SoundLite::get();
    if (!s) return;
    // The pick can come back null, in which case nothing plays; otherwise it is played at the
    // position like a normal effect.
    if (auto e = s->GetRandomSound(s->stormArray)) s->PlaySound(x, y, *e);
}
