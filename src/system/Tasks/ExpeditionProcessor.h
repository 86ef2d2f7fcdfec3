#pragma once
// Keeps the month's expeditions, open from exploration rank level 7: on each
// network date it restores the stored set or draws the set of the month; on
// each progress notice it advances the goals of that kind; every change is
// written to the save and announced with EXPEDITION_TASK_CHANGED.
#include <cstdint>
#include <memory>

#include "system/Tasks/UtcDate.h"

class ExpeditionTasksItem;
class ExpeditionEvent;

class ExpeditionProcessor {
public:
    static constexpr uint32_t kRankLevel = 7;
    static std::shared_ptr<ExpeditionTasksItem> CurrentExpeditions;

    ExpeditionProcessor();
    ~ExpeditionProcessor();
    ExpeditionProcessor(const ExpeditionProcessor&) = delete;
    ExpeditionProcessor& operator=(const ExpeditionProcessor&) = delete;

    void Destroy();
    void onGlobalTimeChanged(const UtcDate& date);
    void ProcessEvent(const ExpeditionEvent& notice);

private:
    bool listening_ = false;
};
