#pragma once
// Side-quest progress: one entry per started quest and the quest running in
// each of the three side-story places (4294967295 when free).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/io/IExternalizable.h"
#include "system/Save/QuestSaveData.h"

class QuestLookup;

class QuestsSave : public engine::IExternalizable {
public:
    double balance = 0;
    std::vector<std::shared_ptr<QuestSaveData>> Quests;
    std::vector<uint32_t> questsActiveID = std::vector<uint32_t>(3, 4294967295u);   // fixed length 3

    std::shared_ptr<QuestSaveData> FindQuestSaveData(uint32_t id) const;
    // The index of the quest with this ID among the loaded quests `loaded`
    // names, -1 when it is not loaded.
    int32_t FindQuestIndex(uint32_t id, const QuestLookup& loaded) const;
    // Records the step a quest reached; a loaded quest is completed once the
    // step reaches its number of steps.
    void SaveQuestStep(uint32_t id, int32_t step, const QuestLookup& loaded);
    void DeleteQuestSave(uint32_t id, int32_t place);

    void writeExternal(engine::AmfWriter& out) override;
    void readExternal(engine::AmfReader& in) override;
    void Print() const {}
};
