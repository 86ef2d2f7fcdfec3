#pragma once
// What a ship type is built for. A closed set of four values compared by identity.
#include <array>
#include <optional>
#include <string>

class ShipPurposeType {
public:
    static const ShipPurposeType Combat;
    static const ShipPurposeType Multipurpose;
    static const ShipPurposeType Freighter;
    static const ShipPurposeType Explorer;
    static const std::array<const ShipPurposeType*, 4> AllTypes;

    // Display text under "ShipPurpose" + type name; empty when the language lacks it.
    std::optional<std::string> Name() const;

    const char* const _typeName;

    ShipPurposeType(const ShipPurposeType&) = delete;
    ShipPurposeType& operator=(const ShipPurposeType&) = delete;

private:
    constexpr explicit ShipPurposeType(const char* typeName) : _typeName(typeName) {}
};
