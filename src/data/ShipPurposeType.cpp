/*
 * Defines the four purposes as constants and looks up their display texts by a prefixed key, such
 * as "ShipPurposeCombat".
 */
#include "data/ShipPurposeType.h"

#include "base/lang.h"

constinit const ShipPurposeType ShipPurposeType::Combat{"Combat"};
constinit const ShipPurposeType ShipPurposeType::Multipurpose{"Multipurpose"};
constinit const ShipPurposeType ShipPurposeType::Freighter{"Freighter"};
constinit const ShipPurposeType ShipPurposeType::Explorer{"Explorer"};

constinit const std::array<const ShipPurposeType*, 4> ShipPurposeType::AllTypes = {
    &Combat, &Multipurpose, &Freighter, &Explorer};

std::optional<std::string> ShipPurposeType::Name() const {
    const auto it = lang::dic.find(std::string("ShipPurpose") + _typeName);
    // There is no fallback to the type name here, so the caller must handle an empty result.
    if (it == lang::dic.end()) return std::nullopt;
    return it->second;
}
