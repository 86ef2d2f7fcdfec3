#pragma once
// The task of one UTC day, the same for every player: its kind, the amount
// needed and reached, the credit reward and two craft materials. Generated
// from the day seed and the player's three ranks, stored in the save as a
// text of fields separated by "|", and shown in the pilot log.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "system/Tasks/UtcDate.h"

class DailyTaskType;
class CraftMaterial;

class DailyTask {
public:
    DailyTask();

    uint32_t seed = 0;
    const DailyTaskType* type = nullptr;
    uint32_t count = 0;
    std::string info;
    uint32_t done = 0;
    uint32_t rewardTaked = 0;
    uint32_t rewardCR = 0;
    std::vector<const CraftMaterial*> rewardMaterials;
    UtcDate lastTimeChecked;

    bool isCompleted() const { return done >= count; }
    std::string TaskDescription() const;
    std::string TaskDone() const;
    std::string rewardMaterialsStr() const;
    std::string timeLeft() const;

    // The seed of the day: day of month x 1,000,000 + month (0-11) x 10,000 +
    // year, in UTC.
    static uint32_t GetTodaySeed(const UtcDate& date);
    // The day's task for the ranks of the current save; null without a save.
    static std::shared_ptr<DailyTask> GetTodayEvent(const UtcDate& date);
    // The same for given rank levels (trader, exploration, combat).
    static std::shared_ptr<DailyTask> GetTodayEventFor(const UtcDate& date, uint32_t trader, uint32_t explorer,
                                                       uint32_t combat);
    static std::string PackTask(const DailyTask& task);
    // A stored text: an empty task for fewer than 8 fields, null for an unknown kind.
    static std::shared_ptr<DailyTask> UnpackTask(const std::string& text);
};
