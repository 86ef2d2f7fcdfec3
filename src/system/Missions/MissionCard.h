#pragma once
// One mission: an offer on a station's mission board and, once accepted, an
// entry of the player's accepted missions in the save ("MissionCard" record).
// References point to shared table rows (kind, level, star, station, hull
// type, goods); the card never owns them. The twelve makers build the board's
// offers from the shared seeded generator, in a fixed order of draws.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/IExternalizable.h"

class MissionType;
class ReputationLevel;
class RealStar;
class SectorStars;
class StationDBItem;
class ShipType;
class GoodsType;
class MarketSource;

class MissionCard : public engine::IExternalizable {
public:
    static constexpr int32_t kNoTimeLimit = 2147483647;
    static constexpr int32_t kFailNow = -2147483647 - 1;

    MissionCard();

    // Registers "MissionCard", the alias under which a save stream stores the
    // accepted missions (the save holds them through their record interface,
    // so it does not register them itself). A program that reads or writes
    // saves calls it once at start, beside Save::registerAliases.
    static void registerAlias();

    const MissionType* Type;
    int32_t Reward = 0;
    double Reputation = 0;
    std::shared_ptr<RealStar> TargetSystem;
    double Distance = 0;
    std::shared_ptr<StationDBItem> TargetStation;
    std::string TargetShipName;
    const ShipType* TargetShipType;
    double TargetShipHull = 1;
    const GoodsType* TargetGoods;
    int32_t TargetGoodsCount = 0;
    int32_t reserv = 0;
    const ReputationLevel* Level;
    std::string HomeStation;
    bool Complete = false;
    int32_t TimeStart = 0;
    bool Story = false;

    // The star of HomeStation (cached once found), or null.
    std::shared_ptr<RealStar> HomeSystem();
    // The accepted mission ran out of time: more seconds of play than its kind
    // allows since TimeStart, unless unlimited, a story card or complete.
    bool Failed() const;
    // The same against a given play time (no save needed).
    bool FailedAt(double timeSpentInGame) const;
    // A copy sharing the references; reserv and the home-star cache are not copied.
    std::shared_ptr<MissionCard> Clone() const;
    // The whole percent of the reward the player's escorts take when it is
    // paid, at the fleet's share of rewards (0 to 1): none of a donation (the
    // player pays it in full) nor of a mission that pays nothing.
    int32_t EscortsPercent(double fleetShare) const;
    void Print() const {}

    // The seventeen values of the stored record, big-endian. A missing
    // reference is written as an empty name (with a log line), never failing the save.
    void writeExternal(engine::AmfWriter& out) override;
    // Names resolve to the first matching row, unknown names keep the defaults;
    // a record that ends before its last value reads back with hull 0.2.
    void readExternal(engine::AmfReader& in) override;

    // Loose duplicate test of the board; strict test. Both false for a null card.
    static bool Compare(const MissionCard* a, const MissionCard* b);
    static bool CompareFull(const MissionCard* a, const MissionCard* b);

    // --- the makers (null when no fitting target exists; draws stay spent) ---
    static std::shared_ptr<MissionCard> MakeIntimidate(const std::string& system, const std::string& station,
                                                       int32_t levelRange, int32_t radius);
    static std::shared_ptr<MissionCard> MakeContractMurder(const std::string& system, const std::string& station,
                                                           int32_t levelRange, int32_t radius);
    static std::shared_ptr<MissionCard> MakeCaravanHunt(const std::string& system, const std::string& station,
                                                        int32_t levelRange, int32_t radius);
    static std::shared_ptr<MissionCard> MakePirateHunt(const std::string& system, const std::string& station,
                                                       int32_t levelRange);
    static std::shared_ptr<MissionCard> MakeCourier(const std::string& system, const std::string& station,
                                                    int32_t levelRange, int32_t radius);
    static std::shared_ptr<MissionCard> MakeMoneyHelp(const std::string& system, const std::string& station,
                                                      int32_t levelRange);
    static std::shared_ptr<MissionCard> MakeDeliverGoods(const std::vector<MarketSource>& market,
                                                         const std::string& system, const std::string& station,
                                                         int32_t levelRange, int32_t radius);
    static std::shared_ptr<MissionCard> MakeFindGoods(const std::vector<MarketSource>& market);
    // The target system is one the galaxy map shows in its sector (`sectors`, none: no map to ask).
    static std::shared_ptr<MissionCard> MakeTourist(const std::string& system, SectorStars* sectors);
    static std::shared_ptr<MissionCard> MakeRescueMission(const std::string& system, SectorStars* sectors);
    static std::shared_ptr<MissionCard> MakeBugHunt(const std::string& system, SectorStars* sectors);
    static std::shared_ptr<MissionCard> MakeMining();

    // Accepted mining missions that name a metal (from older games) move to the
    // mineral nearest in base cost, with its amount and reward; the level ends
    // Low. Other cards are left as they are. A mining card without goods stops
    // the repair there: the cards before it keep their repair, the rest are
    // untouched. The number of cards moved.
    static int32_t RepairMiningOnMetals(const std::vector<std::shared_ptr<engine::IExternalizable>>& missions);

    // Base reward of a kind at a level: multiplier^level x base cost, truncated.
    static int32_t BaseReward(const MissionType& type, const ReputationLevel& level);
    // Planar distance between the named current system and a target star; 0 without either.
    static double DistanceFrom(const std::string& system, const RealStar* target);

private:
    std::shared_ptr<RealStar> HomeSystem_found;
    static std::shared_ptr<MissionCard> MakeHostile(const MissionType& type, const std::string& system,
                                                    const std::string& station, int32_t levelRange,
                                                    int32_t radius);
    static std::shared_ptr<MissionCard> MakeBySystem(const MissionType& type, const std::string& system,
                                                     int32_t kind, SectorStars* sectors);
    static std::shared_ptr<MissionCard> MakeGoods(const MissionType& type, const std::vector<MarketSource>& market,
                                                  const std::string& system, const std::string& station,
                                                  int32_t levelRange, int32_t radius);
};
