/*
 * Defines the two fleet orders and finds one by id, or its text in the language dictionary.
 */
#include "data/ShipMercMode.h"

#include "base/lang.h"

constinit const ShipMercMode ShipMercMode::Attack{"FleetAttackModeAggr", 0};
// Saves refer to an order by this number, so renumbering would change the meaning of stored
// orders.
constinit const ShipMercMode ShipMercMode::Defence{"FleetAttackModeDef", 1};

constinit const std::array<const ShipMercMode*, 2> ShipMercMode::Enum = {&Attack, &Defence};

std::optional<std::string> ShipMercMode::Name() const {
    const auto it = lang::dic.find(_typeName);
    if (it == lang::dic.end()) return std::nullopt;
    return it->second;
}

const ShipMercMode* ShipMercMode::GetById(int32_t id) {
    for (const ShipMercMode* mode : Enum)
        if (mode->id == id) return mode;
    return nullptr;
}
