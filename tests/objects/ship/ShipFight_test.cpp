// A scripted headless fight through the ships manager: a pirate scans the
// player's hold, demands the cargo, attacks and is destroyed by the player.
#include <algorithm>

#include "ShipTestSupport.h"
#include "data/DamageType.h"
#include "objects/Ships/ShipTarget.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ProgressData.h"
#include "universe/Managers/DialogManager.h"

using namespace shiptest;

class ShipFight : public ShipTest {
protected:
    void SetUp() override {
        ShipTest::SetUp();
        lang::dic["ShipScanDetected"] = "Scan";
        lang::dic["PirateWantCargo"] = "Drop your cargo!";
        lang::dic["PirateWantCargoEnd"] = "Fine, go.";
        lang::dic["NewBounty"] = "Bounty ";
        services->bountySystem = [] { return std::string("Achernar"); };
    }

    // Runs the manager for the given seconds at 60 frames per second.
    void run(ShipsManager& m, double seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) m.Update(1.0 / 60);
    }

    size_t indexOf(const std::string& what, const std::string& text) const {
        for (size_t i = 0; i < log.size(); ++i)
            if (log[i].what == what && log[i].text == text) return i;
        return log.size();
    }
};

TEST_F(ShipFight, PirateScansDemandsAttacksAndIsDestroyed) {
    ShipsManager manager(nullptr, services);
    auto player = makePlayer(ShipType::HAWK);
    player->info->cargo->AddCargoByName("Gold", 10);
    manager.AddShip(player);
    auto pirate = make(ShipType::HAWK, &NPCType::Pirate, "Skull");
    pirate->setPosition(2000, 0);
    pirate->setTarget(ShipsManager::hiddenTarget.get());
    manager.AddShip(pirate);
    ASSERT_EQ(manager.shipsNPC.size(), 1u);

    // Four seconds of scanning in a row, then the pirate turns on the player.
    run(manager, 6);
    std::vector<std::string> scans;
    for (const auto& e : log)
        if (e.what == Events::SHOW_MESSAGE && e.kind == "scanPirate") scans.push_back(e.text);
    ASSERT_EQ(scans, (std::vector<std::string>{"Scan [1/4 s]", "Scan [2/4 s]", "Scan [3/4 s]", "Scan [4/4 s]"}));
    EXPECT_EQ(count("sound", EffectsSound::scanProcess.Name()), 4u);
    const size_t noticeAt = indexOf(Events::BUTTON_END_TOUCH, "BUTTON_SCANNED_ATTACKED_BY_PIRATE");
    const size_t demandAt = indexOf(Events::SHOW_DIALOG, "Drop your cargo!");
    ASSERT_LT(noticeAt, log.size());
    ASSERT_LT(demandAt, log.size());
    EXPECT_LT(noticeAt, demandAt);
    EXPECT_EQ(count(Events::SHOW_DIALOG, "Drop your cargo!"), 1u);
    EXPECT_EQ(pirate->target(), player.get());
    EXPECT_TRUE(pirate->AttackMode);
    EXPECT_TRUE(pirate->wantTargetCargo);
    EXPECT_TRUE(pirate->wasFirstAttackedMessage);

    // The pirate fires; the player answers automatically.
    player->AddDamage(20, &DamageType::Kinetic, pirate.get(), 0);
    ASSERT_EQ(player->info->MASS_LOCK.size(), 1u);
    EXPECT_EQ(player->info->MASS_LOCK[0].lock(), pirate);
    if (count(Events::SET_ARROW_TO_OBJECT) == 1) {
        EXPECT_EQ(player->target(), pirate.get());
        EXPECT_TRUE(player->AttackMode);
    }
    run(manager, 2);
    // The mass lock counts the attacker while it keeps the player as its target.
    EXPECT_EQ(player->info->MASS_LOCK_len, 1);
    EXPECT_EQ(player->info->MASS_LOCK_maxWeight, ShipType::HAWK->mass);

    // The player destroys the pirate: shields first, then the hull.
    randomValue = 0;
    for (int i = 0; i < 5 && !pirate->killMe; ++i) pirate->AddDamage(100000, &DamageType::Kinetic, player.get(), 0);
    ASSERT_TRUE(pirate->killMe);
    EXPECT_TRUE(pirate->bountyForPlayer);
    run(manager, 0.35);  // the NPC pass takes the destroyed ship out of the list
    EXPECT_TRUE(manager.shipsNPC.empty());
    EXPECT_EQ(pirate->info, nullptr) << "Destroy ran";

    const size_t diedAt = indexOf(Events::BUTTON_END_TOUCH, "BUTTON_ACTION_SHIP_DESTROYED_Skull");
    const size_t eventAt = indexOf(Events::SHIP_DESTROYED, "Skull");
    ASSERT_LT(diedAt, log.size());
    ASSERT_LT(eventAt, log.size());
    EXPECT_LT(demandAt, diedAt);
    EXPECT_LT(diedAt, eventAt);
    EXPECT_EQ(count(Events::SHIP_DESTROYED), 1u);
    EXPECT_EQ(count("material", "WeaponParts"), 1u);
    EXPECT_EQ(count("material", "HeatExchanger"), 1u);
    EXPECT_EQ(count("daily", "PiratesHunt"), 1u);
    EXPECT_EQ(count("daily", "RareCannonUser"), 1u);
    const auto& vouchers = Save::current->_progress->bounty;
    ASSERT_EQ(vouchers.size(), 1u);
    const double G = (12.0 - ShipType::HAWK->rare) * 10000;
    EXPECT_EQ(vouchers[0]->Bounty, static_cast<int32_t>(G + G * (1 - ShipLevel::Level1._percentLevel)));
    EXPECT_EQ(vouchers[0]->SystemName, "Achernar");
    EXPECT_EQ(count(Events::SHOW_MESSAGE, "Bounty " + StringSupport::PriceAddDots(vouchers[0]->Bounty, "CR")), 1u);

    // The player's attacker list forgets the dead pirate at its next second.
    run(manager, 1.1);
    EXPECT_EQ(player->info->MASS_LOCK_len, 0);
    EXPECT_TRUE(player->info->MASS_LOCK.empty());
}

TEST_F(ShipFight, PirateLetsGoOfAPlayerWhoDroppedTheCargo) {
    ShipsManager manager(nullptr, services);
    auto player = makePlayer(ShipType::HAWK);
    player->info->cargo->AddCargoByName("Gold", 10);
    manager.AddShip(player);
    auto pirate = make(ShipType::HAWK, &NPCType::Pirate, "Skull");
    pirate->setPosition(2000, 0);
    pirate->setTarget(ShipsManager::hiddenTarget.get());
    manager.AddShip(pirate);
    run(manager, 6);
    ASSERT_EQ(pirate->target(), player.get());
    player->info->MASS_LOCK.push_back(pirate);
    // The player jettisons everything and does not fight back.
    player->DropAllCargo();
    EXPECT_EQ(player->info->cargo->cargoTotal(), 0);
    run(manager, 1.1);
    EXPECT_EQ(pirate->target(), nullptr);
    EXPECT_FALSE(pirate->AttackMode);
    EXPECT_FALSE(pirate->donePlayerCargoScan);
    EXPECT_FALSE(pirate->wantTargetCargo);
    EXPECT_EQ(count(Events::SHOW_DIALOG, "Fine, go."), 1u);
    EXPECT_TRUE(player->info->MASS_LOCK.empty());
}

TEST_F(ShipFight, NoScanBelowFourUnitsOrInSilentRunning) {
    struct Case {
        int32_t cargo;
        bool silent;
    };
    for (const Case& c : {Case{3, false}, Case{10, true}}) {
        log.clear();
        ShipsManager::reset();
        ShipsManager manager(nullptr, services);
        auto player = makePlayer(ShipType::HAWK);
        player->info->cargo->AddCargoByName("Gold", c.cargo);
        player->silentMode = c.silent;
        manager.AddShip(player);
        auto pirate = make(ShipType::HAWK, &NPCType::Pirate, "Skull");
        pirate->setPosition(2000, 0);
        pirate->setTarget(ShipsManager::hiddenTarget.get());
        manager.AddShip(pirate);
        run(manager, 6);
        EXPECT_EQ(count("sound", EffectsSound::scanProcess.Name()), 0u);
        EXPECT_FALSE(pirate->donePlayerCargoScan);
        EXPECT_NE(pirate->target(), player.get());
    }
}

// The pass-by of an attack run, decided afresh in every frame: an enemy that
// has been near the player (100 < R < 400) for a while without a shot turns
// away; out of that band, or soon after a shot, it turns in again.
TEST_F(ShipFight, PassByIsDecidedInEveryFrame) {
    ShipsManager manager(nullptr, services);
    auto player = makePlayer(ShipType::HAWK);
    manager.AddShip(player);
    auto enemy = make(ShipType::FALCON, &NPCType::Enemy, "Trader");
    enemy->Level = &ShipLevel::Level3;
    ShipsManager::ApplyShipModulesByLevel(enemy.get());
    manager.AddShip(enemy);
    DialogManager::dialogCount = 1;  // lines on the board: no gun fires
    // One frame with the enemy at rest at the given distance straight below
    // the player, its nose a little off the player; whether it turns away.
    auto turnsAway = [&](double distance) {
        enemy->setPosition(0, distance);
        enemy->speedX = enemy->speedY = enemy->speed = 0;
        enemy->setRotation(0.8);
        enemy->setTarget(player.get());
        enemy->AttackMode = true;
        enemy->rotateBeforeAttack = true;
        enemy->LeftEngineOn = enemy->RightEngineOn = false;
        manager.Update(1.0 / 60);
        const double e = enemy->lastFrame().aimAngleError;
        EXPECT_GT(std::fabs(e), 5.0) << distance;
        const bool away = e > 0 ? enemy->LeftEngineOn && !enemy->RightEngineOn
                                : !enemy->LeftEngineOn && enemy->RightEngineOn;
        const bool towards = e > 0 ? !enemy->LeftEngineOn && enemy->RightEngineOn
                                   : enemy->LeftEngineOn && !enemy->RightEngineOn;
        EXPECT_NE(away, towards);
        return away;
    };
    run(manager, 1);
    enemy->lastShootTime = ShipsManager::currentTime - 30;  // long without a shot
    EXPECT_FALSE(turnsAway(600));  // far: the clock restarts, the enemy comes in
    enemy->lastShootTime = ShipsManager::currentTime - 30;
    EXPECT_TRUE(turnsAway(300));   // near for too long: it turns away
    EXPECT_FALSE(turnsAway(440));  // out of the band (the clock still old): it turns in
    EXPECT_TRUE(turnsAway(300));   // back in the band: away again
    EXPECT_FALSE(turnsAway(80));   // too near for a pass: it turns in
    EXPECT_TRUE(turnsAway(390));
    // Soon after a shot (less than 20 - m seconds) it turns in, in the band too.
    enemy->lastShootTime = ShipsManager::currentTime - (19 - ShipType::FALCON->mnvr);
    EXPECT_FALSE(turnsAway(300));
    DialogManager::dialogCount = 0;
}

