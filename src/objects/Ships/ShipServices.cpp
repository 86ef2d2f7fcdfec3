/*
 * Fills a ship's service calls with defaults that look up the live subsystem at the moment of the
 * call, and reports which of the linked services still hold their default. Particle calls go
 * through the running ships manager and sound calls through the sound manager; both fetch the
 * pointer anew each time and do nothing while it is null, so the services may be built before
 * either exists. World questions start with plain functions that give empty answers. unlinked()
 * compares an instance with the shared one from defaults(), which works because one constructor
 * sets up both.
 */
#include "objects/Ships/ShipServices.h"

#include "objects/CargoBox.h"
#include "objects/GameObject.h"
#include "objects/ParticleFactory.h"
#include "objects/Ships/ShipsWorld.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"

namespace {

// The class tests read the tags the kinds set in their constructors.
template <uint16_t Tag>
bool is(const GameObject* o) {
    // A null object answers false for each tag, so a ship without a target can ask directly.
    return o && o->hasTag(Tag);
}

// The particle manager of the world whose ships manager stands (null without one).
ParticleFactory* pm() { return ShipsWorld::_instance ? ShipsWorld::_instance->particles : nullptr; }

SoundLite* sound() { return SoundLite::get(); }

// Stand-in answers for what the game does not reach until the composition
// links it.
void noAchievement(const std::string&) {}
void noDailyTask(const std::string&, uint32_t, const std::string&) {}
std::string noBonusSystem() { return std::string(); }
bool notAtDiamondPoint() { return false; }
std::pair<std::string, int32_t> noStoryDelivery() { return {}; }
std::string noSystemName() { return std::string(); }
bool noStationClose() { return false; }
std::vector<std::shared_ptr<GameObject>> noStations() { return {}; }
std::vector<StarHeat::Disc> noStars() { return {}; }

// Whether a service still holds the callable the services were made with: the
// same plain function, or a callable of the same type (each default lambda has
// its own); both empty counts as the same.
template <class R, class... A>
bool sameCallable(const std::function<R(A...)>& now, const std::function<R(A...)>& made) {
    if (!now || !made) return !now && !made;
    // Has to come before the pointer comparison: once the types match, either both sides hold a
    // plain function or neither does, so the second target call below can't return null.
    if (now.target_type() != made.target_type()) return false;
    using Fn = R (*)(A...);
    if (const Fn* f = now.template target<Fn>()) return *f == *made.template target<Fn>();
    return true;
}

}  // namespace

std::vector<std::string> ShipServices::unlinked() const {
    // The result keeps the order of the checks below. A service that the composition should link
    // has to be added here by hand, or it is never reported.
    const ShipServices& made = *defaults();
    std::vector<std::string> out;
    auto check = [&out](const char* name, bool atDefault) {
        if (atDefault) out.push_back(name);
    };
    check("unlockAchievement", sameCallable(unlockAchievement, made.unlockAchievement));
    check("dailyTask", sameCallable(dailyTask, made.dailyTask));
    check("currSystemName", sameCallable(currSystemName, made.currSystemName));
    check("stationClose", sameCallable(stationClose, made.stationClose));
    check("stations", sameCallable(stations, made.stations));
    check("stars", sameCallable(stars, made.stars));
    // Asks currSystemName at call time, so linking that one later changes this answer too. The
    // captured this is the reason the class isn't copied: a copy would go on asking the instance
    // it came from. unlinked() keeps listing bountySystem until it is replaced itself, since the
    // lambda's type stays the same.
    check("bountySystem", sameCallable(bountySystem, made.bountySystem));
    check("bonusSystem", sameCallable(bonusSystem, made.bonusSystem));
    check("atZentarksDiamondPoint", sameCallable(atZentarksDiamondPoint, made.atZentarksDiamondPoint));
    check("storyDeliveryGoods", sameCallable(storyDeliveryGoods, made.storyDeliveryGoods));
    // The constructor leaves cargoChanged empty, so an unset one is reported through the rule that
    // two empty callables are the same.
    check("cargoChanged", sameCallable(cargoChanged, made.cargoChanged));
    return out;
}

ShipServices::ShipServices() {
    isCargoBox = is<GameObject::TagCargoBox>;
    isStationBase = is<GameObject::TagStationBase>;
    isStationOrbital = is<GameObject::TagStation>;
    isGates = is<GameObject::TagGates>;
    isPlanetSputAst = is<GameObject::TagBody>;
    isEventPoint = is<GameObject::TagEventPoint>;
    isDestPoint = is<GameObject::TagDestPoint>;

    addCargoBox = [](GameObject* s, double x, double y, const std::string& goods, int32_t count) {
        if (auto* p = pm()) p->AddCargoBox(s, x, y, goods, count);
    };
    addMaterialCargo = [](GameObject* s, double x, double y, const std::string& material, int32_t count) {
        if (auto* p = pm()) p->AddMaterialCargo(s, x, y, material, count);
    };
    addCargoDrone = [](GameObject* s, CargoBox* box, double speed, bool brake) {
        if (auto* p = pm()) p->AddCargoDrone(s, box, speed, brake);
    };
    addChaff = [](GameObject* o) {
        if (auto* p = pm()) p->AddChaff(o);
    };
    addSimpleSmoke = [](double x, double y, double vx, double vy) {
        if (auto* p = pm())
            if (auto puff = p->AddSimpleSmokeToPos(x, y)) {
                // The drift is written to the returned puff, so it applies only when the manager
                // handed one back.
                puff->speedX = vx;
                puff->speedY = vy;
            }
    };
    addColorSmoke = [](double x, double y, double vx, double vy, uint32_t color) {
        if (auto* p = pm())
            if (auto puff = p->AddColorSmoke(x, y, 5, color, 2, 0.6)) {
                puff->speedX = vx;
                puff->speedY = vy;
            }
    };
    addShipEngineSmoke = [](Ship* s, double shift, double halfHeight) {
        if (auto* p = pm()) p->AddShipEngineSmoke(s, shift, halfHeight);
    };
    addExplosion = [](GameObject* o, double dir, double speed) {
        if (auto* p = pm()) p->AddExplosion(o, dir, speed);
    };
    addExplosionWaveEffect = [](GameObject* o, double scale) {
        if (auto* p = pm()) p->AddExplosionWaveEffect(o, scale);
    };
    addBigShipWreck = [](double x, double y, double spread, double scale, bool large, bool medium, bool small,
                         double speed, double vx, double vy, uint32_t tint) {
        if (auto* p = pm()) p->AddBigShipWreck(x, y, spread, scale, large, medium, small, speed, vx, vy, tint);
    };
    addTempShipBigPart = [](GameObject* o, int32_t n) {
        if (auto* p = pm()) p->AddTempShipBigPart(o, n);
    };
    addTempAnglerBigPart = [](GameObject* o, int32_t n) {
        if (auto* p = pm()) p->AddTempAnglerBigPart(o, n);
    };
    addTempShipPart = [](GameObject* o, int32_t n, double v) {
        if (auto* p = pm()) p->AddTempShipPart(o, n, v);
    };
    addShipPartBio = [](GameObject* o, int32_t n, double v) {
        if (auto* p = pm()) p->AddShipPartBio(o, n, v);
    };

    playEffect = [](const EffectsSound& e) {
        if (auto* s = sound()) s->play_effect(e, 0);
    };
    playOrContinueEffect = [](const EffectsSound& e) {
        if (auto* s = sound()) s->playOrContinue_effect(e, 0);
    };
    playSound = [](double x, double y, const EffectsSound& e) {
        if (auto* s = sound()) s->PlaySound(x, y, e);
    };
    playOrContinueWithDistance = [](double x, double y, const EffectsSound& e) {
        if (auto* s = sound()) s->playOrContinue_effect_with_distance(x, y, e, 0);
    };
    playRndSound = [](double x, double y, const std::string& list) {
        auto* s = sound();
        if (!s) return;
        // The name selects a list of the sound manager by exact text; a name outside these three
        // plays nothing.
        if (list == "swarmPainArray")
            s->PlayRNDSound(x, y, s->swarmPainArray);
        else if (list == "alienAutomatonArray")
            s->PlayRNDSound(x, y, s->alienAutomatonArray);
        else if (list == "swarmAttackArray")
            s->PlayRNDSound(x, y, s->swarmAttackArray);
    };

    unlockAchievement = noAchievement;
    dailyTask = noDailyTask;

    // The world's system and stations: the composition connects them.
    currSystemName = noSystemName;
    stationClose = noStationClose;
    stations = noStations;
    stars = noStars;
    bountySystem = [this] { return currSystemName ? currSystemName() : std::string(); };
    bonusSystem = noBonusSystem;
    atZentarksDiamondPoint = notAtDiamondPoint;
    storyDeliveryGoods = noStoryDelivery;
    // Returns a copy of the list as it is at the call, so a ship can walk it while boxes come and
    // go; the shared pointers keep the copied boxes alive meanwhile.
    cargoBoxes = [] { return CargoBox::Boxes; };
}

const std::shared_ptr<const ShipServices>& ShipServices::defaults() {
    // Built on the first call, once even with several threads, and kept for the rest of the run.
    // It is const, so a ship that shares it can't replace a call for the others.
    static const std::shared_ptr<const ShipServices> shared = std::make_shared<const ShipServices>();
    return shared;
}
