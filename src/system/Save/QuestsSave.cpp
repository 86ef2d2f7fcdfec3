#include "system/Save/QuestsSave.h"

#include <algorithm>

#include "system/Save/RecordLists.h"

std::function<int32_t(uint32_t)> QuestsSave::questIndex;
std::function<std::optional<int32_t>(int32_t)> QuestsSave::questStepCount;

std::shared_ptr<QuestSaveData> QuestsSave::FindQuestSaveData(uint32_t id) const {
    for (const auto& q : Quests)
        if (q->ID == id) return q;
    return nullptr;
}

int32_t QuestsSave::FindQuestIndex(uint32_t id) const { return questIndex ? questIndex(id) : -1; }

void QuestsSave::SaveQuestStep(uint32_t id, int32_t step) {
    auto d = FindQuestSaveData(id);
    if (!d) {
        d = std::make_shared<QuestSaveData>();
        d->ID = id;
        Quests.push_back(d);
    }
    d->step = step;
    const int32_t i = FindQuestIndex(id);
    if (i < 0 || !questStepCount) return;
    if (auto n = questStepCount(i)) d->isCompleted = step >= *n;
}

void QuestsSave::DeleteQuestSave(uint32_t id, int32_t place) {
    if (place < 0 || place > 2) return;
    auto it = std::find_if(Quests.begin(), Quests.end(), [&](const auto& q) { return q->ID == id; });
    if (it != Quests.end()) Quests.erase(it);
}

void QuestsSave::writeExternal(engine::AmfWriter& out) {
    out.writeDouble(balance);
    saverecords::writeRecords(out, "QuestSaveData", Quests);
    saverecords::writeNumbers(out, questsActiveID, true);
}

void QuestsSave::readExternal(engine::AmfReader& in) {
    balance = in.readDouble();
    Quests = saverecords::readRecords<QuestSaveData>(in, "QuestsSave.Quests", false);
    // The three places are always there; a damaged list frees them.
    auto active = saverecords::readNumbers<uint32_t>(in, "QuestsSave.questsActiveID", false);
    active.resize(3, 4294967295u);
    questsActiveID = active;
}
