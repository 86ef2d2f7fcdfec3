#pragma once
// What a story runner's current step asks of the player, told (through the
// runner's stepChanged hook) whenever it changes: a step begins, a story is
// taken up, ends or is dropped. The parts of the game that offer something
// only while a quest waits for it (the jump gate's repair) follow the quest by
// what its step waits for, not by the step's number.
#include <cstdint>
#include <string>
#include <vector>

struct StoryStepNotice {
    int32_t managerID = -1;            // -1 the main story, 0..2 a side-story slot
    uint32_t questId = 4294967295u;    // the side quest in the slot; 4294967295: none (and the main story)
    int32_t step = -1;                 // the current step's index; -1: no step runs
    std::vector<std::string> awaited;  // the ids the step waits for, held ones first

    bool awaits(const std::string& id) const {
        for (const std::string& a : awaited)
            if (a == id) return true;
        return false;
    }
    bool operator==(const StoryStepNotice& o) const {
        return managerID == o.managerID && questId == o.questId && step == o.step && awaited == o.awaited;
    }
};
