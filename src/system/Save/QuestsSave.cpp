/*
 * Keeps quest records in a list that is searched by ID from the front. SaveQuestStep adds a record
 * only when the search finds none, and the two stream methods share one order: balance, records,
 * active IDs.
 */
#include "system/Save/QuestsSave.h"

#include <algorithm>

#include "system/Save/QuestLookup.h"
#include "system/Save/RecordLists.h"

std::shared_ptr<QuestSaveData> QuestsSave::FindQuestSaveData(uint32_t id) const {
    for (const auto& q : Quests)
        if (q->ID == id) return q;
    return nullptr;
}

int32_t QuestsSave::FindQuestIndex(uint32_t id, const QuestLookup& loaded) const { return loaded.questIndex(id); }

void QuestsSave::SaveQuestStep(uint32_t id, int32_t step, const QuestLookup& loaded) {
    auto d = FindQuestSaveData(id);
    if (!d) {
        d = std::make_shared<QuestSaveData>();
        d->ID = id;
        Quests.push_back(d);
    }
    d->step = step;
    const int32_t i = FindQuestIndex(id, loaded);
    // A quest that is not loaded still gets its step, but its isCompleted stays as it was.
    if (i < 0) return;
    // With 5 steps, step 4 stores false and step 5 true, so a lower step clears an earlier
    // completion.
    if (auto n = loaded.questStepCount(i)) d->isCompleted = step >= *n;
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
    // A list {7} becomes {7, 4294967295, 4294967295}; a longer one loses its tail.
    active.resize(3, 4294967295u);
    questsActiveID = active;
}
