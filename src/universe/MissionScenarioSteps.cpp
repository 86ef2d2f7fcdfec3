#include "universe/ShipsScenarioSteps.h"
#include "universe/MissionScenarioSteps.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "assets/DBs.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/app/ScenarioHooks.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "data/GoodsType.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "system/ShipType.h"
#include "system/Events.h"
#include "universe/Managers/DialogManager.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionGenerator.h"
#include "system/Missions/MissionTask.h"
#include "system/Missions/MissionTaskType.h"
#include "system/Missions/MissionType.h"
#include "system/Missions/ReputationLevel.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/StickControl.h"
#include "system/Fitting/Modules.h"
#include "universe/Managers/MissionManger.h"
#include "universe/Managers/ShipsManager.h"
#include "data/RealStar.h"
#include "universe/Universe.h"

using engine::ScenarioHooks;

namespace {

// What the steps of one scenario run remember between them.
struct MissionScnState {
    MissionGenerator::Cards board;
    int32_t boards = 0;
    bool lastTwoAlike = false;
    std::shared_ptr<MissionCard> accepted;
};

std::string missionScnText(const MissionGenerator::Cards& cards) {
    std::string s;
    for (const auto& c : cards)
        s += c->Type->Name() + "/" + c->Level->Name() + "/" + std::to_string(c->Reward) + "/" +
             (c->TargetSystem ? c->TargetSystem->Name : "") + "/" + c->TargetShipName + ";";
    return s;
}

// The pirate hunt the run follows: the last hunt the player accepted on a
// board (remembered from then on).
std::shared_ptr<MissionCard> missionScnAccepted(MissionScnState& s) {
    if (s.accepted || !Save::current || !Save::current->_progress) return s.accepted;
    for (const auto& m : Save::current->_progress->missions)
        if (auto c = std::dynamic_pointer_cast<MissionCard>(m); c && c->Type == &MissionType::PirateHunt) s.accepted = c;
    return s.accepted;
}

std::shared_ptr<Ship> missionScnTarget(MissionScnState& s) {
    auto card = missionScnAccepted(s);
    Universe* u = Universe::getInstance();
    if (!card || !u || !u->shipsManager) return nullptr;
    for (const auto& s : u->shipsManager->shipsNPC)
        if (s && !s->killMe && s->Name == card->TargetShipName) return s;
    return nullptr;
}

// Offers on the last board the HUD handed to the mission page; boards seen.
std::optional<double> missionScnBoardOffers(MissionScnState& memory) {
    return std::optional<double>(memory.board.size());
}

std::optional<double> missionScnBoardsSeen(MissionScnState& memory) { return std::optional<double>(memory.boards); }

// 1 when the last two boards listed the same offers, card for card.
std::optional<double> missionScnBoardSame(MissionScnState& memory) {
    return std::optional<double>(memory.lastTwoAlike ? 1 : 0);
}

std::optional<double> missionScnBoardHunts(MissionScnState& memory) {
    double n = 0;
    for (const auto& c : memory.board)
        if (c->Type == &MissionType::PirateHunt) n += 1;
    return std::optional<double>(n);
}

std::optional<double> missionScnBoardLowHunts(MissionScnState& memory) {
    double n = 0;
    for (const auto& c : memory.board)
        if (c->Type == &MissionType::PirateHunt && c->Level == &ReputationLevel::LowLevel) n += 1;
    return std::optional<double>(n);
}

std::optional<double> missionScnMissionsAccepted() {
    if (!Save::current || !Save::current->_progress) return std::nullopt;
    return static_cast<double>(Save::current->_progress->missions.size());
}

std::optional<double> missionScnMissionComplete(MissionScnState& memory) {
    auto c = missionScnAccepted(memory);
    return std::optional<double>(c && c->Complete ? 1 : 0);
}

std::optional<double> missionScnMissionTasks() {
    Universe* u = Universe::getInstance();
    if (!u || !u->missionManager) return std::nullopt;
    return static_cast<double>(u->missionManager->activeTasks.size());
}

std::optional<double> missionScnMissionTargetAlive(MissionScnState& memory) {
    return std::optional<double>(missionScnTarget(memory) ? 1 : 0);
}

// Accepted missions whose goal is met (to be handed in for their reward).
std::optional<double> missionScnMissionsDone() {
    if (!Save::current || !Save::current->_progress) return std::nullopt;
    double n = 0;
    for (const auto& m : Save::current->_progress->missions)
        if (auto c = std::dynamic_pointer_cast<MissionCard>(m); c && c->Complete) n += 1;
    return n;
}

// mission-taken KIND LEVEL SYSTEM...: a mission of that kind (ContractMurder,
// Intimidate, BugHunt) and reputation level (Low, Proven ...), taken on a board
// long before, waits in that system; its target (when it has one) is a
// pilot in an Ion.
std::string missionScnMissionTaken(const std::vector<std::string>& args) {
    if (args.size() < 3 || !Save::current || !Save::current->_progress)
        return "mission-taken KIND LEVEL SYSTEM (in a game)";
    const ReputationLevel* level = ReputationLevel::GetTypeByName(args[1]);
    if (!level) return "no reputation level " + args[1];
    const MissionType* type = nullptr;
    for (const MissionType* t : MissionType::AllTypes)
        if (t && t->_typeName == args[0]) type = t;
    if (type != &MissionType::ContractMurder && type != &MissionType::Intimidate && type != &MissionType::BugHunt)
        return "mission-taken takes ContractMurder, Intimidate or BugHunt";
    const std::string system = ScenarioHooks::joined(std::vector<std::string>(args.begin() + 2, args.end()));
    auto star = DBs::GetSystem(system);
    if (!star) return "no charted system " + system;
    auto card = std::make_shared<MissionCard>();
    card->Type = type;
    card->Level = level;
    card->TargetSystem = star;
    card->Reward = MissionCard::BaseReward(*type, *card->Level);
    card->Reputation = type->_reputationBase;
    if (type != &MissionType::BugHunt) {
        card->TargetShipName = type == &MissionType::ContractMurder ? "Orrin Vale" : "Pell Ashdown";
        card->TargetShipType = ShipType::ION;
    }
    card->TimeStart = engine::toInt32(Save::current->_progress->timeSpentInGame);
    Save::current->_progress->missions.push_back(card);
    return "";
}

// mission-is INDEX KIND GOODS COUNT REWARD LEVEL: the accepted mission at
// INDEX is of that kind, asks for COUNT of GOODS and pays REWARD at LEVEL
// (Low, Proven ...); otherwise the run fails with what it is instead.
std::string missionScnMissionIs(const std::vector<std::string>& args) {
    if (args.size() < 6 || !Save::current || !Save::current->_progress)
        return "mission-is INDEX KIND GOODS COUNT REWARD LEVEL (in a game)";
    if (args[0].empty() || !std::all_of(args[0].begin(), args[0].end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return "mission-is takes an index, not " + args[0];
    const auto& missions = Save::current->_progress->missions;
    const size_t index = std::stoul(args[0]);
    auto* c = index < missions.size() ? dynamic_cast<MissionCard*>(missions[index].get()) : nullptr;
    if (!c) return "no accepted mission " + args[0];
    std::ostringstream is;
    is << (c->Type ? c->Type->_typeName : "-") << " " << (c->TargetGoods ? c->TargetGoods->_typeName : "-")
       << " " << c->TargetGoodsCount << " " << c->Reward << " " << (c->Level ? c->Level->_typeName : "-");
    const std::string wanted = ScenarioHooks::joined(std::vector<std::string>(args.begin() + 1, args.end()));
    return is.str() == wanted ? "" : "mission " + args[0] + " is " + is.str() + ", not " + wanted;
}

// hurry-missions [ambush]: the pending mission tasks fall due now (skips their
// waiting time); with "ambush" a hunted pirate that would wait at a marker of
// its own (once the story is far enough on) jumps in beside the player instead.
std::string missionScnHurryMissions(const std::vector<std::string>& args) {
    Universe* u = Universe::getInstance();
    if (!u || !u->missionManager) return "no mission runner";
    const bool ambush = !args.empty() && args[0] == "ambush";
    for (const auto& t : u->missionManager->activeTasks) {
        if (!t) continue;
        t->startTime = -1e9;
        if (ambush && t->TaskType == &MissionTaskType::SpawnPirate) t->setAsEvent = false;
    }
    return "";
}

// board-seed N: the world's movement seed, so that the board is the one of a known seed.
std::string missionScnBoardSeed(const std::vector<std::string>& args) {
    if (args.empty()) return "board-seed needs a number";
    Universe::movementSeed = static_cast<uint32_t>(std::stoul(args[0]));
    return "";
}

// mission-fight-report: one log line on the hunt (the target's range, hull and shield, the player's target).
std::string missionScnMissionFightReport(MissionScnState& memory, const std::vector<std::string>&) {
    Ship* p = ShipsManager::player_ship.get();
    auto target = missionScnTarget(memory);
    std::ostringstream o;
    o << "hunt:";
    if (p) {
        o << " playerTarget=" << (p->target() ? p->target()->Name : "none") << " attack=" << p->AttackMode
          << " ally=" << (p->behaivor == &NPCType::Ally) << " dialogs=" << DialogManager::dialogCount;
        if (p->info) o << " playerHull=" << p->info->Hull() << " playerShield=" << p->info->Shield();
        o << " playerSpeed=" << p->speed << " rendered=" << p->rendered << " warp=" << ShipsManager::warpOut
          << ShipsManager::warpIn;
    }
    if (Universe* u = Universe::getInstance(); u && u->missionManager)
        o << " tasks=" << u->missionManager->activeTasks.size();
    if (target) {
        o << " target=" << target->Name << " rendered=" << target->rendered << " frozen=" << target->Freeze
      << " itsTarget=" << (target->targetShip() ? target->targetShip()->Name : "none")
      << " itsAttack=" << target->AttackMode;
        if (target->info) o << " hull=" << target->info->Hull() << " shield=" << target->info->Shield();
        if (p) o << " dist=" << std::hypot(target->x() - p->x(), target->y() - p->y());
    } else {
        o << " target gone";
    }
    engine::Log::info(o.str());
    return "";
}

} // namespace

void MissionScenarioSteps::install() {
    static const int listenerTag = 0;
    auto memory = std::make_shared<MissionScnState>();
    engine::Bus::get().removeEventListener(Events::SET_MISSIONS, &listenerTag);
    engine::Bus::get().addEventListener(Events::SET_MISSIONS, &listenerTag, [memory](engine::Event& e) {
        const auto* cards = e.dataAs<MissionGenerator::Cards>();
        if (!cards) return;
        auto& s = *memory;
        s.lastTwoAlike = s.boards > 0 && missionScnText(s.board) == missionScnText(*cards);
        s.board = *cards;
        ++s.boards;
    });
    ScenarioHooks::addProbes({
        {"missions_accepted", missionScnMissionsAccepted},
        {"mission_tasks", missionScnMissionTasks},
        {"missions_done", missionScnMissionsDone},
    });
    ScenarioHooks::addProbes(memory, {
        {"board_offers", missionScnBoardOffers},
        {"boards_seen", missionScnBoardsSeen},
        {"board_same", missionScnBoardSame},
        {"board_hunts", missionScnBoardHunts},
        {"board_low_hunts", missionScnBoardLowHunts},
        {"mission_complete", missionScnMissionComplete},
        {"mission_target_alive", missionScnMissionTargetAlive},
    });
    ScenarioHooks::addActions({
        {"mission-taken", missionScnMissionTaken},
        {"mission-is", missionScnMissionIs},
        {"hurry-missions", missionScnHurryMissions},
        {"board-seed", missionScnBoardSeed},
    });
    ScenarioHooks::addActions(memory, {
        {"mission-fight-report", missionScnMissionFightReport},
    });
}
