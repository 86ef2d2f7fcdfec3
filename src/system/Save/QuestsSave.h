#pragma once
// Side-quest progress: one entry per started quest and the quest running in
// each of the three side-story places (4294967295 when free).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/io/IExternalizable.h"
#include "system/Save/QuestSaveData.h"

class QuestsSave : public engine::IExternalizable {
public:
    double balance = 0;
    std::vector<std::shared_ptr<QuestSaveData>> Quests;
    std::vector<uint32_t> questsActiveID = std::vector<uint32_t>(3, 4294967295u);   // fixed length 3

    // The loaded quests: index of the quest with this ID among them and its
    // number of steps; installed by the quest loader. Unset: no quest is loaded.
    static std::function<int32_t(uint32_t id)> questIndex;
    static std::function<std::optional<int32_t>(int32_t index)> questStepCount;

    std::shared_ptr<QuestSaveData> FindQuestSaveData(uint32_t id) const;
    int32_t FindQuestIndex(uint32_t id) const;
    void SaveQuestStep(uint32_t id, int32_t step);
    void DeleteQuestSave(uint32_t id, int32_t place);

    void writeExternal(engine::AmfWriter& out) override;
    void readExternal(engine::AmfReader& in) override;
    void Print() const {}
};
