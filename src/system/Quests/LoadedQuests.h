#pragma once
// The quests the game has loaded (the story mods' quests), as the save's quest
// records ask about them.
#include "system/Save/QuestLookup.h"

class LoadedQuests final : public QuestLookup {
public:
    int32_t questIndex(uint32_t id) const override;
    std::optional<int32_t> questStepCount(int32_t index) const override;
};
