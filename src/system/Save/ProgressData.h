#pragma once
// The player's standing: station reputations, accepted missions, bounty
// vouchers, fines per system, play time, story position and the three
// progress counters. Missions are "MissionCard" records owned by the mission
// code (held here through their record interface).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/IExternalizable.h"
#include "system/Save/StationProgressData.h"
#include "system/Save/SystemProgressData.h"
#include "system/Save/Voucher.h"

class ProgressData : public engine::IExternalizable {
public:
    std::vector<std::shared_ptr<StationProgressData>> stationProgress;
    std::vector<std::shared_ptr<engine::IExternalizable>> missions;
    std::vector<std::shared_ptr<Voucher>> bounty;
    std::vector<std::shared_ptr<SystemProgressData>> systemProgress;
    double timeSpentInGame = 0;
    int32_t storyQuestID = -1;
    double tradeProgress = 0;
    double battleProgress = 0;
    double discoveryProgress = 0;

    void AddStationReputation(const std::string& station, double change);
    double GetStationReputation(const std::string& station) const;
    void AddBounty(const std::string& pirateName, const std::string& systemName, int32_t bounty);
    int32_t GetSystemBounty(const std::string& systemName) const;
    int32_t SellVouchers(const std::string& systemName);
    // Drops empty vouchers and fines, and those of systems without a station
    // (`systemHasStations`; unset: every system counts as having stations).
    void CheckValidBounties(const std::function<bool(const std::string& systemName)>& systemHasStations);
    int32_t GetSystemFine(const std::string& systemName) const;
    void AddSystemFine(const std::string& systemName, int32_t fine);
    void ResetFine(const std::string& systemName);

    void writeExternal(engine::AmfWriter& out) override;
    void readExternal(engine::AmfReader& in) override;
    void Print() const {}
};
