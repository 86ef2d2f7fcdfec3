#pragma once
// The escort fleet's combat order. A closed set of two values compared by
// identity; the save stores the chosen order by its id.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

class ShipMercMode {
public:
    static const ShipMercMode Attack;
    static const ShipMercMode Defence;
    static const std::array<const ShipMercMode*, 2> Enum;

    // Display text under the type name itself; empty when the language lacks it.
    std::optional<std::string> Name() const;
    // The mode whose id is `id`, or nullptr.
    static const ShipMercMode* GetById(int32_t id);

    const int32_t id;
    const char* const _typeName;

    ShipMercMode(const ShipMercMode&) = delete;
    ShipMercMode& operator=(const ShipMercMode&) = delete;

private:
    constexpr ShipMercMode(const char* typeName, int32_t id_) : id(id_), _typeName(typeName) {}
};
