#include "universe/ShipsScenarioSteps.h"
#include "universe/StoryScenarioSteps.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/app/ScenarioHooks.h"
#include "engine/events/Bus.h"
#include "engine/geom/Point.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "data/ShipLevel.h"
#include "system/ShipType.h"
#include "objects/ui/StarMarker.h"
#include "system/ActionHooker.h"
#include "system/EventData/ROUTE_Data.h"
#include "system/Fleet.h"
#include "system/Events.h"
#include "system/Missions/DialogText.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/ShipSpawn.h"
#include "base/Rndm.h"
#include "system/Quests/StoryPart.h"
#include "system/Save/ProgressData.h"
#include "system/Save/QuestSaveData.h"
#include "system/Save/QuestsSave.h"
#include "system/Save/ShipData.h"
#include "system/Save/Save.h"
#include "system/StickControl.h"
#include "system/Fitting/Modules.h"
#include "data/ButtonNames.h"
#include "universe/GalaxyMap.h"
#include "universe/Managers/DialogManager.h"
#include "universe/Managers/DialogView.h"
#include "universe/Managers/FleetManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Managers/StoryManager.h"
#include "assets/RoutePoint.h"
#include "universe/Universe.h"

using engine::ScenarioHooks;

namespace {

StoryManager* storyScnMain() {
    Universe* u = Universe::getInstance();
    return u ? dynamic_cast<StoryManager*>(u->storyManager.get()) : nullptr;
}

// What the steps of one scenario run remember between them.
struct StoryScnMemory {
    std::shared_ptr<MissionCard> accepted;   // the story card accepted last
};

// The live ship the current step spawned, else the target of the story card
// accepted last; null when neither is in the system.
std::shared_ptr<Ship> storyScnShip(const StoryScnMemory& memory) {
    StoryManager* m = storyScnMain();
    StoryPart* step = m ? m->currentStep() : nullptr;
    Universe* u = Universe::getInstance();
    if (!u || !u->shipsManager) return nullptr;
    std::string name;
    if (step && !step->shipSpawn.empty())
        name = step->shipSpawn.back()->Name;
    else if (memory.accepted)
        name = memory.accepted->TargetShipName;
    if (name.empty()) return nullptr;
    for (const auto& s : u->shipsManager->shipsNPC)
        if (s && !s->killMe && s->Name == name) return s;
    return nullptr;
}

// The first side-quest slot the save holds a quest in, or -1.
int32_t storyScnHeldSlot() {
    const Save* save = Save::current.get();
    if (!save || !save->_quests) return -1;
    const auto& ids = save->_quests->questsActiveID;
    for (size_t k = 0; k < ids.size() && k < 3; ++k)
        if (ids[k] != StoryManager::kFreeSlot) return static_cast<int32_t>(k);
    return -1;
}

std::string storyScnJoin(const std::vector<std::string>& args) {
    std::string s;
    for (const auto& a : args) s += (s.empty() ? "" : " ") + a;
    return s;
}

// The number of the current main story step (1 to 71; 72 when it is over), -1 without a runner.
std::optional<double> storyScnStoryStep() {
    StoryManager* m = storyScnMain();
    if (!m) return -1.0;
    return static_cast<double>(m->storyQuestID + 1);
}

// Side quests the save holds (0 to 3 slots taken).
std::optional<double> storyScnSideQuests() {
    const Save* save = Save::current.get();
    if (!save || !save->_quests) return std::nullopt;
    double n = 0;
    for (uint32_t id : save->_quests->questsActiveID) n += id != StoryManager::kFreeSlot;
    return n;
}

// The step number (1 on) the runner of the first held side-quest slot
// plays; 0 when that runner plays nothing; -1 when no slot is held.
std::optional<double> storyScnSideQuestStep() {
    const int32_t slot = storyScnHeldSlot();
    if (slot < 0) return -1.0;
    Universe* u = Universe::getInstance();
    const std::shared_ptr<ManagerBase>* runners[3] = {nullptr, nullptr, nullptr};
    if (u) {
        runners[0] = &u->sideStoryManager1;
        runners[1] = &u->sideStoryManager2;
        runners[2] = &u->sideStoryManager3;
    }
    auto* m = runners[slot] ? dynamic_cast<StoryManager*>(runners[slot]->get()) : nullptr;
    if (!m || !m->currentStep()) return 0.0;
    return static_cast<double>(m->storyQuestID + 1);
}

// The step number (1 on) the save records for the quest of the first held
// slot; 0 when it records none.
std::optional<double> storyScnSideQuestSavedStep() {
    const int32_t slot = storyScnHeldSlot();
    if (slot < 0) return std::nullopt;
    const QuestsSave& q = *Save::current->_quests;
    auto record = q.FindQuestSaveData(q.questsActiveID[static_cast<size_t>(slot)]);
    return record ? static_cast<double>(record->step + 1) : 0.0;
}

std::optional<double> storyScnStorySavedIndex() {
    if (!Save::current || !Save::current->_progress) return std::nullopt;
    return static_cast<double>(Save::current->_progress->storyQuestID);
}

std::optional<double> storyScnStoryDialogOpen() {
    const DialogView* b = DialogManager::board;
    return std::optional<double>(b && b->isOpen() ? 1 : 0);
}

// 1 once the dialog board has slid off the screen (nothing of it covers the HUD or a page).
std::optional<double> storyScnStoryBoardGone() {
    const DialogView* b = DialogManager::board;
    return std::optional<double>(!b || b->isHidden() ? 1 : 0);
}

// 1 when the board shows a line with answers, typed out to its end.
std::optional<double> storyScnStoryAnswersShown() {
    const DialogView* b = DialogManager::board;
    return std::optional<double>(b && b->isOpen() && b->hasOptions() && b->typedAll() ? 1 : 0);
}

std::optional<double> storyScnStoryShipAlive(StoryScnMemory& memory) {
    return std::optional<double>(storyScnShip(memory) ? 1 : 0);
}

// The story ship's hull share (0 to 1) and its distance from the player's ship.
std::optional<double> storyScnStoryShipHull(StoryScnMemory& memory) {
    auto s = storyScnShip(memory);
    if (!s || !s->info || s->info->HullMax <= 0) return std::nullopt;
    return s->info->Hull() / s->info->HullMax;
}

std::optional<double> storyScnStoryShipDistance(StoryScnMemory& memory) {
    auto s = storyScnShip(memory);
    Ship* me = ShipsManager::player_ship.get();
    if (!s || !me) return std::nullopt;
    return std::hypot(s->x() - me->x(), s->y() - me->y());
}

// 1 when the current step's story card is bound to a station.
std::optional<double> storyScnStoryCardBound() {
    StoryManager* m = storyScnMain();
    StoryPart* step = m ? m->currentStep() : nullptr;
    return std::optional<double>(step && step->task_on_station && !step->task_on_station->HomeStation.empty() ? 1 : 0);
}

std::optional<double> storyScnStoryFinalUnlocks() {
    StoryManager* m = storyScnMain();
    if (!m) return std::nullopt;
    return m->finalUnlocks;
}

// story-id ID...: the id (its words joined by spaces) on the button channel,
// for a step that waits for a screen of the game not built yet.
std::string storyScnStoryId(const std::vector<std::string>& args) {
    if (args.empty()) return "story-id needs an action id";
    engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, storyScnJoin(args));
    return "";
}

// story-accept: the current step's story card accepted as the mission
// board does it (a copy, started now, then the board's notice).
std::string storyScnStoryAccept(StoryScnMemory& memory, const std::vector<std::string>&) {
    StoryManager* m = storyScnMain();
    StoryPart* step = m ? m->currentStep() : nullptr;
    if (!step || !step->task_on_station) return "the current step offers no story card";
    if (!Save::current || !Save::current->_progress) return "no game";
    auto copy = step->task_on_station->Clone();
    copy->TimeStart = engine::toInt32(Save::current->_progress->timeSpentInGame);
    Save::current->_progress->missions.push_back(copy);
    memory.accepted = copy;
    engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true,
                                         std::string(ButtonNames::BUTTON_CLICK_ACCEPT_STORY_MISSION));
    return "";
}

// story-route NAME...: a two-point route from here to the named system, as the galaxy map plans it.
std::string storyScnStoryRoute(const std::vector<std::string>& args) {
    GalaxyMap* map = GalaxyMap::_instance;
    const std::string name = storyScnJoin(args);
    if (!map || !map->PointCurrent) return "no galaxy map position";
    for (const auto& mk : map->markersStars) {
        if (!mk || mk->StarName != name) continue;
        map->MoveToPoint(mk->x(), mk->y());
        const auto sel = map->PointSelected;
        if (!sel || sel->name != name) return "the map did not pick " + name;
        map->route = {map->PointCurrent, sel};
        ROUTE_Data data({map->PointCurrent.get(), sel.get()});
        engine::Bus::get().dispatchEventWith(Events::ROUTE_CHANGED, true, std::make_shared<ROUTE_Data>(data));
        return "";
    }
    return "no map marker for " + name;
}

// story-skip-dialogs: the queued lines go and the board closes, as if the
// player had read them all (the dialog manager then reports the dialog complete).
std::string storyScnStorySkipDialogs(const std::vector<std::string>&) {
    Universe* u = Universe::getInstance();
    auto* d = u ? dynamic_cast<DialogManager*>(u->dialogManager.get()) : nullptr;
    DialogView* board = DialogManager::board;
    if (!d || !board) return "no dialog manager";
    std::shared_ptr<DialogText> last = d->Dialogs.empty() ? nullptr : d->Dialogs.back();
    d->Dialogs.clear();
    DialogManager::dialogCount = 0;  // guns hold fire while lines are queued
    if (!board->isOpen() && last && last->character) board->SetDialog(last.get());
    if (board->isOpen()) board->Hide();
    return "";
}

// story-resume N: the main story stands at step N as a game saved there
// resumes (the index kept, the runner's clocks as when it was made).
std::string storyScnStoryResume(const std::vector<std::string>& args) {
    StoryManager* m = storyScnMain();
    if (!m || args.empty()) return "story-resume needs a step and a main story";
    m->storyQuestID = std::stoi(args[0]) - 1;
    m->timeSpentTillDialog = 100;
    m->initDialog = true;
    if (m->hooker) m->hooker->Clear();
    if (Save::current && Save::current->_progress) Save::current->_progress->storyQuestID = m->storyQuestID;
    return "";
}

// side-quest-resume N: the runner of the first held side-quest slot stands
// at step N (1 on, as side_quest_step counts) as a game saved there
// resumes; what it heard before counts for nothing.
std::string storyScnSideQuestResume(const std::vector<std::string>& args) {
    const int32_t slot = storyScnHeldSlot();
    Universe* u = Universe::getInstance();
    if (args.empty() || slot < 0 || !u) return "side-quest-resume needs a step and a held side-quest slot";
    const std::shared_ptr<ManagerBase>* runners[3] = {&u->sideStoryManager1, &u->sideStoryManager2,
                                                      &u->sideStoryManager3};
    auto* m = dynamic_cast<StoryManager*>(runners[slot]->get());
    const int32_t step = std::stoi(args[0]) - 1;
    if (!m || step < 0 || step >= m->questCount()) return "the side quest has no step " + args[0];
    m->ResumeAt(step, true);
    m->timeSpentTillDialog = 100;
    m->initDialog = true;
    return "";
}

// player-ship TYPE [RANK [SEED]]: the player flies a new ship of that type
// where the old one was, fitted as the shipyard sells it or, with a pilot
// rank (Harmless to Dangerous), as a pilot of that rank fits it, its
// fitting drawn from SEED (1 by default) so every run flies the same ship;
// the shared generator goes on where it stood. A game this far in the
// story has moved on from its starter ship.
std::string storyScnPlayerShip(const std::vector<std::string>& args) {
    if (args.empty()) return "player-ship needs a ship type";
    const ShipType* type = ShipType::GetTypeByName(args[0]);
    const ShipLevel* rank = args.size() > 1 ? ShipLevel::GetTypeByName(args[1]) : nullptr;
    const uint32_t fitSeed = args.size() > 2 ? static_cast<uint32_t>(std::stoul(args[2])) : 1u;
    Ship* old = ShipsManager::player_ship.get();
    if (!type) return "unknown ship type " + args[0];
    if (args.size() > 1 && !rank) return "unknown pilot rank " + args[1];
    if (!old) return "no player ship";
    const engine::Point at(old->x(), old->y());
    auto ship = ShipsManager::MakePlayerShip(type);
    if (!ship) return "the ship was not made";
    if (rank && ship->info) {
        const uint32_t keptSeed = Rndm::seed(), keptPointer = Rndm::pointer();
        Rndm::seed(fitSeed);
        Rndm::reset();
        ship->Level = rank;
        ShipsManager::ApplyShipModulesByLevel(ship.get());
        Rndm::seed(keptSeed);
        Rndm::pointer(keptPointer);
        ship->info->Hull(ship->info->HullMax);
        ship->info->Shield(ship->info->ShieldMax);
        ship->info->Fuel(ship->info->FuelMax());
        if (Save::current) Save::current->_shipCurrent = ship->Save();
    }
    engine::Bus::get().dispatchEventWith(Events::SPAWN_PLAYER_SHIP, true, at);
    return ShipsManager::player_ship && ShipsManager::player_ship->rendered ? "" : "the ship was not placed";
}

// story-fight-report: one log line on the fight of the player and the
// step's story ship: targets, speeds, the player's heat, weapon power and
// pips, the story ship's steering, its pass-by clock (seconds since its
// last shot), weapon power, hull and range; then each hired escort: its
// target, hull, shield and range, or its wait.
std::string storyScnStoryFightReport(StoryScnMemory& memory, const std::vector<std::string>&) {
    Ship* p = ShipsManager::player_ship.get();
    auto s = storyScnShip(memory);
    std::ostringstream o;
    o << "story fight:";
    if (p && p->info)
        o << " player behaviour=" << p->behaivor->_typeName << " attack=" << p->AttackMode
          << " target=" << (p->target() ? p->target()->Name : "none") << " speed=" << p->speed
          << " hull=" << p->info->Hull() << " shield=" << p->info->Shield()
          << " heat=" << p->info->Temperature << " shotAgo=" << ShipsManager::currentTime - p->lastShootTime;
    if (p && p->modules)
        o << " powerWep=" << p->modules->powerWep << " pips=" << p->modules->powerWepPrior << "/"
          << p->modules->powerSysPrior << "/" << p->modules->powerEngPrior;
    if (s) {
        const auto& f = s->lastFrame();
        o << " | ship target=" << (p && s->target() == p ? "player" : (s->target() ? s->target()->Name : "none"))
          << " attack=" << s->AttackMode << " speed=" << s->speed << " aimDist=" << f.aimDistance
          << " aimErr=" << f.aimAngleError << " turning=" << s->rotateBeforeAttack
          << " shotAgo=" << ShipsManager::currentTime - s->lastShootTime;
        if (s->modules) o << " powerWep=" << s->modules->powerWep;
        if (s->info) o << " hull=" << s->info->Hull() << " shield=" << s->info->Shield();
        if (p) o << " dist=" << std::hypot(s->x() - p->x(), s->y() - p->y());
    } else {
        o << " | no story ship";
    }
    for (const auto& f : FleetManager::fleet) {
        if (!f) continue;
        auto e = f->shipLink.lock();
        o << " | escort " << f->Name << " [" << (f->shipType ? f->shipType->_typeName : "?") << " "
          << (f->Level ? f->Level->_typeName : "?") << "]";
        if (!e || e->killMe || !e->info) {
            o << " away=" << f->awayFromPlayer;
            continue;
        }
        o << " target=" << (e->target() ? e->target()->Name : "none") << " attack=" << e->AttackMode
          << " hull=" << e->info->Hull() << " shield=" << e->info->Shield();
        if (p) o << " dist=" << std::hypot(e->x() - p->x(), e->y() - p->y());
    }
    engine::Log::info(o.str());
    return "";
}

// story-weaken HULL: the step's story ship (or the target of the story
// card accepted last) battered before the player fights it: its hull down
// to that share (0 to 1), its shield broken. Only for fights a scenario
// cannot afford to play at full length.
std::string storyScnStoryWeaken(StoryScnMemory& memory, const std::vector<std::string>& args) {
    auto target = storyScnShip(memory);
    if (args.empty()) return "story-weaken needs a hull share";
    if (!target || !target->info) return "the step's story ship is not in the system";
    target->info->Hull(target->info->HullMax * std::stod(args[0]));
    target->info->Shield(0);
    target->info->ShieldIsBroken(true);
    return "";
}

// story-attack [HULL]: the player targets the step's story ship (or the
// target of the story card accepted last), flies at it and opens fire;
// HULL (0 to 1) first batters the ship: its hull down to that share, its
// shield broken.
std::string storyScnStoryAttack(StoryScnMemory& memory, const std::vector<std::string>& args) {
    Ship* p = ShipsManager::player_ship.get();
    auto target = storyScnShip(memory);
    if (!p) return "no player ship";
    if (!target) return "the step's story ship is not in the system";
    ShipsScenarioSteps::openFire(*p, *target, args);
    if (!args.empty() && target->info) {
        target->info->Shield(0);  // a battered ship's shield is down and slow to come back
        target->info->ShieldIsBroken(true);
    }
    p->behaivor = &NPCType::Ally;  // the player's ship flies itself at the target
    return "";
}

} // namespace

void StoryScenarioSteps::install() {
    auto memory = std::make_shared<StoryScnMemory>();
    ScenarioHooks::addProbes({
        {"story_step", storyScnStoryStep},
        {"side_quests", storyScnSideQuests},
        {"side_quest_step", storyScnSideQuestStep},
        {"side_quest_saved_step", storyScnSideQuestSavedStep},
        {"story_saved_index", storyScnStorySavedIndex},
        {"story_dialog_open", storyScnStoryDialogOpen},
        {"story_board_gone", storyScnStoryBoardGone},
        {"story_answers_shown", storyScnStoryAnswersShown},
        {"story_card_bound", storyScnStoryCardBound},
        {"story_final_unlocks", storyScnStoryFinalUnlocks},
    });
    ScenarioHooks::addProbes(memory, {
        {"story_ship_alive", storyScnStoryShipAlive},
        {"story_ship_hull", storyScnStoryShipHull},
        {"story_ship_distance", storyScnStoryShipDistance},
    });
    ScenarioHooks::addActions({
        {"story-id", storyScnStoryId},
        {"story-route", storyScnStoryRoute},
        {"story-skip-dialogs", storyScnStorySkipDialogs},
        {"story-resume", storyScnStoryResume},
        {"side-quest-resume", storyScnSideQuestResume},
        {"player-ship", storyScnPlayerShip},
    });
    ScenarioHooks::addActions(memory, {
        {"story-accept", storyScnStoryAccept},
        {"story-fight-report", storyScnStoryFightReport},
        {"story-weaken", storyScnStoryWeaken},
        {"story-attack", storyScnStoryAttack},
    });
}
