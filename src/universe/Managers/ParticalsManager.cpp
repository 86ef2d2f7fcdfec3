/*
 * Builds the short-lived objects of space flight: shots, beams, debris, smoke, cargo boxes,
 * explosions. An Add method typically plays its sound at the source object, takes a particle from
 * its class's Get, sets tint, scale or position, and passes it to addIfNotShown, which lists it
 * through AddObject at the effects depth. Decorative effects first ask particleLevel(): below a
 * threshold they are dropped, or thinned to every second call by a flag kept between calls. The
 * constructor fills the live services through which particles reach back to this factory, the
 * asteroid field and the galaxy map. SYSTEM_CHANGED marks all listed objects for removal and
 * empties most pools.
 */
#include "universe/Managers/ParticalsManager.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "objects/GameObject.h"
#include "objects/Particles/AnglerPartBigParticle.h"
#include "objects/Particles/AntiRocketParticle.h"
#include "objects/Particles/AsteroidPartPartical.h"
#include "objects/Particles/BlackHoleDisk.h"
#include "objects/Particles/BlackHolePart.h"
#include "objects/Particles/BulletParticle.h"
#include "objects/CargoBox.h"
#include "objects/Particles/CargoDrone.h"
#include "objects/Particles/DestPoint.h"
#include "objects/Particles/Drone.h"
#include "objects/Particles/ExplosionAsteroidPartical.h"
#include "objects/Particles/ExplosionPartical.h"
#include "objects/Particles/ExplosionTorpedoPartical.h"
#include "objects/Particles/ExplosionWavePartical.h"
#include "objects/Particles/GateParticle.h"
#include "objects/Particles/GaussParticle.h"
#include "objects/Particles/HookParticle.h"
#include "objects/Particles/ImpactParticle.h"
#include "objects/Particles/LaserBulletParticle.h"
#include "objects/Particles/LaserParticle.h"
#include "objects/Particles/LightingParticle.h"
#include "objects/Particles/MineParticle.h"
#include "objects/Particles/MiningLaserParticle.h"
#include "objects/Particles/NeutronPart.h"
#include "objects/ParticleBase.h"
#include "objects/Particles/ParticleServices.h"
#include "objects/Particles/ParticleServicesLive.h"
#include "objects/Particles/PlasmaBulletParticle.h"
#include "objects/Particles/RailgunBulletParticle.h"
#include "objects/Particles/RailgunTailParticial.h"
#include "objects/Particles/RocketParticle.h"
#include "objects/Particles/SesmicChargeParticle.h"
#include "objects/Particles/ShieldCellPartical.h"
#include "objects/Particles/ShipPartBigParticle.h"
#include "objects/Particles/ShipPartParticle.h"
#include "objects/Particles/ShipPartParticleBio.h"
#include "objects/Particles/ShipShieldDamage.h"
#include "objects/Particles/ShipwreckPart.h"
#include "objects/Particles/SmokeBlueParticle.h"
#include "objects/Particles/SmokeColorParticle.h"
#include "objects/Particles/SmokeParticle.h"
#include "objects/Particles/SmokeSimpleParticle.h"
#include "objects/Particles/SpaceStationWarp.h"
#include "objects/Particles/SparkParticle.h"
#include "objects/Particles/SparkParticleStatic.h"
#include "objects/Particles/SparkStarParticle.h"
#include "objects/Particles/StarTailPart.h"
#include "objects/Particles/TitanLanceParticle.h"
#include "objects/Particles/WarpPartical.h"
#include "objects/Particles/WayPoint.h"
#include "objects/Planets/AsteroidSpace.h"
#include "objects/Ships/Ship.h"
#include "system/ShipType.h"
#include "render/Render.h"
#include "render/SpaceParticalsSystem.h"
#include "base/GameGlobals.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "system/Events.h"
#include "system/Missions/DailyEvent.h"
#include "system/Missions/DailyTaskType.h"
#include "base/Rndm.h"
#include "system/Save/SettingsSave.h"
#include "universe/Managers/GalaxyMapView.h"
#include "universe/Managers/WorldDepths.h"
#include "objects/Particles/ParticlePools.h"

namespace {

// Returns null for a null object as well as for anything that is not a ship, so callers need one
// test. The cast is unchecked: it holds only as long as TagShip is set on nothing but Ship
// objects.
Ship* asShip(GameObject* obj) {
    return obj && obj->hasTag(GameObject::TagShip) ? static_cast<Ship*>(obj) : nullptr;
}

SoundLite* sound() { return SoundLite::get(); }

// Stays silent when there is no sound engine or no source object, so the Add methods may pass a
// null S here without testing it first.
void playAt(GameObject* at, const EffectsSound& effect) {
    if (SoundLite* s = sound(); s && at) s->PlaySound(at->x(), at->y(), effect);
}

void playRndAt(GameObject* at, const std::vector<const EffectsSound*>& list) {
    if (SoundLite* s = sound(); s && at) s->PlayRNDSound(at->x(), at->y(), list);
}

void beamAt(GameObject* at) {
    if (SoundLite* s = sound(); s && at) s->PlayBeamLaser(at->x(), at->y());
}

void continueAt(GameObject* at, const EffectsSound& effect) {
    if (SoundLite* s = sound(); s && at) s->playOrContinue_effect_with_distance(at->x(), at->y(), effect, 0);
}

// A whole-number scatter: (random - 0.5) x k, truncated toward zero.
double scatter(double k) { return engine::toInt32((engine::Random::next() - 0.5) * k); }

// The pools a change of star system keeps.
const std::vector<std::string>& keptPools() {
    // Built once, on the first call, and handed out by reference afterwards. The entries are
    // compared as pool names, so a renamed pool has to be renamed here too or it loses its
    // exemption.
    static const std::vector<std::string> kept = {"ShipPartBigParticle", "AnglerPartBigParticle", "CargoDrone",
                                                  "Drone",               "DestPoint",             "WayPoint"};
    return kept;
}

// Reads and flips an alternation flag; true when this call may make its particle.
bool alternate(bool& flag) {
    // The old value is returned and the opposite stored, so a flag that starts true gives true,
    // false, true, false. Callers put it behind a level test with &&, which means the flag moves
    // only while the level is low.
    const bool was = flag;
    flag = !flag;
    return was;
}

} // namespace

ParticalsManager::ParticalsManager(Render* render, std::shared_ptr<ParticleServicesLive> services) : VisualManager(render) {
    // The lists hold addresses of static EffectsSound entries, not copies, so nothing here has to
    // be released.
    hullImpactSounds = {&EffectsSound::hullImpact1, &EffectsSound::hullImpact2, &EffectsSound::hullImpact3};
    shieldImpactSounds = {&EffectsSound::shields_impact};
    engine::Bus::get().addEventListener(Events::SYSTEM_CHANGED, this, [this](engine::Event&) { SystemChanged(); });
    // The projectiles and effects reach ships, cargo, sounds and this factory through the live services;
    // the asteroid belt's hits and tint come from the scene's particle field, the
    // sector that seeds their cargo from the galaxy map.
    services_ = services ? std::move(services) : std::make_shared<ParticleServicesLive>();
    // A services object passed in by the caller is used as it is, but its factory and the three
    // links below are overwritten. The factory is a raw pointer to this manager, which is why the
    // destructor unlinks the pooled particles.
    ParticleServicesLive* live = services_.get();
    live->factory = this;
    live->links.asteroidAt = [](double x, double y) -> GameObject* {
        return SpaceParticalsSystem::CheckAsteroidCollision(x, y);
    };
    live->links.asteroidsColor = [] { return SpaceParticalsSystem::asteroidsColor; };
    // Answers false and leaves sum untouched when there is no galaxy map or no current point, so
    // the result must be checked before sum is used. Sector 3, -1 gives 2; different sectors can
    // share a sum.
    live->links.sectorSum = [](int32_t& sum) {
        const GalaxyMapView* map = GalaxyMapView::_view;
        const RoutePoint* point = map ? map->currentPoint().get() : nullptr;
        if (!point) return false;
        sum = point->secX + point->secY;
        return true;
    };
}

ParticalsManager::~ParticalsManager() {
    // Drops whatever this object still has on the bus, which also covers a manager deleted without
    // a call to Destroy. The listener captures this, so leaving it registered would have the bus
    // call into freed memory.
    engine::Bus::get().removeListenersOf(this);
    // The idle particles forget this world before its services go.
    ParticlePools::unlink();
}

void ParticalsManager::Destroy() {
    // The listener goes before the base teardown, so a system change arriving during it cannot
    // walk the object list through SystemChanged.
    engine::Bus::get().removeEventListener(Events::SYSTEM_CHANGED, this);
    ManagerBase::Destroy();
}

// Null is ignored. The depth has to be set before the base call, because std::move leaves the
// local pointer empty. Whatever depth the object came with is replaced by the effects depth.
void ParticalsManager::AddObject(std::shared_ptr<GameObject> object) {
    if (!object) return;
    object->depth = WorldDepths::depthEffects;
    VisualManager::AddObject(std::move(object));
}

void ParticalsManager::Update(double dt) { VisualManager::Update(dt); }

// Get may hand back a particle that is already on screen; the rendered test keeps such a one from
// being listed twice. Null is let through quietly, so the Add methods can pass on a Get result
// directly.
void ParticalsManager::addIfNotShown(const std::shared_ptr<GameObject>& object) {
    if (object && !object->rendered) AddObject(object);
}

void ParticalsManager::SystemChanged() {
    // Objects are only flagged here, not erased, so the list keeps its size while it is being
    // walked. Null entries are skipped.
    for (auto& o : obj) {
        if (o) o->killMe = true;
    }
    clearParticials();
    // The boxes in flight are forgotten; those still alive leave through the list.
    CargoBox::Boxes.clear();
}

void ParticalsManager::clearParticials() { ParticlePools::clear(keptPools()); }

// --- projectiles and beams ---

void ParticalsManager::AddBullet(GameObject* S, GameObject* T, double N1, double N2, double N3, double N4, double N5,
                                 double N6, double N7) {
    playAt(S, EffectsSound::MachineGun);
    // The 0 fills the argument that AddShiftBullet uses for its N6; that method in turn passes 0
    // for the last two values given here. Both draw on the same BulletParticle class, and the
    // shifted shot makes no sound.
    addIfNotShown(BulletParticle::Get(_name_weaponCanon, S, T, N1, N2, N3, N4, N5, 0, N6, N7, world_));
}

void ParticalsManager::AddRailgunBullet(GameObject* S, GameObject* T, double N1, double N2, double N3, double N4,
                                        double N5, double N6, double N7) {
    playAt(S, EffectsSound::railgun);
    addIfNotShown(RailgunBulletParticle::Get(_name_railgunBullet, S, T, N1, N2, N3, N4, N5, N6, N7, world_));
}

void ParticalsManager::AddSesmicChargeParticle(GameObject* S, GameObject* T, double N1, double N2, double N3) {
    playAt(S, EffectsSound::railgun);
    addIfNotShown(SesmicChargeParticle::Get(_name_sesmicCharge, S, T, N1, N2, N3, *services_));
}

void ParticalsManager::AddShiftBullet(GameObject* S, GameObject* T, double N1, double N2, double N3, double N4,
                                      double N5, double N6) {
    addIfNotShown(BulletParticle::Get(_name_weaponCanon, S, T, N1, N2, N3, N4, N5, N6, 0, 0, world_));
}

void ParticalsManager::AddLaserBullet(GameObject* S, GameObject* T, double N1, double N2, double N3, double N4,
                                      double N5, double N6, double N7) {
    playAt(S, EffectsSound::pulseLaser);
    addIfNotShown(LaserBulletParticle::Get(_name_weaponPulseLaser, S, T, N1, N2, N3, N4, N5, N6, N7, world_));
}

void ParticalsManager::AddPlasmaBullet(GameObject* S, GameObject* T, double N1, double N2, double N3, double N4,
                                       double N5, bool b1, double N6) {
    playAt(S, EffectsSound::plasma);
    addIfNotShown(PlasmaBulletParticle::Get(_name_weaponPlasma, S, T, N1, N2, N3, N4, N5, b1, N6, world_));
}

void ParticalsManager::AddRocket(GameObject* S, GameObject* T, double N1, double N2, double N3, bool b1, double N4,
                                 int32_t i, bool b2) {
    playAt(S, EffectsSound::RocketLaunchShort);
    addIfNotShown(RocketParticle::Get(_name_weaponMissle, S, T, N1, N2, N3, b1, N4, i, b2, world_));
}

void ParticalsManager::AddGateParticle(GameObject* S, double N1, double N2) {
    // Without a source the gate effect gets rotation 0. Its position is not part of the Get call,
    // so it is set here, before the particle is listed.
    auto p = GateParticle::Get("GatesParticle", 0, S ? S->rotation() : 0);
    p->setX(N1);
    p->setY(N2);
    addIfNotShown(p);
}

void ParticalsManager::AddMine(GameObject* S, double N1, double N2, double N3) {
    auto p = MineParticle::Get(S, N1, world_);
    p->SetSpeed(N2, N3);
    addIfNotShown(p);
}

void ParticalsManager::AddBeamLaser(GameObject* S, GameObject* T, double N1, double N2, double N3, double N4,
                                    double N5, double N6) {
    beamAt(S);
    addIfNotShown(LaserParticle::Get(_name_weaponLaserBeam, S, T, N1, N2, N3, N4, N5, N6, *services_));
}

void ParticalsManager::AddTitanLance(GameObject* S, GameObject* T, double N1, double N2, double N3, double N4) {
    addIfNotShown(TitanLanceParticle::Get(_name_weaponLaserBeamOrange, S, T, N1, N2, N3, N4, *services_));
}

void ParticalsManager::AddHook(GameObject* S, GameObject* T, double N1, double N2, double N3, double N4) {
    // The sound list is a member of the sound engine, so the engine has to be tested before the
    // list is named. That rules out playRndAt, whose list argument would be evaluated before its
    // own null test.
    if (SoundLite* s = sound(); s && S) s->PlayRNDSound(S->x(), S->y(), s->swarmAttackArray);
    addIfNotShown(HookParticle::Get(_name_hook, S, T, N1, N2, N3, N4, *services_));
}

void ParticalsManager::AddGauss(GameObject* S, GameObject* T, double N1, double N2, double N3, double N4, double N5,
                                double N6) {
    playAt(S, EffectsSound::gaussCannon);
    addIfNotShown(GaussParticle::Get(_name_gauss, S, T, N1, N2, N3, N4, N5, N6, *services_));
}

void ParticalsManager::AddMiningLaser(GameObject* S, double N1, double N2, double N3, double N4, double N5,
                                      double N6) {
    beamAt(S);
    addIfNotShown(MiningLaserParticle::Get(_name_weaponMiningLaserBeam, S, N1, N2, N3, N4, N5, N6));
}

// --- fragments, markers, sparks ---

std::shared_ptr<ParticleBase> ParticalsManager::AddTempShipPart(GameObject* S, int32_t count, double N1) {
    // The test comes before the sound, so at a particle level under 1 the hull impact is silent
    // too. Callers must expect null from it.
    if (count < 1 || particleLevel() < 1) return nullptr;
    playRndAt(S, hullImpactSounds);
    Ship* ship = asShip(S);
    std::shared_ptr<ParticleBase> last;
    // One sound covers the whole batch, while each fragment picks its own image number. For a ship
    // of radius 50 the offset is 50 / 2.5 = 20; for any other source it is 0 and no tint is
    // applied. Only the last fragment is returned, the others are reachable through the list
    // alone.
    for (int32_t i = 0; i < count; ++i) {
        const double offset = ship ? ship->shipRadius / 2.5 : 0;
        const int32_t k = Rndm::integer(1, 3);
        auto part = ShipPartParticle::Get(std::string(_name_particalShipPart) + std::to_string(k), S, N1, offset);
        if (ship) part->imgTint(ship->_colorReduced());
        addIfNotShown(part);
        last = part;
    }
    return last;
}

// Works like AddTempShipPart, but with the organic fragments and sounds, and without an offset
// from the ship's radius.
std::shared_ptr<ParticleBase> ParticalsManager::AddShipPartBio(GameObject* S, int32_t count, double N1) {
    if (count < 1 || particleLevel() < 1) return nullptr;
    if (SoundLite* s = sound(); s && S) s->PlayRNDSound(S->x(), S->y(), s->freshHitArray);
    Ship* ship = asShip(S);
    std::shared_ptr<ParticleBase> last;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t k = Rndm::integer(1, 3);
        auto part = ShipPartParticleBio::Get("bioDamagePart" + std::to_string(k), S, N1);
        if (ship) part->imgTint(ship->_colorReduced());
        addIfNotShown(part);
        last = part;
    }
    return last;
}

// Big pieces ignore the particle level. The image number comes from a counter that lives on
// between calls, so consecutive pieces differ even across ships: a counter of 4 gives 4 % 3 + 1 =
// 2, the next piece 3, then 1 again.
void ParticalsManager::AddTempShipBigPart(GameObject* S, int32_t count) {
    Ship* ship = asShip(S);
    while (count > 0) {
        const double offset = ship ? ship->shipRadius / 3.0 : 0;
        auto part = ShipPartBigParticle::Get(std::string(_name_particalShipBigPart) +
                                                 std::to_string(TempShipBigPart % 3 + 1),
                                             S, offset);
        TempShipBigPart += 1;
        // A ship of radius 60 gets pieces at scale 60 / 120 = 0.5. The other branch sets 1
        // explicitly, so the size does not depend on what a reused piece was scaled to before.
        if (ship) {
            part->imgTint(ship->_colorReduced());
            part->setScale(ship->shipRadius / 120.0);
        } else {
            part->setScale(1);
        }
        addIfNotShown(part);
        --count;
    }
    // Played once after the loop and outside any count test, so a count of 0 still gives the
    // destruction sound.
    playAt(S, EffectsSound::shipDestroyed);
}

void ParticalsManager::AddTempAnglerBigPart(GameObject* S, int32_t count) {
    Ship* ship = asShip(S);
    for (int32_t i = 0; i < count; ++i) {
        const double offset = ship ? ship->shipRadius / 3.0 : 0;
        auto part = AnglerPartBigParticle::Get(std::string(_name_particalAnglerBigPart) +
                                                   std::to_string(TempAnglerBigPart % 3 + 1),
                                               S, offset);
        TempAnglerBigPart += 1;
        // Radius 80 gives scale 2, the same as the fixed value for a source that is not a ship.
        // Unlike the ship pieces these are neither tinted nor accompanied by a sound.
        part->setScale(ship ? ship->shipRadius / 40.0 : 2);
        addIfNotShown(part);
    }
}

void ParticalsManager::AddShipShieldDamagePart(GameObject* S, double N1) {
    playRndAt(S, shieldImpactSounds);
    addIfNotShown(ShipShieldDamage::Get(_name_particleShieldDamage, S, N1, *services_));
}

void ParticalsManager::AddWayPoint(Ship* ship) { addIfNotShown(WayPoint::Get(_name_antiRocketPart, ship, world_)); }

// The marker is returned so that the caller can keep hold of it. Its pool is among those that
// survive a change of star system.
std::shared_ptr<GameObject> ParticalsManager::AddDestPoint(Ship* ship) {
    auto p = DestPoint::Get(_name_antiRocketPart, ship);
    addIfNotShown(p);
    return p;
}

void ParticalsManager::AddChaff(GameObject* S) {
    // At a level under 1 every second call ends here, before the sound as well as the particle.
    // The flag is shared with AddChaffToCoords, so calls to the two methods alternate as one
    // sequence.
    if (particleLevel() < 1 && !alternate(chafHalfUsed)) return;
    continueAt(S, EffectsSound::flares);
    if (!S) return;
    // Each offset lies within about 25 units either way: a random value of 0.9 gives 0.4 x 50 =
    // 20. The two draws are separate statements so that x always takes the first random number;
    // inside an argument list C++ leaves that order open.
    const double dx = scatter(50);
    const double dy = scatter(50);
    addIfNotShown(SparkStarParticle::Get(_name_ChaffLauncherPart, S->x() + dx, S->y() + dy, S));
}

void ParticalsManager::AddChaffToCoords(double N1, double N2, double N3) {
    if (particleLevel() < 1 && !alternate(chafHalfUsed)) return;
    const double dx = scatter(N3);
    const double dy = scatter(N3);
    addIfNotShown(SparkStarParticle::Get(_name_ChaffLauncherPart, N1 + dx, N2 + dy, nullptr));
}

void ParticalsManager::AddSpark(uint32_t u, GameObject* S, GameObject* T) {
    if (particleLevel() < 1 && !alternate(sparkHalfUsed)) return;
    // The spark appears around T, so without T there is nothing to place. The alternation flag has
    // already moved by then, so such a call still uses up its turn.
    if (!T) return;
    const double dx = scatter(90);
    const double dy = scatter(90);
    addIfNotShown(SparkParticle::Get(_name_SparkParticle, u, S, T->x() + dx, T->y() + dy));
}

void ParticalsManager::AddShieldRestore(GameObject* S) {
    continueAt(S, EffectsSound::shieldCellBank);
    addIfNotShown(ShieldCellPartical::Get(_name_ShieldCellBankPart, S, *services_));
}

void ParticalsManager::AddDefenceParticle(GameObject* S, RocketParticle* rocket) {
    playAt(S, EffectsSound::antiRocketLaunch);
    addIfNotShown(AntiRocketParticle::Get(_name_antiRocketPart, S, rocket, world_));
}

void ParticalsManager::AddCargoDrone(GameObject* S, GameObject* T, double N1, bool b1) {
    playAt(S, EffectsSound::stepper);
    // N1 is divided by 5 on the way to the drone: 10 arrives there as 2.
    addIfNotShown(CargoDrone::Get(_name_antiRocketPart, N1 / 5, S, T, b1, *services_));
}

// --- stars, black holes, scans ---

void ParticalsManager::AddNeutronPart(double N1, double N2, double N3, double N4, bool b1) {
    auto p = NeutronPart::Get(_name_neutronStarPart, N1, N2, N3, N4, b1);
    p->setTouchable(false);
    addIfNotShown(p);
}

void ParticalsManager::AddStarTailPart(double N1, double N2, double N3, double N4, bool b1, double N5, uint32_t u) {
    // Cycles through images 1 to 3: after 1 comes 2, then 3, and 3 + 1 = 4 wraps back to 1. The
    // counter is kept between calls, so neighbouring tail parts use different images.
    prevFlare = prevFlare + 1 > 3 ? 1 : prevFlare + 1;
    auto p = StarTailPart::Get("star_tail" + std::to_string(prevFlare), N1, N2, N3, N4, b1, N5);
    p->setTouchable(false);
    p->imgTint(u);
    addIfNotShown(p);
}

void ParticalsManager::AddBlackHolePart(double N1, double N2, double N3, double N4, double N5, double N6, bool b1) {
    auto p = BlackHolePart::Get("blackHolePart", N1, N2, N3, N4, N5, N6, b1);
    p->setTouchable(false);
    addIfNotShown(p);
}

void ParticalsManager::AddBlackHoleDisk(GameObject* S, double N1, double N2, double N3, double N4, double N5, bool b1,
                                        uint32_t u) {
    auto p = BlackHoleDisk::Get(S, N1, N2, N3, N4, N5, b1, u);
    p->setTouchable(false);
    addIfNotShown(p);
}

void ParticalsManager::AddPlanetScanDrone(GameObject* ship, PlanetSputAst* body) {
    playAt(ship, EffectsSound::DroneSend);
    playAt(ship, EffectsSound::scanProcess);
    addIfNotShown(Drone::Get(ship, body, *services_));
}

// --- smoke and impacts ---

void ParticalsManager::AddSmoke(GameObject* S) {
    // Three cases: at level 2 or more every call makes smoke, from 1 up to 2 every second call
    // does, and under 1 none. The flag flips even in the last case, since that test comes after
    // the alternation.
    const double level = particleLevel();
    if (level < 2 && !alternate(smokeHalfUsed)) return;
    if (level < 1 || !S) return;
    addIfNotShown(SmokeParticle::Get(_name_smoke, S->x(), S->y(), 1, 0.3, 0.3));
}

void ParticalsManager::AddSmokeToPosWithParams(double N1, double N2, double N3, double N4, double N5) {
    if (particleLevel() < 1) return;
    addIfNotShown(SmokeParticle::Get(_name_smoke, N1, N2, N3, N4, N5));
}

void ParticalsManager::AddImpact(double N1, double N2, uint32_t u, double N3, double N4, double N5) {
    // The strictest threshold of all the effects here: impacts appear only from level 3 on.
    if (particleLevel() < 3) return;
    auto p = ImpactParticle::Get(_name_impactBase, N1, N2, N3, N4, N5);
    p->imgTint(u);
    addIfNotShown(p);
}

void ParticalsManager::AddGunFire(GameObject*, double, double, uint32_t, double, double, double) {}

void ParticalsManager::AddRailgunTail(double N1, double N2, double N3, double N4) {
    addIfNotShown(RailgunTailParticial::Get(_name_weaponRailgun, N1, N2, N3, N4));
}

// Blue and white traces are the same particle class under the same image name and differ only in
// tint. Since a particle may be reused for either, tint and alpha have to be set on each call.
void ParticalsManager::AddBlueSmoke(GameObject* S, double N1, double N2) {
    if (particleLevel() < 1 || !S) return;
    auto p = SmokeBlueParticle::Get(_name_smokeTrace, S->x(), S->y(), N1, N2);
    p->imgTint(0xFF00CCFFu);
    p->setAlpha(1);
    addIfNotShown(p);
}

void ParticalsManager::AddWhiteSmokeTrace(GameObject* S, double N1, double N2) {
    if (particleLevel() < 1 || !S) return;
    auto p = SmokeBlueParticle::Get(_name_smokeTrace, S->x(), S->y(), N1, N2);
    p->imgTint(0xFFFFFFFFu);
    p->setAlpha(1);
    addIfNotShown(p);
}

// Two smoke puffs leave the ship at (N1, N2) and (-N1, N2) in its own axes, turned by its
// rotation. With N1 = 10 and N2 = 30, rotation 0 puts them at x + 10 and x - 10, both at y + 30.
// Their angle follows the direction of travel plus a quarter turn, not the way the ship points.
void ParticalsManager::AddShipEngineSmoke(Ship* ship, double N1, double N2) {
    if (particleLevel() < 1 || !ship) return;
    const double r = ship->rotation();
    const double speedAngle = ship->SpeedAngle;
    const double pi = std::numbers::pi;
    uint32_t c = 0xFFFFFFFFu;
    // Only a boosted engine colours the trail and adds a spark; a ship without a type falls back
    // to white. The colour chosen here also tints both puffs below.
    if (ship->enginesBoost > 1) {
        c = ship->type ? ship->type->enginesFrontColor : 0xFFFFFFFFu;
        const double half = ship->shipRadius * 0.5;
        // A random sideways shift centred on the ship's axis: radius 40 gives half = 20 and a
        // shift between -10 and 10. It is drawn once and stored, because x and y must use the same
        // value for the spark to stay on the ship's rear line.
        xError = half * engine::Random::next() - half * 0.5;
        auto spark = SparkParticleStatic::Get(_name_SparkParticle, 0xFFFFFFFFu, ship,
                                              ship->x() + xError * std::cos(r) - std::sin(r) * N2,
                                              ship->y() + xError * std::sin(r) + std::cos(r) * N2);
        spark->imgTint(c);
        addIfNotShown(spark);
    }
    auto left = SmokeBlueParticle::Get(_name_smokeTrace, ship->x() + std::cos(r) * N1 - std::sin(r) * N2,
                                       ship->y() + std::sin(r) * N1 + std::cos(r) * N2, speedAngle + pi * 0.5, 0.3);
    left->imgTint(c);
    addIfNotShown(left);
    auto right = SmokeBlueParticle::Get(_name_smokeTrace, ship->x() - std::cos(r) * N1 - std::sin(r) * N2,
                                        ship->y() - std::sin(r) * N1 + std::cos(r) * N2, speedAngle + pi * 0.5, 0.3);
    right->imgTint(c);
    addIfNotShown(right);
}

// Takes no notice of the particle level, unlike AddSmoke and AddSmokeToPosWithParams, so a caller
// that needs the particle is not turned away on low settings.
std::shared_ptr<GameObject> ParticalsManager::AddSmokeToPos(double N1, double N2) {
    auto p = SmokeParticle::Get(_name_smoke, N1, N2, 1, 0.3, 0.3);
    addIfNotShown(p);
    return p;
}

std::shared_ptr<GameObject> ParticalsManager::AddSimpleSmokeToPos(double N1, double N2) {
    // Dropped calls return null, so the result has to be tested before use. This happens on every
    // second call while the level is under 1.
    if (particleLevel() < 1 && !alternate(smokeSimpleHalfUsed)) return nullptr;
    auto p = SmokeSimpleParticle::Get(_name_simple_smoke, N1, N2);
    addIfNotShown(p);
    return p;
}

std::shared_ptr<GameObject> ParticalsManager::AddColorSmoke(double N1, double N2, double N3, uint32_t u, double N4,
                                                            double N5) {
    auto p = SmokeColorParticle::Get(N1, N2, N3, u, N4, N5);
    addIfNotShown(p);
    return p;
}

std::shared_ptr<GameObject> ParticalsManager::AddAsteroidPart(double N1, double N2, double N3, double N4, uint32_t u) {
    auto p = AsteroidPartPartical::Get(N1, N2, N3, N4, u);
    addIfNotShown(p);
    return p;
}

void ParticalsManager::AddSpaceStationWarpPrepare(GameObject* S) {
    if (!S) return;
    // Made fresh on each call instead of being taken through a Get, so it cannot be listed already
    // and goes straight to AddObject.
    AddObject(std::make_shared<SpaceStationWarp>(S, world_));
}

void ParticalsManager::AddLightingParticle(double N1, double N2, double N3, double N4) {
    addIfNotShown(LightingParticle::Get("lighting_bolt", N1, N2, N3, N4));
}

// --- wrecks, cargo, explosions ---

void ParticalsManager::AddBigShipWreck(double N1, double N2, double N3, double N4, bool b1, bool b2, bool b3,
                                       double N5, double N6, double N7, uint32_t u) {
    // A wreck comes as several parts, each listed on its own. Null entries in the result are
    // passed over, so one missing part does not cost the rest.
    for (auto& part : ShipwreckPart::GetWreckParts(N1, N2, N3, N4, 10, b1, b2, b3, N5, N6, N7, u))
        if (part) addIfNotShown(part);
}

void ParticalsManager::AddShipwreck(double N1, double N2) {
    for (auto& part : ShipwreckPart::GetWreckParts(N1, N2, 1, 1, 0, true, true, true, 0, 0, 0, 0xFFFFFFFFu))
        if (part) addIfNotShown(part);
}

std::shared_ptr<GameObject> ParticalsManager::AddCargoBox(GameObject* S, double N1, double N2, const std::string& s,
                                                          int32_t i) {
    // The drop is heard at the object that lost the box, or at the box's own position when there
    // is none. playAt would stay silent in that second case.
    if (SoundLite* snd = sound()) {
        if (S)
            snd->PlaySound(S->x(), S->y(), EffectsSound::cargoDrop);
        else
            snd->PlaySound(N1, N2, EffectsSound::cargoDrop);
    }
    auto p = CargoBox::Get(_name_cargoBox, S, N1, N2, s, i, 0xFFFFFFFFu, false);
    addIfNotShown(p);
    return p;
}

std::shared_ptr<GameObject> ParticalsManager::AddMaterialCargo(GameObject* S, double N1, double N2,
                                                               const std::string& s, int32_t i) {
    // Same class as the ordinary cargo box, but with the last argument true and no drop sound.
    auto p = CargoBox::Get(_name_materialBox, S, N1, N2, s, i, 0xFFFFFFFFu, true);
    addIfNotShown(p);
    return p;
}

std::shared_ptr<GameObject> ParticalsManager::AddAsteroidCargo(GameObject* S, double N1, double N2,
                                                               const std::string& s, int32_t i, uint32_t u) {
    auto p = CargoBox::Get(_name_asteroidCargoBox, S, N1, N2, s, i, u, false);
    addIfNotShown(p);
    // A pack mined from a rock counts for the day's mining task.
    engine::Bus::get().dispatchEventWith(Events::DAILY_TASK_EVENT, true,
                                         std::make_shared<DailyEvent>(&DailyTaskType::MiningRush, 1, s));
    return p;
}

void ParticalsManager::AddAsteroidExplosion(GameObject* S, double N1, double N2) {
    auto p = ExplosionAsteroidPartical::Get(_name_particalAsteroidExplosion, S, N1, N2, world_);
    p->setScale(1);
    addIfNotShown(p);
}

void ParticalsManager::AddExplosion(GameObject* S, double N1, double N2) {
    auto p = ExplosionPartical::Get(_name_particalExplosion, S, N1, N2, world_);
    Ship* ship = asShip(S);
    // Scales with the ship: radius 60 gives 60 / 40 = 1.5. Anything that is not a ship, null
    // included, explodes at 0.8.
    p->setScale(ship ? ship->shipRadius / 40.0 : 0.8);
    addIfNotShown(p);
}

void ParticalsManager::AddWarpEffect(GameObject* S, double N1) {
    if (SoundLite* s = sound(); s && S) {
        // The camera shake is taken from the value the sound call returns, so 0.5 shakes by 1.5.
        // At 0 the current shake is left alone, and without a sound engine or a source there is no
        // shake at all. A new value replaces the old one instead of adding to it.
        const double v = s->PlayRNDSound(S->x(), S->y(), {&EffectsSound::warpNPC1, &EffectsSound::warpNPC2});
        if (v > 0) Render::SHAKE = v * 3;
    }
    addIfNotShown(WarpPartical::Get(_name_warpEffect, S, N1, world_));
}

void ParticalsManager::AddTorpedoExplosionEffect(GameObject* S, double /*N1*/, double N2) {
    auto p = ExplosionTorpedoPartical::Get("ExplosionTorpedo", S, 0, 0, world_);
    // The added 0.2 keeps the blast visible when N2 is 0; an N2 of 0.8 gives scale 1.
    p->setScale(N2 + 0.2);
    addIfNotShown(p);
}

void ParticalsManager::AddExplosionWaveEffect(GameObject* S, double N1) {
    auto p = ExplosionWavePartical::Get("explosionWave", S, 0, 0);
    p->setScale(N1 + 0.2);
    addIfNotShown(p);
}

void ParticalsManager::AddTempShipSparkle(GameObject*) {}
