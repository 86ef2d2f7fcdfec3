/*
 * Effect, damage and sound calls that a particle makes on its world are kept in lists a test reads
 * afterwards, while questions about a ship are answered from the fields of FakeShip. FxTest ties
 * this together: SetUp installs the random source and the screen values and empties the pools
 * before a test body runs, and TearDown undoes that. A test may change a fake ship's fields or the
 * script between updates, and the next question or draw sees the new values.
 */
#pragma once
// A recording stand-in for the game around the effects and projectiles: fake
// ships with a radius and a few flags, a scripted unseeded random source, and
// a log of every request, damage and sound.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "objects/GameObject.h"
#include "data/DamageType.h"
#include "objects/ParticleBase.h"
#include "objects/Particles/ParticleWorld.h"
#include "base/screen.h"
#include "sound/EffectsSound.h"
#include "objects/Particles/ParticlePools.h"

namespace fx_test {

// The type itself marks a ship: RecordingWorld finds it by dynamic_cast, so a plain GameObject is
// answered as a non-ship with radius 0, no shield and no defence.
struct FakeShip : GameObject {
    explicit FakeShip(double r, double px = 0, double py = 0) : GameObject(0, 0), radius(r) { setPosition(px, py); }
    double radius;
    bool shield = false;
    bool smokeOnLowHull = true;
    bool defence = false;
    double destX = 0, destY = 0;
};

// Holds plain pointers and owns nothing, so the ships must outlive the checks. Tests compare kind
// by address with the static DamageType objects.
struct Damage {
    GameObject* ship;
    double amount;
    const DamageType* kind;
    GameObject* attacker;
};

class RecordingWorld : public ParticleWorld {
public:
    double quality = 3;
    // Damage and PlaySound go to their own lists, so an empty calls says nothing about either.
    std::vector<std::string> calls;          // request names in order
    std::vector<Damage> damage;
    std::vector<std::pair<double, double>> tails;  // railgun trail points
    std::vector<const EffectsSound*> sounds;
    int defenceTests = 0;

    // Matches whole entries: count("AddColorSmoke") finds nothing, because those entries end in
    // ":black" or ":violet".
    int count(const std::string& name) const {
        int n = 0;
        for (auto& c : calls) n += c == name;
        return n;
    }

    double particlesQuality() override { return quality; }
    bool isShip(const GameObject* o) override { return dynamic_cast<const FakeShip*>(o) != nullptr; }
    double shipRadius(const GameObject* o) override {
        auto s = dynamic_cast<const FakeShip*>(o);
        return s ? s->radius : 0;
    }
    bool shieldUp(const GameObject* o) override {
        auto s = dynamic_cast<const FakeShip*>(o);
        return s && s->shield;
    }
    bool smokeOnLowHull(const GameObject* o) override {
        auto s = dynamic_cast<const FakeShip*>(o);
        return s && s->smokeOnLowHull;
    }
    void AddDamage(GameObject* ship, double amount, const DamageType* kind, GameObject* attacker) override {
        damage.push_back({ship, amount, kind, attacker});
    }
    // Counts before looking at the object, so a refused request counts too. A test can thus tell
    // "asked once and refused" from "not asked".
    bool ActivateMissileDefence(GameObject* o) override {
        ++defenceTests;
        auto s = dynamic_cast<FakeShip*>(o);
        return s && s->defence;
    }
    // For a non-ship, x and y are left as the caller set them.
    bool shipDestination(const GameObject* o, double& x, double& y) override {
        auto s = dynamic_cast<const FakeShip*>(o);
        if (!s) return false;
        x = s->destX;
        y = s->destY;
        return true;
    }
    void AddImpact(double, double, uint32_t, double, double, double) override { calls.push_back("AddImpact"); }
    void AddShipShieldDamagePart(GameObject*, double) override { calls.push_back("AddShipShieldDamagePart"); }
    void AddTempShipPart(GameObject*, int32_t, double) override { calls.push_back("AddTempShipPart"); }
    void AddShipPartBio(GameObject*, int32_t, double) override { calls.push_back("AddShipPartBio"); }
    void AddRailgunTail(double x, double y, double, double) override {
        calls.push_back("AddRailgunTail");
        tails.emplace_back(x, y);
    }
    void AddExplosion(GameObject*, double, double) override { calls.push_back("AddExplosion"); }
    void AddTorpedoExplosionEffect(GameObject*, double, double) override {
        calls.push_back("AddTorpedoExplosionEffect");
    }
    void AddDefenceParticle(GameObject*, RocketParticle*) override { calls.push_back("AddDefenceParticle"); }
    void AddSmoke(GameObject*) override { calls.push_back("AddSmoke"); }
    void AddBlueSmoke(GameObject*, double, double) override { calls.push_back("AddBlueSmoke"); }
    void AddChaffToCoords(double, double, double) override { calls.push_back("AddChaffToCoords"); }
    void AddSmokeToPosWithParams(double, double, double, double, double) override {
        calls.push_back("AddSmokeToPosWithParams");
    }
    // Only opaque black is told apart; any other colour is logged as violet.
    void AddColorSmoke(double, double, double, uint32_t colour, double, double) override {
        calls.push_back(colour == 0xFF000000u ? "AddColorSmoke:black" : "AddColorSmoke:violet");
    }
    void AddLightingParticle(double, double, double, double) override { calls.push_back("AddLightingParticle"); }
    // Keeps the address only, to be compared with the static EffectsSound objects.
    void PlaySound(double, double, const EffectsSound& e) override { sounds.push_back(&e); }
    void PlayExplosionSound(double, double) override { calls.push_back("explosionSound"); }
    void PlayStormSound(double, double) override { calls.push_back("stormSound"); }
};

// The recording world (handed to each particle a test takes), a scripted random
// source (0.5 once the script is used up), a system scale of 10 and empty pools;
// puts everything back after.
class FxTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingWorld> world = std::make_shared<RecordingWorld>();
    // Used from the front, one value per draw, in the order the code draws. Some draws happen
    // inside a particle's Get, so fill it before that call.
    std::deque<double> script;

    void SetUp() override {
        // The source captures this fixture, so TearDown has to reset it before the fixture is
        // gone.
        engine::Random::setSource([this] {
            if (script.empty()) return 0.5;
            double v = script.front();
            script.pop_front();
            return v;
        });
        screen::systemScale = 10;
        screen::calc_fps = 60;
        // Pools are static and outlive a test; an instance left by an earlier one would otherwise
        // be handed out by Get.
        ParticlePools::clear();
    }
    void TearDown() override {
        ParticlePools::clear();
        engine::Random::reset();
        screen::reset();
    }

    static std::shared_ptr<FakeShip> ship(double r, double x, double y) { return std::make_shared<FakeShip>(r, x, y); }
    // A world object that is not a ship.
    static std::shared_ptr<GameObject> thing(double x, double y) {
        auto g = std::make_shared<GameObject>(0, 0);
        g->setPosition(x, y);
        return g;
    }
    // Does not look at killMe, so updates go on after the particle has ended. Tests that count
    // frames to the end loop by themselves.
    template <class P> static void run(P& p, double dt, int frames) {
        for (int i = 0; i < frames; ++i) p.Update(dt);
    }
};

} // namespace fx_test
