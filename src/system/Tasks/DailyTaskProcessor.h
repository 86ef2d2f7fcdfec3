#pragma once
// Keeps the player's daily task: on each network date it restores the stored
// task or draws the task of the new day; on each progress notice it advances
// the task; every change is written to the save and announced with
// DAILY_TASK_CHANGED. One processor lives for the run.
#include <cstdint>
#include <memory>

#include "system/Tasks/UtcDate.h"

class DailyTask;
class DailyEvent;

class DailyTaskProcessor {
public:
    static std::shared_ptr<DailyTask> CurrentTask;

    DailyTaskProcessor();
    ~DailyTaskProcessor();
    DailyTaskProcessor(const DailyTaskProcessor&) = delete;
    DailyTaskProcessor& operator=(const DailyTaskProcessor&) = delete;

    void Destroy();
    void onGlobalTimeChanged(const UtcDate& date);
    void ProcessEvent(const DailyEvent& daily);

private:
    bool listening_ = false;
    static void Store();
};
