/*
 * Answers quest lookups from StoryMod's shared tables and keeps no copy of them here.
 */
#include "system/Quests/LoadedQuests.h"

#include <cstddef>

#include "system/Quests/StoryMod.h"

int32_t LoadedQuests::questIndex(uint32_t id) const { return StoryMod::QuestIndex(id); }

// An index below 0 or past the end gives nullopt, which differs from 0, the count of a listed
// quest without steps.
std::optional<int32_t> LoadedQuests::questStepCount(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= StoryMod::eQuests.size()) return std::nullopt;
    return static_cast<int32_t>(StoryMod::eQuests[static_cast<size_t>(index)].size());
}
