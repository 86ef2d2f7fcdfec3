// Spawn, pirate, control and fighter orders, and the miners' cycle.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "NpcTestSupport.h"
#include "engine/MathConstants.h"
#include "objects/Particles/DestPoint.h"
#include "objects/Planets/AsteroidSpace.h"
#include "render/SpacePartical.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "system/Missions/MissionTask.h"
#include "system/Missions/ShipControl.h"
#include "system/Missions/ShipSpawn.h"
#include "system/Save/CargoData.h"
#include "system/Save/Module.h"
#include "system/modules/FighterHangar.h"
#include "system/modules/ModuleSubType.h"
#include "system/Fitting/Modules.h"
#include "universe/Managers/NpcFactory.h"
#include "universe/Managers/NpcShips.h"

using npctest::NpcWorld;

namespace {

// A field whose unseeded draws are all 0.25, so that its asteroids stand where a test expects them.
SpaceParticalsSystem::Hooks quarterDraws() {
    SpaceParticalsSystem::Hooks h;
    h.unseededRandom = [] { return 0.25; };
    return h;
}

// Skips empty entries and returns the first match in list order, or null if no ship has the name.
// The result shares ownership, so the ship outlives its removal from the list while a test holds
// it.
std::shared_ptr<Ship> byName(ShipsManager& m, const std::string& name) {
    for (const auto& s : m.shipsNPC)
        if (s && s->Name == name) return s;
    return nullptr;
}

}  // namespace

// Sends one order over the bus and checks the new ship against the order's fields, then the
// player's reaction to it. Sending the same order again must not make a second ship of that name.
TEST_F(NpcWorld, PirateOrderMakesTheAskedShipAndThePlayerAnswers) {
    int arrows = 0;
    engine::Bus::get().addEventListener(Events::SET_ARROW_TO_OBJECT, this, [&](engine::Event&) { ++arrows; });
    auto task = std::make_shared<MissionTask>();
    task->shipName = "Raider";
    task->shipType = ShipType::VIKING;
    task->shipLevel = &ShipLevel::Level4;
    task->shipBehavior = &NPCType::Enemy;
    task->shipHull = 0.5;
    engine::Bus::get().dispatchEventWith(Events::SPAWN_PIRATE, true, task);
    auto raider = byName(*manager, "Raider");
    ASSERT_TRUE(raider);
    EXPECT_EQ(raider->Level, &ShipLevel::Level4);
    EXPECT_EQ(raider->type, ShipType::VIKING);
    EXPECT_EQ(raider->behaivor, &NPCType::Enemy);
    EXPECT_TRUE(raider->AttackMode);
    Ship* player = ShipsManager::player_ship.get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(raider->target(), player);
    // The distance is half the longer screen side, cut to a whole number: a 1921 by 1080 screen
    // gives 960.5 and so 960. The direction is left open.
    EXPECT_NEAR(std::hypot(raider->x() - player->x(), raider->y() - player->y()),
                int32_t(std::max(screen::width, screen::height) * 0.5), 1e-6);
    const int32_t hull = raider->modules->GetModulesIndexByCategory(&ModuleSubType::Hull);
    // The order's hull value is a fraction of the maximum, not an amount: with 0.5, a hull of 400
    // would start at 200.
    EXPECT_DOUBLE_EQ(raider->modules->at(hull)->integrity, raider->info->HullMax * 0.5);
    bool locked = false;
    // The list holds weak references. One whose ship is gone locks to null, which cannot equal the
    // raider found above.
    for (const auto& w : player->info->MASS_LOCK) locked |= w.lock() == raider;
    EXPECT_TRUE(locked);
    // The player takes the raider as target, with one arrow set, only when in attack mode.
    // Otherwise neither is checked.
    if (player->AttackMode) {
        EXPECT_EQ(player->target(), raider.get());
        EXPECT_EQ(arrows, 1);
    }
    // The same name again makes nothing.
    const size_t n = manager->shipsNPC.size();
    // Counting the ships is what reveals a duplicate, since byName would stop at the first match.
    engine::Bus::get().dispatchEventWith(Events::SPAWN_PIRATE, true, task);
    EXPECT_EQ(manager->shipsNPC.size(), n);
}

// Calls the handler directly with a local task, because linkRequest makes it write the new ships
// into that task's link list. The leader must be at index 0, with its escorts after it.
TEST_F(NpcWorld, PirateOrderWithEscortsLinksMainShipFirst) {
    MissionTask task;
    task.shipName = "Boss";
    task.shipType = ShipType::VIKING;
    task.shipLevel = &ShipLevel::Level3;
    task.shipBehavior = &NPCType::Pirate;
    task.linkRequest = true;
    task.supportShips = 2;
    task.straightX = 5000;
    task.straightY = -4000;
    NpcShips::onSpawnPirateRequest(*manager, task);
    ASSERT_EQ(task.link.size(), 3u);
    EXPECT_EQ(task.link[0]->Name, "Boss");
    EXPECT_EQ(task.link[0]->x(), 5000);
    EXPECT_EQ(task.link[0]->speed, 0);
    for (size_t i = 1; i < 3; ++i) {
        const Ship& e = *task.link[i];
        // The escorts are weaker than their leader: it was ordered at Level3 and they come at
        // Level2.
        EXPECT_EQ(e.Level, &ShipLevel::Level2);
        EXPECT_TRUE(e.type == ShipType::VERTEX || e.type == ShipType::ATOM || e.type == ShipType::ION ||
                    e.type == ShipType::CHASER);
        // Escorts stand within 150 of the leader on each axis. With the leader at (5000, -4000), x
        // lies between 4850 and 5150 and y between -4150 and -3850.
        EXPECT_LE(std::abs(e.x() - 5000), 150);
        EXPECT_LE(std::abs(e.y() + 4000), 150);
    }
}

// Sends a caravan through the same handler as a pirate, but expects it out of attack mode and with
// escorts from a different set of hulls.
TEST_F(NpcWorld, CaravanEscortsFollowTheCaravan) {
    MissionTask task;
    task.shipName = "Caravan";
    task.shipType = ShipType::PORTER;
    task.shipLevel = &ShipLevel::Level2;
    task.shipBehavior = &NPCType::Trader;
    task.isCaravan = true;
    task.cargoAmount = 45;
    task.cargoType = GoodsType::Water;
    task.supportShips = 2;
    NpcShips::onSpawnPirateRequest(*manager, task);
    auto caravan = byName(*manager, "Caravan");
    ASSERT_TRUE(caravan);
    EXPECT_FALSE(caravan->AttackMode);
    EXPECT_TRUE(caravan->isCaravan);
    int escorts = 0;
    // No link list was requested, so the escorts are found by their master. Pointer equality with
    // the caravan keeps other ships out of the count.
    for (const auto& s : manager->shipsNPC)
        if (s->master() == caravan.get()) {
            ++escorts;
            EXPECT_TRUE(s->hasMasterShip);
            EXPECT_TRUE(s->type == ShipType::PANGOLINMK2 || s->type == ShipType::SCORPION ||
                        s->type == ShipType::VALKIRIA || s->type == ShipType::WASP);
        }
    EXPECT_EQ(escorts, 2);
}

TEST_F(NpcWorld, SpawnOrdersAreUniqueByNameAndRepeatBySeed) {
    // Returns the order itself, since the handler answers by filling its shipLink. That link stays
    // null when the name is already taken.
    auto order = [&](const std::string& name, uint32_t seed) {
        auto s = std::make_shared<ShipSpawn>();
        s->Name = name;
        s->shipModel = ShipType::KRAKEN;
        s->shipBehaivor = &NPCType::Pirate;
        s->seed = seed;
        s->linkRequest = true;
        s->warpEffect = false;
        s->spawnY = 7;
        engine::Bus::get().dispatchEventWith(Events::SPAWN_SHIP, true, s);
        return s;
    };
    auto a = order("A", 11);
    auto again = order("A", 11);
    // B uses A's seed under another name. It must get the same level, character, power priorities
    // and modules even though it is spawned later, so the result depends on the seed and not on
    // what was spawned before.
    auto b = order("B", 11);
    ASSERT_TRUE(a->shipLink && b->shipLink);
    EXPECT_FALSE(again->shipLink);
    EXPECT_EQ(a->shipLink->x(), 0);
    // Order coordinates are in system units and are multiplied by systemScale: 7 becomes 7 *
    // systemScale. With the warp effect off, the ship is at its base scale at once.
    EXPECT_EQ(a->shipLink->y(), 7 * screen::systemScale);
    EXPECT_EQ(a->shipLink->scale(), Ship::shipBaseScale);
    EXPECT_EQ(a->shipLink->Level, b->shipLink->Level);
    EXPECT_EQ(a->shipLink->charType, b->shipLink->charType);
    EXPECT_EQ(a->shipLink->modules->powerEngPrior, b->shipLink->modules->powerEngPrior);
    const auto& ma = a->shipLink->modules->ModulesBlocks;
    const auto& mb = b->shipLink->modules->ModulesBlocks;
    ASSERT_EQ(ma.size(), mb.size());
    for (size_t i = 0; i < ma.size(); ++i)
        EXPECT_EQ(ma[i] ? ma[i]->Type() : nullptr, mb[i] ? mb[i]->Type() : nullptr) << "slot " << i;
}

// The orders build on one another: each starts from the target and behaviour the one before left,
// so their sequence matters.
TEST_F(NpcWorld, ControlOrders) {
    auto st = stations(2);
    auto hunter = NpcFactory::MakeSingleNPC(*manager, false, &SystemSafety::High, ShipType::VIKING, &NPCType::Pirate,
                                            &ShipLevel::Level2);
    hunter->Name = "Hunter";
    hunter->Freeze = true;
    auto prey = NpcFactory::MakeSingleNPC(*manager, false, &SystemSafety::High, ShipType::VIKING, &NPCType::Trader,
                                          &ShipLevel::Level2);
    prey->Name = "Prey";
    // Each call fills a fresh ShipControl, so nothing is carried over from the previous order
    // except what it changed on the ship.
    auto control = [&](const std::string& ship, const std::string& target, bool attack, const NPCType* b = nullptr) {
        ShipControl c;
        c.ShipName = ship;
        c.SetTarget = target;
        c.Attack = attack;
        c.shipBehavior = b;
        NpcShips::onShipControl(*manager, c);
    };
    // Targets are looked up by name among stations as well as ships; St1 is the second station, as
    // the count starts at 0. The order also releases a frozen ship.
    control("Hunter", "St1", true);
    EXPECT_EQ(hunter->target(), st[1].get());
    EXPECT_FALSE(hunter->Freeze);
    control("Hunter", "Prey", true);
    EXPECT_EQ(hunter->target(), prey.get());
    EXPECT_TRUE(hunter->AttackMode);
    bool locked = false;
    for (const auto& w : prey->info->MASS_LOCK) locked |= w.lock() == hunter;
    EXPECT_TRUE(locked);
    // An empty target name clears the target, and the behaviour changes in the same order.
    control("Hunter", "", false, &NPCType::Enemy);
    EXPECT_EQ(hunter->target(), nullptr);
    EXPECT_EQ(hunter->behaivor, &NPCType::Enemy);
    control("Prey", "self", false, &NPCType::Miner);
    // The word self does not name a ship: it gives the ship a marker at its own position. The cast
    // yields null if the target is any other kind of object, and SpotX keeps the position as a
    // whole number.
    auto* marker = dynamic_cast<DestPoint*>(prey->target());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->SpotX, int32_t(prey->x()));
    EXPECT_EQ(prey->behaivor, &NPCType::Miner);
    control("Prey", "", false);
    // Built by hand because the helper has no parameter for Destroy. The test's own reference
    // keeps the ship alive, so its flags can still be read afterwards.
    ShipControl destroy;
    destroy.ShipName = "Prey";
    destroy.Destroy = true;
    NpcShips::onShipControl(*manager, destroy);
    EXPECT_TRUE(prey->killMe);
    EXPECT_EQ(prey->info->Hull(), 0);
}

TEST_F(NpcWorld, CarrierLaunchesItsFightersFanned) {
    stations(1);
    NpcShips::MakeNPC(*manager);
    auto carrier = NpcFactory::MakeSingleNPC(*manager, false, &SystemSafety::High, ShipType::KRAKEN, &NPCType::Pirate,
                                             &ShipLevel::Level1);
    int32_t h = carrier->modules->GetModulesIndexByCategory(&ModuleSubType::FighterHangar);
    // The hull may come without a hangar at this level, so one is added. A negative index means
    // there is no such slot, which the assertion below rules out before it is used.
    if (h < 0) h = carrier->modules->AddToRandomSlot(FighterHangar::FighterHangarFiveD);
    ASSERT_GE(h, 0);
    // The hangar's ammunition is its number of fighters. Setting it by hand fixes the size of the
    // fan, and the launch must use all of it.
    carrier->modules->at(h)->totalAmmo = 3;
    carrier->setRotation(0.5);
    engine::Bus::get().dispatchEventWith(Events::MAKE_FIGHTERS, true, carrier);
    ASSERT_EQ(carrier->SlaveShips.size(), 3u);
    // Three fighters are spread 45 degrees apart around the carrier's heading of 0.5, at about
    // -0.285, 0.5 and 1.285 radians.
    const double want[] = {0.5 - kPi / 4, 0.5, 0.5 + kPi / 4};
    const char* names[] = {"F2", "F3", "F4"};
    for (size_t i = 0; i < 3; ++i) {
        auto f = carrier->SlaveShips[i].lock();
        ASSERT_TRUE(f);
        EXPECT_NEAR(f->rotation(), want[i], 1e-9);
        EXPECT_EQ(f->Name, names[i]);
        EXPECT_EQ(f->behaivor, &NPCType::Enemy);
        // A new fighter has its carrier as both master and target, even though its behaviour is
        // Enemy.
        EXPECT_EQ(f->master(), carrier.get());
        EXPECT_EQ(f->target(), carrier.get());
    }
    EXPECT_EQ(carrier->modules->at(h)->totalAmmo, 0);
}

// ------------------------------------------------------------------ miners

class NpcMiner : public NpcWorld {
protected:
    void SetUp() override {
        NpcWorld::SetUp();
        screen::maxSide = 800;
        SpacePartical::resetTextures();
        field = std::make_shared<SpaceParticalsSystem>(3, 0.15, 2, 1.5, 0x44FFFFFF, 1, 1.5, quarterDraws());
    }
    // Undoes SetUp in reverse: the field goes first, while the world it was made in still stands.
    void TearDown() override {
        field->Destroy();
        field.reset();
        NpcWorld::TearDown();
    }
    // Replaces the system's bodies with n identical belts. As they share one orbit from 100 to
    // 200, the middle is 150 whichever belt the miner picks.
    void belts(int n) {
        PlanetManager::Bodies list;
        for (int i = 0; i < n; ++i) {
            auto b = std::make_shared<PlanetConfig>(PlanetType::Asteroids, 0, 0, false, 273, 0, 0, 1u);
            b->group = 0;
            b->orbitFrom = 100;
            b->orbitTo = 200;
            list.push_back(b);
        }
        world->planetManager->systemObjects = list;
    }
    // One visible minable asteroid at this offset from the player.
    AsteroidSpace* asteroidAt(double dx, double dy) {
        AsteroidSpace* found = nullptr;
        for (const auto& info : field->partInfo)
            if (info.ast && info.isAsteroid && !info.ast->isBGSteroid) {
                // The visibility is set before found is, so the first asteroid that can be mined
                // is shown and the later ones are hidden. All are moved to the same point, yet
                // only one can be chosen.
                info.ast->setVisible(!found);
                info.ast->setPosition(dx, dy);
                if (!found) found = info.ast;
            }
        return found;
    }
    std::shared_ptr<SpaceParticalsSystem> field;
};

// With a single belt the miner gives up mining in its very first update and becomes a trader,
// without getting a marker first.
TEST_F(NpcMiner, OneBeltIsNotEnoughAMinerTrades) {
    belts(1);
    auto m = NpcFactory::MakeSingleNPC(*manager, false, &SystemSafety::High, ShipType::PORTER, &NPCType::Miner,
                                       &ShipLevel::Level3);
    EXPECT_EQ(NpcShips::UpdateMiner(*manager, *m, 0.3), NpcShips::RuleEnd::Tail);
    EXPECT_EQ(m->behaivor, &NPCType::Trader);
}

TEST_F(NpcMiner, FliesToTheBeltMinesAndTradesWithAFullHold) {
    belts(2);
    auto st = stations(1);
    auto belt = std::make_shared<PlanetConfig>(PlanetType::Asteroids, 0, 0, false, 273, 0, 0, 1u);
    // The belt holds a single material, so the ore mined is certain to be the kind already in the
    // hold.
    belt->_prop_Materials = {GoodsType::Bouxite};
    PlanetManager::currentAsteroidBelt = belt;
    auto miner = NpcFactory::MakeSingleNPC(*manager, false, &SystemSafety::High, ShipType::PORTER, &NPCType::Miner,
                                           &ShipLevel::Level3);
    ASSERT_EQ(miner->target(), nullptr);
    const int32_t full = miner->info->fullCargo();
    ASSERT_GT(full, 1);
    // Leaves room for exactly two units, one for step 4 and one for step 5. The assertion above
    // keeps full - 2 from going negative.
    miner->info->cargo->AddCargoByName(GoodsType::Bouxite->_typeName, full - 2);

    // 1. A point in the middle of a belt.
    EXPECT_EQ(NpcShips::UpdateMiner(*manager, *miner, 0.3), NpcShips::RuleEnd::NextShip);
    auto* marker = dynamic_cast<DestPoint*>(miner->target());
    ASSERT_NE(marker, nullptr);
    // The orbit runs from 100 to 200, so its middle is 150 system units from the centre. The angle
    // is left open.
    EXPECT_NEAR(std::hypot(marker->x(), marker->y()), 150 * screen::systemScale, 1e-6);
    EXPECT_EQ(marker->SpotX, int32_t(marker->x()));

    // 2. Still flying: nothing happens.
    miner->setPosition(0, 0);
    EXPECT_EQ(NpcShips::UpdateMiner(*manager, *miner, 0.3), NpcShips::RuleEnd::Tail);
    EXPECT_EQ(marker->_target.lock(), nullptr);

    // 3. Arrived: an asteroid of the field is chosen.
    miner->setPosition(marker->x(), marker->y());
    miner->setRotation(-kPi / 2);  // facing the marker it sits on
    Ship* player = ShipsManager::player_ship.get();
    // Asteroid positions are relative to the player. With the miner at x 1000 and the player at
    // 200, an offset of 800 puts the asteroid on the miner.
    AsteroidSpace* ast = asteroidAt(miner->x() - player->x(), miner->y() - player->y());
    ASSERT_NE(ast, nullptr);
    EXPECT_EQ(NpcShips::UpdateMiner(*manager, *miner, 0.3), NpcShips::RuleEnd::Tail);
    EXPECT_EQ(marker->_target.lock().get(), ast);

    // 4. Mining: one unit of ore per 8 s of mining.
    EXPECT_EQ(NpcShips::UpdateMiner(*manager, *miner, 5), NpcShips::RuleEnd::Tail);
    EXPECT_EQ(miner->info->cargo->cargoTotal(), full - 2);
    EXPECT_EQ(NpcShips::UpdateMiner(*manager, *miner, 3.5), NpcShips::RuleEnd::Tail);
    EXPECT_EQ(miner->info->cargo->cargoTotal(), full - 1);
    EXPECT_EQ(miner->behaivor, &NPCType::Miner);

    // 5. The hold fills: the miner becomes a trader bound for the station.
    EXPECT_EQ(NpcShips::UpdateMiner(*manager, *miner, 8.5), NpcShips::RuleEnd::NextShip);
    EXPECT_EQ(miner->info->cargo->cargoTotal(), full);
    EXPECT_TRUE(miner->behaivor == &NPCType::Trader || miner->behaivor == &NPCType::TraderNoWeapons);
    EXPECT_EQ(miner->target(), st[0].get());
}

// The marker must hold the asteroid before it disappears, so the first two updates repeat steps 1
// and 3 of the cycle.
TEST_F(NpcMiner, AVanishedAsteroidSendsTheMarkerBackToTheBeltPoint) {
    belts(2);
    auto miner = NpcFactory::MakeSingleNPC(*manager, false, &SystemSafety::High, ShipType::PORTER, &NPCType::Miner,
                                           &ShipLevel::Level3);
    NpcShips::UpdateMiner(*manager, *miner, 0.3);
    auto* marker = dynamic_cast<DestPoint*>(miner->target());
    ASSERT_NE(marker, nullptr);
    miner->setPosition(marker->x(), marker->y());
    Ship* player = ShipsManager::player_ship.get();
    AsteroidSpace* ast = asteroidAt(miner->x() - player->x(), miner->y() - player->y());
    NpcShips::UpdateMiner(*manager, *miner, 0.3);
    ASSERT_EQ(marker->_target.lock().get(), ast);
    ast->setVisible(false);
    // Moves the marker away from its belt point. If it were left there, the last check could pass
    // without the update having moved it back.
    marker->setPosition(1, 1);
    EXPECT_EQ(NpcShips::UpdateMiner(*manager, *miner, 0.3), NpcShips::RuleEnd::NextShip);
    EXPECT_EQ(marker->_target.lock(), nullptr);
    EXPECT_EQ(marker->x(), marker->SpotX);
}
