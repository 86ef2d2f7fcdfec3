/*
 * Walks a ship's modules to price or apply repairs and ammunition refills, and measures the
 * distance to the nearest station. The overloads taking a Ship check its pointers and hand its
 * parts to the overloads that do the work; a ship lacking those parts costs 0 or is left alone.
 * Asking for a price also writes to the modules: it can set the hull module's maximum and trim
 * ammunition reserves.
 */
#include "objects/Ships/ShipHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Convert.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "objects/Ships/ShipServices.h"
#include "system/ShipType.h"
#include "base/screen.h"
#include "base/globalSettings.h"
#include "system/Save/Module.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleSubType.h"
#include "system/Fitting/Modules.h"

int32_t ShipHelper::CalculateRepairCost(Modules& modules, const ShipInfo& info, const ShipType& type) {
    int32_t total = 0;
    const int32_t n = modules.size();
    for (int32_t i = 0; i < n; ++i) {
        Module* m = modules.at(i);
        if (!m || !m->Type()) continue;
        const BaseModule& E = *m->Type();
        // The maximum must be current before integrityPercent() is read, or the damage share would
        // be taken against an old hull size.
        if (E.category == &ModuleSubType::Hull) m->integrityMax = info.HullMax;
        const double p = m->integrityPercent();
        if (p >= 1) continue;
        // A module costing 10000 at half integrity gives 100 * 3 * 0.5 = 150; in slot 0 the same
        // figures are tripled to 450.
        int32_t c = engine::toInt32(std::sqrt(E.cost()) * 3 * (1 - p));
        if (i == 0) {
            // A slot 0 module too cheap to price falls back to the ship type's base cost; the + 1
            // keeps a free module from zeroing the product.
            if (c == 0) c = engine::toInt32(std::sqrt(type.baseCost * (E.cost() + 1)) * (1 - p));
            c = engine::wrapMul(c, 3);
        }
        if (c < 10) c = 10;
        total = engine::wrapAdd(total, c);
    }
    return (total >= 1 && total <= 99) ? 100 : total;
}

void ShipHelper::RepairShip(Modules& modules, const ShipInfo& info) {
    const int32_t n = modules.size();
    for (int32_t i = 0; i < n; ++i) {
        Module* m = modules.at(i);
        if (!m || !m->Type()) continue;
        if (m->Type()->category == &ModuleSubType::Hull) m->integrityMax = info.HullMax;
        if (m->integrityPercent() < 1) m->integrity = m->integrityMax;
    }
}

int32_t ShipHelper::CalculateResupplyCost(Modules& modules, bool apply) {
    int32_t cost = 0;
    const int32_t n = modules.size();
    for (int32_t i = 0; i < n; ++i) {
        Module* m = modules.at(i);
        if (!m || !m->Type()) continue;
        const BaseModule& E = *m->Type();
        // The trim happens even when only a price is asked.
        if (m->totalAmmo > E.fullAmmo) m->totalAmmo = E.fullAmmo;
        if (static_cast<int64_t>(m->ammo) + m->totalAmmo >= E.fullAmmo) continue;
        if (apply) {
            // Loaded rounds are folded into the reserve, so the module ends at exactly fullAmmo.
            m->totalAmmo = E.fullAmmo;
            m->ammo = 0;
        } else {
            // With fullAmmo 100, 60 in reserve, 10 loaded, ammoCost 0.5 and mClass 2, the price is
            // 30 * 1 * 2 = 60.
            const double missing = static_cast<double>(E.fullAmmo) - m->totalAmmo - m->ammo;
            cost = engine::toInt32(cost + missing * std::max(1.0, E.ammoCost) * E.mClass);
        }
    }
    if (apply) return 0;
    return cost < 0 ? 1 : cost;
}

bool ShipHelper::IsNearStation(const ShipServices& services, double x, double y) {
    if (!services.stations) return false;
    const auto list = services.stations();
    if (list.empty()) return false;
    double d = std::numeric_limits<double>::max();
    for (const auto& s : list) {
        if (!s) continue;
        const double dx = x - s->x();
        const double dy = y - s->y();
        d = std::min(d, std::sqrt(dx * dx + dy * dy));
    }
    if (!(screen::systemScale > 0)) return false;
    return d / screen::systemScale < globalSettings::nearStationNPC_dist;
}

int32_t ShipHelper::CalculateRepairCost(Ship* ship) {
    if (!ship || !ship->modules || !ship->info || !ship->type) return 0;
    return CalculateRepairCost(*ship->modules, *ship->info, *ship->type);
}

void ShipHelper::RepairShip(Ship* ship) {
    if (!ship || !ship->modules || !ship->info) return;
    RepairShip(*ship->modules, *ship->info);
}

int32_t ShipHelper::CalculateResupplyCost(Ship* ship, bool apply) {
    if (!ship || !ship->modules) return 0;
    return CalculateResupplyCost(*ship->modules, apply);
}

bool ShipHelper::CheckShipNearStation(Ship* ship) {
    if (!ship || !ship->info || ship->killMe) return false;
    return IsNearStation(ship->services(), ship->x(), ship->y());
}
