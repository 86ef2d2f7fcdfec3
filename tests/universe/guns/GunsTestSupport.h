#pragma once
// Shared set-up of the weapon tests: the catalogue and ship types, a headless
// ships manager and particle manager, fixed random sources, and a shooter with
// exactly one weapon facing a target at a known angle and distance.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/MathConstants.h"
#include "engine/Random.h"
#include "engine/events/Bus.h"
#include "objects/ParticleBase.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "system/ShipType.h"
#include "base/screen.h"
#include "root/Game.h"
#include "base/Rndm.h"
#include "system/Save/Module.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "system/StickControl.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleCatalogue.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"
#include "system/Fitting/Modules.h"
#include "universe/Managers/DialogManager.h"
#include "universe/Managers/ParticalsManager.h"
#include "universe/Managers/ShipGuns.h"
#include "universe/Managers/ShipsManager.h"
#include "objects/Particles/ParticlePools.h"

namespace gunstest {

// The first catalogue entry of a category (optionally of a fire-arc kind).
inline const BaseModule* entryOf(const ModuleSubType* category, int arc = 0) {
    for (const BaseModule* e : BaseModule::Enum()) {
        if (e->category != category) continue;
        if (arc > 0 && e->fireAngle <= 0.02) continue;  // turret wanted
        if (arc < 0 && e->fireAngle > 0.02) continue;   // fixed mount wanted
        return e;
    }
    return nullptr;
}

// A fixed forward mount (fire arc of 0.02 rad or less) among the weapons.
inline const BaseModule* fixedMount() {
    for (const BaseModule* e : BaseModule::Enum())
        if (e->type == &ModuleType::Weapon && e->fireAngle <= 0.02 && e->category != &ModuleSubType::MiningWeapon &&
            e->category != &ModuleSubType::SeismicCharges)
            return e;
    return nullptr;
}

class GunsTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::Bus::reset();
        ShipsManager::reset();
        DialogManager::resetStatics();
        ParticlePools::clear();
        ModuleCatalogue::Init();
        ShipType::Init();
        screen::reset();
        screen::systemScale = 20;
        engine::Random::setSource([this] { return randomValue; });
        Rndm::seed(777);
        Save::current = std::make_shared<Save>();
        Game::save_settings = std::make_shared<SettingsSave>();
        Game::save_settings->_settings2.stickControl = false;
        manager = std::make_unique<ShipsManager>(nullptr);
        particles = std::make_unique<ParticalsManager>(nullptr);
        ShipsManager::player_ship.reset();  // the shooters below are NPCs unless a test says so
    }
    void TearDown() override {
        particles.reset();
        manager.reset();
        ShipsManager::reset();
        ParticlePools::clear();
        engine::Random::setSource({});
        Save::current.reset();
        Game::save_settings.reset();
        engine::Bus::reset();
    }

    // A ship at the origin whose bow points along +x, with every weapon slot
    // emptied, no power limit and a full weapon store.
    std::shared_ptr<Ship> shooter(const NPCType* behaviour = &NPCType::Pirate) {
        auto s = std::make_shared<Ship>(ShipType::HAWK, false);
        s->behaivor = behaviour;
        s->Name = "shooter";
        s->setRotation(kPi / 2);
        s->shipRadius = 20;
        s->speed = 0;
        s->modules->usePowerLimit = false;
        for (int32_t i = 0; i < s->modules->size(); ++i)
            if (s->modules->ModulesRestriction[static_cast<size_t>(i)] == &ModuleType::Weapon && s->modules->at(i))
                s->modules->Remove(i);
        s->modules->powerWep = 1000;
        s->AttackMode = true;
        ships.push_back(s);
        return s;
    }
    // Index of the ship's first weapon slot.
    static int32_t firstWeaponSlot(const Ship& s) {
        for (int32_t i = 0; i < s.modules->size(); ++i)
            if (s.modules->ModulesRestriction[static_cast<size_t>(i)] == &ModuleType::Weapon) return i;
        return -1;
    }
    // Fits the entry into the first weapon slot and returns the module.
    Module* fit(Ship& s, const BaseModule* entry) {
        const int32_t slot = firstWeaponSlot(s);
        s.modules->AddToSlotNew(entry, slot);
        s.modules->powerWep = 1000;
        Module* m = s.modules->at(slot);
        m->integrity = m->integrityMax;
        m->lastShotTime = 0;
        return m;
    }
    // A displayed target ship at distance d (centre to centre) and bearing a (radians) from the origin.
    std::shared_ptr<Ship> target(double d, double a = 0, int32_t radius = 20) {
        auto t = std::make_shared<Ship>(ShipType::HAWK, false);
        t->behaivor = &NPCType::Trader;
        t->Name = "target";
        t->setPosition(d * std::cos(a), d * std::sin(a));
        t->shipRadius = radius;
        t->rendered = true;
        ships.push_back(t);
        return t;
    }
    void aimAt(Ship& s, const std::shared_ptr<Ship>& t) { s.targetObject = t; }

    // Spawned projectiles of one class.
    template <class P> size_t spawned() const {
        size_t n = 0;
        for (const auto& o : particles->obj)
            if (o && typeid(*o) == typeid(P)) ++n;
        return n;
    }
    size_t spawnedAny() const { return particles->obj.size(); }

    void fire(Ship& s, double time = 100) { ShipGuns::UpdateShipGuns(*manager, &s, particles.get(), time); }

    double randomValue = 0.5;
    std::unique_ptr<ShipsManager> manager;
    std::unique_ptr<ParticalsManager> particles;
    std::vector<std::shared_ptr<Ship>> ships;
};

}  // namespace gunstest
