/*
 * Builds the list of mission offers for one station. Generate trims the shared DoneMissions
 * history, then has GenerateInto seed the shared generator and run batches of MissionCard makers
 * chosen by the station's fraction, the system and story progress. New cards go through boardAdd,
 * which stamps the home station and drops nulls and duplicates. The order of draws is part of the
 * result: adding, removing or moving one changes the offers made after it.
 */
#include "system/Missions/MissionGenerator.h"

#include <cmath>
#include <exception>

#include "assets/DBs.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "system/ShipType.h"
#include "data/StationDBItem.h"
#include "base/lang.h"
#include "system/Goods/MarketSource.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionType.h"
#include "system/Missions/ReputationLevel.h"
#include "base/Rndm.h"
#include "system/Save/ProgressData.h"
#include "system/Save/QuestSaveData.h"
#include "system/Save/QuestsSave.h"
#include "system/Save/Save.h"
#include "data/RealStar.h"
#include "base/WorldProgress.h"

// Shared by all stations and kept between calls. Generate treats the front as the oldest entry, so
// finished cards belong at the back.
MissionGenerator::Cards MissionGenerator::DoneMissions;

namespace {

// A failure inside the board's making: the whole board is abandoned.
struct BoardFailure : std::exception {
    const char* what() const noexcept override { return "mission board failed"; }
};

// A null card is dropped here too, because CheckDublicates answers true for it. The list therefore
// never holds null, which lets boardLowCount and Generate dereference its entries unchecked.
void boardAdd(MissionGenerator::Cards& all, const std::shared_ptr<MissionCard>& card, const std::string& station) {
    if (card) card->HomeStation = station;
    if (!MissionGenerator::CheckDublicates(card.get(), all)) all.push_back(card);
}

// The count is a number of attempts, not of offers: with 3, one null and one duplicate leave a
// single new card. It is drawn before the first maker runs, so its draw precedes theirs.
template <class Maker>
void boardBatch(MissionGenerator::Cards& all, int32_t count, const std::string& station, Maker make) {
    for (int32_t i = 0; i < count; ++i) boardAdd(all, make(), station);
}

// Levels are compared by address, so a card counts only if it points to the shared LowLevel row
// itself, not to a copy of it.
int32_t boardLowCount(const MissionGenerator::Cards& all) {
    int32_t n = 0;
    for (const auto& c : all)
        if (c->Level == &ReputationLevel::LowLevel) ++n;
    return n;
}

} // namespace

// Checks the card against the accepted missions, then DoneMissions, then the board so far. Without
// a current save or its progress, the first check is skipped.
bool MissionGenerator::CheckDublicates(const MissionCard* card, const Cards& list) {
    if (!card) return true;
    if (Save::current && Save::current->_progress) {
        for (const auto& m : Save::current->_progress->missions) {
            // The save holds its missions through the record interface, so the cast picks out the
            // cards and passes over anything else.
            auto* accepted = dynamic_cast<const MissionCard*>(m.get());
            if (accepted && MissionCard::Compare(accepted, card)) return true;
        }
    }
    for (const auto& d : DoneMissions)
        if (MissionCard::Compare(card, d.get())) return true;
    for (const auto& c : list)
        if (MissionCard::Compare(card, c.get())) return true;
    return false;
}

// DoneMissions is cut to its last six entries first, so with nine the three at the front become
// offerable again. Any standard exception yields an empty board, never a partly filled one.
MissionGenerator::Cards MissionGenerator::Generate(const std::vector<MarketSource>& market, const std::string& system,
                                                   const std::string& station, uint32_t stationID,
                                                   SectorStars* sectors) {
    while (DoneMissions.size() > 6) DoneMissions.erase(DoneMissions.begin());
    Cards all;
    try {
        GenerateInto(all, market, system, station, stationID, sectors);
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("MissionGenerator: no board for '") + station + "': " + e.what());
        return {};
    }
    for (auto& c : all) c->HomeStation = station;
    return all;
}

void MissionGenerator::GenerateInto(Cards& all, const std::vector<MarketSource>& market, const std::string& system,
                                    const std::string& station, uint32_t stationID, SectorStars* sectors) {
    using MC = MissionCard;
    const bool restriction = system == "Wolf 851" || system == "Zeta Aquilae";
    // The seed depends only on movementSeed and the station: with 1000 and station 7 it is 1007.
    // Reopening the board before movementSeed changes therefore starts the same sequence of draws.
    const uint32_t seeeed = WorldProgress::movementSeed + stationID;
    Rndm::seed(seeeed);
    Rndm::reset();
    auto stationItem = DBs::GetStation(station);
    if (!stationItem) throw BoardFailure();
    if (stationItem->fraction == "Pirates") {
        boardBatch(all, Rndm::integer(1, 4), station, [&] { return MC::MakeCourier(system, station, -1, 60); });
        boardBatch(all, Rndm::integer(1, 4), station, [&] { return MC::MakeContractMurder(system, station, -1, 60); });
        boardBatch(all, Rndm::integer(1, 4), station, [&] { return MC::MakeCaravanHunt(system, station, -1, 60); });
        boardBatch(all, Rndm::integer(1, 4), station, [&] { return MC::MakeIntimidate(system, station, -1, 60); });
        // Runs after the batches because it counts their result. It is a single top-up, not a
        // loop: with two low offers it tries three more at level range 0, and nulls or duplicates
        // among them are not replaced.
        if (boardLowCount(all) < 3 && !restriction) {
            boardAdd(all, MC::MakeCourier(system, station, 0, 60), station);
            boardAdd(all, MC::MakeDeliverGoods(market, system, station, 0, 60), station);
            boardAdd(all, MC::MakeFindGoods(market), station);
        }
    } else {
        if (!restriction) {
            boardBatch(all, Rndm::integer(2, 4), station, [&] { return MC::MakeFindGoods(market); });
            boardBatch(all, Rndm::integer(1, 2), station, [&] { return MC::MakeMoneyHelp(system, station, -1); });
            boardBatch(all, Rndm::integer(2, 4), station,
                       [&] { return MC::MakeDeliverGoods(market, system, station, -1, -1); });
            boardBatch(all, Rndm::integer(2, 4), station, [&] { return MC::MakePirateHunt(system, station, -1); });
        }
        // Stands outside the restriction test, and may spend a draw before the mining batch.
        if (station == "Frontier Lab") AddLabOffer(all, station);
        boardBatch(all, Rndm::integer(2, 4), station, [&] { return MC::MakeMining(); });
        boardBatch(all, Rndm::integer(1, 4), station, [&] { return MC::MakeCourier(system, station, -1, 15); });
        if (!restriction && stationItem->fraction != "None")
            boardBatch(all, Rndm::integer(1, 4), station, [&] { return MC::MakeTourist(system, sectors); });
        if (!restriction && stationItem->fraction == "None") {
            // Once mainStoryID reaches 63, this batch's draws come before the rescue batch, so the
            // same seed then gives different rescue offers.
            if (WorldProgress::mainStoryID >= 63)
                boardBatch(all, Rndm::integer(1, 4), station, [&] { return MC::MakeBugHunt(system, sectors); });
            boardBatch(all, Rndm::integer(1, 4), station, [&] { return MC::MakeRescueMission(system, sectors); });
        }
        if (boardLowCount(all) < 3 && !restriction) {
            boardAdd(all, MC::MakeCourier(system, station, 0, 15), station);
            boardAdd(all, MC::MakePirateHunt(system, station, 0), station);
            boardAdd(all, MC::MakeDeliverGoods(market, system, station, 0, -1), station);
        }
    }
    if (!restriction) AddRareOffer(all, system, station);
}

// Adds one fixed low-level hunt once quest 100009 is completed; only its star is drawn. Standard
// exceptions are caught here, so a failure costs this offer and not the whole board.
void MissionGenerator::AddLabOffer(Cards& all, const std::string& station) {
    try {
        auto quests = Save::current ? Save::current->_quests : nullptr;
        auto lab = quests ? quests->FindQuestSaveData(100009) : nullptr;
        if (!lab || !lab->isCompleted) return;
        static const char* const stars[8] = {"Electra", "HIP 21038", "Alcyone", "HIP 14111",
                                             "Atlas",   "Maia",      "Celaeno", "HIP 17694"};
        auto star = DBs::GetSystem(stars[Rndm::integer(0, 8)]);
        if (!star) return;
        auto card = std::make_shared<MissionCard>();
        card->HomeStation = "Frontier Lab";
        card->Distance = 50;
        card->Level = &ReputationLevel::LowLevel;
        card->Reward = 800000;
        card->Reputation = 8;
        card->TargetSystem = star;
        card->TargetShipName = lang::textOr("ShipTypeAutomaton", "");
        card->TargetShipHull = 1;
        card->TargetShipType = ShipType::AUTOMATON;
        card->Type = &MissionType::PirateHunt;
        boardAdd(all, card, station);
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("MissionGenerator: no laboratory offer: ") + e.what());
    }
}

// The roll is spent before any test. Only 1, 2 or 3 gives an offer, and only when the home star
// lies less than 100 from Sol in the plane. Unlike the laboratory offer, a missing table row
// throws and abandons the entire board, even on a roll that would offer nothing.
void MissionGenerator::AddRareOffer(Cards& all, const std::string& system, const std::string& station) {
    const int32_t rareMissionsChance = Rndm::integer(1, 20);
    auto homeSys = DBs::GetSystem(system);
    auto solSys = DBs::GetSystem("Sol");
    if (!homeSys || !solSys) throw BoardFailure();
    const double distFromSol = std::hypot(solSys->x - homeSys->x, solSys->y - homeSys->y);
    if (!(distFromSol < 100) || rareMissionsChance < 1 || rareMissionsChance > 3) return;
    auto card = std::make_shared<MissionCard>();
    card->Level = &ReputationLevel::MediumLevel;
    card->TimeStart = MissionCard::kNoTimeLimit;
    if (rareMissionsChance <= 2) {
        auto target = DBs::GetStation(rareMissionsChance == 1 ? "Laickoms Station" : "Astro City");
        if (!target || !target->systemObject) throw BoardFailure();
        card->Type = &MissionType::Courier;
        card->TargetStation = target;
        card->TargetSystem = target->systemObject;
    } else {
        auto target = DBs::GetSystem("Sagittarius A*");
        if (!target) throw BoardFailure();
        card->Type = &MissionType::Tourist;
        card->TargetSystem = target;
    }
    // Type, Level and TargetSystem must be set by now, since this line and the next read through
    // them.
    card->Reputation = card->Type->_reputationBase + card->Level->_level;
    card->Distance = std::hypot(card->TargetSystem->x - homeSys->x, card->TargetSystem->y - homeSys->y);
    const int32_t base = rareMissionsChance == 1 ? 12000000 : rareMissionsChance == 2 ? 5600000 : 30000000;
    // The bonus range follows the roll: a roll of 3 starts from 30000000 and draws with a bound of
    // 2000000, while 1 and 2 use 1000000. The sums stay far below the int32_t limit.
    card->Reward = base + Rndm::integer(100, rareMissionsChance == 3 ? 2000000 : 1000000);
    boardAdd(all, card, station);
}
