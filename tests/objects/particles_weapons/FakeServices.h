/*
 * Answers the queries of particles from two maps keyed by object address and writes down the
 * requests they make, so a test sets up entries, runs an object and reads the lists. An object
 * without an entry in ships is no ship and has zero figures. Loading cargo or a drone also lowers
 * the ship's free places, so later queries in the same run see the effect. ScriptedRandom replaces
 * the unseeded random source for as long as it lives.
 */
#pragma once
// A recording stand-in for the game around the weapons and drones: ships with
// fixed figures, a hold, cargo boxes, and lists of every request made.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "objects/GameObject.h"
#include "objects/Particles/ParticleServices.h"

// Tests fill this by position, as in FakeShip{30, 0, false, 100, 3, true}, so a new field belongs
// at the end.
struct FakeShip {
    int32_t radius = 30;
    double shield = 100;
    bool broken = false;
    double hullMax = 1000;
    int32_t free = 10;
    bool controller = true;
};

struct FakeBox {
    std::string type;
    int32_t count = 0;
    bool material = false;
    bool droneSended = false;
};

struct Damage {
    GameObject* ship;
    double amount;
    const DamageType* kind;
    GameObject* attacker;
    double heat;
};

class FakeServices : public ParticleServices {
public:
    // The keys are plain addresses and own nothing: the test keeps the objects alive while the
    // world uses them.
    std::map<const GameObject*, FakeShip> ships;
    std::map<const GameObject*, FakeBox> boxes;
    std::vector<Damage> damages;
    std::vector<double> shieldFlashes;
    std::vector<uint32_t> impacts;
    int sounds = 0;
    std::vector<std::pair<std::string, int32_t>> hold;       // addCargoByName calls
    std::vector<std::pair<std::string, int32_t>> dropped;    // AddCargoBox calls
    std::vector<std::pair<std::string, int32_t>> materials;
    int droneGoods = 0;
    int charges = 0;
    int pirates = 0;                                         // sendPiratesToMiner calls
    std::vector<int32_t> loopsOn, loopsOff;
    GameObject* player = nullptr;
    double time = 0;
    double quality = 3;
    std::vector<std::string> cargo;                          // AddAsteroidCargo types

    double particlesQuality() override { return quality; }
    double gameTime() override { return time; }
    // The ship queries below ask this first, because ships[o] would otherwise add a default ship
    // for an unknown object.
    bool isShip(const GameObject* o) override { return ships.count(o) > 0; }
    int32_t shipRadius(const GameObject* o) override { return isShip(o) ? ships[o].radius : 0; }
    double shipShield(const GameObject* o) override { return isShip(o) ? ships[o].shield : 0; }
    // Unlike the other figures, the answer for an unknown object is true: it has no shield that
    // could hold.
    bool shieldBroken(const GameObject* o) override { return isShip(o) ? ships[o].broken : true; }
    double hullMax(const GameObject* o) override { return isShip(o) ? ships[o].hullMax : 0; }
    void AddDamage(GameObject* s, double a, const DamageType* k, GameObject* at, double h) override {
        damages.push_back({s, a, k, at, h});
    }
    GameObject* playerShip() override { return player; }
    int32_t freeCargo(const GameObject* o) override { return isShip(o) ? ships[o].free : 0; }
    void addCargoByName(GameObject* s, const std::string& n, int32_t c) override {
        hold.emplace_back(n, c);
        // No lower bound is applied here, so the caller has to ask freeCargo first. With 3 free, 2
        // units and a returned drone leave 0.
        ships[s].free -= c;
    }
    bool hasDroneController(const GameObject* o) override { return isShip(o) && ships[o].controller; }
    void addDroneGood(GameObject* s) override {
        ++droneGoods;
        ships[s].free -= 1;
    }
    void returnDroneCharge(GameObject*) override { ++charges; }
    void addMaterialByName(const std::string& n, int32_t c) override { materials.emplace_back(n, c); }
    bool isCargoBox(const GameObject* o) override { return boxes.count(o) > 0; }
    // The three out parameters keep their old values when this returns false.
    bool cargoBoxContent(const GameObject* o, std::string& t, int32_t& c, bool& m) override {
        if (!isCargoBox(o)) return false;
        t = boxes[o].type;
        c = boxes[o].count;
        m = boxes[o].material;
        return true;
    }
    void setDroneSended(GameObject* o, bool v) override { boxes[o].droneSended = v; }
    void AddShipShieldDamagePart(GameObject*, double angle) override { shieldFlashes.push_back(angle); }
    void AddImpact(double, double, uint32_t c, double, double, double) override { impacts.push_back(c); }
    void AddCargoBox(GameObject*, double, double, const std::string& t, int32_t c) override {
        dropped.emplace_back(t, c);
    }
    void AddAsteroidCargo(GameObject*, double, double, const std::string& t, int32_t, uint32_t) override {
        cargo.push_back(t);
    }
    void PlaySound(double, double, const EffectsSound&) override { ++sounds; }
    void PlayManyLoop(const EffectsSound&, int32_t id, double, double) override { loopsOn.push_back(id); }
    void StopManyLoop(const EffectsSound&, int32_t id) override { loopsOff.push_back(id); }
    void sendPiratesToMiner() override { ++pirates; }
};

// Unseeded draws served from a script (then a constant).
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::deque<double> values, double then = 0) : values_(std::move(values)), then_(then) {
        // The source is global and its lambda holds this, so the object must stay where it is
        // until the destructor takes the source away.
        engine::Random::setSource([this] {
            // For example, {0.2, 0.7} with 0.5 as the constant gives 0.2, 0.7, 0.5, 0.5 and so on;
            // a value pushed later is served before the constant again.
            if (values_.empty()) return then_;
            double v = values_.front();
            values_.pop_front();
            return v;
        });
    }
    ~ScriptedRandom() { engine::Random::reset(); }
    void push(double v) { values_.push_back(v); }

private:
    std::deque<double> values_;
    double then_;
};

// A world object owned by a shared pointer and on the display list.
inline std::shared_ptr<GameObject> makeObject(double x, double y, double rotation = 0) {
    auto o = std::make_shared<GameObject>(0, 0);
    o->setPosition(x, y);
    o->setRotation(rotation);
    // Set by hand, since nothing here puts the object on a real display list.
    o->rendered = true;
    return o;
}
