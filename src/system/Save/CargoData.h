#pragma once
// The player's credits and the goods in the ship's hold (cargoType[i] is the
// goods type name of line i, cargoCount[i] its amount).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/IExternalizable.h"

class MarketSource;

class CargoData : public engine::IExternalizable {
public:
    uint32_t balance = 20000;
    std::vector<std::string> cargoType;
    std::vector<int32_t> cargoCount;
    std::vector<std::string> materials;       // stored only
    std::vector<int32_t> materialsCount;      // stored only

    // Not stored: called after an existing line changed (the player's ship
    // recomputes its figures); the ship whose hold this is gives it, from what
    // it asks of the world. Unset: nothing follows.
    std::function<void()> lineChanged;

    // Adds to the credits, saturating at 0 and 4294967295 instead of wrapping.
    // Returns the amount actually applied.
    int64_t AddBalance(int64_t change);
    // True when `cost` credits are covered.
    bool CanPay(int64_t cost) const { return cost <= static_cast<int64_t>(balance); }

    // Adds (or takes, with a negative amount) goods of a type name. A line that
    // reaches 0 or below is removed; a new line is only made for a positive amount.
    void AddCargoByName(const std::string& name, int32_t amount);
    int32_t GetCargoTypeCountByName(const std::string& name) const;
    // The hold as market lines, in line order: the goods with count and cargo
    // both the line's amount. A line whose name is no goods type is left out.
    std::vector<MarketSource> GetCargoList() const;
    int32_t cargoTotal() const;
    // The total without lines whose name contains "EscapePod".
    int32_t cargoTotalNoEscapePod() const;

    void writeExternal(engine::AmfWriter& out) override;
    void readExternal(engine::AmfReader& in) override;
    void Print() const {}
};
