/*
 * Holds the arithmetic and text for repairs: the cost of escorts, the sum over a fleet, and the
 * integrity and parts figures shown by the field repair page.
 */
#include "ui/screens/RepairPrices.h"

#include <algorithm>
#include <cmath>

#include "engine/Convert.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipHelper.h"
#include "system/Fleet.h"
#include "system/Save/Module.h"

int64_t RepairPrices::EscortPrice(Ship& ship) {
    return static_cast<int64_t>(ShipHelper::CalculateRepairCost(&ship)) +
           static_cast<int64_t>(ShipHelper::CalculateResupplyCost(&ship, false));
}

int64_t RepairPrices::FleetTotal(const std::vector<std::shared_ptr<Fleet>>& fleet,
                                 const std::function<int64_t(Ship&)>& price) {
    // Empty entries, ships that no longer exist and an empty price function add nothing. The
    // locked pointer keeps each ship alive while it is priced.
    int64_t total = 0;
    for (const auto& f : fleet) {
        if (!f) continue;
        auto ship = f->shipLink.lock();
        if (!ship || !price) continue;
        total += price(*ship);
    }
    return total;
}

std::string RepairPrices::IntegrityText(const Module& module) {
    // The percentage is rounded down, so 199 of 200 reads 99% and not 100%.
    return std::to_string(engine::toInt32(module.integrity)) + "/" + std::to_string(engine::toInt32(module.integrityMax)) +
           " [" + std::to_string(engine::toInt32(std::floor(module.integrityPercent() * 100))) + "%]";
}

int32_t RepairPrices::PartsAfterBatch(int32_t parts, int32_t capacity) {
    // A count already at or above capacity is returned unchanged, not trimmed. With a batch of 100
    // and a capacity of 250, 100 becomes 200 and 200 becomes 250.
    if (parts >= capacity) return parts;
    return std::min(parts + partsPerBatch, capacity);
}
