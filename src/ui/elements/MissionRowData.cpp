#include "ui/elements/MissionRowData.h"

#include "data/StationDBItem.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionType.h"
#include "system/Missions/ReputationLevel.h"
#include "data/RealStar.h"

#include "base/lang.h"

namespace {
struct MissionRowTypeRow {
    MissionRowData::Kind kind;
    const char* name;
    const char* icon;
    int32_t seconds;
};
constexpr MissionRowTypeRow kMissionRowTypes[] = {
    {MissionRowData::Kind::PirateHunt, "PirateHunt", "icon_pirate", 7200},
    {MissionRowData::Kind::FindGoods, "FindGoods", "icon_findGoods", 43200},
    {MissionRowData::Kind::TransferGoods, "TransferGoods", "icon_deliver", 7200},
    {MissionRowData::Kind::Mining, "Mining", "icon_asteroid", 43200},
    {MissionRowData::Kind::Courier, "Courier", "icon_courier", 7200},
    {MissionRowData::Kind::Tourist, "Tourist", "icon_tourist", 360000},
    {MissionRowData::Kind::MoneyHelp, "MoneyHelp", "icon_rescue", 7200},
    {MissionRowData::Kind::BugHunt, "BugHunt", "icon_alien", 7200},
    {MissionRowData::Kind::RescueMission, "RescueMission", "icon_rats", 360000},
    {MissionRowData::Kind::CaravanHunt, "CaravanHunt", "icon_steal", 7200},
    {MissionRowData::Kind::ContractMurder, "ContractMurder", "icon_murdercontract", 7200},
    {MissionRowData::Kind::Intimidate, "Intimidate", "icon_angryfist", 7200},
};
} // namespace

MissionRowData::TypeInfo MissionRowData::TypeOf(Kind kind) {
    for (const auto& r : kMissionRowTypes) {
        if (r.kind != kind) continue;
        TypeInfo t;
        t.kind = kind;
        t._typeName = r.name;
        t._icon = r.icon;
        t._durationSeconds = r.seconds;
        t._description = lang::textOr(std::string(r.name) + "Description", "");
        return t;
    }
    return {};
}

MissionRowData::LevelInfo MissionRowData::LevelOf(int order) {
    switch (order) {
    case 1: return {"Proven", 10};
    case 2: return {"Confidence", 30};
    case 3: return {"Ally", 90};
    default: return {"Low", 0};
    }
}

bool MissionRowData::Failed(double timeSpentInGame) const {
    if (Story || Complete || TimeStart == kNoTimeLimit) return false;
    return timeSpentInGame - static_cast<double>(TimeStart) > static_cast<double>(Type._durationSeconds);
}

std::shared_ptr<MissionRowData> MissionRowData::FromCard(const std::shared_ptr<MissionCard>& card) {
    if (!card) return nullptr;
    auto row = std::make_shared<MissionRowData>();
    for (const auto& r : kMissionRowTypes)
        if (card->Type && card->Type->Name() == r.name) row->Type = TypeOf(r.kind);
    row->Level = LevelOf(card->Level ? card->Level->_level : 0);
    row->Reward = card->Reward;
    row->TargetGoodsCount = card->TargetGoodsCount;
    row->Complete = card->Complete;
    row->TimeStart = card->TimeStart;
    row->Story = card->Story;
    if (card->TargetSystem && !card->TargetSystem->Name.empty()) row->TargetSystem = card->TargetSystem->Name;
    // A card made without a target station holds the placeholder station
    // ("none"), whose name the row shows as it is.
    if (card->TargetStation) row->TargetStation = card->TargetStation->Name;
    row->TargetShipName = card->TargetShipName;
    row->TargetShipType = card->TargetShipType;
    row->TargetGoods = card->TargetGoods;
    row->HomeStation = card->HomeStation;
    row->Reputation = card->Reputation;
    row->Distance = card->Distance;
    std::weak_ptr<MissionCard> weak = card;
    row->onCompleteCleared = [weak] {
        if (auto c = weak.lock()) c->Complete = false;
    };
    return row;
}
