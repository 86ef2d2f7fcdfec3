/*
 * Holds the figures of the twelve mission kinds and finds a kind by its name. The figures are
 * fixed at build time, while the description comes from the language dictionary on first use and
 * is then cached in the kind itself.
 */
#include "system/Missions/MissionType.h"


#include "base/lang.h"

// The numbers are, in order, time limit, base cost, cost multiplier and reputation. The limits are
// seconds of play: 7200 is 2 hours, 43200 is 12 hours and 360000 is 100 hours.
const MissionType MissionType::PirateHunt("PirateHunt", 7200, 100000, 2.6, 4, "icon_pirate");
const MissionType MissionType::FindGoods("FindGoods", 43200, 90000, 2.2, 3, "icon_findGoods");
const MissionType MissionType::TransferGoods("TransferGoods", 7200, 70000, 2.0, 2, "icon_deliver");
const MissionType MissionType::Mining("Mining", 43200, 180000, 2.6, 4, "icon_asteroid");
const MissionType MissionType::Courier("Courier", 7200, 10000, 1.5, 3, "icon_courier");
const MissionType MissionType::Tourist("Tourist", 360000, 220000, 2.7, 4, "icon_tourist");
const MissionType MissionType::MoneyHelp("MoneyHelp", 7200, 80000, 2.2, 2, "icon_rescue");
const MissionType MissionType::BugHunt("BugHunt", 7200, 100000, 2.6, 2, "icon_alien");
const MissionType MissionType::RescueMission("RescueMission", 360000, 280000, 2.7, 2, "icon_rats");
const MissionType MissionType::CaravanHunt("CaravanHunt", 7200, 150000, 2.4, 2, "icon_steal");
const MissionType MissionType::ContractMurder("ContractMurder", 7200, 120000, 2.6, 2, "icon_murdercontract");
const MissionType MissionType::Intimidate("Intimidate", 7200, 130000, 2.4, 2, "icon_angryfist");

const std::array<const MissionType*, 12> MissionType::AllTypes = {
    &PirateHunt, &FindGoods, &TransferGoods, &Mining, &Courier, &Tourist,
    &MoneyHelp, &BugHunt, &RescueMission, &CaravanHunt, &ContractMurder, &Intimidate};

const std::optional<std::string>& MissionType::_description() const {
    // The outer optional records that the lookup was made, the inner one whether a text was found.
    // A miss is cached too, so a first call before the dictionary is filled would leave this kind
    // without a description for the whole run.
    if (!description_) {
        auto found = lang::dic.find(std::string(_typeName) + "Description");
        description_ = found != lang::dic.end() ? std::optional<std::string>(found->second) : std::nullopt;
    }
    return *description_;
}

// Compares the characters, not the pointers, and case matters: "Mining" matches, "mining" gives
// nullptr. Callers must handle nullptr for an unknown name.
const MissionType* MissionType::GetTypeByName(const std::string& name) {
    for (const MissionType* t : AllTypes)
        if (name == t->_typeName) return t;
    return nullptr;
}
