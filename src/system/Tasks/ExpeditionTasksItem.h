#pragma once
// The month's set of three expedition goals, the network date of its latest
// check, its month seed and whether its reward was handed out.
#include <cstdint>
#include <memory>
#include <vector>

#include "system/Tasks/ExpeditionTask.h"
#include "system/Tasks/UtcDate.h"

class ExpeditionTasksItem {
public:
    std::vector<std::shared_ptr<ExpeditionTask>> CurrentExpeditions;
    UtcDate lastTimeChecked;
    bool rewardTaked = false;
    uint32_t seed = 0;

    // Every goal is done (false when a goal is missing).
    bool isCompleted() const {
        for (const auto& g : CurrentExpeditions)
            if (!g || !g->isCompleted()) return false;
        return true;
    }
};
