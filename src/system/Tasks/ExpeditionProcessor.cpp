/*
 * Holds the month's expedition goals and moves them between the save, the bus and the progress
 * notices. Each accepted network date rebuilds the whole set, either from the stored text or from
 * a fresh draw, then stores and announces it. Notices change the goals in place and store them
 * again, which is how progress survives the next rebuild. Nothing is built until a save is loaded
 * and the exploration rank is high enough.
 */
#include "system/Tasks/ExpeditionProcessor.h"

#include <any>

#include "engine/Log.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "data/PlanetType.h"
#include "system/Events.h"
#include "system/Ranks/ExplorationRanks.h"
#include "system/Save/ExtraData2.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Tasks/ExpeditionEvent.h"
#include "system/Tasks/ExpeditionTask.h"
#include "system/Tasks/ExpeditionTasksItem.h"
#include "system/Tasks/ExpeditionType.h"
#include "system/StringSupport.h"

std::shared_ptr<ExpeditionTasksItem> ExpeditionProcessor::CurrentExpeditions;

namespace {

void expProcStore() {
    auto& set = ExpeditionProcessor::CurrentExpeditions;
    if (set && Save::current && Save::current->_extra2)
        Save::current->_extra2->expeditionsData = ExpeditionTask::PackTasks(*set);
}

} // namespace

ExpeditionProcessor::ExpeditionProcessor() {
    auto& bus = engine::Bus::get();
    bus.addEventListener(Events::EXPEDITION_TASK_EVENT, this, [this](engine::Event& e) {
        if (const auto* n = std::any_cast<std::shared_ptr<ExpeditionEvent>>(&e.data())) {
            if (*n) ProcessEvent(**n);
        } else if (const auto* plain = std::any_cast<ExpeditionEvent>(&e.data())) {
            ProcessEvent(*plain);
        }
    });
    bus.addEventListener(Events::GLOBAL_TIME_RECEIVED, this, [this](engine::Event& e) {
        if (const auto* ms = std::any_cast<double>(&e.data()))
            onGlobalTimeChanged(UtcDate(*ms));
        else if (const auto* d = std::any_cast<UtcDate>(&e.data()))
            onGlobalTimeChanged(*d);
    });
    listening_ = true;
}

ExpeditionProcessor::~ExpeditionProcessor() {
    if (listening_) engine::Bus::get().removeListenersOf(this);
}

void ExpeditionProcessor::Destroy() {
    if (listening_) engine::Bus::get().removeListenersOf(this);
    listening_ = false;
    // The set is shared through a static, so this clears it for every reader; the text in the save
    // stays and can be restored on a later date.
    CurrentExpeditions = nullptr;
}

void ExpeditionProcessor::onGlobalTimeChanged(const UtcDate& date) {
    const auto& save = Save::current;
    if (!save || !save->_progress || !save->_extra2) return;
    const auto* rank = ExplorationRanks::GetRank(save->_progress->discoveryProgress);
    // Below the required rank the method leaves before touching anything, so neither the set in
    // memory nor the stored text changes.
    if (!rank || rank->_level < kRankLevel) return;
    const uint32_t seed = ExpeditionTask::GetTodaySeed(date);
    const auto pieces = StringSupport::split(save->_extra2->expeditionsData, '#');
    std::vector<std::shared_ptr<ExpeditionTask>> goals;
    bool renew = false;
    bool rewardTaked = false;
    if (pieces.size() < 4) {
        renew = true;
    } else {
        // The reward flag is the first piece, ahead of the goals. It is believed only when the
        // text has at least five pieces; otherwise the reward counts as not taken.
        rewardTaked = pieces.size() >= 5 && pieces[0] == "true";
        for (const auto& piece : pieces) {
            // A goal has five fields, so this passes over the flag and any empty piece.
            if (StringSupport::split(piece, '|').size() <= 4) continue;
            auto goal = ExpeditionTask::UnpackTask(piece);
            if (!goal) {
                // A stored kind no longer known: the month's set is drawn afresh.
                engine::Log::warning("ExpeditionProcessor: a stored expedition names an unknown kind; renewed");
                renew = true;
                break;
            }
            // One goal from another month is enough to give up the whole stored set, since all its
            // goals share one month seed.
            if (goal->seed != seed) {
                renew = true;
                break;
            }
            goals.push_back(goal);
        }
    }
    // Fewer than three restored goals also means a new draw. A new set starts with no progress, so
    // the reward flag is reset with it.
    if (renew || goals.size() <= 2) {
        goals = ExpeditionTask::GetTodayEvents(date);
        rewardTaked = false;
    }
    auto set = std::make_shared<ExpeditionTasksItem>();
    set->CurrentExpeditions = goals;
    set->lastTimeChecked = date;
    set->seed = seed;
    set->rewardTaked = rewardTaked;
    // This is a new object on each date. Code that kept the earlier pointer goes on seeing the
    // earlier set, so take the set from the announcement or from the static.
    CurrentExpeditions = set;
    expProcStore();
    engine::Bus::get().dispatchEventWith(Events::EXPEDITION_TASK_CHANGED, true, CurrentExpeditions);
}

void ExpeditionProcessor::ProcessEvent(const ExpeditionEvent& notice) {
    if (!CurrentExpeditions) return;
    for (const auto& goal : CurrentExpeditions->CurrentExpeditions) {
        // There is no stop after the first hit: a month can hold two goals of one kind, and a
        // single notice may advance both.
        if (!goal || goal->type != notice.type) continue;
        const ExpeditionType* k = goal->type;
        bool match = false;
        if (k == &ExpeditionType::PlanetHunter || k == &ExpeditionType::StarHunter) {
            // The goal holds a type name; older saves may hold its display name.
            const PlanetType* t = PlanetType::FindByTypeName(notice.info);
            match = notice.info == goal->info || (t && t->Name() == goal->info);
        } else if (k == &ExpeditionType::LifeSearcher) {
            // This kind names no single target; either of the two life-bearing giants counts.
            match = notice.info == PlanetType::planetGasGiantAmmoniaLife->typeName() ||
                    notice.info == PlanetType::planetGasGiantWaterLife->typeName();
        } else {
            match = notice.info == goal->info;
        }
        if (match) goal->done += 1;
        expProcStore();
    }
    engine::Bus::get().dispatchEventWith(Events::EXPEDITION_TASK_CHANGED, true, CurrentExpeditions);
}
