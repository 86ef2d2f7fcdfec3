#pragma once
// The player's exploration data: sold entries (Visited) and fresh entries
// gathered since the last sale (FreshData, with the credit value of each in
// FreshDataValue, a parallel list).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/io/IExternalizable.h"
#include "system/Save/ScanSource.h"
#include "system/Save/VisitedStarSystem.h"

class ScanData : public engine::IExternalizable {
public:
    std::vector<std::shared_ptr<VisitedStarSystem>> Visited;
    std::vector<std::shared_ptr<VisitedStarSystem>> FreshData;
    std::vector<uint32_t> FreshDataValue;
    // Discovered bodies beyond the 32nd, by system id: a fresh entry's word has
    // no room for them, so they are known while this game is in play and not stored.
    std::map<uint32_t, std::set<int32_t>> moreDiscovered;
    // Scanned bodies beyond the 32nd, by system id, kept the same way.
    std::map<uint32_t, std::set<int32_t>> moreScanned;

    // Index of the system's fresh entry, created (from the sold entry when there is one) when missing.
    int32_t GetDataId(uint32_t systemId);
    // The sale list: stops after the 101st priced line or when the total passes 10,000,000.
    // `systemName` names a system as the galaxy knows it; unset or "" gives
    // "<UnknownSystem> XxY: index".
    std::vector<ScanSource> GetData(const std::function<std::string(uint32_t systemId)>& systemName) const;
    // Moves the first `count` fresh entries into Visited.
    void DropData(uint32_t count);

    void writeExternal(engine::AmfWriter& out) override;
    void readExternal(engine::AmfReader& in) override;
    void Print() const {}
};
