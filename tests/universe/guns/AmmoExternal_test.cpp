// Reloading on the half-second tick, and the chaff cloud and shield cell bank.
#include <string>

#include "GunsTestSupport.h"
#include "objects/Particles/ShieldCellPartical.h"
#include "system/modules/ChaffLauncher.h"
#include "system/modules/CanonWeapon.h"

using namespace gunstest;

// Drives the reloading of weapons and the timed chaff and shield cell effects by passing
// hand-picked times to ShipGuns, so nothing here waits for a real clock. UpdateAmmo moves rounds
// from a module's totalAmmo to its ammo, and UpdateExternal advances the two effects from the
// activation and last-effect times stored on the ship. The tests set those fields directly, step
// the time forward and read the same fields back. A time of 0 in ammoEndTime or in an activation
// field means that nothing is running.
TEST_F(GunsTest, MagazineReloadTimeline) {
    auto s = shooter();
    Module* m = fit(*s, entryOf(&ModuleSubType::CannonWeapon));
    const int32_t pack = dynamic_cast<const CanonWeapon*>(m->Type())->ammoPack;
    // A pack above 4 keeps the second case a partial magazine: a store of 4 is loaded whole and
    // leaves 0, while pack + 15 fills the magazine and leaves 15.
    ASSERT_GT(pack, 4);
    struct Case {
        int32_t store;
        int32_t loadedAfter, storeAfter;
    };
    for (const Case& c : std::vector<Case>{{pack + 15, pack, 15}, {4, 4, 0}, {0, 0, 0}}) {
        SCOPED_TRACE("store " + std::to_string(c.store));
        m->ammo = 0;
        m->totalAmmo = c.store;
        m->ammoEndTime = 0;
        // Seven ticks, the last exactly 3 s after the start, must all leave the magazine empty;
        // the tick at 13.5 then loads it in one go.
        for (double t = 10.0; t <= 13.0; t += 0.5) {
            ShipGuns::UpdateAmmo(s.get(), t);
            EXPECT_EQ(m->ammo, 0) << "at " << t;
        }
        EXPECT_DOUBLE_EQ(m->ammoEndTime, c.store > 0 ? 10.0 : 0.0);  // started by the test at 10.0
        ShipGuns::UpdateAmmo(s.get(), 13.5);
        EXPECT_EQ(m->ammo, c.loadedAfter);
        EXPECT_EQ(m->totalAmmo, c.storeAfter);
        EXPECT_DOUBLE_EQ(m->ammoEndTime, 0);
    }
}

TEST_F(GunsTest, SingleShotChargeAndOtherFamilies) {
    struct Case {
        const char* name;
        const ModuleSubType* category;
        int32_t ammo, store;
        int32_t ammoAfter, storeAfter;  // after a tick past the fire period
    };
    const std::vector<Case> cases = {
        {"torpedo", &ModuleSubType::TorpedoWeapon, 0, 3, 1, 2},
        {"torpedo, empty store", &ModuleSubType::TorpedoWeapon, 0, 0, 0, 0},
        {"missile", &ModuleSubType::MissileWeapon, 0, 3, 1, 2},
        {"railgun", &ModuleSubType::RailgunWeapon, 0, 3, 1, 2},
        {"seismic", &ModuleSubType::SeismicCharges, 0, 3, 1, 2},
        {"gauss (no store needed)", &ModuleSubType::GaussWeapon, 0, 0, 1, 0},
        {"plasma (no store needed)", &ModuleSubType::PlasmaGunWeapon, 0, 0, 1, 0},
        {"pulse laser (not reloaded)", &ModuleSubType::PulseLaserWeapon, 0, 0, 0, 0},
        {"loaded torpedo stays", &ModuleSubType::TorpedoWeapon, 1, 3, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = shooter();
        Module* m = fit(*s, entryOf(c.category));
        m->ammo = c.ammo;
        m->totalAmmo = c.store;
        // The speed is in shots per second, so its inverse is the wait between shots. The ticks at
        // half a period and just past a full one bracket the moment of reloading.
        const double period = 1 / m->Type()->speed;
        m->lastShotTime = 50;
        ShipGuns::UpdateAmmo(s.get(), 50 + period * 0.5);  // too early
        EXPECT_EQ(m->ammo, c.ammo);
        ShipGuns::UpdateAmmo(s.get(), 50 + period + 0.01);
        EXPECT_EQ(m->ammo, c.ammoAfter);
        EXPECT_EQ(m->totalAmmo, c.storeAfter);
    }
}

TEST_F(GunsTest, JammedOrSwitchedOffWeaponsAreNotReloaded) {
    auto s = shooter();
    const int32_t slot = firstWeaponSlot(*s);
    Module* m = fit(*s, entryOf(&ModuleSubType::GaussWeapon));
    m->ammo = 0;
    m->needReset = true;
    ShipGuns::UpdateAmmo(s.get(), 100);
    EXPECT_EQ(m->ammo, 0);
    m->needReset = false;
    m->IsOnManual(false);
    ASSERT_FALSE(s->modules->isOnModule(slot));
    ShipGuns::UpdateAmmo(s.get(), 100);
    EXPECT_EQ(m->ammo, 0);
    m->IsOnManual(true);
    // Same time as the two refused ticks, so the flags alone held the reload back, not the fire
    // period.
    ShipGuns::UpdateAmmo(s.get(), 100);
    EXPECT_EQ(m->ammo, 1);
}

TEST_F(GunsTest, ChaffCloudPuffsUntilItRunsOut) {
    ASSERT_NE(ChaffLauncher::ChaffE, nullptr);
    const double life = ChaffLauncher::ChaffE->timeSec;
    auto s = shooter();
    s->ChaffActivatedTime = 10;
    s->ChaffLastEffectTime = 0;
    size_t puffs = 0;
    double t = 10;
    const double frame = 1.0 / 60;
    for (; t <= 10 + life + 0.5 && s->ChaffActivatedTime > 0; t += frame) {
        const size_t before = particles->obj.size();
        ShipGuns::UpdateExternal(s.get(), particles.get(), t);
        // Counts frames that added particles, not the particles themselves, so a puff made of
        // several still counts once.
        puffs += particles->obj.size() > before ? 1 : 0;
    }
    EXPECT_DOUBLE_EQ(s->ChaffActivatedTime, 0);
    // The loop adds one more frame after the update that ended the cloud, hence the step back.
    EXPECT_NEAR(t - frame, 10 + life, 2 * frame);       // ended in the first frame past its life
    // Puffs can only start on a frame, which stretches the gaps a little. For a life of 10 s the
    // test would expect 100 puffs, give or take 22.
    EXPECT_NEAR(static_cast<double>(puffs), life / 0.1, life / 0.1 * 0.2 + 2);  // about one puff per 0.1 s
}

TEST_F(GunsTest, ShieldCellBankTicksOncePerSecond) {
    auto s = shooter();
    ShipInfo& info = *s->info;
    ASSERT_GT(info.ShieldMax, 30);
    info.Shield(info.ShieldMax - 30);
    const double temp0 = info.Temperature;
    s->ShieldCellDurationTime = 3;
    s->ShieldRegPerSec = 16;
    s->ShieldCellActivatedTime = 20;
    s->ShieldCellLastEffectTime = 0;
    std::vector<double> ticks;
    for (int i = 0; i < 100; ++i) {
        const double t = 20 + i * 0.05;
        const double last = s->ShieldCellLastEffectTime;
        ShipGuns::UpdateExternal(s.get(), particles.get(), t);
        // A changed last-effect time is the sign of a tick. With frames 0.05 s apart the ticks
        // fall near 20, 21.05 and 22.10; the next would come near 23.15, past the 3 s limit.
        if (s->ShieldCellLastEffectTime != last) ticks.push_back(t);
    }
    // A tick in the first frame, then in the first frame after each further full
    // second, while no more than 3 s have passed since the bank was fired.
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_DOUBLE_EQ(ticks[0], 20);
    for (size_t i = 1; i < ticks.size(); ++i) {
        EXPECT_GT(ticks[i] - ticks[i - 1], 1.0);
        EXPECT_LT(ticks[i] - ticks[i - 1], 1.06);
    }
    EXPECT_DOUBLE_EQ(s->ShieldCellActivatedTime, 0);
    EXPECT_DOUBLE_EQ(info.Shield(), info.ShieldMax);          // capped at the maximum
    // The factor 4 matches the square root of the rate 16, just as the next test expects 2 for a
    // rate of 4. Three ticks give 14.4 in all.
    EXPECT_NEAR(info.Temperature - temp0, 3 * 1.2 * 4, 1e-9);  // heats on every tick, full or not
}

TEST_F(GunsTest, ChaffEndingDoesNotStopTheShieldStep) {
    auto s = shooter();
    // Activated 99 s before the update, the chaff is long over, while the bank fired 1 s before it
    // is still running. One call must end the first and still tick the second.
    s->ChaffActivatedTime = 1;
    s->ShieldCellDurationTime = 5;
    s->ShieldRegPerSec = 4;
    s->ShieldCellActivatedTime = 99;
    s->ShieldCellLastEffectTime = 0;
    const double temp0 = s->info->Temperature;
    ShipGuns::UpdateExternal(s.get(), particles.get(), 100);
    EXPECT_DOUBLE_EQ(s->ChaffActivatedTime, 0);
    EXPECT_DOUBLE_EQ(s->ShieldCellLastEffectTime, 100);
    EXPECT_NEAR(s->info->Temperature - temp0, 1.2 * 2, 1e-9);
}
