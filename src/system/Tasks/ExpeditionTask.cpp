/*
 * Draws, stores and words the goals of one month. GetTodayEvents seeds the shared random generator
 * with the month seed, picks one of five sets of three kinds, and lets GetTodayEvent fill in
 * target and amount for each. PackTasks and UnpackTask turn goals into text and back, and their
 * field order must stay the same on both sides. Completion and the progress line depend on the
 * kind, because not every kind has an amount to reach.
 */
#include "system/Tasks/ExpeditionTask.h"

#include <algorithm>
#include <exception>

#include "engine/Convert.h"
#include "engine/io/NumberFormat.h"
#include "data/PlanetType.h"
#include "base/lang.h"
#include "base/Rndm.h"
#include "system/StringSupport.h"
#include "system/TimeSpan.h"
#include "system/Tasks/ExpeditionTasksItem.h"
#include "system/Tasks/ExpeditionType.h"
#include "assets/NebulaDB.h"
#include "data/NebulaItem.h"

namespace {

// The nebulae far enough out for an expedition: more than 500 and less than
// 20,000 from the galaxy's origin in the plane, in database order. Made from
// the database the first time it holds nebulae.
const std::vector<std::shared_ptr<NebulaItem>>& expNebulae() {
    auto& list = NebulaDB::nebulas_expeditions;
    // An empty database leaves the list empty, so the next call tries again; once filled, the list
    // is kept as it is.
    if (list.empty()) {
        for (const auto& n : NebulaDB::nebulas) {
            if (!n) continue;
            const double d2 = n->x * n->x + n->y * n->y;
            // Squared distances are compared, which saves the root: 500 squared is 250000 and
            // 20,000 squared is 400000000. The bounds are strict, so a nebula at (300, 400) is
            // left out.
            if (d2 > 250000 && d2 < 400000000) list.push_back(n);
        }
    }
    return list;
}

std::string expBodyName(const std::string& info) {
    const PlanetType* t = PlanetType::FindByTypeName(info);
    // Text that is not a type name comes back unchanged, so a goal that already holds a display
    // name still reads properly.
    return t ? t->Name() : info;
}

} // namespace

ExpeditionTask::ExpeditionTask() : lastTimeChecked(UtcDate::Now()) {}

bool ExpeditionTask::isCompleted() const {
    // A nebula goal is drawn with count left at 0, so comparing done with count would call it
    // complete from the start. For these kinds one hit is enough.
    if (type == &ExpeditionType::NebulaExploration || type == &ExpeditionType::FamousStarExploration)
        return done != 0;
    return done >= count;
}

uint32_t ExpeditionTask::GetTodaySeed(const UtcDate& date) {
    // March 2024 gives 2 x 10,000 + 2024 = 22024. The month counts from 0, so January 2024 gives
    // 2024.
    return engine::toUint32(engine::toUint32(date.month) * 10000.0 + engine::toUint32(date.fullYear));
}

std::vector<std::shared_ptr<ExpeditionTask>> ExpeditionTask::GetTodayEvents(const UtcDate& date) {
    const uint32_t seed = GetTodaySeed(date);
    // All draws below follow this seeding in a fixed order: first the set, then each goal in turn.
    // Adding, removing or moving a draw changes what later draws give for the same month.
    Rndm::seed(seed);
    Rndm::reset();
    using E = ExpeditionType;
    static const ExpeditionType* const sets[5][3] = {
        {&E::FamousStarExploration, &E::NebulaExploration, &E::PlanetHunter},
        {&E::StarHunter, &E::PlanetHunter, &E::NebulaExploration},
        {&E::FamousStarExploration, &E::LifeSearcher, &E::StarHunter},
        {&E::FamousStarExploration, &E::PlanetHunter, &E::FamousStarExploration},
        {&E::NebulaExploration, &E::LifeSearcher, &E::NebulaExploration}};
    // The clamp keeps the index inside the five rows even if the draw returns its upper bound.
    const int32_t r = std::clamp(Rndm::integer(0, 5), 0, 4);
    std::vector<std::shared_ptr<ExpeditionTask>> out;
    for (const ExpeditionType* t : sets[r]) {
        auto goal = GetTodayEvent(*t);
        if (goal) goal->seed = seed;
        // A goal that could not be made stays in the list as null, so users of the list must test
        // each entry.
        out.push_back(goal);
    }
    return out;
}

std::shared_ptr<ExpeditionTask> ExpeditionTask::GetTodayEvent(const ExpeditionType& type) {
    auto goal = std::make_shared<ExpeditionTask>();
    goal->type = &type;
    goal->info = "";
    if (&type == &ExpeditionType::LifeSearcher) {
        goal->count = engine::toUint32(Rndm::integer(3, 6));
    } else if (&type == &ExpeditionType::NebulaExploration) {
        const auto& list = expNebulae();
        const int32_t i = Rndm::integer(0, static_cast<double>(list.size()));
        // An empty list makes every index out of range, so without nebulae the goal is null.
        if (i < 0 || static_cast<size_t>(i) >= list.size() || !list[static_cast<size_t>(i)]) return nullptr;
        goal->info = list[static_cast<size_t>(i)]->Name;
    } else if (&type == &ExpeditionType::FamousStarExploration) {
        static const char* const stars[8] = {"Sagittarius A*",   "Betelgeuse", "Antares",  "Mu Cephei",
                                             "VV Cephei",        "VY Canis Majoris", "KY Cygni", "RW Cephei"};
        goal->info = stars[std::clamp(Rndm::integer(0, 8), 0, 7)];
        goal->count = 1;
    } else {
        using PT = PlanetType;
        struct Row {
            double below;
            const PlanetType* type;
            uint32_t count;
        };
        const double r = Rndm::Float(0, 1);
        const bool star = &type == &ExpeditionType::StarHunter;
        const std::vector<Row> rows =
            star ? std::vector<Row>{{0.07, PT::StarN_PulsarMillisecond, 3}, {0.14, PT::StarA_BlueWhiteSupergiant, 1},
                                    {0.21, PT::StarB_BlueWhiteSupergiant, 1}, {0.28, PT::StarO_BlueSupergiant, 1},
                                    {0.35, PT::StarF_WhiteSupergiant, 1},   {0.42, PT::StarK_OrangeGiant, 1},
                                    {0.49, PT::StarN_RadioPulsar, 3},       {0.56, PT::StarHerbigA, 1},
                                    {0.63, PT::StarHerbigB, 1},             {0.70, PT::StarWolfRayetWO, 1},
                                    {0.77, PT::StarN_Magnetar, 1},          {0.84, PT::StarN_Burster, 1},
                                    {0.92, PT::StarT_TauriM, 1},            {2.0, PT::planetGasGiantType3, 2}}
                 : std::vector<Row>{{0.2, PT::planetAmmonia, 3},
                                    {0.4, PT::planetEarth, 3},
                                    {0.6, PT::planetWaterGiant, 1},
                                    {0.8, PT::planetWaterWorld, 10},
                                    {2.0, PT::planetGasGiantType3, 2}};
        // The bounds are cumulative and the first one above the roll wins: for planets a roll of
        // 0.65 passes 0.2, 0.4 and 0.6 and stops at 0.8, giving a water world with count 10. The
        // last bound, 2.0, lies above the range asked for, so the search always ends in a row.
        for (const Row& row : rows) {
            if (r < row.below) {
                if (!row.type) return nullptr;
                goal->info = row.type->typeName();
                goal->count = row.count;
                break;
            }
        }
    }
    return goal;
}

std::string ExpeditionTask::PackTask(const ExpeditionTask& task) {
    // The fields are seed, kind, count, info and done, as in "22024|LifeSearcher|4||1". Nothing is
    // escaped, so info must not contain "|" or "#".
    return std::to_string(task.seed) + "|" + (task.type ? task.type->_typeName : "") + "|" +
           std::to_string(task.count) + "|" + task.info + "|" + std::to_string(task.done);
}

std::string ExpeditionTask::PackTasks(ExpeditionTasksItem& set) {
    std::string s = set.rewardTaked ? "true" : "false";
    for (const auto& goal : set.CurrentExpeditions) {
        if (!goal) continue;
        // The set's seed is written into each goal, since onGlobalTimeChanged checks the seed goal
        // by goal.
        goal->seed = set.seed;
        s += "#" + PackTask(*goal);
    }
    return s + "#";
}

std::shared_ptr<ExpeditionTask> ExpeditionTask::UnpackTask(const std::string& text) {
    const auto parts = StringSupport::split(text, '|');
    auto goal = std::make_shared<ExpeditionTask>();
    // A short text gives a goal with no kind and seed 0, while null is kept for a kind that is not
    // known. Callers have to tell the two apart.
    if (parts.size() < 5) return goal;
    auto num = [](const std::string& p) { return engine::toUint32(engine::NumberFormat::toNumber(p)); };
    goal->seed = num(parts[0]);
    goal->count = num(parts[2]);
    goal->type = ExpeditionType::GetTypeByName(parts[1]);
    if (!goal->type) return nullptr;
    // A star goal stored with count 0 is raised to 1, the amount a new draw gives it, so its
    // stored text and figures agree.
    if (goal->type == &ExpeditionType::FamousStarExploration && goal->count == 0) goal->count = 1;
    goal->info = parts[3];
    goal->done = num(parts[4]);
    return goal;
}

std::string ExpeditionTask::TaskDone() const {
    const std::string yesNo = done != 0 ? lang::textOr("ExpedTaskYes", {}) : lang::textOr("ExpedTaskNo", {});
    const std::string figures = std::to_string(done) + "/" + std::to_string(count);
    if (type == &ExpeditionType::NebulaExploration) {
        std::string place = info;
        // The coordinates, cut to whole numbers, are added only when the database knows the name;
        // otherwise the stored name stands alone.
        if (auto n = NebulaDB::GetNebulaByName(info))
            place = n->Name + " (" + std::to_string(engine::toInt32(n->x)) + " x " +
                    std::to_string(engine::toInt32(n->y)) + ")";
        return lang::textOr("ExpedNebulaTask", {}) + place + yesNo;
    }
    if (type == &ExpeditionType::FamousStarExploration) return lang::textOr("ExpedFamousTask", {}) + info + yesNo;
    if (type == &ExpeditionType::StarHunter) return lang::textOr("ExpedStarTask", {}) + expBodyName(info) + ": " + figures;
    if (type == &ExpeditionType::PlanetHunter) return lang::textOr("ExpedPlanetTask", {}) + expBodyName(info) + ": " + figures;
    if (type == &ExpeditionType::LifeSearcher) return lang::textOr("ExpedLifeSearchTask", {}) + figures;
    return figures;
}

std::string ExpeditionTask::timeLeft(const UtcDate& now) const {
    // In December month + 1 is 12, which FromUtc turns into January of the next year.
    const UtcDate next = UtcDate::FromUtc(now.fullYear, now.month + 1, 1, 0, 0, 1);
    const int32_t days = TimeSpan::fromDates(now.time, next.time).days();
    const auto& d = lastTimeChecked;
    auto pad = [](int32_t v) { return StringSupport::zeroPad(std::to_string(v), 2); };
    return pad(days) + "d " + pad(23 - d.hours) + ":" + pad(60 - d.minutes) + ":" + pad(60 - d.seconds);
}
