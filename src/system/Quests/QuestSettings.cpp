#include "system/Quests/QuestSettings.h"

#include <algorithm>

#include "system/Save/OwnStationData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/QuestSaveData.h"
#include "system/Save/QuestsSave.h"
#include "system/Save/Save.h"

bool QuestSettings::isReqQuestsCompleted() const {
    const auto& save = Save::current;
    if (RequestedQuestIDCompleted.empty() || !save || !save->_quests) return true;
    for (uint32_t id : RequestedQuestIDCompleted) {
        if (id == 0) return save->_progress && save->_progress->storyQuestID > 68;
        auto q = save->_quests->FindQuestSaveData(id);
        if (!q || !q->isCompleted) return false;
    }
    return true;
}

bool QuestSettings::isQuestInSystem(const std::string& systemName,
                                    const std::vector<std::shared_ptr<QuestSettings>>& registered) {
    const auto& save = Save::current;
    if (!save || !save->_quests) return false;
    const auto& active = save->_quests->questsActiveID;
    for (const auto& q : registered) {
        if (!q || q->SystemName != systemName) continue;
        if (std::find(active.begin(), active.end(), q->ID) != active.end()) continue;
        if (save->_quests->FindQuestSaveData(q->ID)) continue;
        if (!q->isReqQuestsCompleted()) continue;
        return !q->isRandomStationQuest && !q->isRandomSpaceQuest;
    }
    return false;
}

bool QuestSettings::isQuestMarkedInSystem(const std::string& systemName,
                                          const std::vector<std::shared_ptr<QuestSettings>>& registered) {
    const auto& save = Save::current;
    if (!save || !save->_quests) return false;
    const auto& active = save->_quests->questsActiveID;
    for (const auto& q : registered) {
        if (!q || q->SystemName != systemName) continue;
        if (q->OwnStationRequired && !(save->_ownStation && save->_ownStation->isRepaired())) continue;
        if (std::find(active.begin(), active.end(), q->ID) != active.end()) continue;
        if (save->_quests->FindQuestSaveData(q->ID)) continue;
        if (!q->isReqQuestsCompleted()) continue;
        if (q->isRandomSpaceQuest || q->isRandomStationQuest) continue;
        return true;
    }
    return false;
}
