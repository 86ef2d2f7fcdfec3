/*
 * Makes mission offers, saves and restores them, and judges whether they repeat one another or
 * have run out of time. A maker typically draws a level, looks for a target that suits it and
 * derives reward, reputation and distance; null means this draw gave no offer, and callers must
 * expect it. The makers leave HomeStation and TimeStart alone, though the comparisons and the
 * home-system look-up use the first and the time limit the second. Saving writes references as
 * names, and loading resolves them against the databases, which must be filled before.
 */
#include "system/Missions/MissionCard.h"

#include <algorithm>
#include <cmath>

#include "assets/DBs.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/io/AmfReader.h"
#include "engine/io/AmfWriter.h"
#include "engine/io/ClassAliasRegistry.h"
#include "engine/io/DataError.h"
#include "system/ShipType.h"
#include "data/StationDBItem.h"
#include "data/StationType.h"
#include "base/globalSettings2.h"
#include "data/GoodsType.h"
#include "data/MarketType.h"
#include "system/Goods/MarketSource.h"
#include "system/Missions/MissionType.h"
#include "system/Missions/ReputationLevel.h"
#include "system/NameGenerator.h"
#include "base/Rndm.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "data/RealStar.h"

namespace {

const std::string& cardRefName(const std::string& name) { return name; }

// The text written for a reference that is missing: an empty name and one log line.
std::string cardMissingRef(const char* what) {
    // Writing an empty string keeps the field count and order intact, so the fields after it are
    // still read from the right place.
    engine::Log::warning(std::string("MissionCard: no ") + what + " on a card; written as an empty name");
    return std::string();
}

// Hull lists of the hostile makers by level; `kind` 0 intimidation and contract
// murder, 1 pirate hunt, 2 caravan hunt.
std::vector<const ShipType*> cardHulls(int kind, int32_t level) {
    using S = ShipType;
    switch (level) {
    case 0:
        // Caravans have no hulls at level 0. MakeHostile treats an empty list as no offer, so a
        // level added without hulls yields no cards instead of a bad index.
        if (kind == 2) return {};
        return {S::ION, S::ATOM, S::CHASER};
    case 1:
        if (kind == 0) return {S::VERTEX, S::KLA6, S::HAWK, S::PANGOLINMK2, S::PHOENIX, S::FALCON, S::WASP, S::DELVER};
        if (kind == 1) return {S::VERTEX, S::KLA6, S::HAWK, S::PANGOLINMK2, S::PHOENIX, S::FALCON, S::WASP};
        return {S::DELVER, S::BURAN};
    case 2:
        if (kind == 2) return {S::KLA9, S::PORTER, S::DELVER};
        return {S::KLA8M, S::AVANT, S::ZEUS, S::SCORPION, S::OVERSEER, S::SPECTER, S::VIKING, S::VALKIRIA,
                S::GLADIATOR, S::THERION};
    case 3:
        if (kind == 0)
            return {S::MANTIS, S::CARDINAL, S::GOLIATH, S::NEMESIS, S::HYPERION, S::TITAN, S::DISCORDIA, S::GRINDER,
                    S::KRAKEN};
        if (kind == 1) return {S::MANTIS, S::CARDINAL, S::GOLIATH, S::NEMESIS, S::HYPERION, S::TITAN, S::DISCORDIA};
        return {S::HYPERION, S::KRAKEN, S::GRINDER};
    default: return {};
    }
}

// The hulls for which MakeHostile raises the reward or, for a caravan, the cargo. A null hull
// counts as not big.
bool cardBigHull(const ShipType* t) {
    return t && (t == ShipType::HYPERION || t == ShipType::TITAN || t == ShipType::DISCORDIA);
}

// The level at a drawn index of the four, or null when the index lies outside.
const ReputationLevel* cardLevelAt(int32_t index) {
    // MakeGoods relies on the null: it climbs level by level and stops when the index passes the
    // last one.
    if (index < 0 || static_cast<size_t>(index) >= ReputationLevel::AllTypes.size()) return nullptr;
    return ReputationLevel::AllTypes[static_cast<size_t>(index)];
}

const ReputationLevel* cardDrawLevel(int32_t levelRange) {
    // -1 stands for the full range of levels. A range above the number of levels can draw an index
    // outside the table, which comes back as null.
    if (levelRange == -1) levelRange = static_cast<int32_t>(ReputationLevel::AllTypes.size());
    return cardLevelAt(Rndm::integer(0, levelRange));
}

double cardReputation(const MissionType& type, const ReputationLevel& level) {
    return type._reputationBase + level._level;
}

// Goods that no goods mission may ask for. Minerals and drones are refused for both kinds, the
// four escape pods just for finding goods, and a null pointer counts as forbidden.
bool cardForbiddenGoods(const GoodsType* g, bool findGoods) {
    if (!g) return true;
    if (g->_market == &MarketType::Minerals || g == GoodsType::Drone) return true;
    if (findGoods && (g == GoodsType::EscapePod || g == GoodsType::EscapePodRare || g == GoodsType::EscapePodPirate ||
                      g == GoodsType::EscapePodRarePirate))
        return true;
    return false;
}

} // namespace

// Each reference starts at a real object, so a card whose stored names match nothing after loading
// still has no null target. The station named "none" is such a placeholder, and makers that do not
// aim at a station leave it in place.
MissionCard::MissionCard()
    : Type(&MissionType::Mining),
      TargetSystem(std::make_shared<RealStar>()),
      TargetStation(std::make_shared<StationDBItem>("none", "", &StationType::OrbitalDark, "", 0)),
      TargetShipType(ShipType::ION),
      TargetGoods(GoodsType::Alexandrite),
      Level(&ReputationLevel::LowLevel) {}

void MissionCard::registerAlias() { engine::ClassAliasRegistry::registerExternalizable<MissionCard>("MissionCard"); }

// Turns the fleet's share into a whole percentage, rounded down: 0.257 gives 25, and shares
// outside 0 to 1 are clamped to 0 or 100. Money help and cards without a positive reward give 0.
int32_t MissionCard::EscortsPercent(double fleetShare) const {
    if (Type == &MissionType::MoneyHelp || Reward <= 0) return 0;
    return engine::toInt32(std::floor(std::clamp(fleetShare, 0.0, 1.0) * 100));
}

std::shared_ptr<RealStar> MissionCard::HomeSystem() {
    // Only a successful look-up is kept; after a failed one the next call tries again. The kept
    // star is not tied to HomeStation, so that name should be set before the first call.
    if (HomeSystem_found) return HomeSystem_found;
    auto st = DBs::GetStation(HomeStation);
    if (!st) return nullptr;
    HomeSystem_found = st->systemObject;
    return HomeSystem_found;
}

// Tells whether the time limit has passed at the given play time. With a duration of 3600 and a
// start at 1000, the card still stands at 4600 and fails just after it. Story cards, completed
// cards and those marked kNoTimeLimit do not fail.
bool MissionCard::FailedAt(double timeSpentInGame) const {
    if (!Type) return false;
    // Subtracting in double keeps a large or negative start from overflowing.
    return timeSpentInGame - static_cast<double>(TimeStart) > static_cast<double>(Type->_durationSeconds) &&
           TimeStart != kNoTimeLimit && !Story && !Complete;
}

bool MissionCard::Failed() const {
    const auto& save = Save::current;
    // With no save or no progress record the clock reads 0.
    const double now = save && save->_progress ? save->_progress->timeSpentInGame : 0;
    return FailedAt(now);
}

// Copies the card's own values but shares the star and station objects with the original. The
// cached home system and reserv are not carried over, so the copy looks up its home system itself.
// A new field has to be added here by hand.
std::shared_ptr<MissionCard> MissionCard::Clone() const {
    auto c = std::make_shared<MissionCard>();
    c->Type = Type;
    c->Reward = Reward;
    c->Reputation = Reputation;
    c->TargetSystem = TargetSystem;
    c->Distance = Distance;
    c->TargetStation = TargetStation;
    c->TargetShipName = TargetShipName;
    c->TargetShipType = TargetShipType;
    c->TargetGoods = TargetGoods;
    c->TargetGoodsCount = TargetGoodsCount;
    c->Level = Level;
    c->HomeStation = HomeStation;
    c->Complete = Complete;
    c->TimeStart = TimeStart;
    c->Story = Story;
    c->TargetShipHull = TargetShipHull;
    return c;
}

// The order and types of these writes are the storage format and must match readExternal step by
// step. TargetShipHull has to stay last, because the reader copes with it being unreadable.
void MissionCard::writeExternal(engine::AmfWriter& out) {
    out.writeUTF(Type ? Type->Name() : cardMissingRef("mission type"));
    out.writeInt(Reward);
    out.writeDouble(Reputation);
    out.writeUTF(TargetSystem ? cardRefName(TargetSystem->Name) : cardMissingRef("target system"));
    out.writeDouble(Distance);
    out.writeUTF(TargetStation ? cardRefName(TargetStation->Name) : cardMissingRef("target station"));
    out.writeUTF(TargetShipName);
    out.writeUTF(TargetShipType ? TargetShipType->_typeName : cardMissingRef("target ship type"));
    out.writeUTF(TargetGoods ? std::string(TargetGoods->_typeName) : cardMissingRef("target goods"));
    out.writeInt(TargetGoodsCount);
    out.writeUTF(Level ? Level->Name() : cardMissingRef("level"));
    out.writeUTF(HomeStation);
    out.writeBoolean(Complete);
    out.writeInt(TimeStart);
    out.writeInt(reserv);
    out.writeBoolean(Story);
    out.writeDouble(TargetShipHull);
}

void MissionCard::readExternal(engine::AmfReader& in) {
    // A name that resolves to nothing leaves the present value in place, here and for the other
    // references. The string is consumed either way, which keeps the following reads aligned.
    if (const MissionType* t = MissionType::GetTypeByName(in.readUTF())) Type = t;
    Reward = in.readInt();
    Reputation = in.readDouble();
    const std::string star = in.readUTF();
    // The first star of that name wins. If the list is not loaded yet, the card silently keeps its
    // default star; the station search below behaves the same.
    for (const auto& s : DBs::STARS())
        if (s && s->Name == star) {
            TargetSystem = s;
            break;
        }
    Distance = in.readDouble();
    const std::string station = in.readUTF();
    for (const auto& s : DBs::STATIONS())
        if (s && s->Name == station) {
            TargetStation = s;
            break;
        }
    TargetShipName = in.readUTF();
    const std::string hull = in.readUTF();
    for (const ShipType* t : ShipType::Enum())
        if (t && t->_typeName == hull) {
            TargetShipType = t;
            break;
        }
    // Checked apart from the loop, so this hull resolves even when Enum does not list it. The
    // pointer itself may be null.
    if (ShipType::AUTOMATON && hull == ShipType::AUTOMATON->_typeName) TargetShipType = ShipType::AUTOMATON;
    if (const GoodsType* g = GoodsType::getByName(in.readUTF())) TargetGoods = g;
    TargetGoodsCount = in.readInt();
    // Counts above 10000 are replaced, goods and all, by 20 units of LithiumHydroxide; exactly
    // 10000 still passes.
    if (TargetGoodsCount > 10000) {
        TargetGoodsCount = 20;
        TargetGoods = GoodsType::LithiumHydroxide;
    }
    if (const ReputationLevel* l = ReputationLevel::GetTypeByName(in.readUTF())) Level = l;
    HomeStation = in.readUTF();
    Complete = in.readBoolean();
    TimeStart = in.readInt();
    reserv = in.readInt();
    Story = in.readBoolean();
    // Only the last field has a fallback: an unreadable hull becomes 0.2, while a DataError from
    // an earlier read leaves the method with the card partly filled.
    try {
        TargetShipHull = in.readDouble();
    } catch (const engine::DataError&) {
        TargetShipHull = 0.2;
    }
}

// The loose test for offers that are too much alike. Type, home station and level must agree, and
// then a rule per type decides, often satisfied by a single shared trait. A null card matches
// nothing, not even another null.
bool MissionCard::Compare(const MissionCard* a, const MissionCard* b) {
    if (!a || !b) return false;
    if (a->Type != b->Type || a->HomeStation != b->HomeStation || a->Level != b->Level) return false;
    const MissionType* t = a->Type;
    // Stars and stations are compared by pointer, so two cards match only when they refer to the
    // same object, not merely to equal names.
    const bool sameSystem = a->TargetSystem == b->TargetSystem;
    const bool sameStation = a->TargetStation == b->TargetStation;
    const bool sameGoods = a->TargetGoods == b->TargetGoods;
    if (t == &MissionType::Mining || t == &MissionType::FindGoods) return sameGoods;
    if (t == &MissionType::TransferGoods) return sameStation && sameGoods;
    if (t == &MissionType::Courier) return sameStation;
    // MakeMoneyHelp aims at the offering station itself, so between such cards from one station it
    // is the reward that tells them apart.
    if (t == &MissionType::MoneyHelp) return sameStation && a->Reward == b->Reward;
    if (t == &MissionType::Tourist) return sameSystem;
    // Either trait is enough: two hunts at the same star match even when their targets have
    // different names.
    if (t == &MissionType::PirateHunt || t == &MissionType::ContractMurder || t == &MissionType::Intimidate)
        return sameSystem || a->TargetShipName == b->TargetShipName;
    if (t == &MissionType::BugHunt) return sameSystem || a->Reward == b->Reward;
    if (t == &MissionType::RescueMission || t == &MissionType::CaravanHunt)
        return sameSystem || a->Reward == b->Reward || a->TargetShipName == b->TargetShipName;
    return false;
}

// The strict counterpart of Compare: the reward must agree as well, and the details of a type must
// all match instead of just one of them. Goods missions also compare the number of units.
bool MissionCard::CompareFull(const MissionCard* a, const MissionCard* b) {
    if (!a || !b) return false;
    if (a->Type != b->Type || a->HomeStation != b->HomeStation || a->Level != b->Level || a->Reward != b->Reward)
        return false;
    const MissionType* t = a->Type;
    if (t == &MissionType::Mining || t == &MissionType::FindGoods)
        return a->TargetGoods == b->TargetGoods && a->TargetGoodsCount == b->TargetGoodsCount;
    if (t == &MissionType::TransferGoods)
        return a->TargetStation == b->TargetStation && a->TargetGoods == b->TargetGoods &&
               a->TargetGoodsCount == b->TargetGoodsCount;
    if (t == &MissionType::Courier || t == &MissionType::MoneyHelp) return a->TargetStation == b->TargetStation;
    if (t == &MissionType::Tourist) return a->TargetSystem == b->TargetSystem;
    if (t == &MissionType::PirateHunt)
        return a->TargetSystem == b->TargetSystem && a->TargetShipName == b->TargetShipName;
    // Types without a rule above, such as BugHunt and CaravanHunt, count as different even when
    // their fields are equal.
    return false;
}

// Moves accepted mining missions from metals to minerals, changing the cards in place, and returns
// how many were changed. Changes made before an early stop remain.
int32_t MissionCard::RepairMiningOnMetals(const std::vector<std::shared_ptr<engine::IExternalizable>>& missions) {
    const auto& minerals = GoodsType::enumMinerals();
    int32_t moved = 0;
    for (size_t i = 0; i < missions.size(); ++i) {
        if (!missions[i]) {
            engine::Log::warning("accepted missions: entry " + std::to_string(i) +
                                 " is empty; the missions after it are not checked for metals");
            break;
        }
        auto* m = dynamic_cast<MissionCard*>(missions[i].get());
        // Entries of another class and missions of another type are passed over without ending the
        // scan.
        if (!m || m->Type != &MissionType::Mining) continue;
        if (!m->TargetGoods || minerals.empty()) {
            engine::Log::warning("accepted missions: mining mission " + std::to_string(i) +
                                 " names no goods; the missions after it are not checked for metals");
            break;
        }
        if (m->TargetGoods->_market != &MarketType::Metals) continue;
        // The mineral nearest in base cost; the first of equals.
        const double cost = m->TargetGoods->_basicCost;
        size_t best = 0;
        double bestDiff = 99999999;
        for (size_t j = 0; j < minerals.size(); ++j) {
            const double d = std::abs(minerals[j]->_basicCost - cost);
            if (d < bestDiff) {
                best = j;
                bestDiff = d;
            }
        }
        m->TargetGoods = minerals[best];
        // The mineral's price factor already holds the mining factor.
        const double c = m->TargetGoods->_basicCost;
        // Later tests override earlier ones, so the highest threshold reached decides: a cost of
        // 0.22 gives MediumLevel and 0.5 gives HighLevel. The order must stay ascending.
        const ReputationLevel* level = &ReputationLevel::LowLevel;
        if (c >= 0.2) level = &ReputationLevel::MediumLevel;
        if (c >= 0.24) level = &ReputationLevel::HighLevel;
        if (c >= 1.0) level = &ReputationLevel::VeryHighLevel;
        // Cheaper minerals ask for more units: a cost of 0.5 gives 3.5 squared, 12.25, and so 13
        // units. The lower limit of 1 before the addition means at least 2 units.
        m->TargetGoodsCount = engine::toInt32(std::floor(std::max(1.0, std::pow(4 - c, 2))) + 1);
        // The level found from the cost is used just to price the reward; the card itself is filed
        // under LowLevel.
        m->Reward = BaseReward(*m->Type, *level);
        m->Level = &ReputationLevel::LowLevel;
        ++moved;
    }
    return moved;
}

// The reward grows by a constant factor per level and is cut to a whole number. With a multiplier
// of 3 and a base of 1000, levels 0, 1 and 2 give 1000, 3000 and 9000.
int32_t MissionCard::BaseReward(const MissionType& type, const ReputationLevel& level) {
    return engine::toInt32(std::pow(type._costMultiplier, level._level) * type._baseCost);
}

double MissionCard::DistanceFrom(const std::string& system, const RealStar* target) {
    auto home = DBs::GetSystem(system);
    // An unknown home system or a missing target also gives 0, which looks the same as a target in
    // the home system.
    if (!home || !target) return 0;
    const double dx = target->x - home->x, dy = target->y - home->y;
    return std::sqrt(dx * dx + dy * dy);
}

// --- makers ---

std::shared_ptr<MissionCard> MissionCard::MakeHostile(const MissionType& type, const std::string& system,
                                                      const std::string& station, int32_t levelRange,
                                                      int32_t radius) {
    // Shared maker for the four missions against a ship. The type picks the search, the hull list
    // and whether the level pays off in cargo or in extra reward. Anything that cannot be found
    // ends in null, so a caller wanting an offer has to draw again.
    const bool pirate = &type == &MissionType::PirateHunt;
    const bool caravan = &type == &MissionType::CaravanHunt;
    if (levelRange == -1) levelRange = 4;
    auto card = std::make_shared<MissionCard>();
    card->Type = &type;
    const ReputationLevel* level = cardDrawLevel(levelRange);
    if (!level) return nullptr;
    card->Level = level;
    // A pirate hunt searches with a fixed 15 and ignores the radius passed in. In both cases the
    // station found serves only to pick the star; TargetStation keeps its placeholder.
    auto target = pirate ? DBs::GetNextStation(system, station, 15, false, -1)
                         : DBs::GetNextStation(system, station, radius, false, 1);
    if (!target || !target->systemObject) return nullptr;
    card->TargetSystem = target->systemObject;
    card->TargetShipName = NameGenerator::GetName();
    const int kind = pirate ? 1 : caravan ? 2 : 0;
    if (caravan) {
        card->Reward = BaseReward(type, *level);
        // Caravans start at level 1, so drawing level 0 gives no card at all.
        if (level->_level == 0) return nullptr;
        static const GoodsType* const cargo[6] = {GoodsType::BattleWeapons, GoodsType::BasicMedicines,
                                                  GoodsType::NanoMedicines, GoodsType::Robotics,
                                                  GoodsType::NaturalFabrics, GoodsType::Leather};
        // Counts on the upper bound of the draw being exclusive, since index 6 would lie past the
        // end of the table. The hull draws below count on the same.
        card->TargetGoods = cargo[Rndm::integer(0, 6)];
        // Fifteen units per level plus a small random part: level 2 gives 30 and a few more.
        card->TargetGoodsCount = engine::toInt32(level->_level * 15 + Rndm::integer(0, 5));
        const auto hulls = cardHulls(kind, level->_level);
        if (hulls.empty()) return nullptr;
        card->TargetShipType = hulls[static_cast<size_t>(Rndm::integer(0, static_cast<double>(hulls.size())))];
        // The count is multiplied by one and a half times itself: 45 becomes 45 * 67 = 3015. That
        // stays below the 10000 at which readExternal would replace the goods.
        if (cardBigHull(card->TargetShipType))
            card->TargetGoodsCount = engine::wrapMul(
                card->TargetGoodsCount, engine::toInt32(std::floor(1.5 * card->TargetGoodsCount)));
    } else {
        const auto hulls = cardHulls(kind, level->_level);
        if (hulls.empty()) return nullptr;
        card->TargetShipType = hulls[static_cast<size_t>(Rndm::integer(0, static_cast<double>(hulls.size())))];
        card->Reward = BaseReward(type, *level);
        // The two bonuses exclude each other, as NEMESIS is not one of the big hulls. wrapAdd
        // gives the sum a defined result if it leaves the 32-bit range.
        if (cardBigHull(card->TargetShipType)) card->Reward = engine::wrapAdd(card->Reward, 1600000);
        if (card->TargetShipType && card->TargetShipType == ShipType::NEMESIS)
            card->Reward = engine::wrapAdd(card->Reward, 400000);
    }
    card->Reputation = cardReputation(type, *level);
    card->Distance = DistanceFrom(system, card->TargetSystem.get());
    return card;
}

std::shared_ptr<MissionCard> MissionCard::MakeIntimidate(const std::string& system, const std::string& station,
                                                         int32_t levelRange, int32_t radius) {
    return MakeHostile(MissionType::Intimidate, system, station, levelRange, radius);
}

std::shared_ptr<MissionCard> MissionCard::MakeContractMurder(const std::string& system, const std::string& station,
                                                             int32_t levelRange, int32_t radius) {
    return MakeHostile(MissionType::ContractMurder, system, station, levelRange, radius);
}

std::shared_ptr<MissionCard> MissionCard::MakeCaravanHunt(const std::string& system, const std::string& station,
                                                          int32_t levelRange, int32_t radius) {
    return MakeHostile(MissionType::CaravanHunt, system, station, levelRange, radius);
}

std::shared_ptr<MissionCard> MissionCard::MakePirateHunt(const std::string& system, const std::string& station,
                                                         int32_t levelRange) {
    // The 15 only fills the parameter; MakeHostile uses its own value for this type.
    return MakeHostile(MissionType::PirateHunt, system, station, levelRange, 15);
}

// Makes a delivery to another station. The reward depends on the level alone, not on the distance,
// and both the station and its star are set so that the two belong together.
std::shared_ptr<MissionCard> MissionCard::MakeCourier(const std::string& system, const std::string& station,
                                                      int32_t levelRange, int32_t radius) {
    if (levelRange == -1) levelRange = 4;
    auto card = std::make_shared<MissionCard>();
    card->Type = &MissionType::Courier;
    const ReputationLevel* level = cardDrawLevel(levelRange);
    if (!level) return nullptr;
    card->Level = level;
    const int32_t reward = BaseReward(MissionType::Courier, *level);
    auto target = DBs::GetNextStation(system, station, radius, true, -1);
    if (!target) return nullptr;
    // A station without a star could not be given a target system or a distance, so the offer is
    // dropped and logged.
    if (!target->systemObject) {
        engine::Log::warning("MissionCard: courier target station '" + target->Name + "' has no star");
        return nullptr;
    }
    card->Reward = reward;
    card->Reputation = cardReputation(MissionType::Courier, *level);
    card->TargetStation = target;
    card->TargetSystem = target->systemObject;
    card->Distance = DistanceFrom(system, card->TargetSystem.get());
    return card;
}

// Makes a request for money by the station itself. The system name is not needed, because the star
// comes from the station's own record.
std::shared_ptr<MissionCard> MissionCard::MakeMoneyHelp(const std::string&, const std::string& station,
                                                        int32_t levelRange) {
    if (levelRange == -1) levelRange = 4;
    auto card = std::make_shared<MissionCard>();
    card->Type = &MissionType::MoneyHelp;
    // Drawing from 1 leaves out the lowest level, so the full range gives levels 1 to 3.
    const ReputationLevel* level = cardLevelAt(Rndm::integer(1, levelRange));
    if (!level) return nullptr;
    const int32_t reward = BaseReward(MissionType::MoneyHelp, *level);
    auto own = DBs::GetStation(station);
    if (!own) return nullptr;
    if (!own->systemObject) {
        engine::Log::warning("MissionCard: station '" + own->Name + "' has no star; no money-help offer");
        return nullptr;
    }
    card->Reward = reward;
    card->Reputation = cardReputation(MissionType::MoneyHelp, *level);
    // The card shows MediumLevel whatever was drawn; reward and reputation keep the drawn level.
    card->Level = &ReputationLevel::MediumLevel;
    card->TargetStation = own;
    card->TargetSystem = own->systemObject;
    card->Distance = 0;
    return card;
}

std::shared_ptr<MissionCard> MissionCard::MakeGoods(const MissionType& type, const std::vector<MarketSource>& market,
                                                    const std::string& system, const std::string& station,
                                                    int32_t levelRange, int32_t radius) {
    // Shared maker for delivering and finding goods. It draws a level, sets a budget for it and
    // picks a market line that the budget can pay for. It goes round again, one level higher, only
    // when the chosen line has no goods.
    const bool find = &type == &MissionType::FindGoods;
    if (levelRange == -1) levelRange = 4;
    auto card = std::make_shared<MissionCard>();
    card->Type = &type;
    // The constructor's default goods must be cleared, or the loop below would not run at all.
    card->TargetGoods = nullptr;
    const ReputationLevel* level = nullptr;
    while (!card->TargetGoods) {
        if (!level) {
            // Finding goods draws from all four levels and ignores levelRange.
            level = cardDrawLevel(find ? 4 : levelRange);
        } else {
            // Works because a level's number is used as its index in AllTypes. Past the last level
            // the null ends the search.
            level = cardLevelAt(level->_level + 1);
        }
        if (!level) return nullptr;
        card->Level = level;
        std::shared_ptr<StationDBItem> target;
        if (!find) {
            // Reach grows by 15 per level: 15 at level 0, 60 at level 3. The value replaces the
            // -1, so later rounds keep the radius of the first one.
            if (radius == -1) radius = engine::toInt32((level->_level + 1) * 15);
            target = DBs::GetNextStation(system, station, radius, false, -1);
            if (!target) return nullptr;
        }
        const double budget =
            engine::toInt32(std::pow(type._costMultiplier, level->_level) * type._baseCost * Rndm::Float(0.8, 1.2));
        // Caps the units by level, squared for finding and cubed for delivering. At level 2 that
        // is 9 or 27, multiplied by a small random number from 2 up.
        const double growth = find ? std::pow(level->_level + 1, 2) : std::pow(level->_level + 1, 3);
        const int32_t maxCount = engine::toInt32(growth * Rndm::integer(2, find ? 6 : 4));
        std::vector<const MarketSource*> candidates;
        for (const auto& line : market) {
            if (find) {
                // Finding takes lines with a coefficient above 1, delivering those below 1; a line
                // at exactly 1 suits neither. A price under the budget means that at least one
                // unit is affordable.
                if (line.sellbuyKoef > 1 && !(line.goods && line.goods->_market == &MarketType::Minerals) &&
                    line.price < budget)
                    candidates.push_back(&line);
            } else if (line.sellbuyKoef < 1 && line.price < budget) {
                candidates.push_back(&line);
            }
        }
        // An empty choice gives up at once; a higher level with its larger budget is not tried.
        if (candidates.empty()) return nullptr;
        const MarketSource* line =
            candidates[static_cast<size_t>(Rndm::integer(0, static_cast<double>(candidates.size())))];
        // A price of 0 buys no finite count: n is 0 and the reward is the budget.
        const int32_t byBudget = line->price > 0 ? engine::toInt32(budget / line->price) : 0;
        // With a budget of 1000 and a price of 300 the budget allows 3 units; a cap of 2 lowers
        // that to 2, and the reward below becomes 1000 + 2 * 300 = 1600.
        const int32_t n = std::min(byBudget, maxCount);
        // The card asks for at least one unit, but the reward uses n itself, so free goods add
        // nothing to it.
        card->TargetGoodsCount = n > 0 ? n : 1;
        card->TargetGoods = line->goods;
        // Forbidden goods cancel the offer, while a line without goods merely starts the next
        // round. The null test here is needed because cardForbiddenGoods also refuses null.
        if (card->TargetGoods && cardForbiddenGoods(card->TargetGoods, find)) return nullptr;
        if (!card->TargetGoods) continue;
        card->Reward = engine::toInt32(budget + static_cast<double>(n) * line->price);
        card->Reputation = cardReputation(type, *level);
        // A find mission has no destination, so its station, star and distance keep their
        // defaults.
        if (!find) {
            if (!target->systemObject) return nullptr;
            card->TargetStation = target;
            card->TargetSystem = target->systemObject;
            card->Distance = DistanceFrom(system, card->TargetSystem.get());
        }
    }
    return card;
}

std::shared_ptr<MissionCard> MissionCard::MakeDeliverGoods(const std::vector<MarketSource>& market,
                                                           const std::string& system, const std::string& station,
                                                           int32_t levelRange, int32_t radius) {
    return MakeGoods(MissionType::TransferGoods, market, system, station, levelRange, radius);
}

std::shared_ptr<MissionCard> MissionCard::MakeFindGoods(const std::vector<MarketSource>& market) {
    // Only the market matters here: for this type MakeGoods reads neither the names nor the range
    // and radius.
    return MakeGoods(MissionType::FindGoods, market, std::string(), std::string(), 4, 0);
}

// kind: 0 tourist, 1 rescue, 2 bug hunt.
std::shared_ptr<MissionCard> MissionCard::MakeBySystem(const MissionType& type, const std::string& system,
                                                       int32_t kind, SectorStars* sectors) {
    // Shared maker for missions that lead to a star. It begins at a random level and climbs until
    // a search succeeds, so a failed search makes the offer harder instead of ending it. Null
    // comes back once the top level has failed too.
    auto card = std::make_shared<MissionCard>();
    card->Type = &type;
    const int32_t start = Rndm::integer(0, 4);
    std::shared_ptr<RealStar> found;
    const ReputationLevel* level = nullptr;
    int32_t outer = 100;
    for (int32_t i = start; i < static_cast<int32_t>(ReputationLevel::AllTypes.size()) && !found; ++i) {
        level = ReputationLevel::AllTypes[static_cast<size_t>(i)];
        if (kind == 2) {
            // The search is the same for each level, so climbing changes the level and reward but
            // not the distance covered.
            found = DBs::GetNextTouristSystem(system, 100, 0, true, sectors);
        } else {
            // Level 1 searches with 200 and its half, 100. The outer value is kept after the loop,
            // because the reward is measured against it.
            outer = engine::toInt32((level->_level + 1) * 100);
            found = DBs::GetNextTouristSystem(system, outer, engine::toInt32(outer * 0.5), kind == 1, sectors);
        }
    }
    if (!found || !level) return nullptr;
    card->Level = level;
    card->TargetSystem = found;
    card->Distance = DistanceFrom(system, found.get());
    // A bug hunt pays the plain level reward. The others scale it by distance: at level 1 a star
    // 150 away earns 150 / 200, three quarters of it.
    if (kind == 2)
        card->Reward = BaseReward(type, *level);
    else
        card->Reward = engine::toInt32(card->Distance / outer * std::pow(type._costMultiplier, level->_level) *
                                       type._baseCost);
    card->Reputation = cardReputation(type, *level);
    // Only the rescue card gets a ship name here, which Compare also uses to spot similar rescues.
    if (kind == 1) card->TargetShipName = NameGenerator::GetName();
    return card;
}

std::shared_ptr<MissionCard> MissionCard::MakeTourist(const std::string& system, SectorStars* sectors) {
    return MakeBySystem(MissionType::Tourist, system, 0, sectors);
}

std::shared_ptr<MissionCard> MissionCard::MakeRescueMission(const std::string& system, SectorStars* sectors) {
    return MakeBySystem(MissionType::RescueMission, system, 1, sectors);
}

std::shared_ptr<MissionCard> MissionCard::MakeBugHunt(const std::string& system, SectorStars* sectors) {
    return MakeBySystem(MissionType::BugHunt, system, 2, sectors);
}

// Makes a mining order for a random mineral. Unlike in the other makers the level is not drawn; it
// follows from the cost of the mineral.
std::shared_ptr<MissionCard> MissionCard::MakeMining() {
    auto card = std::make_shared<MissionCard>();
    card->Type = &MissionType::Mining;
    const auto& minerals = GoodsType::enumMinerals();
    // Shortens the draw by the last entries of the list, so the uncommon minerals have to stand at
    // its end.
    const double pool = static_cast<double>(minerals.size()) - globalSettings2::uncommonMineralsCount;
    const int32_t index = Rndm::integer(0, pool);
    // Also covers a list no longer than the uncommon part, where the pool is zero or negative.
    if (index < 0 || static_cast<size_t>(index) >= minerals.size()) return nullptr;
    card->TargetGoods = minerals[static_cast<size_t>(index)];
    const double cost = card->TargetGoods->_basicCost;
    const ReputationLevel* level = &ReputationLevel::LowLevel;
    // The same ascending thresholds as in RepairMiningOnMetals; a change to one should be made in
    // the other.
    if (cost >= 0.2) level = &ReputationLevel::MediumLevel;
    if (cost >= 0.24) level = &ReputationLevel::HighLevel;
    if (cost >= 1.0) level = &ReputationLevel::VeryHighLevel;
    card->Level = level;
    card->Reputation = cardReputation(MissionType::Mining, *level);
    // The mining factor is divided out before the count is derived, though the thresholds above
    // use the cost as it is. A quotient of 1 gives 3 squared, 9, and so 10 units.
    const double base = std::pow(4 - cost / globalSettings2::mining, 2);
    card->TargetGoodsCount = engine::toInt32(std::floor(std::max(1.0, base)) + 1);
    if (card->TargetGoodsCount <= 1) card->TargetGoodsCount = 2;
    card->Reward = BaseReward(MissionType::Mining, *level);
    return card;
}
