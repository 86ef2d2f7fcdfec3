/*
 * Turns the particles' questions and requests into calls on the live ships, hold, modules, save,
 * sound manager and particle manager. Ship queries pass through liveShipOf, and hold access
 * through holdOf, so a wrong or null object yields a neutral answer instead of a bad cast. Effect
 * requests go to factory and sounds to SoundLite, and both do nothing while their target is
 * absent. Asteroid and map questions go through links and the asteroids table, which the owner
 * sets after construction; until then they give the empty world's answers.
 */
#include "objects/Particles/ParticleServicesLive.h"

#include "engine/Log.h"
#include "objects/CargoBox.h"
#include "objects/ParticleFactory.h"
#include "data/DamageType.h"
#include "objects/Particles/RailgunTailParticial.h"
#include "objects/Planets/AsteroidSpace.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "objects/Ships/ShipsWorld.h"
#include "base/CameraShake.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "data/GoodsType.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Module.h"
#include "system/Save/Save.h"
#include "system/modules/ModuleSubType.h"
#include "system/Fitting/Modules.h"

namespace {
// The static_cast checks nothing itself, so the tag test must come first, and TagShip may only be
// carried by objects that really are a Ship.
Ship* liveShipOf(GameObject* obj) { return obj && obj->hasTag(GameObject::TagShip) ? static_cast<Ship*>(obj) : nullptr; }
const Ship* liveShipOf(const GameObject* obj) {
    return obj && obj->hasTag(GameObject::TagShip) ? static_cast<const Ship*>(obj) : nullptr;
}
// Lends a raw pointer that the ship's info still owns: use it at once and do not keep it. Null
// comes back for a null object, a non-ship, or a ship without info or cargo. The hold is writable
// even though the ship is const, which lets the query and the adding methods share this lookup.
CargoData* holdOf(const GameObject* ship) {
    auto* s = liveShipOf(ship);
    return (s && s->info && s->info->cargo) ? s->info->cargo.get() : nullptr;
}
} // namespace

bool ParticleServicesLive::isShip(const GameObject* obj) { return liveShipOf(obj) != nullptr; }

int32_t ParticleServicesLive::shipRadius(const GameObject* obj) {
    auto* s = liveShipOf(obj);
    return s ? s->shipRadius : 0;
}

double ParticleServicesLive::shipShield(const GameObject* ship) {
    auto* s = liveShipOf(ship);
    return (s && s->info) ? s->info->Shield() : 0.0;
}

// A ship without info counts as broken, in step with shipShield, which gives 0 for it.
bool ParticleServicesLive::shieldBroken(const GameObject* ship) {
    auto* s = liveShipOf(ship);
    return (s && s->info) ? s->info->ShieldIsBroken() : true;
}

double ParticleServicesLive::hullMax(const GameObject* ship) {
    auto* s = liveShipOf(ship);
    return (s && s->info) ? s->info->HullMax : 0.0;
}

// Damage aimed at null or at something other than a ship is dropped silently, so callers need not
// test with isShip first.
void ParticleServicesLive::AddDamage(GameObject* ship, double amount, const DamageType* kind, GameObject* attacker,
                                     double heat) {
    if (auto* s = liveShipOf(ship)) s->AddDamage(amount, kind, attacker, heat);
}

// A borrowed pointer, null while there is no player ship; the ships' world keeps the ownership.
GameObject* ParticleServicesLive::playerShip() { return ShipsWorld::player_ship.get(); }

int32_t ParticleServicesLive::freeCargo(const GameObject* ship) {
    auto* s = liveShipOf(ship);
    auto* hold = holdOf(ship);
    if (!s || !s->info || !hold) return 0;
    // With a capacity of 50 and 42 goods aboard this gives 8. The difference is not clamped, so 53
    // goods in the same hold give -3; test it with a comparison against 0 or against the count to
    // load.
    return s->info->fullCargo() - hold->cargoTotal();
}

void ParticleServicesLive::addCargoByName(GameObject* ship, const std::string& name, int32_t count) {
    if (auto* hold = holdOf(ship)) hold->AddCargoByName(name, count);
}

// Index 0 counts as no controller, the same limit that returnDroneCharge applies, so the two must
// be changed together.
bool ParticleServicesLive::hasDroneController(const GameObject* ship) {
    auto* s = liveShipOf(ship);
    return s && s->modules && s->modules->GetModulesIndexByCategory(&ModuleSubType::CargoDroneController) >= 1;
}

void ParticleServicesLive::addDroneGood(GameObject* ship) {
    if (auto* hold = holdOf(ship)) hold->AddCargoByName(GoodsType::Drone->_typeName, 1);
}

void ParticleServicesLive::returnDroneCharge(GameObject* ship) {
    auto* s = liveShipOf(ship);
    if (!s || !s->modules) return;
    int32_t i = s->modules->GetModulesIndexByCategory(&ModuleSubType::CargoDroneController);
    // Both bounds matter: with a size of 6 only the indices 1 to 5 pass. A negative index would
    // turn into a huge number in the size_t cast below.
    if (i < 1 || i >= s->modules->size()) return;
    // A slot within range may still be empty. The reference avoids copying the slot's pointer, and
    // the charge goes to the module itself.
    if (auto& m = s->modules->ModulesBlocks[static_cast<size_t>(i)]) m->ammo += 1;
}

void ParticleServicesLive::addMaterialByName(const std::string& name, int32_t count) {
    auto save = Save::current;
    const CraftMaterial* m = CraftMaterial::getByName(name);
    // The material goes into the player's save, not into a ship's hold, so it needs a current save
    // with its extra data and a name known to CraftMaterial. If one of them is lacking the count
    // is not stored, and the error is logged on every such call.
    if (!save || !save->_extra || !m) {
        engine::Log::error("cargo drone: cannot store material \"" + name + "\"");
        return;
    }
    save->_extra->AddMaterial(static_cast<uint32_t>(m->_id), name, count);
}

// Goes by the tag, while cargoBoxContent and setDroneSended go by the class.
bool ParticleServicesLive::isCargoBox(const GameObject* obj) { return obj && obj->hasTag(GameObject::TagCargoBox); }

bool ParticleServicesLive::cargoBoxContent(const GameObject* box, std::string& type, int32_t& count,
                                           bool& isMaterial) {
    // The cast of a null box is null too, so null and foreign objects both return false with the
    // outputs untouched.
    auto* b = dynamic_cast<const CargoBox*>(box);
    if (!b) return false;
    type = b->_cargoType;
    count = b->_cargoCount;
    isMaterial = b->_isMaterial;
    return true;
}

void ParticleServicesLive::setDroneSended(GameObject* box, bool value) {
    if (auto* b = dynamic_cast<CargoBox*>(box)) b->_DroneSended = value;
}

void ParticleServicesLive::AddShipShieldDamagePart(GameObject* ship, double angle) {
    // The manager is looked up anew on every request, here and in the methods below, so setting or
    // clearing factory takes effect at once.
    if (auto* m = factory) m->AddShipShieldDamagePart(ship, angle);
}
void ParticleServicesLive::AddImpact(double x, double y, uint32_t colour, double imgAlpha, double scale,
                                     double lifetime) {
    if (auto* m = factory) m->AddImpact(x, y, colour, imgAlpha, scale, lifetime);
}
void ParticleServicesLive::AddBlueSmoke(GameObject* obj, double rotation, double lifetime) {
    if (auto* m = factory) m->AddBlueSmoke(obj, rotation, lifetime);
}
void ParticleServicesLive::AddWhiteSmokeTrace(GameObject* obj, double rotation, double lifetime) {
    if (auto* m = factory) m->AddWhiteSmokeTrace(obj, rotation, lifetime);
}
void ParticleServicesLive::AddCargoBox(GameObject* dropper, double x, double y, const std::string& type,
                                       int32_t count) {
    if (auto* m = factory) m->AddCargoBox(dropper, x, y, type, count);
}
void ParticleServicesLive::AddRailgunTail(double x, double y, double angle, double width) {
    if (auto* m = factory) m->AddRailgunTail(x, y, angle, width);
}
double ParticleServicesLive::railgunTailHeight() {
    double h = RailgunTailParticial::img_height;
    // An image height of 48 is returned as it is; 0 gives the base's 32, which keeps the promise
    // that a segment length is above 0.
    return h > 0 ? h : ParticleServices::railgunTailHeight();
}
void ParticleServicesLive::AddAsteroidExplosion(GameObject* obj, double direction, double delay) {
    if (auto* m = factory) m->AddAsteroidExplosion(obj, direction, delay);
}
void ParticleServicesLive::AddExplosionWaveEffect(GameObject* obj, double size) {
    if (auto* m = factory) m->AddExplosionWaveEffect(obj, size);
}
void ParticleServicesLive::AddColorSmoke(double x, double y, double lifetime, uint32_t colour, double scale,
                                         double peakAlpha) {
    if (auto* m = factory) m->AddColorSmoke(x, y, lifetime, colour, scale, peakAlpha);
}
void ParticleServicesLive::AddAsteroidPart(double x, double y, double lifetime, double offset, uint32_t colour) {
    if (auto* m = factory) m->AddAsteroidPart(x, y, lifetime, offset, colour);
}
void ParticleServicesLive::AddAsteroidCargo(GameObject* parent, double x, double y, const std::string& type,
                                            int32_t count, uint32_t colour) {
    if (auto* m = factory) m->AddAsteroidCargo(parent, x, y, type, count, colour);
}

void ParticleServicesLive::PlaySound(double x, double y, const EffectsSound& effect) {
    // The sound manager may be absent; this and the sound methods below are then silent, without
    // logging.
    if (auto* s = SoundLite::get()) s->PlaySound(x, y, effect);
}
void ParticleServicesLive::play_effect(const EffectsSound& effect, int32_t loops) {
    if (auto* s = SoundLite::get()) s->play_effect(effect, loops);
}
void ParticleServicesLive::playOrContinue_effect_with_distance(double x, double y, const EffectsSound& effect,
                                                               int32_t loops) {
    if (auto* s = SoundLite::get()) s->playOrContinue_effect_with_distance(x, y, effect, loops);
}
void ParticleServicesLive::stop_effect(const EffectsSound& effect) {
    if (auto* s = SoundLite::get()) s->stop_effect(effect);
}
void ParticleServicesLive::PlayManyLoop(const EffectsSound& effect, int32_t id, double x, double y) {
    if (auto* s = SoundLite::get()) s->PlayManyLoop(effect, id, x, y);
}
void ParticleServicesLive::StopManyLoop(const EffectsSound& effect, int32_t id) {
    if (auto* s = SoundLite::get()) s->StopManyLoop(effect, id);
}


GameObject* ParticleServicesLive::asteroidCollision(double x, double y) {
    // Calling an empty std::function throws, so each link is tested before its call.
    return links.asteroidAt ? links.asteroidAt(x, y) : ParticleServices::asteroidCollision(x, y);
}
uint32_t ParticleServicesLive::asteroidsColor() {
    return links.asteroidsColor ? links.asteroidsColor() : ParticleServices::asteroidsColor();
}

bool ParticleServicesLive::sectorSum(int32_t& sum) {
    // Without the link the base returns false and leaves sum unwritten.
    return links.sectorSum ? links.sectorSum(sum) : ParticleServices::sectorSum(sum);
}

std::vector<const GoodsType*> ParticleServicesLive::beltMaterials() {
    std::vector<const GoodsType*> out;
    // Points at the callable inside the table instead of copying it.
    const auto* hook = asteroids ? &asteroids->currentBeltMaterials : nullptr;
    // Three things can be lacking: the table, the callable in it, or the list it returns. All
    // three end in an empty result.
    const std::vector<std::string>* names = hook && *hook ? (*hook)() : nullptr;
    if (!names) return out;
    // A name that GoodsType does not know is skipped, so three names with one unknown give two
    // goods. Order and repeats are kept, and a good listed twice comes out twice.
    for (const auto& n : *names)
        if (const GoodsType* g = GoodsType::getByName(n)) out.push_back(g);
    return out;
}

// Overwrites the strength instead of adding to it: a shake of 5 followed directly by one of 2
// leaves 2.
void ParticleServicesLive::cameraShake(double strength) { CameraShake::SHAKE = strength; }

