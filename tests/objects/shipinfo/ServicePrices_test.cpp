// Repair and resupply prices of a fleet ship, and the near-station test.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "objects/GameObject.h"
#include "objects/Ships/ShipHelper.h"
#include "objects/Ships/ShipInfo.h"
#include "objects/Ships/ShipServices.h"
#include "system/ShipType.h"
#include "base/screen.h"
#include "system/Save/Module.h"
#include "system/modules/ChaffLauncher.h"
#include "system/modules/Hull.h"
#include "system/Fitting/Modules.h"

namespace {

struct Fitted {
    explicit Fitted(const ShipType* t) : type(t), slots(std::make_unique<Modules>(*t)) {
        info = std::make_unique<ShipInfo>(slots.get(), t);
        slots->info = info.get();
    }
    const ShipType* type;
    std::unique_ptr<Modules> slots;
    std::unique_ptr<ShipInfo> info;
};

class ServicePrices : public ::testing::Test {
protected:
    void SetUp() override {
        ShipType::Init();
    }
};

TEST_F(ServicePrices, RepairPriceByDamage) {
    struct Damage {
        int32_t slot;
        double share; // condition left
    };
    struct Case {
        const char* what;
        std::vector<Damage> damage;
        const BaseModule* hull; // fitted before the damage, or null for the type's own
        int32_t price;
    } cases[] = {
        {"undamaged", {}, nullptr, 0},
        // Pulse laser, cost 7500, at 99 %: int(86.6 x 3 x 0.01) = 2, raised to 10; total raised to 100.
        {"slight wear", {{8, 0.99}}, nullptr, 100},
        // Cargo rack, cost 1000, at 50 %: int(31.62 x 1.5) = 47; total raised to 100.
        {"one module half", {{12, 0.5}}, nullptr, 100},
        // Laser at 0 %: int(86.6 x 3) = 259; with the rack 259 + 47.
        {"two modules", {{8, 0}, {12, 0.5}}, nullptr, 306},
        // Light hull (cost 0) at 50 % on an Ion (32000): int(sqrt(32000) x 0.5) = 89, tripled.
        {"light hull", {{0, 0.5}}, nullptr, 267},
        // Military hull (cost 0.5) at 50 %: int(0.707 x 1.5) = 1, tripled to 3, raised to 10, total 100.
        {"military hull", {{0, 0.5}}, Hull::Military, 100},
    };
    for (const Case& c : cases) {
        Fitted f(ShipType::ION);
        if (c.hull) f.slots->AddToSlotNew(c.hull, 0);
        for (const Damage& d : c.damage) {
            Module* m = f.slots->at(d.slot);
            if (d.slot == 0) m->integrityMax = 1; // the price first restores the hull's maximum
            m->integrity = (d.slot == 0 ? f.info->HullMax : m->integrityMax) * d.share;
        }
        EXPECT_EQ(ShipHelper::CalculateRepairCost(*f.slots, *f.info, *f.type), c.price) << c.what;
        EXPECT_EQ(f.slots->at(0)->integrityMax, f.info->HullMax) << c.what;
        ShipHelper::RepairShip(*f.slots, *f.info);
        EXPECT_EQ(ShipHelper::CalculateRepairCost(*f.slots, *f.info, *f.type), 0) << c.what;
        for (const Damage& d : c.damage) EXPECT_EQ(f.slots->at(d.slot)->integrityPercent(), 1) << c.what;
    }
    EXPECT_EQ(ShipHelper::CalculateRepairCost(static_cast<Ship*>(nullptr)), 0);
    ShipHelper::RepairShip(static_cast<Ship*>(nullptr));
}

TEST_F(ServicePrices, ResupplyPriceAndRefill) {
    // Chaff launcher: a full load of 5, 10 credits a charge, size class 1.
    ASSERT_EQ(ChaffLauncher::ChaffE->fullAmmo, 5);
    ASSERT_EQ(ChaffLauncher::ChaffE->ammoCost, 10);
    struct Case {
        int32_t ammo, total;
        int32_t price;
        int32_t totalAfterPrice;
    } cases[] = {
        {2, 1, 20, 1},  // 2 missing x 10 x 1
        {0, 0, 50, 0},
        {5, 0, 0, 0},   // full
        {1, 9, 0, 5},   // a reserve above the full load is cut even for the price
        {0, 4, 10, 4},
    };
    for (const Case& c : cases) {
        Fitted f(ShipType::ION);
        f.slots->ModulesBlocks[10] = Module::setModule(ChaffLauncher::ChaffE);
        Module* m = f.slots->at(10);
        m->ammo = c.ammo;
        m->totalAmmo = c.total;
        EXPECT_EQ(ShipHelper::CalculateResupplyCost(*f.slots, false), c.price) << c.ammo << "/" << c.total;
        EXPECT_EQ(m->totalAmmo, c.totalAfterPrice);
        EXPECT_EQ(ShipHelper::CalculateResupplyCost(*f.slots, true), 0);
        if (c.price > 0) {
            EXPECT_EQ(m->ammo, 0);
            EXPECT_EQ(m->totalAmmo, 5);
        }
        EXPECT_EQ(ShipHelper::CalculateResupplyCost(*f.slots, false), 0);
    }
    EXPECT_EQ(ShipHelper::CalculateResupplyCost(static_cast<Ship*>(nullptr), false), 0);
}

TEST_F(ServicePrices, NearStationIsStrictlyWithinTheDistance) {
    const double scale = screen::systemScale;
    screen::systemScale = 20;
    auto station = std::make_shared<GameObject>(0, 0);
    station->setPosition(100, 0);
    ShipServices services;
    services.stations = [&] { return std::vector<std::shared_ptr<GameObject>>{station}; };
    EXPECT_TRUE(ShipHelper::IsNearStation(services, 100 + 39.9 * 20, 0));
    EXPECT_FALSE(ShipHelper::IsNearStation(services, 100 + 40 * 20, 0));
    services.stations = [] { return std::vector<std::shared_ptr<GameObject>>{}; };
    EXPECT_FALSE(ShipHelper::IsNearStation(services, 100, 0));
    EXPECT_FALSE(ShipHelper::CheckShipNearStation(nullptr));
    screen::systemScale = scale;
}

} // namespace
