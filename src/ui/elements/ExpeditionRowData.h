#pragma once
// What the expedition row shows of the current expeditions: whether the
// reward was claimed, whether every expedition is done, and per expedition
// its progress text and time left. The pilot log fills it from the current
// record; the processor always makes three entries, the row copes with fewer.
#include <string>
#include <vector>

struct ExpeditionRowData {
    struct Entry {
        std::string TaskDone;
        std::string timeLeft;
    };
    bool rewardTaked = false;
    bool isCompleted = false;
    std::vector<Entry> CurrentExpeditions;
};
