#pragma once
// What the save's quest records ask of the quests the game has loaded: where a
// quest stands among them and how many steps it has. The quest catalogue
// answers it; whoever asks a quest record hands one in.
#include <cstdint>
#include <optional>

class QuestLookup {
public:
    // The index of the loaded quest with this ID, or -1 when none is loaded.
    virtual int32_t questIndex(uint32_t id) const = 0;
    // The number of steps of the loaded quest at `index`; none for an index out of the list.
    virtual std::optional<int32_t> questStepCount(int32_t index) const = 0;

protected:
    ~QuestLookup() = default;
};
