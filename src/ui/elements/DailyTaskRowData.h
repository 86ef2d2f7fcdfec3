#pragma once
// What the daily task row shows of the task of the day: whether its reward
// was claimed (1) or not (0), the credit reward, whether it is done, and the
// texts the task record makes (description, progress, time left, reward
// materials). The pilot log fills it from the current task.
#include <cstdint>
#include <string>

struct DailyTaskRowData {
    uint32_t rewardTaked = 0;
    uint32_t rewardCR = 0;
    bool isCompleted = false;
    std::string TaskDescription;
    std::string TaskDone;             // e.g. the count text, then "3/10"
    std::string timeLeft;             // "hh:mm:ss"
    std::string rewardMaterialsStr;   // "x3 Name, x3 Name" or empty
};
