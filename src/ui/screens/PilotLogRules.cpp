#include "ui/screens/PilotLogRules.h"

#include "engine/Convert.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Missions/MissionType.h"
#include "system/Save/ExtraData.h"

bool PilotLogRules::ShowsTarget(const MissionType* type, bool complete) {
    if (!type) return false;
    // Always the target: deliveries end there.
    if (type == &MissionType::TransferGoods || type == &MissionType::Courier) return true;
    // Target while running, home once complete.
    if (type == &MissionType::PirateHunt || type == &MissionType::Tourist || type == &MissionType::BugHunt ||
        type == &MissionType::CaravanHunt || type == &MissionType::ContractMurder ||
        type == &MissionType::Intimidate)
        return !complete;
    // FindGoods, Mining, MoneyHelp, RescueMission and anything else: home.
    return false;
}

std::string PilotLogRules::ExpeditionKey(uint32_t seed) { return std::to_string(seed) + ";"; }

bool PilotLogRules::ExpeditionPaid(const std::string& paid, uint32_t seed) {
    const std::string key = ExpeditionKey(seed);
    size_t at = paid.find(key);
    while (at != std::string::npos) {
        // A whole entry starts the text or follows the ";" of the entry before
        // (older texts may start with a placeholder such as "-").
        if (at == 0 || paid[at - 1] == ';' || paid[at - 1] == '-') return true;
        at = paid.find(key, at + 1);
    }
    return false;
}

std::vector<const CraftMaterial*> PilotLogRules::AddRewardMaterials(ExtraData& extra,
                                                                    const std::vector<const CraftMaterial*>& materials,
                                                                    int32_t units) {
    std::vector<const CraftMaterial*> notTaken;
    for (const CraftMaterial* m : materials) {
        if (!m) continue;
        const uint32_t k = engine::toUint32(m->_id);
        const uint32_t before = k < extra.materials.size() ? extra.materials[k] : 0;
        extra.AddMaterial(k, m->_typeName, units);
        const uint32_t after = k < extra.materials.size() ? extra.materials[k] : 0;
        if (after - before < static_cast<uint32_t>(units)) {
            bool listed = false;
            for (const CraftMaterial* n : notTaken) listed = listed || n == m;
            if (!listed) notTaken.push_back(m);
        }
    }
    return notTaken;
}
