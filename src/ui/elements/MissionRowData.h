#pragma once
// What a mission card row shows of one mission: the card's own fields, the
// mission type (kind, icon, description, time allowed) and the reputation
// level it needs. The mission board and the pilot log fill one per mission
// and hand it to the row; the row writes back one thing, the Complete flag
// of a card whose start time is the "never started" mark.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

class ShipType;
class GoodsType;
class MissionCard;

struct MissionRowData {
    enum class Kind {
        PirateHunt, FindGoods, TransferGoods, Mining, Courier, Tourist,
        MoneyHelp, BugHunt, RescueMission, CaravanHunt, ContractMurder, Intimidate
    };
    struct TypeInfo {
        Kind kind = Kind::PirateHunt;
        std::string _typeName;       // "PirateHunt" ...
        std::string _icon;           // icon texture name
        std::string _description;    // translated description
        int32_t _durationSeconds = 0;
    };
    struct LevelInfo {
        std::string _typeName;       // "Low", "Proven", "Confidence", "Ally"
        int32_t _percent = 0;        // reputation needed
        const std::string& Name() const { return _typeName; }
    };

    static constexpr int32_t kNoTimeLimit = std::numeric_limits<int32_t>::max();
    static constexpr int32_t kNeverStarted = std::numeric_limits<int32_t>::min();

    // The type record of a kind: its name, icon and duration; the description
    // is the text of the type name followed by "Description" (empty when missing).
    static TypeInfo TypeOf(Kind kind);
    // The four reputation levels by order (0 Low .. 3 Ally); out of range gives Low.
    static LevelInfo LevelOf(int order);

    int32_t Reward = 0;
    int32_t TargetGoodsCount = 0;
    bool Complete = false;
    int32_t TimeStart = kNoTimeLimit;
    bool Story = false;
    TypeInfo Type;
    std::optional<std::string> TargetSystem;    // the target star's name
    std::optional<std::string> TargetStation;   // the target station's name
    std::string TargetShipName;
    const ShipType* TargetShipType = nullptr;
    const GoodsType* TargetGoods = nullptr;
    LevelInfo Level;
    std::string HomeStation;
    double Reputation = 0;
    double Distance = 0;

    // Called when the row clears Complete, so the owner can write it to the saved card.
    std::function<void()> onCompleteCleared;

    // The row's view of a mission card; clearing Complete on the row clears it on the card.
    static std::shared_ptr<MissionRowData> FromCard(const std::shared_ptr<MissionCard>& card);

    // Time ran out: more seconds of play than the type allows since the start,
    // a limited card, neither a story card nor complete.
    bool Failed(double timeSpentInGame) const;
};
