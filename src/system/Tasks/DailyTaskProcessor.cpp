/*
 * Carries one shared daily task between the event bus and the save. A network date decides whether
 * the stored text is taken up again or a new task is drawn, and progress notices then raise that
 * task's done count. A fresh draw and a counted notice are packed into the save before the
 * announcement goes out, so listeners see what was just stored. Until a date has arrived with a
 * save loaded there is no task, and notices are dropped.
 */
#include "system/Tasks/DailyTaskProcessor.h"

#include <any>

#include "engine/Log.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "system/Events.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Save.h"
#include "system/Missions/DailyEvent.h"
#include "system/Tasks/DailyTask.h"
#include "system/Missions/DailyTaskType.h"

std::shared_ptr<DailyTask> DailyTaskProcessor::CurrentTask;

namespace {

// The network date of a GLOBAL_TIME_RECEIVED payload (ms since 1970, or a date).
bool dailyDateOf(const engine::Event& e, UtcDate& out) {
    if (const auto* ms = std::any_cast<double>(&e.data())) {
        out = UtcDate(*ms);
        return true;
    }
    if (const auto* d = std::any_cast<UtcDate>(&e.data())) {
        out = *d;
        return true;
    }
    return false;
}

} // namespace

DailyTaskProcessor::DailyTaskProcessor() {
    auto& bus = engine::Bus::get();
    bus.addEventListener(Events::DAILY_TASK_EVENT, this, [this](engine::Event& e) {
        if (const auto* d = std::any_cast<std::shared_ptr<DailyEvent>>(&e.data())) {
            if (*d) ProcessEvent(**d);
        } else if (const auto* plain = std::any_cast<DailyEvent>(&e.data())) {
            ProcessEvent(*plain);
        } else if (const auto* name = std::any_cast<std::string>(&e.data())) {
            // A bare kind name counts one, with no detail.
            if (const DailyTaskType* t = DailyTaskType::GetTypeByName(*name)) ProcessEvent(DailyEvent(t, 1, ""));
        }
    });
    bus.addEventListener(Events::GLOBAL_TIME_RECEIVED, this, [this](engine::Event& e) {
        UtcDate date;
        if (dailyDateOf(e, date)) onGlobalTimeChanged(date);
    });
    listening_ = true;
}

DailyTaskProcessor::~DailyTaskProcessor() {
    // The listeners capture this, so they must leave the bus before the object is gone. Destroy
    // lowers listening_, which keeps the removal from running twice.
    if (listening_) engine::Bus::get().removeListenersOf(this);
}

void DailyTaskProcessor::Destroy() {
    if (listening_) engine::Bus::get().removeListenersOf(this);
    listening_ = false;
    CurrentTask = nullptr;
}

void DailyTaskProcessor::Store() {
    if (CurrentTask && Save::current && Save::current->_extra)
        Save::current->_extra->dailyTaskData = DailyTask::PackTask(*CurrentTask);
}

void DailyTaskProcessor::onGlobalTimeChanged(const UtcDate& date) {
    if (!Save::current || !Save::current->_extra) return;
    const uint32_t seed = DailyTask::GetTodaySeed(date);
    const std::string& stored = Save::current->_extra->dailyTaskData;
    size_t pieces = 1;
    // The number of fields is the number of separators plus one, so a text without any counts as
    // one field and leads to a fresh draw.
    for (char ch : stored) pieces += ch == '|';
    if (pieces < 7) {
        CurrentTask = DailyTask::GetTodayEvent(date);
        Store();
    } else {
        CurrentTask = DailyTask::UnpackTask(stored);
        // A stored kind no longer known gives way to the task of the day.
        if (!CurrentTask) engine::Log::warning("DailyTaskProcessor: the stored daily task names an unknown kind; renewed");
        // The seed tells which day the task was drawn for. A match keeps the stored progress; a
        // task of another day is replaced together with its done count.
        if (!CurrentTask || CurrentTask->seed != seed) {
            CurrentTask = DailyTask::GetTodayEvent(date);
            Store();
        }
    }
    if (!CurrentTask) return;
    CurrentTask->lastTimeChecked = date;
    engine::Bus::get().dispatchEventWith(Events::DAILY_TASK_CHANGED, true, CurrentTask);
}

void DailyTaskProcessor::ProcessEvent(const DailyEvent& daily) {
    if (!CurrentTask || daily.type != CurrentTask->type) return;
    const DailyTaskType* k = daily.type;
    // These two kinds count units of one target: a matching notice of 40 takes done from 10 to 50.
    // The cannon kind adds one per matching notice whatever its count, and the remaining kinds add
    // one without looking at info.
    if (k == &DailyTaskType::IllegalTrader || k == &DailyTaskType::MiningRush) {
        if (daily.info == CurrentTask->info) CurrentTask->done += daily.count;
    } else if (k == &DailyTaskType::RareCannonUser) {
        if (daily.info == CurrentTask->info) CurrentTask->done += 1;
    } else {
        CurrentTask->done += 1;
    }
    Store();
    engine::Bus::get().dispatchEventWith(Events::DAILY_TASK_CHANGED, true, CurrentTask);
}
