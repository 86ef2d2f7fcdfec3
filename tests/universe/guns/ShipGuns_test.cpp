// Aiming and firing: every weapon kind against one target, arcs, jams, scatter,
// the player's stick aim and the validity of the player's target.
#include <cstdio>
#include <functional>
#include <string>

#include "GunsTestSupport.h"
#include "objects/Particles/BulletParticle.h"
#include "objects/Particles/GaussParticle.h"
#include "objects/Particles/HookParticle.h"
#include "objects/Particles/LaserBulletParticle.h"
#include "objects/Particles/LaserParticle.h"
#include "objects/Particles/MineParticle.h"
#include "objects/Particles/PlasmaBulletParticle.h"
#include "objects/Particles/RailgunBulletParticle.h"
#include "objects/Particles/RocketParticle.h"
#include "objects/Particles/SesmicChargeParticle.h"
#include "objects/Particles/TitanLanceParticle.h"
#include "objects/Ships/ShipTarget.h"

using namespace gunstest;

namespace {

// One weapon's state before and after a single shot. The function pointer lets rows that expect
// different projectile classes share one table and one loop.
struct KindRow {
    const char* name;
    const ModuleSubType* category;
    size_t (*count)(const GunsTest&);               // projectiles of the expected class
    size_t expected;                                  // how many the shot spawns (0: holds fire)
    int32_t ammoBefore, totalBefore;
    int32_t ammoAfter, totalAfter;
    // False means the shot must add no heat at all, not that its heat goes unchecked.
    bool heats;
    double wearN;  // shots to wear out a module (0: no wear)
};

// Turns the member template into a plain function whose address fits KindRow::count. The count
// goes by exact typeid, so a projectile of a derived class would not be counted for its base.
struct Counter {
    template <class P> static size_t of(const GunsTest& t) { return t.spawned<P>(); }
};

}  // namespace

// One NPC shot per kind at a target dead ahead, 100 units off (inside every
// range): whether it fires, the projectile made, and the ammunition, weapon
// power and heat it spends. The table is also printed for the record.
TEST_F(GunsTest, EveryWeaponKindAtATargetAhead) {
    // The cannon spends one round (5 to 4), the fragment cannon its whole magazine of 5 for 12
    // bullets, and the mine layer both of its mines. The beam laser, pulse laser and titan lance
    // count upwards instead, from 0 to 1. The store is the same before and after in every row, so
    // even a railgun left with 0 rounds must not refill within the same call.
    const std::vector<KindRow> rows = {
        {"cannon", &ModuleSubType::CannonWeapon, Counter::of<BulletParticle>, 1, 5, 10, 4, 10, true, 8000},
        {"railgun", &ModuleSubType::RailgunWeapon, Counter::of<RailgunBulletParticle>, 1, 1, 10, 0, 10, true, 350},
        {"fragment cannon", &ModuleSubType::FragmentCannonWeapon, Counter::of<BulletParticle>, 12, 5, 10, 0, 10, true,
         250},
        {"beam laser", &ModuleSubType::LaserWeapon, Counter::of<LaserParticle>, 1, 0, 0, 1, 0, true, 8000},
        {"gauss", &ModuleSubType::GaussWeapon, Counter::of<GaussParticle>, 1, 1, 0, 0, 0, true, 250},
        {"hook", &ModuleSubType::HookWeapon, Counter::of<HookParticle>, 1, 7, 7, 7, 7, false, 0},
        {"pulse laser", &ModuleSubType::PulseLaserWeapon, Counter::of<LaserBulletParticle>, 1, 0, 0, 1, 0, true, 9000},
        {"plasma", &ModuleSubType::PlasmaGunWeapon, Counter::of<PlasmaBulletParticle>, 1, 1, 0, 0, 0, true, 200},
        {"missile", &ModuleSubType::MissileWeapon, Counter::of<RocketParticle>, 1, 1, 3, 0, 3, false, 400},
        {"torpedo", &ModuleSubType::TorpedoWeapon, Counter::of<RocketParticle>, 1, 1, 3, 0, 3, false, 400},
        {"mine layer", &ModuleSubType::MineWeapon, Counter::of<MineParticle>, 2, 2, 6, 0, 6, false, 200},
        {"titan lance", &ModuleSubType::TitanLanceWeapon, Counter::of<TitanLanceParticle>, 1, 0, 0, 1, 0, true, 2000},
        // Seismic charges and the mining laser need the player's own aim: an NPC holds fire.
        {"seismic charges", &ModuleSubType::SeismicCharges, Counter::of<SesmicChargeParticle>, 0, 1, 3, 1, 3, false, 0},
        {"torpedo, empty store", &ModuleSubType::TorpedoWeapon, Counter::of<RocketParticle>, 0, 1, 0, 1, 0, false, 0},
        {"cannon, empty magazine", &ModuleSubType::CannonWeapon, Counter::of<BulletParticle>, 0, 0, 10, 0, 10, false,
         0},
    };
    std::printf("%-24s %-6s %-5s %-12s %-12s %-10s %-8s\n", "kind", "fires", "made", "ammo", "store", "power",
                "heat");
    for (const KindRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The particle manager outlives the row. Without this the cannon's bullet would still be
        // there for the fragment cannon, which would then count 13 instead of 12.
        particles->obj.clear();
        const BaseModule* entry = entryOf(row.category);
        ASSERT_NE(entry, nullptr);
        // A new ship per row starts with its own heat, power store and lastShootTime, so no row
        // inherits what an earlier shot spent.
        auto s = shooter();
        auto t = target(100);
        aimAt(*s, t);
        Module* m = fit(*s, entry);
        // fit() restores integrity and clears lastShotTime but does not set ammunition itself, so
        // the row's counts go in after it.
        m->ammo = row.ammoBefore;
        m->totalAmmo = row.totalBefore;
        const double temp0 = s->info->Temperature;
        // Must be read after fit(), which sets the store to 1000; an earlier reading could make
        // the difference below meaningless.
        const double power0 = s->modules->powerWep;
        const double integrity0 = m->integrity;

        fire(*s);

        const ModuleParams p = entry->GetParams();
        const double rate = entry->speed;
        // The catalogue figures are divided by the entry's speed to get the cost of one shot: a
        // powerDraw of 6 at speed 2 must cost 3. A parameter the entry lacks counts as 0, so the
        // shot is then expected to cost nothing.
        const double powerPerShot = p.number("powerDraw").value_or(0) / rate;
        // Heat depends on the hull as well as the weapon: the same gun warms a ship with a larger
        // shipWeaponHeat more.
        const double heatPerShot = p.number("temperatureIncr").value_or(0) / rate * s->type->shipWeaponHeat;
        const size_t made = row.count(*this);
        EXPECT_EQ(made, row.expected);
        EXPECT_EQ(m->ammo, row.ammoAfter);
        EXPECT_EQ(m->totalAmmo, row.totalAfter);
        const double powerSpent = power0 - s->modules->powerWep;
        const double heatGained = s->info->Temperature - temp0;
        if (row.expected > 0) {
            // A tolerance is needed because the cost is recovered by subtracting two stores near
            // 1000, which leaves rounding error.
            EXPECT_NEAR(powerSpent, powerPerShot, 1e-9);
            EXPECT_NEAR(heatGained, row.heats ? heatPerShot : 0.0, 1e-9);
            EXPECT_DOUBLE_EQ(s->lastShootTime, 100);
            if (row.wearN > 0) {
                // A module with wearN of 250 loses 1/250 of integrityMax per shot, or 0.4 percent.
                // The guard above also keeps rows with 0 from dividing by zero.
                EXPECT_NEAR(integrity0 - m->integrity, m->integrityMax / row.wearN, 1e-9);
            }
        } else {
            // A weapon that holds fire must charge nothing, so a refusal has to come before any
            // power or heat is booked.
            EXPECT_DOUBLE_EQ(powerSpent, 0);
            EXPECT_DOUBLE_EQ(heatGained, 0);
        }
        std::printf("%-24s %-6s %-5zu %3d -> %-5d %3d -> %-5d %-10.4f %-8.4f\n", row.name,
                    row.expected ? "yes" : "no", made, row.ammoBefore, m->ammo, row.totalBefore, m->totalAmmo,
                    powerSpent, heatGained);
    }
}

// A turret is held to its own fireAngle, tested 0.05 rad to either side of the limit. A fixed
// mount has a catalogue arc of at most 0.02 rad, yet it must fire at 0.1 and hold at 0.13, so its
// working limit is wider than its entry says.
TEST_F(GunsTest, TurretAndFixedMountArcs) {
    const BaseModule* turret = entryOf(&ModuleSubType::PulseLaserWeapon, +1);
    const BaseModule* fixed = fixedMount();
    ASSERT_NE(turret, nullptr);
    ASSERT_NE(fixed, nullptr);
    struct Case {
        const BaseModule* entry;
        double bearing;
        bool fires;
    };
    const std::vector<Case> cases = {
        {turret, turret->fireAngle - 0.05, true},  {turret, turret->fireAngle + 0.05, false},
        {turret, -(turret->fireAngle - 0.05), true}, {fixed, 0.1, true},
        {fixed, 0.13, false},                       {fixed, -0.1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry->category->_typeName) + " at " + std::to_string(c.bearing));
        particles->obj.clear();
        auto s = shooter();
        auto t = target(150, c.bearing);
        aimAt(*s, t);
        Module* m = fit(*s, c.entry);
        // Loaded by hand so that an empty magazine cannot be the reason for holding fire; only the
        // bearing should decide.
        m->ammo = 1;
        m->totalAmmo = 5;
        fire(*s);
        // 100 is the default time of fire(), and each case has a new ship, so the stamp can only
        // come from this shot.
        EXPECT_EQ(s->lastShootTime == 100, c.fires);
    }
}

// The bow and the bearing meet across the wrap of the heading: a target just
// off the bow still counts as just off the bow.
TEST_F(GunsTest, ArcAcrossTheHeadingWrap) {
    const BaseModule* turret = entryOf(&ModuleSubType::PulseLaserWeapon, +1);
    auto s = shooter();
    // Rotation pi/2 points along +x, so the bow lies at rotation minus pi/2: here -3pi/2 + 0.1,
    // the same direction as pi/2 + 0.1. Subtracting it from the target's bearing without wrapping
    // can be a full turn out, and the turret would wrongly hold fire.
    s->setRotation(-kPi + 0.1);  // bow at pi/2 + 0.1 (screen down)
    auto t = target(150, kPi / 2 + 0.1 + turret->fireAngle / 2);
    aimAt(*s, t);
    fit(*s, turret);
    fire(*s);
    EXPECT_DOUBLE_EQ(s->lastShootTime, 100);
}

// The expected shifts are centred on 1, not on 0: -2 and 4 for two barrels, -5, 1 and 7 for three.
// With four the gaps are uneven: 3, 6 and 3.
TEST_F(GunsTest, BarrelOffsets) {
    struct Case {
        int32_t k, n, g;
        double shift;
    };
    for (const Case& c : std::vector<Case>{{0, 1, 3, 1},
                                           {0, 2, 0, -2},
                                           {1, 2, 0, 4},
                                           {0, 3, 1, -5},
                                           {1, 3, 1, 1},
                                           {2, 3, 1, 7},
                                           {0, 4, 0, -5},
                                           {1, 4, 0, -2},
                                           {2, 4, 0, 4},
                                           {3, 4, 0, 7}})
        EXPECT_DOUBLE_EQ(ShipGuns::BarrelShift(c.k, c.n, c.g), c.shift) << c.k << " of " << c.n << ", g " << c.g;
}

// The same ship, target and time serve all three calls. The final shot proves that nothing else in
// the set-up was stopping the first two.
TEST_F(GunsTest, FastShipsAndOpenDialogsHoldFire) {
    auto s = shooter();
    aimAt(*s, target(150));
    fit(*s, entryOf(&ModuleSubType::PulseLaserWeapon));
    s->speed = 15.5;
    fire(*s);
    EXPECT_EQ(spawnedAny(), 0u);
    s->speed = 0;
    DialogManager::dialogCount = 1;
    fire(*s);
    EXPECT_EQ(spawnedAny(), 0u);
    DialogManager::dialogCount = 0;
    fire(*s);
    EXPECT_GT(spawnedAny(), 0u);
}

TEST_F(GunsTest, OutOfRangeAndPowerShortage) {
    auto s = shooter();
    auto t = target(5000);
    aimAt(*s, t);
    Module* m = fit(*s, entryOf(&ModuleSubType::PulseLaserWeapon));
    fire(*s);
    EXPECT_EQ(spawnedAny(), 0u);
    t->setPosition(150, 0);
    // Has to follow fit(), which fills the store to 1000. The target is now in range, so power is
    // the only thing lacking.
    s->modules->powerWep = 0;
    fire(*s);
    EXPECT_EQ(spawnedAny(), 0u);
    EXPECT_TRUE(s->modules->notEnoughWeaponsEnergy);
    // A shot refused for lack of power must not stamp the module, or it would count as having just
    // fired.
    EXPECT_DOUBLE_EQ(m->lastShotTime, 0);
}

TEST_F(GunsTest, JamsAndTheirRecoveryForEveryNPC) {
    const BaseModule* pulse = entryOf(&ModuleSubType::PulseLaserWeapon);
    auto a = shooter();
    auto b = shooter();
    auto t = target(150);
    aimAt(*a, t);
    aimAt(*b, t);
    Module* ma = fit(*a, pulse);
    Module* mb = fit(*b, pulse);
    // The shooters are made directly and not by the manager, so the NPC list that the release
    // covers is filled by hand.
    manager->shipsNPC = {a, b};

    // 5 % integrity jams at once; 35 % jams only when the unseeded draw is above 0.95.
    ma->integrity = ma->integrityMax * 0.05;
    fire(*a, 10);
    EXPECT_TRUE(ma->needReset);
    EXPECT_TRUE(manager->needResetWeapons);
    EXPECT_DOUBLE_EQ(manager->needResetWeaponsStartTime, 10);
    mb->integrity = mb->integrityMax * 0.35;
    // The random source reads this field at every draw, so changing it takes effect on the next
    // shot without installing a new source.
    randomValue = 0.94;
    fire(*b, 12);
    EXPECT_FALSE(mb->needReset);
    randomValue = 0.96;
    fire(*b, 13);
    EXPECT_TRUE(mb->needReset);
    // The second jam, at 13, leaves the start time at 10: one timer on the manager serves all
    // ships and runs from the first jam.
    EXPECT_DOUBLE_EQ(manager->needResetWeaponsStartTime, 10);

    // 7 s after the first jam the next NPC pass frees every NPC's weapons, not only its own.
    fire(*b, 17);
    // At 17 exactly 7 s have passed, which is not yet enough; the release needs more than 7, as at
    // 17.1.
    EXPECT_TRUE(ma->needReset);
    // Ship b is still at 35 % integrity. With the draw left at 0.96 it could jam again in the very
    // pass that frees it, and the checks below would fail.
    randomValue = 0.5;
    fire(*b, 17.1);
    EXPECT_FALSE(ma->needReset);
    EXPECT_FALSE(mb->needReset);
    EXPECT_FALSE(manager->needResetWeapons);
}

TEST_F(GunsTest, PlayerFlownShipIsNeverFreedByTheTimer) {
    auto p = shooter(&NPCType::Player);
    ShipsManager::player_ship = p;
    aimAt(*p, target(150));
    Module* m = fit(*p, entryOf(&ModuleSubType::PulseLaserWeapon));
    m->needReset = true;
    manager->needResetWeapons = true;
    // Firing at 50 puts the shot far beyond the 7 s delay, so a jam that remains cannot be blamed
    // on the timer still running.
    manager->needResetWeaponsStartTime = 0;
    fire(*p, 50);
    EXPECT_TRUE(m->needReset);
    EXPECT_TRUE(manager->needResetWeapons);
}

TEST_F(GunsTest, ChaffScatterAndSilentTargets) {
    auto s = shooter();
    auto t = target(150, 0, 50);  // distance 100 once the radius is taken off
    aimAt(*s, t);
    fit(*s, entryOf(&ModuleSubType::PulseLaserWeapon));
    t->ChaffActivatedTime = 5;
    fire(*s);
    // The scatter applies because distance 100 is above 1.5 x 50 = 75. The next shot, at 60, is
    // below it and must bring aimError back to 0 rather than keep the 150 left on the manager.
    EXPECT_DOUBLE_EQ(manager->aimError, 150);
    t->setPosition(110, 0);  // distance 60, below 1.5 x 50
    // Time moves on with each shot so that the one before it does not hold this one back.
    fire(*s, 200);
    EXPECT_DOUBLE_EQ(manager->aimError, 0);
    t->setPosition(150, 0);
    t->ChaffActivatedTime = 0;
    t->silentMode = true;
    fire(*s, 300);
    EXPECT_DOUBLE_EQ(manager->aimError, 0);
    EXPECT_DOUBLE_EQ(manager->aimError_single, manager->aimError_single_default);
}

TEST_F(GunsTest, StickAimFiresStraightAheadWithoutATarget) {
    Game::save_settings->_settings2.stickControl = true;
    auto p = shooter(&NPCType::Player);
    ShipsManager::player_ship = p;
    p->AttackMode = true;
    ShipsManager::hiddenTarget->setPosition(13 * 0.72 * 20, 0);
    ShipsManager::hiddenTarget->rendered = true;
    // The fixed mount fires without its 0.12 rad test and beyond its range (its
    // override takes no scatter); a turret out of range fires with scatter 100.
    const BaseModule* fixed = fixedMount();
    ASSERT_NE(fixed, nullptr);
    Module* lance = fit(*p, fixed);
    // The bearing is atan(400 / 3000), about 0.133 rad, just past the 0.12 limit that stops a
    // fixed mount aimed at a real target.
    ShipsManager::hiddenTarget->setPosition(3000, 400);  // far, and 0.13 rad off the bow
    fire(*p);
    EXPECT_DOUBLE_EQ(lance->lastShotTime, 100);
    EXPECT_DOUBLE_EQ(manager->aimError_single, 0);
    // This goes into the same first weapon slot, so the lance pointer must not be used from here
    // on.
    Module* m = fit(*p, entryOf(&ModuleSubType::PulseLaserWeapon));
    ShipsManager::hiddenTarget->setPosition(3000, 0);
    fire(*p, 200);
    EXPECT_DOUBLE_EQ(m->lastShotTime, 200);
    EXPECT_DOUBLE_EQ(manager->aimError_single, 100);

    // CheckAttack runs the player's guns only while the attack control is held.
    p->lastShootTime = 0;
    // Both stamps are cleared so that a later 500 can only come from CheckAttack, which takes its
    // time from ShipsManager::currentTime and not from an argument.
    m->lastShotTime = 0;
    ShipsManager::currentTime = 500;
    ShipsManager::hiddenTarget->setPosition(150, 0);
    ShipGuns::CheckAttack(*manager);
    EXPECT_DOUBLE_EQ(p->lastShootTime, 0);
    // The only change between the two calls: target, ammunition and time were already in place for
    // the first.
    manager->controls().fire = true;
    ShipGuns::CheckAttack(*manager);
    EXPECT_DOUBLE_EQ(p->lastShootTime, 500);
}

TEST_F(GunsTest, ValidityOfThePlayersTarget) {
    auto p = shooter(&NPCType::Player);
    ShipsManager::player_ship = p;
    // With systemScale at 20 a weaponDist of 10 reaches 200 units, so the cases at 150 are inside
    // and those at 250 outside. Bearings of 0.2 and 0.7 likewise fall on either side of
    // weaponAngle.
    p->info->weaponDist = 10;
    p->info->weaponAngle = 0.5;
    // The return value, validShipTarget and keeping the target are separate outcomes. Without
    // automatic selection a target at 250 is kept and the call returns true, though the target is
    // not valid to shoot at.
    struct Case {
        double d, bearing;
        bool autoSelect, result, valid, kept;
        const NPCType* flownBy = &NPCType::Player;
    };
    // On the autopilot (flown as an ally) the ship keeps a target it has
    // turned away from: the autopilot brings it round again.
    for (const Case& c : std::vector<Case>{{150, 0.2, true, true, true, true},
                                           {150, 0.7, true, false, false, false},
                                           {250, 0, true, false, false, false},
                                           {250, 0, false, true, false, true},
                                           {150, 0.7, true, true, false, true, &NPCType::Ally},
                                           {250, 0, true, true, false, true, &NPCType::Ally}}) {
        SCOPED_TRACE(std::to_string(c.d) + " " + std::to_string(c.bearing) + " " + c.flownBy->_typeName);
        p->behaivor = c.flownBy;
        Game::save_settings->_settings2.autoTargetSelect = c.autoSelect;
        auto t = target(c.d, c.bearing);
        aimAt(*p, t);
        EXPECT_EQ(ShipGuns::CheckValidTarget(), c.result);
        EXPECT_EQ(p->validShipTarget, c.valid);
        // Comparing addresses is sound because the fixture's ships list keeps every target alive,
        // so no two cases can share one.
        EXPECT_EQ(p->target() == t.get(), c.kept);
    }
    // The last case leaves its target in place and the ship flown as an ally, which returned true
    // even out of range. With no target at all the answer must still be false.
    p->targetObject.reset();
    EXPECT_FALSE(ShipGuns::CheckValidTarget());
}
