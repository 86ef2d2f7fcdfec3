#pragma once
// The player's own station: where it is, its name and look, guard ships,
// goods storage, facility levels and what each gives, the repair it still
// needs, progress messages and the timers of its random events.
//
// The four storage lists (cargoType, cargoCount, cargoForSell,
// cargoInfoReserved) are kept parallel: a line is added to and removed from
// all four, and a record read back is realigned.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/IExternalizable.h"

class CargoData;
class ShipData;

class OwnStationData : public engine::IExternalizable {
public:
    static constexpr int32_t _eventTypePirates = 0;
    static constexpr int32_t _eventTypeLostCargo = 1;
    static constexpr int32_t msg_isFoundNew = 0;
    static constexpr int32_t msg_NeedToFixNewStation = 1;
    static constexpr int32_t msg_FixedFirstTime = 2;
    static constexpr size_t eventSlots = 10;

    // Draws the system and the look with the unseeded random source.
    OwnStationData();

    std::string _systemName;
    double _secX = 0;
    double _secY = 0;
    double _stationType = 0;
    double _stationPosX = 0;   // not stored
    double _stationPosY = 0;   // not stored
    std::string _stationName;
    uint32_t _planetID = 0;
    uint32_t _distanceFromStar = 0;
    uint32_t _progressMessages = 0;
    std::vector<std::shared_ptr<ShipData>> _guards;
    std::vector<double> _guardsExp;
    std::vector<double> _guardsDamage;
    std::vector<std::string> cargoType;
    std::vector<uint32_t> cargoCount;
    std::vector<uint32_t> cargoForSell;
    std::vector<uint32_t> cargoInfoReserved;
    std::vector<uint32_t> materials;
    uint32_t _level_modulesStore = 0;
    uint32_t _level_traders = 0;
    uint32_t _level_storage = 0;
    uint32_t _level_warpJump = 0;
    uint32_t _level_guardsControlCenter = 0;
    uint32_t _level_bar = 0;
    uint32_t _level_repairStation = 0;
    uint32_t _level_shipsShop = 0;
    uint32_t _level_reserved1 = 0, _level_reserved2 = 0, _level_reserved3 = 0, _level_reserved4 = 0;
    uint32_t _repair_Bouxite = 200;
    uint32_t _repair_Coltan = 180;
    uint32_t _repair_Uraninite = 10;
    uint32_t _repair_Bromellite = 20;
    uint32_t _repair_Lepidolite = 50;
    uint32_t _repair_reserved = 0;
    static constexpr uint32_t _repair_Bouxite_default = 200;
    static constexpr uint32_t _repair_Coltan_default = 180;
    static constexpr uint32_t _repair_Uraninite_default = 10;
    static constexpr uint32_t _repair_Bromellite_default = 20;
    static constexpr uint32_t _repair_Lepidolite_default = 50;
    uint32_t _lastTimeTradeUpdate = 0;
    double _tradeExp = 0;
    std::vector<double> _lastEventTime = std::vector<double>(eventSlots, 0);       // fixed length 10
    std::vector<double> _lastNextEventTime = std::vector<double>(eventSlots, 0);   // fixed length 10
    std::vector<uint32_t> _eventInProcess = std::vector<uint32_t>(eventSlots, 0);  // fixed length 10
    std::vector<uint32_t> _eventParam = std::vector<uint32_t>(eventSlots, 0);      // fixed length 10

    uint32_t SS_tradersPricesBonusPercent() const;
    uint32_t SS_tradersMaxDistance() const;
    std::string SS_moduleShop() const;
    uint32_t SS_maxGuards() const;
    uint32_t SS_warpJumpDistance() const;
    static uint32_t SS_maxStorage_calc(uint32_t level);
    uint32_t SS_maxStorage() const { return SS_maxStorage_calc(_level_storage); }

    // Moves goods in (positive) or out (negative) within the capacity and
    // returns the amount moved. A new line is only made when something fits.
    int32_t AddCargoByName(const std::string& name, int32_t amount);
    int32_t GetCargoTypeCountByName(const std::string& name) const;
    int32_t TotalCargo() const;
    int32_t cargoTotal() const { return TotalCargo(); }
    int32_t GetStorageCargoTotalCount() const { return TotalCargo(); }

    bool isRepaired() const;
    // Rows Bouxite, Coltan, Bromellite, Uraninite, Lepidolite: goods type name,
    // amount owed, amount in `cargo` (the display name is the screen's job).
    std::vector<std::vector<std::string>> GetRepairState(const CargoData* cargo) const;
    // Pays what `cargo` carries towards the repair.
    void Repair(CargoData& cargo);
    // One seeded draw picks the ore that is owed again.
    void AddDamage(double fraction);

    bool MsgStateGet(uint32_t n) const { return n < 32 && ((_progressMessages >> n) & 1u); }
    void MsgStateSet(uint32_t n) {
        if (n < 32) _progressMessages |= 1u << n;
    }

    void writeExternal(engine::AmfWriter& out) override;
    void readExternal(engine::AmfReader& in) override;
    void Print() const {}

private:
    void alignCargo();
};
