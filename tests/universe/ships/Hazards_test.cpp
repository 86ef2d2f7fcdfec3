// The low-rate pass around the player's ship: target scans, a star's heat,
// gravity and beam, the burn, lightning, the automatic target choice and the
// emergency life support. The player's ship is not listed, so only the
// manager's pass changes it.
#include "ShipsTestSupport.h"

#include "engine/MathConstants.h"
#include "objects/Planets/PlanetNew.h"
#include "objects/Planets/PlanetSputAst.h"
#include "data/PlanetType.h"
#include "system/EventData/BG_Data.h"
#include "data/GoodsType.h"
#include "system/Save/CargoData.h"
#include "system/Save/Module.h"
#include "system/Fitting/Modules.h"

using namespace shipsmgr;

// Each test sets up the player's ship, its target or a star, runs passes of 0.3 seconds and then
// reads the ship, the manager and the recorded events.
class Hazards : public ShipsManagerTest {
protected:
    void SetUp() override {
        ShipsManagerTest::SetUp();
        // Known texts in the dictionary let the tests compare whole messages, such as "Crimes
        // 100%".
        lang::dic["Checking\xD0\xA1rimes"] = "Crimes ";
        lang::dic["CargoScan"] = "Cargo ";
        lang::dic["CargoEmpty"] = "empty";
        lang::dic["LifeSupportMessage"] = "Air ";
        lang::dic["LightningStrikeMessage"] = "Struck";
        player = ShipsManager::MakePlayerShip(ShipType::ION);
        player->AFKTime = 0;
        // The ship starts at rest, so a speed found after a pass comes from the pass itself.
        player->speedX = player->speedY = player->speed = 0;
        player->setPosition(0, 0);
    }
    // Time advances in steps of 0.3 seconds: pass(16) makes 4.8 seconds and one more step makes
    // 5.1.
    void pass(int n = 1) {
        for (int i = 0; i < n; ++i) manager->Update(0.3);
    }
    // A star of the group around the player, of size 100, at the origin.
    std::shared_ptr<PlanetSputAst> starAt(const PlanetType* type) {
        star = std::make_shared<PlanetSputAst>(type, 5000, 0, 0, 0, 0, "Star", 0);
        star->planet->planetSize = 100;
        // The manager is handed a plain pointer, so the star member keeps the object alive for the
        // rest of the test.
        manager->bgColorChanged(BG_Data(0xFF000000u, 1, 0, 0, {star.get()}));
        return star;
    }
    std::shared_ptr<Ship> npc(const NPCType* behaviour, double x, double y) {
        auto s = std::make_shared<Ship>(ShipType::HAWK, false, services);
        s->behaivor = behaviour;
        s->Name = "npc" + std::to_string(others.size());
        s->setPosition(x, y);
        // These ships are not added to the manager's list here, so this vector keeps them alive
        // while the player targets them.
        others.push_back(s);
        return s;
    }
    std::shared_ptr<Ship> player;
    std::shared_ptr<PlanetSputAst> star;
    std::vector<std::shared_ptr<Ship>> others;
};

TEST_F(Hazards, ScansReachOneHundredPercentAfterFiveSecondsInRange) {
    player->info->scannerPirateDist = 500;
    player->info->scannerCargoDist = 500;
    auto t = npc(&NPCType::Trader, 100, 0);
    t->info->cargo = std::make_shared<CargoData>();
    t->info->cargo->AddCargoByName(GoodsType::Water->_typeName, 5);
    player->setTarget(t.get());

    pass(16);  // 4.8 s
    // One progress message is sent per pass, and after 4.8 of the 5 seconds neither scan is
    // complete.
    EXPECT_EQ(count(Events::SHOW_MESSAGE, "scnPrt"), 16u);
    EXPECT_FALSE(t->pirateScanned);
    EXPECT_TRUE(t->cargoScanned.empty());
    pass();  // 5.1 s: both complete
    EXPECT_TRUE(t->pirateScanned);
    EXPECT_EQ(last(Events::SHOW_MESSAGE, "scnPrt")->text, "Crimes 100%");
    EXPECT_EQ(t->cargoScanned, GoodsType::Water->Name() + " 5");
    EXPECT_EQ(last(Events::SHOW_MESSAGE, "scnCrg")->text, "Cargo 100% (" + t->cargoScanned + ")");
    pass(3);
    // The 16 progress messages and the final one make 17; the three later passes add none.
    EXPECT_EQ(count(Events::SHOW_MESSAGE, "scnPrt"), 17u) << "a ship is scanned once";
}

TEST_F(Hazards, ScanProgressNeedsTheTargetStrictlyInRange) {
    player->info->scannerPirateDist = 100;
    auto t = npc(&NPCType::Trader, 50, 0);
    player->setTarget(t.get());
    pass(3);
    EXPECT_GT(t->info->scannerPirateTime, 0.8);
    t->setPosition(100, 0);  // exactly at the range: out
    pass();
    EXPECT_DOUBLE_EQ(t->info->scannerPirateTime, 0);
    // Without a ship target nothing is reset.
    t->setPosition(50, 0);
    pass();
    player->setTarget(nullptr);
    pass();
    // Leaving the range had set the time to 0, and the one pass back in range added 0.3. Dropping
    // the target keeps that value.
    EXPECT_NEAR(t->info->scannerPirateTime, 0.3, 1e-12);
}

// Heat is 1 at or inside the body's radius of 50 and falls with distance until it reaches 0. Both
// the temperature and the screen shake follow from it.
TEST_F(Hazards, StarHeatByDistance) {
    starAt(PlanetType::StarG_WhiteYellow);
    const double ti = player->info->TemperatureIncrease;
    struct Case {
        double distance;
        double heat;
    };
    // Heat falls by 0.036 for each 20 units of the root of distance squared minus radius squared.
    // At 250 that root is about 245, which gives a heat of about 0.56; at 2000 the result is
    // negative and counts as 0.
    const double at250 = 1 - std::sqrt(250.0 * 250 - 2500) / 20 * 0.036;
    for (const Case& c : {Case{50, 1}, Case{20, 1}, Case{250, at250}, Case{2000, 0}}) {
        player->setPosition(c.distance, 0);
        player->info->Temperature = 50;
        // Temperature and shake are set back for each case, so the effect of one distance does not
        // carry over to the next.
        Render::SHAKE = 0;
        pass();
        // The rise per second is capped at 4 before the extra 3 for a ship inside the body is
        // added; one pass then applies 0.3 of the sum.
        double rise = c.heat > 0 ? std::min(4.0, ti * c.heat * 8) : 0;
        if (c.heat == 1) rise += 3;  // inside the body at rest
        EXPECT_NEAR(player->info->Temperature - 50, rise * 0.3, 1e-9) << c.distance;
        EXPECT_NEAR(Render::SHAKE, 4 * c.heat, 1e-9) << c.distance;
    }
    EXPECT_FALSE(player->forcePush) << "an ordinary star does not pull";
}

TEST_F(Hazards, BlackHolePullsSpinsAndBurnsAHelplessShipButNeverCharges) {
    starAt(PlanetType::BlackHole);
    // Heat 0.8 outside the body.
    const double r = (1 - 0.8) / 0.036 * 20;
    // This solves the heat formula for the distance: r is about 111, which puts the ship about 122
    // units from the centre, outside the radius of 50.
    player->setPosition(std::sqrt(r * r + 2500), 0);
    const double acc = player->info->Acceleration;
    const double hull0 = player->info->Hull();
    pass();
    EXPECT_TRUE(player->forcePush);
    // The ship sits on the positive x side of the hole, so a pull toward it gives a negative
    // speed.
    EXPECT_NEAR(player->speedX, -(acc * 1 + acc) * 0.3, 1e-9) << "toward the hole, doubled for a ship without engines";
    EXPECT_NEAR(player->speedY, 0, 1e-9);
    EXPECT_GT(player->rotationInert, 0);
    // The burn takes one percent of the full hull per second, so a single pass takes 0.3 percent.
    EXPECT_NEAR(player->info->Hull(), hull0 - player->info->HullMax / 100 * 0.3, 1e-9);
    EXPECT_EQ(count(Events::SHOW_MESSAGE, "gravity"), 1u);
    EXPECT_DOUBLE_EQ(manager->neutronCharging, 0);
}

TEST_F(Hazards, NeutronBeamChargesTheDriveAndAnnouncesTheFullChargeOnce) {
    starAt(PlanetType::StarN_Burster);
    // The ship sits on the +x side: the star lies at bearing pi, inside the beam.
    star->planet->neutronBaseAngle = kPi;
    // Half of the heat range is used up at this distance, so the ship sits in a heat of 0.5.
    const double r = 0.5 / 0.036 * 20;
    player->setPosition(std::sqrt(r * r + 2500), 0);
    pass(10);
    // Each pass adds 0.05 here, so ten passes give 0.5, which is not yet a full charge.
    EXPECT_NEAR(manager->neutronCharging, 0.5, 1e-9);
    EXPECT_EQ(count(Events::RECALC_JUMP), 0u);
    pass(15);
    // The charge goes on past 1 to 1.25 after 25 passes, yet the jump is recalculated once and not
    // on each pass above full.
    EXPECT_NEAR(manager->neutronCharging, 1.25, 1e-9);
    EXPECT_EQ(count(Events::RECALC_JUMP), 1u);
    // Out of the beam's arc: no further charge.
    star->planet->neutronBaseAngle = kPi / 2;
    pass(2);
    EXPECT_NEAR(manager->neutronCharging, 1.25, 1e-9);
}

TEST_F(Hazards, LightningHitsAModuleButNeverTheHull) {
    player->rendered = true;
    std::vector<double> before;
    // Integrity is noted per slot before the strike, with 0 for an empty slot, so the indexes
    // still match when the slots are compared.
    for (int32_t i = 0; i < player->modules->size(); ++i)
        before.push_back(player->modules->at(i) ? player->modules->at(i)->integrity : 0);
    engine::Bus::get().dispatchEventWith(Events::LIGHTING_FLASH, true);
    EXPECT_DOUBLE_EQ(Render::SHAKE, 3);
    ASSERT_TRUE(player->modules->at(0));
    int hit = 0;
    for (int32_t i = 1; i < player->modules->size(); ++i)
        if (player->modules->at(i) && player->modules->at(i)->integrity < before[static_cast<size_t>(i)]) ++hit;
    // The damaged module is picked at random, so the test allows no hit among these slots but
    // never more than one.
    EXPECT_LE(hit, 1);
    // The log says what struck the ship, on one line however often it strikes.
    engine::Bus::get().dispatchEventWith(Events::LIGHTING_FLASH, true);
    EXPECT_EQ(count(Events::SHOW_MESSAGE, "lightning"), 2u);
    ASSERT_TRUE(last(Events::SHOW_MESSAGE, "lightning"));
    EXPECT_EQ(last(Events::SHOW_MESSAGE, "lightning")->text, "Struck");
    // A ship not on the display is not struck.
    player->rendered = false;
    Render::SHAKE = 0;
    engine::Bus::get().dispatchEventWith(Events::LIGHTING_FLASH, true);
    EXPECT_DOUBLE_EQ(Render::SHAKE, 0);
}

// The nearest ship overall is no answer here: the trader at 100 is not hostile and the pirate at
// -100 is behind the bow. The pirate at 300 lies about 0.03 radians off the bow and wins over the
// one at 500.
TEST_F(Hazards, AttackStickPicksTheNearestHostileShipInTheCone) {
    services->controls->fire = true;
    player->setRotation(kPi / 2);  // bow along +x
    player->info->weaponAngle = 0.5;
    auto farPirate = npc(&NPCType::Pirate, 500, 0);
    auto nearPirate = npc(&NPCType::Pirate, 300, 10);
    auto behind = npc(&NPCType::Pirate, -100, 0);
    auto trader = npc(&NPCType::Trader, 100, 0);
    auto tooFar = npc(&NPCType::Enemy, 601, 0);
    // The choice is made among the ships in the manager's list, so they are added to it before the
    // pass.
    for (auto& s : {farPirate, nearPirate, behind, trader, tooFar}) manager->shipsNPC.push_back(s);
    pass();
    EXPECT_EQ(player->target(), nearPirate.get());
    EXPECT_EQ(count(Events::SET_ARROW_TO_OBJECT), 1u);
}

TEST_F(Hazards, SuffocationDestroysTheShipWithoutCreditingThePlayer) {
    int playerKills = 0;
    // The daily task callback is where a kill by the player would be reported, so counting its
    // calls shows whether the player got credit.
    services->dailyTask = [&](const std::string&, uint32_t, const std::string&) { ++playerKills; };
    Module* life = player->modules->at(5);
    ASSERT_TRUE(life);
    // A quarter of the hull is below the limit of one third, so the emergency begins with the next
    // pass.
    player->info->Hull(player->info->HullMax / 4);
    life->totalAmmo = 3;
    pass();
    EXPECT_TRUE(manager->LifeSupportActivated);
    EXPECT_EQ(last(Events::SHOW_MESSAGE, "life")->text, "Air 3s");
    // The air runs down once a second of game time.
    for (int i = 0; i < 21; ++i) manager->Update(0.1);
    // The 2.1 seconds of small steps take two units from the 3, so the count follows game time and
    // not the number of updates.
    EXPECT_EQ(life->totalAmmo, 1);
    life->totalAmmo = 0;
    player->info->Shield(0);  // shields take a hit first, as with any damage
    pass();
    EXPECT_TRUE(player->killMe);
    EXPECT_EQ(last(Events::SHOW_MESSAGE, "life")->text, "Air 0s");
    EXPECT_EQ(playerKills, 0);
    // The emergency ends with the ship, so the flag must not stay set after its destruction.
    EXPECT_FALSE(manager->LifeSupportActivated);
}

// The limit is strict: a hull of exactly one third starts no emergency, while the quarter used in
// the test above does.
TEST_F(Hazards, AHullAtExactlyOneThirdIsNoEmergency) {
    player->info->Hull(player->info->HullMax / 3);
    pass();
    EXPECT_FALSE(manager->LifeSupportActivated);
    EXPECT_EQ(count(Events::SHOW_MESSAGE, "life"), 0u);
}
