/*
 * Collects exploration entries until they are sold, then merges them into the sold list. GetDataId
 * hands out indexes into FreshData, GetData lists lines in that same order, and DropData takes
 * entries off the front, so a number of lines counted from the start of the list is also the count
 * to drop. Indexes obtained before DropData no longer fit after it.
 */
#include "system/Save/ScanData.h"

#include <algorithm>

#include "base/lang.h"
#include "system/Save/RecordLists.h"


int32_t ScanData::GetDataId(uint32_t systemId) {
    for (size_t i = 0; i < FreshData.size(); ++i)
        if (FreshData[i]->systemId == systemId) return static_cast<int32_t>(i);
    std::shared_ptr<VisitedStarSystem> entry;
    for (const auto& v : Visited)
        if (v->systemId == systemId) {
            // DropData later puts the fresh entry in the sold one's place, so the fresh one has to
            // start from what the sold one held.
            entry = v->Copy();
            break;
        }
    if (!entry) {
        entry = std::make_shared<VisitedStarSystem>();
        entry->systemId = systemId;
    }
    FreshDataValue.resize(FreshData.size(), 0);   // keep the lists parallel
    FreshData.push_back(entry);
    FreshDataValue.push_back(0);
    return static_cast<int32_t>(FreshData.size() - 1);
}

std::vector<ScanSource> ScanData::GetData(const std::function<std::string(uint32_t)>& systemName) const {
    std::vector<ScanSource> out;
    uint32_t priced = 0;
    uint32_t total = 0;
    for (size_t i = 0; i < FreshData.size(); ++i) {
        ScanSource line;
        line.price = static_cast<int32_t>(i < FreshDataValue.size() ? FreshDataValue[i] : 0);
        // The fallback name unpacks the id: 0x00500307 gives 5 (id >> 20), 3 (the middle 12 bits)
        // and 7 (the low byte), shown as "5x3: 7".
        const uint32_t id = FreshData[i]->systemId;
        if (systemName) line.name = systemName(id);
        if (line.name.empty()) {
            auto it = lang::dic.find("UnknownSystem");
            const std::string unknown = it != lang::dic.end() ? it->second : "UnknownSystem";
            line.name = unknown + " " + std::to_string(id >> 20) + "x" + std::to_string((id >> 8) & 0xFFFu) + ": " +
                        std::to_string(id & 0xFFu);
        }
        // The line is added before the limits are tested, so the one that crosses a limit is still
        // listed. Lines priced 0 do not count towards the 101.
        out.push_back(line);
        if (line.price > 0) ++priced;
        if (priced > 100) break;
        total += static_cast<uint32_t>(line.price);
        if (total > 10000000u) break;
    }
    return out;
}

void ScanData::DropData(uint32_t count) {
    // Taken before the loop, so entries appended below are not searched; GetDataId makes no second
    // fresh entry for a system.
    const size_t v = Visited.size();
    // A count beyond the list is cut down: 5 asked with 3 fresh moves 3.
    const size_t n = std::min<size_t>(count, FreshData.size());
    for (size_t i = 0; i < n; ++i) {
        bool replaced = false;
        for (size_t j = 0; j < v; ++j)
            if (Visited[j]->systemId == FreshData[i]->systemId) {
                Visited[j] = FreshData[i];
                replaced = true;
                break;
            }
        if (!replaced) Visited.push_back(FreshData[i]);
    }
    FreshData.erase(FreshData.begin(), FreshData.begin() + static_cast<std::ptrdiff_t>(n));
    FreshDataValue.erase(FreshDataValue.begin(),
                         FreshDataValue.begin() + static_cast<std::ptrdiff_t>(std::min(n, FreshDataValue.size())));
}

void ScanData::writeExternal(engine::AmfWriter& out) {
    saverecords::writeRecords(out, "VisitedStarSystem", Visited);
    saverecords::writeRecords(out, "VisitedStarSystem", FreshData);
    saverecords::writeNumbers(out, FreshDataValue);
}

void ScanData::readExternal(engine::AmfReader& in) {
    Visited = saverecords::readRecords<VisitedStarSystem>(in, "ScanData.Visited", false);
    FreshData = saverecords::readRecords<VisitedStarSystem>(in, "ScanData.FreshData", false);
    FreshDataValue = saverecords::readNumbers<uint32_t>(in, "ScanData.FreshDataValue", false);
    // Keep the value list parallel to the fresh entries.
    FreshDataValue.resize(FreshData.size(), 0);
}
