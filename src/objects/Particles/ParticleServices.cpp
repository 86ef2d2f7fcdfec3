/*
 * Gives the base-class answers: queries return neutral values such as null, 0 or false, and
 * requests return without effect. Quality and clock are the exceptions, read from the global
 * settings and the current save. ParticleServicesLive does not override particlesQuality,
 * gameTime, isAsteroid or sendPiratesToMiner, so an edit to those four changes the live game as
 * well. It also falls back on railgunTailHeight, asteroidCollision, asteroidsColor and sectorSum
 * here.
 */
#include "objects/Particles/ParticleServices.h"

#include "engine/Log.h"
#include "objects/Planets/AsteroidSpace.h"
#include "base/GameGlobals.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"

// Before the settings exist the answer is 3.0, the top of the range, so effects are not thinned
// out.
double ParticleServices::particlesQuality() {
    return GameGlobals::save_settings ? GameGlobals::save_settings->_settings.graphics_particles : 3.0;
}

// Needs both a current save and its progress record; if either is absent the clock stands at 0.
double ParticleServices::gameTime() {
    auto save = Save::current;
    return (save && save->_progress) ? save->_progress->timeSpentInGame : 0.0;
}

bool ParticleServices::isShip(const GameObject*) { return false; }
int32_t ParticleServices::shipRadius(const GameObject*) { return 0; }
double ParticleServices::shipShield(const GameObject*) { return 0; }
// True, to agree with the shield of 0 above: what is not a ship has no shield to hit.
bool ParticleServices::shieldBroken(const GameObject*) { return true; }
double ParticleServices::hullMax(const GameObject*) { return 0; }
void ParticleServices::AddDamage(GameObject*, double, const DamageType*, GameObject*, double) {}
GameObject* ParticleServices::playerShip() { return nullptr; }

int32_t ParticleServices::freeCargo(const GameObject*) { return 0; }
void ParticleServices::addCargoByName(GameObject*, const std::string&, int32_t) {}
bool ParticleServices::hasDroneController(const GameObject*) { return false; }
void ParticleServices::addDroneGood(GameObject*) {}
void ParticleServices::returnDroneCharge(GameObject*) {}
void ParticleServices::addMaterialByName(const std::string&, int32_t) {}

bool ParticleServices::isCargoBox(const GameObject*) { return false; }
// The three outputs are left as they were on false, so a caller must test the result before
// reading them.
bool ParticleServices::cargoBoxContent(const GameObject*, std::string&, int32_t&, bool&) { return false; }
void ParticleServices::setDroneSended(GameObject*, bool) {}

void ParticleServices::AddShipShieldDamagePart(GameObject*, double) {}
void ParticleServices::AddImpact(double, double, uint32_t, double, double, double) {}
void ParticleServices::AddBlueSmoke(GameObject*, double, double) {}
void ParticleServices::AddWhiteSmokeTrace(GameObject*, double, double) {}
void ParticleServices::AddCargoBox(GameObject*, double, double, const std::string&, int32_t) {}
void ParticleServices::AddRailgunTail(double, double, double, double) {}
// Must stay above 0, since the live services return it when their own image height is not.
double ParticleServices::railgunTailHeight() { return 32; }
void ParticleServices::AddAsteroidExplosion(GameObject*, double, double) {}
void ParticleServices::AddExplosionWaveEffect(GameObject*, double) {}
void ParticleServices::AddColorSmoke(double, double, double, uint32_t, double, double) {}
void ParticleServices::AddAsteroidPart(double, double, double, double, uint32_t) {}
void ParticleServices::AddAsteroidCargo(GameObject*, double, double, const std::string&, int32_t, uint32_t) {}

void ParticleServices::PlaySound(double, double, const EffectsSound&) {}
void ParticleServices::play_effect(const EffectsSound&, int32_t) {}
void ParticleServices::playOrContinue_effect_with_distance(double, double, const EffectsSound&, int32_t) {}
void ParticleServices::stop_effect(const EffectsSound&) {}
void ParticleServices::PlayManyLoop(const EffectsSound&, int32_t, double, double) {}
void ParticleServices::StopManyLoop(const EffectsSound&, int32_t) {}

GameObject* ParticleServices::asteroidCollision(double, double) { return nullptr; }
// Tested by class, not by tag; a null object gives a null cast and so false.
bool ParticleServices::isAsteroid(const GameObject* obj) { return dynamic_cast<const AsteroidSpace*>(obj) != nullptr; }
uint32_t ParticleServices::asteroidsColor() { return 0xFFFFFFFF; }
bool ParticleServices::sectorSum(int32_t&) { return false; }
std::vector<const GoodsType*> ParticleServices::beltMaterials() { return {}; }
void ParticleServices::cameraShake(double) {}

void ParticleServices::sendPiratesToMiner() {
    engine::Log::errorOnce("SesmicChargeParticle: nothing sends pirates to the miner; none come");
}

