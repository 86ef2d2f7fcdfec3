/*
 * Creates the task of the day, converts it to and from the text form kept between sessions, and
 * produces its display strings. GetTodayEvent looks up the player's three rank levels and hands
 * them to GetTodayEventFor, which seeds Rndm from the date, so the date fixes the kind, the goods
 * and the materials while the levels set only the amounts. PackTask and UnpackTask must agree on
 * the order of the fields, and the text methods choose their language keys from the task's type
 * name.
 */
#include "system/Tasks/DailyTask.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/io/NumberFormat.h"
#include "data/DamageType.h"
#include "base/lang.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "data/GoodsType.h"
#include "system/Ranks/CombatRanks.h"
#include "system/Ranks/ExplorationRanks.h"
#include "system/Ranks/TraderRanks.h"
#include "base/Rndm.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/StringSupport.h"
#include "system/Missions/DailyTaskType.h"
#include "system/modules/ModuleSubType.h"

namespace {

std::string dailyNumber(uint32_t v) { return std::to_string(v); }

// The task stores a good's type name rather than its display name, so the lookup happens each time
// text is built.
std::string dailyGoodsName(const std::string& info) {
    const GoodsType* g = GoodsType::getByName(info);
    return g ? g->Name() : info;  // an unknown good shows its stored name
}

} // namespace

// Every new task is stamped with the current UTC time, including those made by GetTodayEventFor
// and UnpackTask; timeLeft works from this stamp.
DailyTask::DailyTask() : lastTimeChecked(UtcDate::Now()) {}

// Returns null when there is no save, no progress, or when any of the three ranks can't be found.
std::shared_ptr<DailyTask> DailyTask::GetTodayEvent(const UtcDate& date) {
    const auto& save = Save::current;
    if (!save || !save->_progress) return nullptr;
    const auto* t = TraderRanks::GetRank(save->_progress->tradeProgress);
    const auto* e = ExplorationRanks::GetRank(save->_progress->discoveryProgress);
    const auto* c = CombatRanks::GetRank(save->_progress->battleProgress);
    if (!t || !e || !c) return nullptr;
    return GetTodayEventFor(date, t->_level, e->_level, c->_level);
}

// Packs the date into separate decimal digits: the year in the lowest four, the month in the next
// two, the day above them. Different days therefore give different seeds, and the largest value
// still fits in 32 bits.
uint32_t DailyTask::GetTodaySeed(const UtcDate& date) {
    return engine::toUint32(engine::toUint32(date.date) * 1000000.0 + engine::toUint32(date.month) * 10000.0 +
                            engine::toUint32(date.fullYear));
}

std::shared_ptr<DailyTask> DailyTask::GetTodayEventFor(const UtcDate& date, uint32_t t, uint32_t e, uint32_t c) {
    auto task = std::make_shared<DailyTask>();
    task->seed = GetTodaySeed(date);
    // Rndm is shared, so this also restarts the sequence for later users. The draws below must
    // keep their order (kind, goods if needed, component, element), because an extra one would
    // change everything drawn after it.
    Rndm::seed(task->seed);
    // The clamp keeps the index within the eleven kinds even if the draw returns its upper bound.
    task->type = DailyTaskType::Enum[static_cast<size_t>(std::clamp(Rndm::integer(0, 11), 0, 10))];
    task->info = "";
    // The highest of the three levels, held to 1..9: levels 0, 3 and 12 give 9. Only the kinds not
    // tied to a single rank use it; the others take their own level unlimited.
    uint32_t L = std::max({t, e, c});
    if (L == 0) L = 1;
    if (L >= 10) L = 9;
    const DailyTaskType* k = task->type;
    double count = 0, reward = 0;
    // At combat level 3 the count is 4 and the reward 4 * 80000 + 8 * 10000 = 400000. The
    // power-of-two bonus starts at level 2.
    if (k == &DailyTaskType::PiratesHunt) {
        count = c + 1;
        reward = count * 80000 + (c > 1 ? std::pow(2, c) * 10000 : 0);
    } else if (k == &DailyTaskType::PlanetExplorer || k == &DailyTaskType::SystemExplorer) {
        count = 3.0 * e + 4;
        reward = count * 30000 + (e > 1 ? std::pow(2, e) * 7500 : 0);
    } else if (k == &DailyTaskType::GuardsHunter) {
        // At combat level 3 this asks for 2 and pays 400000 + 8 * 5500 = 444000.
        count = std::floor(c * 0.5) + 1;
        reward = count * 200000 + (c >= 2 ? std::pow(2, c) * 5500 : 0);
    } else if (k == &DailyTaskType::IllegalTrader) {
        // The amount doubles with each trade level before the fixed 10 is added: level 3 gives 34
        // units and a reward of 402000.
        count = 3 * std::pow(2, t) + 10;
        reward = count * 3000 + 300000;
        task->info = Rndm::boolean(0.5) ? GoodsType::Slaves->_typeName : GoodsType::Narcotics->_typeName;
    } else if (k == &DailyTaskType::MiningRush) {
        count = t + 1;
        reward = count * 300000;
        // One draw split into thirds: above 0.666 Diamonds, above 0.333 Monazite, otherwise
        // Painite.
        const double r = Rndm::Float(0, 1);
        task->info = r > 0.666 ? GoodsType::Diamonds->_typeName
                     : r > 0.333 ? GoodsType::Monazite->_typeName
                                 : GoodsType::Painite->_typeName;
    } else if (k == &DailyTaskType::ModuleUpgrader || k == &DailyTaskType::CourierWork) {
        count = L;
        reward = count * 300000;
    } else if (k == &DailyTaskType::RareCannonUser) {
        count = c + 1;
        reward = count * 80000 + (c > 1 ? std::pow(2, c) * 6000 : 0);
        task->info = DamageType::ThermoKinetic._typeName;
    } else if (k == &DailyTaskType::TouristWorker) {
        count = std::floor(e * 0.5) + 1;
        // The reward here ignores the count and grows with the level alone: exploration level 4
        // asks for 3 and pays 300000 + 16 * 5500 = 388000.
        reward = 300000 + (e >= 2 ? std::pow(2, e) * 5500 : 0);
    } else if (k == &DailyTaskType::NPCHelper) {
        count = std::floor(L * 0.5) + 1;
        reward = 200000 + (L >= 2 ? std::pow(2, L) * 5500 : 0);
    }
    task->count = engine::toUint32(count);
    task->rewardCR = engine::toUint32(reward);
    // The tables hold the addresses of the material pointers, not their values, so each pointer is
    // read only when a reward is picked.
    static const CraftMaterial* const* const components[11] = {
        &CraftMaterial::AutomatonComponent, &CraftMaterial::HeatDispersionPlate, &CraftMaterial::ShieldEmitters,
        &CraftMaterial::ConductivePolymers, &CraftMaterial::MilitaryAlloys,     &CraftMaterial::FocusCrystals,
        &CraftMaterial::ConductiveCeramics, &CraftMaterial::ChemicalManipulators, &CraftMaterial::LegacyFirmware,
        &CraftMaterial::AutomatonData,      &CraftMaterial::SecurityFirmware};
    static const CraftMaterial* const* const elements[8] = {&CraftMaterial::Tellurium, &CraftMaterial::Germanium,
                                                      &CraftMaterial::Polonium,  &CraftMaterial::Cadmium,
                                                      &CraftMaterial::Selenium,  &CraftMaterial::Vanadium,
                                                      &CraftMaterial::Phosphorus, &CraftMaterial::Chromium};
    task->rewardMaterials.push_back(*components[std::clamp(Rndm::integer(0, 11), 0, 10)]);
    task->rewardMaterials.push_back(*elements[std::clamp(Rndm::integer(0, 8), 0, 7)]);
    return task;
}

// The layout is seed, type, count, info, done, rewardTaked, rewardCR, then the materials, each
// followed by "|". Nothing is escaped, so info must not contain that character.
std::string DailyTask::PackTask(const DailyTask& task) {
    std::string s = dailyNumber(task.seed) + "|" + (task.type ? task.type->_typeName : "") + "|" +
                    dailyNumber(task.count) + "|" + task.info + "|" + dailyNumber(task.done) + "|" +
                    dailyNumber(task.rewardTaked) + "|" + dailyNumber(task.rewardCR) + "|";
    for (const CraftMaterial* m : task.rewardMaterials)
        if (m) s += std::string(m->_typeName) + "|";
    return s;
}

// The two failures differ: text with too few pieces gives a default task without a type, while an
// unknown type name gives null. Callers have to handle both.
std::shared_ptr<DailyTask> DailyTask::UnpackTask(const std::string& text) {
    const auto pieces = StringSupport::split(text, '|');
    auto task = std::make_shared<DailyTask>();
    // Seven fixed fields plus the empty piece after the last "|" make eight, so a task packed
    // without materials still passes.
    if (pieces.size() < 8) return task;
    auto num = [](const std::string& p) { return engine::toUint32(engine::NumberFormat::toNumber(p)); };
    task->seed = num(pieces[0]);
    task->count = num(pieces[2]);
    task->done = num(pieces[4]);
    task->rewardTaked = num(pieces[5]);
    task->rewardCR = num(pieces[6]);
    task->info = pieces[3];
    task->type = DailyTaskType::GetTypeByName(pieces[1]);
    if (!task->type) return nullptr;
    // Names that match no material are skipped, so the rest of the rewards still load.
    for (size_t i = 7; i < pieces.size(); ++i)
        if (const CraftMaterial* m = CraftMaterial::getByName(pieces[i])) task->rewardMaterials.push_back(m);
    return task;
}

// Three kinds splice a good, or a count and a weapon, between two text halves; the rest use one
// text whose key is the type name plus "Descript".
std::string DailyTask::TaskDescription() const {
    const DailyTaskType* k = type;
    if (k == &DailyTaskType::IllegalTrader)
        return lang::textOr("IllegalTraderDescript1", {}) + dailyGoodsName(info) + lang::textOr("IllegalTraderDescript2", {});
    if (k == &DailyTaskType::MiningRush)
        return lang::textOr("MiningRushDescript1", {}) + dailyGoodsName(info) + lang::textOr("MiningRushDescript2", {});
    if (k == &DailyTaskType::RareCannonUser) {
        // Stays empty when info names none of the three damage types below. GetTodayEventFor sets
        // only ThermoKinetic; the other two can arrive through unpacked text.
        std::string weapon;
        if (info == DamageType::ThermoKinetic._typeName)
            weapon = lang::textOr(std::string("ModuleSubType") + ModuleSubType::RailgunWeapon._typeName, {});
        else if (info == DamageType::Plasma._typeName)
            weapon = lang::textOr(std::string("ModuleSubType") + ModuleSubType::PlasmaGunWeapon._typeName, {});
        else if (info == DamageType::Explosion._typeName)
            weapon = lang::textOr(std::string("ModuleSubType") + ModuleSubType::MissileWeapon._typeName, {});
        return lang::textOr("RareCannonUserDescript1", {}) + dailyNumber(count) + lang::textOr("RareCannonUserDescript2", {}) +
               weapon + "] ?";
    }
    if (!k) return "";
    return lang::textOr(std::string(k->_typeName) + "Descript", {});
}

// Shows progress as done/count, such as "2/4", after a label for the kind; without a type only the
// figures remain.
std::string DailyTask::TaskDone() const {
    const std::string figures = dailyNumber(done) + "/" + dailyNumber(count);
    if (!type) return figures;
    return lang::textOr(std::string(type->_typeName) + "DailyCount", {}) + figures;
}

std::string DailyTask::rewardMaterialsStr() const {
    std::string s;
    for (size_t i = 0; i < rewardMaterials.size(); ++i) {
        if (i) s += ", ";
        // The quantity of three is fixed text here and isn't stored in the task, so it has to be
        // kept in step with what is paid out.
        s += "x3 " + rewardMaterials[i]->Name();
    }
    return s;
}

// Reads the stored lastTimeChecked rather than the clock, so the text changes only after that
// field is updated.
std::string DailyTask::timeLeft() const {
    const auto& d = lastTimeChecked;
    return StringSupport::zeroPad(std::to_string(23 - d.hours), 2) + ":" +
           StringSupport::zeroPad(std::to_string(60 - d.minutes), 2) + ":" +
           StringSupport::zeroPad(std::to_string(60 - d.seconds), 2);
}
