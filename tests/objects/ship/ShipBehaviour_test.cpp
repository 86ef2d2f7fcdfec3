// Police scans and fines, fighter orders, cargo pickup, module repair and
// what a ship's figures know of the player's ship.
#include "ShipTestSupport.h"

#include <algorithm>
#include <cmath>

#include "objects/CargoBox.h"
#include "data/DamageType.h"
#include "data/ShipSlaveAction.h"
#include "objects/Ships/ShipTarget.h"
#include "objects/ui/EventPoint.h"
#include "data/GoodsType.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Module.h"
#include "system/Save/ProgressData.h"
#include "system/Save/SystemProgressData.h"
#include "system/SystemEvents/StarSystemEventType.h"
#include "system/modules/BaseModule.h"
#include "system/modules/DeepSpaceDrive.h"
#include "system/modules/DeepSpaceDriveBooster.h"
#include "system/modules/ModuleType.h"
#include "system/Fitting/Modules.h"
#include "system/modules/RepairModule.h"
#include "universe/ShipsControls.h"

using namespace shiptest;

class ShipBehaviour : public ShipTest {
protected:
    void run(ShipsManager& m, double seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) m.Update(1.0 / 60);
    }
    // A point far away that keeps a ship busy (ships without a target do not decide).
    std::shared_ptr<ShipTarget> point(double x, double y) {
        auto p = std::make_shared<ShipTarget>();
        p->setPosition(x, y);
        points.push_back(p);
        return p;
    }
    std::vector<std::shared_ptr<ShipTarget>> points;
};

TEST_F(ShipBehaviour, PoliceFindNarcoticsPursueAndFine) {
    lang::dic["LawForcesToPlayerIllegal"] = "Illegal cargo!";
    lang::dic["LawForcesMessageToPlayer2"] = "You may go.";
    lang::dic["NewFineInfo"] = "Fine ";
    services->currSystemName = [] { return std::string("Sirius"); };
    const std::string narcotics = GoodsType::Narcotics->_typeName;
    Save::current->_cargo->AddCargoByName(narcotics, 1);
    ShipsManager manager(nullptr, services);
    auto player = makePlayer(ShipType::HAWK);
    manager.AddShip(player);
    auto cop = make(ShipType::HAWK, &NPCType::LawForces, "cop");
    cop->setPosition(0, 3000);
    cop->setTarget(point(0, 60000).get());
    manager.AddShip(cop);
    const int32_t karma0 = Save::current->_extra->karma;

    run(manager, 4.5);
    EXPECT_EQ(count(Events::SHOW_MESSAGE, "Scan [4/4 s]") + count(Events::SHOW_MESSAGE, " [4/4 s]"), 1u);
    EXPECT_EQ(cop->target(), player.get());
    EXPECT_EQ(count(Events::SHOW_DIALOG, "Illegal cargo!"), 1u);
    EXPECT_EQ(Save::current->_extra->karma, karma0 - 3);
    ASSERT_FALSE(player->info->MASS_LOCK.empty());
    EXPECT_EQ(player->info->MASS_LOCK.back().lock(), cop);

    // The player sits still with the narcotics aboard: pursued, not attacked, not released.
    run(manager, 2);
    EXPECT_EQ(cop->target(), player.get());
    EXPECT_FALSE(cop->AttackMode);
    // Jettisoned and at rest: the fine, and every attacker stands down.
    Save::current->_cargo->AddCargoByName(narcotics, -1);
    run(manager, 1.1);
    EXPECT_EQ(cop->target(), nullptr);
    EXPECT_TRUE(player->info->MASS_LOCK.empty());
    EXPECT_EQ(count(Events::SHOW_DIALOG, "You may go."), 1u);
    EXPECT_EQ(count(Events::SHOW_MESSAGE, "Fine 4,000CR"), 1u);
    EXPECT_EQ(Save::current->_progress->GetSystemFine("Sirius"), 4000);
}

TEST_F(ShipBehaviour, FighterLeashAndOrphan) {
    ShipsManager manager(nullptr, services);
    auto carrier = make(ShipType::HAWK, &NPCType::Enemy, "carrier");
    carrier->setTarget(point(0, 90000).get());
    auto enemy = make(ShipType::HAWK, &NPCType::Explorer, "enemy");
    enemy->setPosition(5000, 0);
    enemy->setTarget(point(5000, 90000).get());
    auto fighter = make(ShipType::HAWK, &NPCType::Fighter, "fighter");
    fighter->MasterShip = carrier;
    fighter->slaveShipMode = &ShipSlaveAction::Attack;
    fighter->setPosition(1300, 0);  // 65 system units from the carrier
    fighter->setTarget(enemy.get());
    fighter->AttackMode = true;
    carrier->SlaveShips.push_back(fighter);
    for (auto& s : {carrier, enemy, fighter}) manager.AddShip(s);
    run(manager, 1.1);
    EXPECT_TRUE(fighter->hasMasterShip);
    EXPECT_EQ(fighter->target(), carrier.get());
    EXPECT_FALSE(fighter->AttackMode);

    // A fighter whose carrier is gone destroys itself.
    fighter->MasterShip.reset();
    run(manager, 3.1);
    EXPECT_TRUE(fighter->killMe || fighter->info == nullptr);
}

TEST_F(ShipBehaviour, AutopilotsStopShortOfAnEventMarker) {
    // An event's marker is approached as a station or a gate is; a plain point is flown onto.
    auto marker = std::make_shared<EventPoint>(0, 0, &StarSystemEventType::Shipwreck, 2);
    marker->setPosition(5000, 0);
    struct Case {
        GameObject* target;
        int32_t distance;
    };
    for (const Case& c : {Case{marker.get(), 120}, Case{point(5000, 0).get(), 7}}) {
        auto s = make(ShipType::HAWK, &NPCType::Explorer, "explorer");
        s->setTarget(c.target);
        s->distanceToFly = 7;
        s->Update(1.0 / 60);
        EXPECT_EQ(s->distanceToFly, c.distance);
    }
}

TEST_F(ShipBehaviour, PirateAndTraderPickUpCargoIntoTheirOwnHold) {
    // No player ship at all: the pickup must not need one.
    struct Case {
        const NPCType* behaviour;
        int32_t boxCount;
    };
    for (const Case& c : {Case{&NPCType::Pirate, 8}, Case{&NPCType::Trader, 8}}) {
        SCOPED_TRACE(c.behaviour->_typeName);
        auto s = make(ShipType::HAWK, c.behaviour);
        auto box = std::make_shared<CargoBox>("cargoBox", nullptr, 30.0, 0.0, "Gold", c.boxCount, false);
        s->setTarget(box.get());
        s->UpdateCargoPickup();
        const int32_t room = std::max(0, s->info->fullCargo());
        const int32_t expected = c.behaviour == &NPCType::Pirate ? c.boxCount : std::min(room, c.boxCount);
        EXPECT_EQ(s->info->cargo->cargoTotal(), expected);
        EXPECT_EQ(box->_cargoCount, c.boxCount - expected);
        EXPECT_EQ(box->killMe, expected == c.boxCount);
        if (c.behaviour == &NPCType::Trader) {
            EXPECT_EQ(s->behaivor, &NPCType::Player) << "a trader's pickup hands back to the player behaviour";
        }
    }
}

TEST_F(ShipBehaviour, ModuleRepair) {
    auto s = make(ShipType::HAWK, &NPCType::Explorer);
    const RepairModule* entry = nullptr;
    for (const BaseModule* e : BaseModule::Enum())
        if ((entry = dynamic_cast<const RepairModule*>(e))) break;
    ASSERT_NE(entry, nullptr);
    const int32_t unitSlot = s->modules->AddToRandomSlot(entry);
    if (unitSlot < 0) GTEST_SKIP() << "no slot for a repair unit on this hull";
    Module* unit = s->modules->at(unitSlot);
    Module* thr = s->modules->at(2);
    ASSERT_TRUE(unit && thr);
    if (!s->modules->isOnModule(unitSlot)) GTEST_SKIP() << "repair unit without power";
    const double per = entry->repairPerOneMaterial;
    // 30 materials, 200 missing at 4 per material ... in the hull's own units.
    thr->integrity = thr->integrityMax - per * 35;
    unit->totalAmmo = 30;
    s->RepairProcessActivated = true;
    s->RepairId = 2;
    s->RepairModuleId = unitSlot;
    for (int i = 0; i < 3; ++i) {
        s->UpdateRepair();
        EXPECT_TRUE(s->RepairProcessActivated);
        EXPECT_FALSE(thr->IsOnManual()) << "switched off while repaired";
    }
    EXPECT_EQ(count(Events::MODULE_REPAIRED), 3u);
    EXPECT_NEAR(thr->integrity, thr->integrityMax - per * 5, 1e-9);
    s->UpdateRepair();  // the stock is empty
    EXPECT_FALSE(s->RepairProcessActivated);
    EXPECT_EQ(s->RepairId, -1);
    EXPECT_EQ(count(Events::MODULE_REPAIRED), 3u);
    // A few materials finish the job and switch the module back on.
    unit->totalAmmo = 6;
    s->RepairProcessActivated = true;
    s->RepairId = 2;
    s->RepairModuleId = unitSlot;
    s->UpdateRepair();
    EXPECT_DOUBLE_EQ(thr->integrity, thr->integrityMax);
    EXPECT_TRUE(thr->IsOnManual());
    EXPECT_FALSE(s->RepairProcessActivated);
    EXPECT_EQ(unit->totalAmmo, 0);
}

TEST_F(ShipBehaviour, FiguresKnowThePlayersShip) {
    auto npc = make(ShipType::NEMESIS);
    makePlayer(ShipType::ION);
    EXPECT_FALSE(npc->info->isPlayers());
    EXPECT_TRUE(ShipsManager::player_ship->info->isPlayers());

    // A jump half again beyond the NPC's range: the player's hull (ION, no
    // overcharge) leaves the plain cost; a player in a NEMESIS divides the
    // distance by its overcharge.
    ShipInfo& i = *npc->info;
    const double range = i.JumpMaxFullFuel, far = range * 1.5;
    const double F = dynamic_cast<const DeepSpaceDrive*>(npc->modules->at(4)->Type())->maxFuel *
                     (1 + npc->modules->at(4)->upgrade.maxFuel);
    const double plain = std::pow(F, far / range), charged = std::pow(F, far / 5 / range);
    i.CalcJump(i.FuelMax(), far);
    EXPECT_EQ(i.FuelJump, plain > i.Fuel() ? 0 : plain);
    auto me = makePlayer(ShipType::NEMESIS);
    EXPECT_TRUE(me->info->isPlayers());
    EXPECT_FALSE(npc->info->isPlayers());
    i.CalcJump(i.FuelMax(), far);
    ASSERT_LE(charged, i.Fuel());
    EXPECT_DOUBLE_EQ(i.FuelJump, charged);

    // The largest drive and a booster take a full-tank range above 30: the
    // player's ship unlocks the long jump, the NPC's does not.
    auto bigDrive = [](Ship& s) {
        Modules& m = *s.modules;
        m.usePowerLimit = false;
        m.Remove(4, false);
        m.AddToSlotNew(DeepSpaceDrive::EightA, 4);
        for (int32_t k = m.size() - 1; k >= 0; --k)
            if (!m.at(k) && m.ModulesRestriction[static_cast<size_t>(k)] == &ModuleType::Optional)
                return m.AddToSlotNew(DeepSpaceDriveBooster::ThirdC, k);
    };
    auto longJumps = [this] {
        return std::count_if(log.begin(), log.end(),
                             [](const Entry& e) { return e.what == "achievement" && e.text == "FlightToDistantStars"; });
    };
    bigDrive(*npc);
    npc->info->recalc(false, true);
    EXPECT_GT(npc->info->JumpMaxFullFuel, 30);
    EXPECT_EQ(longJumps(), 0);
    bigDrive(*me);
    me->info->recalc(false, true);
    EXPECT_GT(me->info->JumpMaxFullFuel, 30);
    EXPECT_GE(longJumps(), 1);
}

// A changed line of any ship's hold recomputes the player's figures; a new
// line does not. The player's ship gives the hold of the game in play, which
// it takes, the same call as its own.
TEST_F(ShipBehaviour, AChangedHoldLineRecomputesThePlayersFigures) {
    ShipsControls::linkShips(*services);  // as the game fills the services it hands its ships
    auto player = makePlayer(ShipType::ION);
    auto npc = make(ShipType::HAWK, &NPCType::Trader);
    player->TakeHold(Save::current->_cargo);
    ASSERT_EQ(player->info->cargo, Save::current->_cargo);
    const double shield = player->info->ShieldMax;
    ASSERT_GT(shield, 0);
    struct Case {
        const char* what;
        CargoData* hold;
        const char* goods;
        int32_t amount;
        bool recomputed;
    };
    for (const Case& c : {Case{"npc: new line", npc->info->cargo.get(), "Gold", 3, false},
                          Case{"npc: line changed", npc->info->cargo.get(), "Gold", -1, true},
                          Case{"npc: line emptied", npc->info->cargo.get(), "Gold", -2, true},
                          Case{"game: new line", Save::current->_cargo.get(), "Water", 2, false},
                          Case{"game: line changed", Save::current->_cargo.get(), "Water", 1, true}}) {
        SCOPED_TRACE(c.what);
        player->info->ShieldMax = -1;
        c.hold->AddCargoByName(c.goods, c.amount);
        EXPECT_EQ(player->info->ShieldMax == shield, c.recomputed);
    }
    EXPECT_EQ(npc->info->cargo->cargoTotal(), 0);
    EXPECT_EQ(Save::current->_cargo->GetCargoTypeCountByName("Water"), 3);
}

// The recomputation after a changed line is the announcing one: the player's
// new mass goes out on the bus (the galaxy map plans its route again) and the
// long-jump achievement is checked.
TEST_F(ShipBehaviour, AChangedHoldLineAnnouncesThePlayersNewMassAndChecksTheLongJump) {
    ShipsControls::linkShips(*services);
    auto player = makePlayer(ShipType::ION);
    player->TakeHold(Save::current->_cargo);
    // The largest drive and a booster: a full-tank range above 30.
    Modules& m = *player->modules;
    m.usePowerLimit = false;
    m.Remove(4, false);
    m.AddToSlotNew(DeepSpaceDrive::EightA, 4);
    for (int32_t k = m.size() - 1; k >= 0; --k)
        if (!m.at(k) && m.ModulesRestriction[static_cast<size_t>(k)] == &ModuleType::Optional) {
            m.AddToSlotNew(DeepSpaceDriveBooster::ThirdC, k);
            break;
        }
    player->info->recalc(false, true);
    ASSERT_GT(player->info->JumpMaxFullFuel, 30);
    int recalcs = 0;
    engine::Bus::get().addEventListener(Events::SHIP_RECALC, this, [&recalcs](engine::Event&) { ++recalcs; });
    struct Case {
        const char* what;
        int32_t amount;
        int announced;
    };
    for (const Case& c : {Case{"new line", 5, 0}, Case{"more of it", 3, 1}, Case{"line emptied", -8, 1}}) {
        SCOPED_TRACE(c.what);
        recalcs = 0;
        log.clear();
        Save::current->_cargo->AddCargoByName("Water", c.amount);
        EXPECT_EQ(recalcs, c.announced);
        EXPECT_EQ(count("achievement", "FlightToDistantStars"), static_cast<size_t>(c.announced));
    }
    engine::Bus::get().removeEventListener(Events::SHIP_RECALC, this);
}
