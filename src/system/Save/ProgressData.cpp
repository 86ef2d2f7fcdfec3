/*
 * Keeps the player's reputations, vouchers and fines as lists searched by name, and saves them
 * with the missions and counters. Reputation and fines grow inside one record per name, while each
 * bounty adds a voucher of its own until SellVouchers cashes in a system's vouchers.
 * CheckValidBounties clears out entries that no longer count. The stream has a fixed order, and
 * readExternal also checks the mission records and corrects negative progress.
 */
#include "system/Save/ProgressData.h"

#include <algorithm>
#include <limits>

#include "engine/Convert.h"
#include "engine/io/ClassAliasRegistry.h"
#include "system/Save/RecordLists.h"


namespace {

// Sums are gathered in 64 bits and limited only here: two vouchers of 2000000000 give 2147483647
// instead of a negative number.
int32_t sumClamped(int64_t s) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(s, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

// Reputation stays within 0 to 100: 95 plus 10 ends at 100. A station not met before gets a record
// even when the change is negative, starting at 0.
void ProgressData::AddStationReputation(const std::string& station, double change) {
    for (auto& s : stationProgress)
        if (s->Name == station) {
            s->Reputation = std::clamp(s->Reputation + change, 0.0, 100.0);
            return;
        }
    auto s = std::make_shared<StationProgressData>();
    s->Reputation = std::clamp(change, 0.0, 100.0);
    s->Name = station;
    stationProgress.push_back(s);
}

// An unknown station counts as 0, and a negative value that came in with a save is also reported
// as 0.
double ProgressData::GetStationReputation(const std::string& station) const {
    constexpr double minStationRep = 0;
    for (const auto& s : stationProgress)
        if (s->Name == station) return std::max(s->Reputation, minStationRep);
    return 0;
}

// Vouchers are not merged, so two bounties on the same pirate stay two entries and GetSystemBounty
// adds them up.
void ProgressData::AddBounty(const std::string& pirateName, const std::string& systemName, int32_t value) {
    if (value == 0) return;
    auto v = std::make_shared<Voucher>();
    v->PirateName = pirateName;
    v->Bounty = value;
    v->SystemName = systemName;
    bounty.push_back(v);
}

int32_t ProgressData::GetSystemBounty(const std::string& systemName) const {
    int64_t sum = 0;
    for (const auto& v : bounty)
        if (v->SystemName == systemName) sum += v->Bounty;
    return sumClamped(sum);
}

// Summing and removing happen in one pass, so exactly the vouchers that were removed are paid for.
// The caller has to credit the returned amount, as the vouchers are gone afterwards; with no match
// it is 0.
int32_t ProgressData::SellVouchers(const std::string& systemName) {
    int64_t sum = 0;
    std::erase_if(bounty, [&](const std::shared_ptr<Voucher>& v) {
        if (v->SystemName != systemName) return false;
        sum += v->Bounty;
        return true;
    });
    return sumClamped(sum);
}

void ProgressData::CheckValidBounties(const std::function<bool(const std::string&)>& systemHasStations) {
    auto noStations = [&](const std::string& name) { return systemHasStations && !systemHasStations(name); };
    // The limit of 1 drops negative bounties as well as empty ones.
    std::erase_if(bounty, [&](const std::shared_ptr<Voucher>& v) { return v->Bounty < 1 || noStations(v->SystemName); });
    std::erase_if(systemProgress,
                  [&](const std::shared_ptr<SystemProgressData>& s) { return noStations(s->Name) || s->Fine < 1; });
}

int32_t ProgressData::GetSystemFine(const std::string& systemName) const {
    for (const auto& s : systemProgress)
        if (s->Name == systemName) return engine::toInt32(s->Fine);
    return 0;
}

// A negative amount lowers an existing fine; the record stays, even at 0, until CheckValidBounties
// or ResetFine removes it.
void ProgressData::AddSystemFine(const std::string& systemName, int32_t fine) {
    if (fine == 0) return;
    for (auto& s : systemProgress)
        if (s->Name == systemName) {
            s->Fine += fine;
            return;
        }
    auto s = std::make_shared<SystemProgressData>();
    s->Name = systemName;
    s->Fine = fine;
    systemProgress.push_back(s);
}

// Removes the first record with the name, the same one GetSystemFine and AddSystemFine find; an
// unknown system changes nothing.
void ProgressData::ResetFine(const std::string& systemName) {
    auto it = std::find_if(systemProgress.begin(), systemProgress.end(),
                           [&](const std::shared_ptr<SystemProgressData>& s) { return s->Name == systemName; });
    if (it != systemProgress.end()) systemProgress.erase(it);
}

void ProgressData::writeExternal(engine::AmfWriter& out) {
    saverecords::writeRecords(out, "StationProgressData", stationProgress);
    saverecords::writeRecords(out, "MissionCard", missions);
    saverecords::writeRecords(out, "Voucher", bounty);
    saverecords::writeRecords(out, "SystemProgressData", systemProgress);
    // Play time is held as a double but stored as an integer, so a fraction does not survive
    // saving.
    out.writeInt(engine::toInt32(timeSpentInGame));
    out.writeInt(storyQuestID);
    out.writeDouble(tradeProgress);
    out.writeDouble(battleProgress);
    out.writeDouble(discoveryProgress);
}

void ProgressData::readExternal(engine::AmfReader& in) {
    stationProgress = saverecords::readRecords<StationProgressData>(in, "ProgressData.stationProgress", true);
    missions = saverecords::readRecords<engine::IExternalizable>(in, "ProgressData.missions", true);
    // Missions are read through their general interface, so the element type cannot reject a
    // foreign record; the alias does it here. A record with no alias fails too. The lists read so
    // far have already been replaced when this throws.
    for (const auto& m : missions) {
        auto alias = engine::ClassAliasRegistry::aliasOf(*m);
        if (!alias || *alias != "MissionCard") throw engine::DataError("save: ProgressData.missions holds another record");
    }
    bounty = saverecords::readRecords<Voucher>(in, "ProgressData.bounty", true);
    systemProgress = saverecords::readRecords<SystemProgressData>(in, "ProgressData.systemProgress", true);
    timeSpentInGame = in.readInt();
    storyQuestID = in.readInt();
    tradeProgress = in.readDouble();
    battleProgress = in.readDouble();
    discoveryProgress = in.readDouble();
    // A negative figure is an int that wrapped when it was written: it reads as
    // its unsigned value. Anything still negative after that was never a figure
    // the game wrote; it reads as 0 instead of drifting further at every load.
    for (double* p : {&tradeProgress, &battleProgress, &discoveryProgress}) {
        if (*p < 0) *p += 2147483647;
        if (*p < 0) *p = 0;
    }
}
