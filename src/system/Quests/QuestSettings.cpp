/*
 * Tells whether a quest's prerequisites are met and whether a star system holds quests not yet
 * taken. All three queries read the current save; without one, or without its quest records, the
 * prerequisites count as met while the two system queries answer false.
 */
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
        // A required quest with no record was never started, so it counts as not completed.
        auto q = save->_quests->FindQuestSaveData(id);
        if (!q || !q->isCompleted) return false;
    }
    return true;
}

namespace {

// A quest of the system that has not been taken: neither active nor ever
// started, and the quests it needs are done.
bool untakenIn(const QuestSettings& q, const std::string& systemName, const QuestsSave& quests) {
    if (q.SystemName != systemName) return false;
    const auto& active = quests.questsActiveID;
    if (std::find(active.begin(), active.end(), q.ID) != active.end()) return false;
    // Any record rules the quest out, whether it is finished or not; a quest is untaken only while
    // the save knows nothing of it.
    return !quests.FindQuestSaveData(q.ID) && q.isReqQuestsCompleted();
}

} // namespace

bool QuestSettings::isQuestInSystem(const std::string& systemName,
                                    const std::vector<std::shared_ptr<QuestSettings>>& registered) {
    const auto& save = Save::current;
    if (!save || !save->_quests) return false;
    for (const auto& q : registered) {
        if (!q || !untakenIn(*q, systemName, *save->_quests)) continue;
        return !q->isRandomStationQuest && !q->isRandomSpaceQuest;
    }
    return false;
}

bool QuestSettings::isQuestMarkedInSystem(const std::string& systemName,
                                          const std::vector<std::shared_ptr<QuestSettings>>& registered) {
    const auto& save = Save::current;
    if (!save || !save->_quests) return false;
    for (const auto& q : registered) {
        if (!q || !untakenIn(*q, systemName, *save->_quests)) continue;
        // A quest that needs the player's own station is passed over while that station is missing
        // or not repaired, and the search goes on with the next quest.
        if (q->OwnStationRequired && !(save->_ownStation && save->_ownStation->isRepaired())) continue;
        if (q->isRandomSpaceQuest || q->isRandomStationQuest) continue;
        return true;
    }
    return false;
}
