// The whole weapon path in a headless world: the ships manager's frame runs
// the guns, the particle manager makes the projectiles, and their hits
// destroy a pirate. Without a renderer the test plays the display's part: a
// ship is shown until it is marked for removal, and a dialog is closed as soon
// as it opens.
#include "../arrival/ArrivalEnv.h"
#include "data/NPCType.h"
#include "objects/Ships/ShipInfo.h"
#include "data/ShipLevel.h"
#include "system/Fitting/Modules.h"
#include "data/DamageType.h"
#include "engine/display/Image.h"
#include "objects/Particles/PlasmaBulletParticle.h"
#include "system/Save/Module.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"
#include "system/modules/PlasmaGunWeapon.h"
#include "universe/Managers/ParticalsManager.h"

namespace {

class GunsWorld : public arrival::World {
protected:
    void SetUp() override {
        arrival::World::SetUp();
        screen::systemScale = 20;  // the game's scale: weapon ranges are in star-system units
    }
    // The target hovers 120 units ahead of the player's bow.
    void hold(Ship& target) { holdAt(target, 120, 0); }
    // A ship kept still at a place given along and across the player's bow.
    void holdAt(Ship& ship, double along, double across) {
        Ship* p = ShipsManager::player_ship.get();
        if (!p || ship.killMe) return;
        const double bow = p->rotation() + p->rotationBase;
        ship.setPosition(p->x() + std::cos(bow) * along - std::sin(bow) * across,
                         p->y() + std::sin(bow) * along + std::cos(bow) * across);
        ship.speedX = ship.speedY = 0;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            if (auto t = held.lock()) hold(*t);
            for (const auto& k : kept)
                if (auto s = k.ship.lock()) holdAt(*s, k.along, k.across);
            DialogManager::dialogCount = 0;  // the pilot's words are read at once (no guns fire while one is open)
            for (const auto& o : world->shipsManager->obj)
                if (o) o->rendered = !o->killMe;
            clock.advance(17);
            world->onEnterFrame();
        }
    }
    // The player in the home system, with no other ship about.
    std::shared_ptr<Ship> enterHome() {
        auto home = arrival::point("Home", 1000, 1600);
        mapPoint = home;
        engine::Bus::get().dispatchEventWith(Events::MAP_CURRENT_POINT, true, home);
        std::shared_ptr<Ship> player = ShipsManager::player_ship;
        if (!player || !player->modules) return nullptr;
        world->shipsManager->DestroyNPC();
        player->shipRadius = 30;  // what its hull art would give (no art is loaded here)
        frames(2);
        return player;
    }
    // A Wasp of the given behaviour in the system, kept still along and across
    // the player's bow.
    std::shared_ptr<Ship> shipAt(const NPCType* behaviour, double along, double across) {
        auto s = world->shipsManager->MakeSingleNPC(false, &SystemSafety::High, ShipType::WASP, behaviour,
                                                    &ShipLevel::Level1);
        if (!s) return nullptr;
        s->shipRadius = 30;  // what its hull art would give (no art is loaded here)
        s->AttackMode = false;
        kept.push_back({s, along, across});
        holdAt(*s, along, across);
        s->rendered = true;
        return s;
    }
    // The ship's shield generator taken out: whatever hits it goes to the hull.
    static void withoutShield(Ship& s) {
        for (int32_t i = 0; i < s.modules->size(); ++i)
            if (Module* m = s.modules->at(i); m && m->Type() && m->Type()->category == &ModuleSubType::Shields)
                s.modules->Remove(i);
        s.info->Shield(0);
    }
    // The player's weapons taken out and one plasma gun fitted, switched on.
    void armWithPlasma(Ship& p) {
        int32_t first = -1;
        for (int32_t i = 0; i < p.modules->size(); ++i) {
            if (p.modules->ModulesRestriction[static_cast<size_t>(i)] != &ModuleType::Weapon) continue;
            if (first < 0) first = i;
            if (p.modules->at(i)) p.modules->Remove(i);
        }
        ASSERT_GE(first, 0);
        p.modules->AddToSlotNew(PlasmaGunWeapon::SecondD, first);
        p.modules->TurnOnOffWeapons(true);
        p.modules->powerWep = 1000;
    }
    // The newest plasma bolt in flight.
    std::shared_ptr<PlasmaBulletParticle> lastBolt() const {
        for (auto it = world->particalManager->obj.rbegin(); it != world->particalManager->obj.rend(); ++it)
            if (auto b = std::dynamic_pointer_cast<PlasmaBulletParticle>(*it)) return b;
        return nullptr;
    }
    // What a ship has on it before a fight: its hull, its shield and the damage it has counted.
    struct Taken {
        double hull, shield, counted;
    };
    static Taken taken(const Ship& s) { return {s.info->Hull(), s.info->Shield(), s.damageAccepted}; }
    // Nothing has hit the ship since (its shield may have grown back, never fallen).
    static bool untouched(const Ship& s, const Taken& before) {
        if (!s.info || s.killMe) return false;  // destroyed
        return s.info->Hull() == before.hull && s.damageAccepted == before.counted && s.info->Shield() >= before.shield;
    }

    struct Kept {
        std::weak_ptr<Ship> ship;
        double along, across;
    };
    std::weak_ptr<Ship> held;
    std::vector<Kept> kept;
};

}  // namespace

TEST_F(GunsWorld, ThePlayersGunsShootDownAPirate) {
    std::shared_ptr<Ship> player = enterHome();
    ASSERT_NE(player, nullptr);

    auto pirate = world->shipsManager->MakeSingleNPC(false, &SystemSafety::High, ShipType::WASP, &NPCType::Pirate,
                                                     &ShipLevel::Level1);
    ASSERT_NE(pirate, nullptr);
    held = pirate;
    hold(*pirate);
    pirate->info->Hull(pirate->info->HullMax * 0.1);
    pirate->info->Shield(0);
    pirate->shipRadius = 30;  // what its hull art would give (no art is loaded here)
    int destroyed = 0;
    engine::Bus::get().addEventListener(Events::SHIP_DESTROYED, &destroyed, [&](engine::Event& e) {
        if (const auto* s = e.dataAs<std::shared_ptr<Ship>>(); s && s->get() == pirate.get()) ++destroyed;
    });

    // The player, with a charged weapon store, attacks with the guns aimed at
    // the target (not by stick).
    Game::save_settings->_settings2.stickControl = false;
    player->modules->powerWep = 20;
    player->modules->TurnOnOffWeapons(true);
    player->setTarget(pirate.get());
    player->AttackMode = true;
    const double hull0 = pirate->info->Hull();
    for (int second = 0; second < 60 && !destroyed; ++second) frames(60);
    EXPECT_EQ(destroyed, 1);
    EXPECT_GT(player->lastShootTime, 0);
    if (!destroyed) EXPECT_LT(pirate->info ? pirate->info->Hull() : 0, hull0);
}

// A plasma bolt that hits its target stops there and fades for half a second,
// growing, without hitting again, though the ship it hit is still in space
// under it, frame after frame.
TEST_F(GunsWorld, APlasmaBoltHitsOnceAndFadesWithoutHittingAgain) {
    std::shared_ptr<Ship> player = enterHome();
    ASSERT_NE(player, nullptr);
    auto trader = shipAt(&NPCType::Trader, 80, 0);
    ASSERT_NE(trader, nullptr);
    withoutShield(*trader);
    const double hull0 = trader->info->Hull();
    world->particalManager->AddPlasmaBullet(player.get(), trader.get(), 400, 9, 0, 0.5, 0, false, 0);
    auto bolt = lastBolt();
    ASSERT_NE(bolt, nullptr);
    int flying = 0;
    while (!bolt->killProcess && flying < 60) {
        frames(1);
        ++flying;
    }
    ASSERT_TRUE(bolt->killProcess);
    const double afterHit = trader->info->Hull();
    // One hit of 9: three quarters of it reach the hull, as the hull's armour
    // and its resistance to heat let through.
    EXPECT_LT(afterHit, hull0);
    EXPECT_DOUBLE_EQ(trader->damageAccepted, 9 * 0.75);
    const double x = bolt->x(), y = bolt->y(), scale = bolt->_img->scaleX();
    int fading = 0;
    while (!bolt->killMe && fading < 120) {
        frames(1);
        ++fading;
    }
    EXPECT_TRUE(bolt->killMe);
    EXPECT_NEAR(fading * 0.017, 0.5, 0.02);  // half a second at the frame's 17 ms
    EXPECT_EQ(bolt->x(), x);
    EXPECT_EQ(bolt->y(), y);
    EXPECT_GT(bolt->_img->scaleX(), scale + 0.9);
    EXPECT_DOUBLE_EQ(trader->info->Hull(), afterHit);
    EXPECT_DOUBLE_EQ(trader->damageAccepted, 9 * 0.75);
}

// Aimed by stick with no hostile in the weapon cone, the guns fire at the point
// ahead of the bow; the bolts fly through the trader and the police ship in
// their line (nothing is hit that the shot was not aimed at).
TEST_F(GunsWorld, AStickAimedShotFliesThroughTheShipsInItsLine) {
    std::shared_ptr<Ship> player = enterHome();
    ASSERT_NE(player, nullptr);
    armWithPlasma(*player);
    auto trader = shipAt(&NPCType::Trader, 120, 0);
    auto police = shipAt(&NPCType::LawForces, 260, 0);
    ASSERT_NE(trader, nullptr);
    ASSERT_NE(police, nullptr);
    const Taken trader0 = taken(*trader), police0 = taken(*police);
    Game::save_settings->_settings2.stickControl = true;
    player->AttackMode = true;
    world->shipsManager->controls().fire = true;
    ShipsManager::needCheckValid = true;
    int bolts = 0;
    std::shared_ptr<PlasmaBulletParticle> seen;
    for (int i = 0; i < 8 * 60; ++i) {
        frames(1);
        if (auto b = lastBolt(); b && b != seen) {
            seen = b;
            ++bolts;
        }
    }
    world->shipsManager->controls().fire = false;
    EXPECT_GE(bolts, 2);
    EXPECT_EQ(player->target(), nullptr);  // neither is hostile: no automatic choice
    EXPECT_TRUE(untouched(*trader, trader0));
    EXPECT_TRUE(untouched(*police, police0));
}

// Aimed by stick, the guns take the pirate in the weapon cone as their target
// (the automatic choice), and their bolts hit it.
TEST_F(GunsWorld, AStickAimedGunHitsTheHostileInItsCone) {
    std::shared_ptr<Ship> player = enterHome();
    ASSERT_NE(player, nullptr);
    armWithPlasma(*player);
    auto pirate = shipAt(&NPCType::Pirate, 200, 0);
    ASSERT_NE(pirate, nullptr);
    withoutShield(*pirate);
    const double hull0 = pirate->info->Hull();
    Game::save_settings->_settings2.stickControl = true;
    player->AttackMode = true;
    world->shipsManager->controls().fire = true;
    ShipsManager::needCheckValid = true;
    for (int i = 0; i < 6 * 60 && !pirate->killMe && !(pirate->info->Hull() < hull0); ++i) frames(1);
    world->shipsManager->controls().fire = false;
    EXPECT_EQ(player->target(), pirate.get());
    EXPECT_TRUE(player->validShipTarget);
    EXPECT_LT(pirate->info->Hull(), hull0);
}

// A shot whose target is destroyed before it arrives is no longer tested: it
// flies on through the player's ship behind the wreck.
TEST_F(GunsWorld, AShotWhoseTargetIsGoneFliesOnThroughTheShipsBehind) {
    std::shared_ptr<Ship> player = enterHome();
    ASSERT_NE(player, nullptr);
    auto police = shipAt(&NPCType::LawForces, 400, 0);
    auto pirate = shipAt(&NPCType::Pirate, 250, 0);
    ASSERT_NE(police, nullptr);
    ASSERT_NE(pirate, nullptr);
    withoutShield(*pirate);
    const Taken player0 = taken(*player);
    world->particalManager->AddPlasmaBullet(police.get(), pirate.get(), 400, 9, 0, 0.5, 0, false, 0);
    std::weak_ptr<PlasmaBulletParticle> bolt = lastBolt();
    ASSERT_FALSE(bolt.expired());
    pirate->AddDamage(1e6, &DamageType::Kinetic, nullptr, 0);
    ASSERT_TRUE(pirate->killMe);
    pirate.reset();
    for (int i = 0; i < 3 * 60 && !bolt.expired(); ++i) frames(1);
    EXPECT_TRUE(bolt.expired() || bolt.lock()->killMe);
    EXPECT_TRUE(untouched(*player, player0));
}
