/*
 * Turns accepted mission cards into timed tasks and settles the cards when the bus reports the
 * outcome. On arrival in a system, CheckSystemChange has AddTaskFor build a task for each open
 * card aimed there, and Queue stores it. Update hands due tasks to RunTask, which shows a dialog,
 * orders ships or raises a star-system event. Later reports of a destroyed, rescued or intimidated
 * ship, or of killed bugs, are matched to a card by name, and its new state is announced. The
 * cards belong to the save's progress data; this class holds tasks and links to cards.
 */
#include "universe/Managers/MissionManger.h"
#include "base/EmptyTable.h"

#include <algorithm>
#include <any>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "data/ShipLevel.h"
#include "system/ShipType.h"
#include "base/lang.h"
#include "system/Events.h"
#include "system/Missions/DialogText.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionTask.h"
#include "system/Missions/MissionTaskType.h"
#include "system/Missions/MissionType.h"
#include "system/Missions/ReputationLevel.h"
#include "base/Rndm.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "data/ButtonNames.h"
#include "data/CharacterType.h"
#include "data/MessageInfo.h"
#include "data/TextColor.h"
#include "universe/Managers/FleetManager.h"
#include "universe/Managers/ShipsManager.h"
#include "data/RealStar.h"
#include "base/WorldProgress.h"


namespace {

// These draws leave the seeded Rndm stream untouched; the hook lets a caller supply the values.
double missionUnseeded(const MissionManger::Hooks& hooks) { return hooks.unseeded ? hooks.unseeded() : engine::Random::next(); }

// Returns a list of its own, so callers can loop over it while their notices make others change
// the save's mission list. Entries that are not a MissionCard are skipped, and without a save the
// list is empty.
std::vector<std::shared_ptr<MissionCard>> acceptedCards() {
    std::vector<std::shared_ptr<MissionCard>> out;
    if (!Save::current || !Save::current->_progress) return out;
    for (const auto& m : Save::current->_progress->missions)
        if (auto c = std::dynamic_pointer_cast<MissionCard>(m)) out.push_back(c);
    return out;
}

// The hostile level table: (ship level, escorts) by card level and variant.
void missionHostileLevel(const ReputationLevel* level, int32_t v, MissionTask& task) {
    const int32_t l = level ? level->_level : 0;
    static const ShipLevel* const levels[4][2] = {{&ShipLevel::Level1, &ShipLevel::Level2},
                                                  {&ShipLevel::Level2, &ShipLevel::Level3},
                                                  {&ShipLevel::Level4, &ShipLevel::Level5},
                                                  {&ShipLevel::Level5, &ShipLevel::Level3}};
    static const int32_t escorts[4][2] = {{0, 0}, {0, 0}, {1, 0}, {1, 2}};
    // Levels outside the table use its nearest row, and a missing level uses row 0. Level 3 with
    // variant 1 gives Level3 and 2 escorts; with a variant other than 1 it gives Level5 and 1
    // escort.
    const int32_t row = l < 0 ? 0 : l > 3 ? 3 : l;
    const int32_t col = v == 1 ? 1 : 0;
    task.shipLevel = levels[row][col];
    task.supportShips = escorts[row][col];
}

// The same clamp as the table row above, for callers that derive numbers of ships from the level.
int32_t missionLevelIndex(const ReputationLevel* level) {
    const int32_t l = level ? level->_level : 0;
    return l < 0 ? 0 : l > 3 ? 3 : l;
}

// One unseeded draw split into quarters: 0.6 picks c.
const CharacterType* missionPickOfFour(const MissionManger::Hooks& hooks, const CharacterType* a, const CharacterType* b, const CharacterType* c,
                                       const CharacterType* d) {
    const double r = missionUnseeded(hooks);
    return r < 0.25 ? a : r < 0.5 ? b : r < 0.75 ? c : d;
}

// Callers give these hulls the Automaton character and no escorts. A null type counts as an
// ordinary ship.
bool missionMachineHull(const ShipType* t) {
    return t && (t == ShipType::AUTOMATON || t == ShipType::ANGLER_MOTHER);
}

// Shows a single line, sent as a list of one. A key without a text gives an empty line.
void missionDialog(const CharacterType* who, const std::string& key, const std::string& name, int32_t seconds) {
    auto line = std::make_shared<DialogText>();
    line->showTimeSec = seconds;
    line->text = lang::textOr(key, "");
    line->character = who;
    line->Name = name;
    engine::Bus::get().dispatchEventWith(Events::SHOW_DIALOG, true, std::vector<std::shared_ptr<DialogText>>{line});
}

} // namespace

// Only the address of the hooks is kept, so they must outlive this manager. A null argument is
// replaced through orEmpty, because the rest of the class uses hooks_ without testing it.
MissionManger::MissionManger(const Hooks* hooks) : hooks_(&orEmpty(hooks)) {
    auto& bus = engine::Bus::get();
    bus.addEventListener(Events::SHIP_DESTROYED, this, [this](engine::Event& e) {
        const auto* ship = e.dataAs<std::shared_ptr<Ship>>();
        if (!ship || !*ship) return;  // another kind of object: ignored
        // A ship without a type is reported with an empty type name instead of being dereferenced.
        CheckShipDestroyed((*ship)->type ? (*ship)->type->_typeName : std::string(), (*ship)->Name);
    });
    bus.addEventListener(Events::GOT_MINING_CARGO, this, [](engine::Event&) {});
    bus.addEventListener(Events::NPC_RECUE_COMPLETE, this, [this](engine::Event& e) {
        if (const auto* name = e.dataAs<std::string>()) CheckShipRescued(*name);
    });
    bus.addEventListener(Events::EVENT_BUGS_KILLED, this, [this](engine::Event& e) {
        if (const auto* name = e.dataAs<std::string>()) onBugsKilled(*name);
    });
    bus.addEventListener(Events::EVENT_NPC_INTIMIDATED_SUCCESS, this, [this](engine::Event& e) {
        if (const auto* name = e.dataAs<std::string>()) CheckShipIntimidate(*name);
    });
    bus.addEventListener(Events::EVENT_NPC_INTIMIDATED_FAILED, this, [](engine::Event&) {});
    listening_ = true;
}

MissionManger::~MissionManger() { removeListeners(); }

void MissionManger::removeListeners() {
    // Destroy and the destructor both come here; the flag turns the second call into nothing.
    if (!listening_) return;
    auto& bus = engine::Bus::get();
    // Has to name each event the constructor subscribes to, otherwise a callback could run on a
    // destroyed manager.
    for (const char* name : {Events::SHIP_DESTROYED, Events::GOT_MINING_CARGO, Events::NPC_RECUE_COMPLETE,
                             Events::EVENT_BUGS_KILLED, Events::EVENT_NPC_INTIMIDATED_SUCCESS,
                             Events::EVENT_NPC_INTIMIDATED_FAILED})
        bus.removeEventListener(name, this);
    listening_ = false;
}

void MissionManger::Destroy() {
    // Listeners go first, so no event reaches the manager while its lists are being emptied. The
    // cards in the save are not touched.
    removeListeners();
    activeTasks.clear();
    taskCards_.clear();
    ManagerBase::Destroy();
}

// --- arrival ---

void MissionManger::CheckSystemChange(const std::string& systemName) {
    // Waiting tasks stay: they fall due wherever the player then is.
    std::erase_if(taskCards_, [](const TaskCard& t) { return t.task.expired() || t.card.expired(); });
    const auto cards = acceptedCards();
    for (const auto& card : cards) {
        // A settled card gets no further tasks.
        if (card->Complete || card->Failed()) continue;
        if (!card->TargetSystem || card->TargetSystem->Name != systemName) continue;
        // CheckShipDestroyed empties this name when the caravan is shot down, so a caravan that is
        // gone does not appear again.
        if (card->Type == &MissionType::CaravanHunt && card->TargetShipName.empty()) continue;
        AddTaskFor(card);
    }
}

bool MissionManger::HasWaitingTask(const MissionCard& card) const {
    for (const TaskCard& t : taskCards_) {
        const auto task = t.task.lock();
        const auto owner = t.card.lock();
        // The owner is compared by address, so two cards with the same target are still told
        // apart.
        if (!task || owner.get() != &card) continue;
        // A live task that has left activeTasks no longer counts as waiting, and the card may then
        // be given a new one.
        if (std::find(activeTasks.begin(), activeTasks.end(), task) != activeTasks.end()) return true;
    }
    return false;
}

void MissionManger::Queue(const std::shared_ptr<MissionTask>& task, const std::shared_ptr<MissionCard>& card) {
    // The task is made in full before this test, so that a dropped second task
    // still takes its draws from the seeded stream, as every arrival does.
    if (HasWaitingTask(*card)) return;
    activeTasks.push_back(task);
    // The link does not own the task or the card: once the task is dropped its entry expires, and
    // the next CheckSystemChange clears it.
    taskCards_.push_back({task, card});
}

// Builds the task for the card's mission type; a type without a branch here gets none. Rndm draws
// come from the seeded stream, so adding, removing or reordering them changes the results that
// follow.
void MissionManger::AddTaskFor(const std::shared_ptr<MissionCard>& cardPtr) {
    MissionCard& card = *cardPtr;
    const MissionType* type = card.Type;
    auto task = std::make_shared<MissionTask>();
    task->shipName = card.TargetShipName;
    task->shipType = card.TargetShipType;
    if (type == &MissionType::Tourist) {
        // A tourist mission is fulfilled by the arrival itself; the delayed dialog is only the
        // passenger's farewell, so the status is announced at once.
        card.Complete = true;
        task->TaskType = &MissionTaskType::ShowDialog;
        task->delaySec = 10;
        auto line = std::make_shared<DialogText>();
        line->text = lang::textOr("TouristTransferToSystem" + std::to_string(Rndm::integer(0, 3)), "");
        const double r = missionUnseeded(*hooks_);
        // Splits one draw in thirds: 0.5 picks Tourist2.
        line->character = r > 0.66 ? &CharacterType::Tourist1 : r > 0.33 ? &CharacterType::Tourist2
                                                                          : &CharacterType::Tourist3;
        line->showTimeSec = -1;
        task->dialogText = {line};
        Queue(task, cardPtr);
        NotifyMissionUpdated();
        return;
    }
    if (type == &MissionType::PirateHunt) {
        task->TaskType = &MissionTaskType::SpawnPirate;
        task->charType = missionPickOfFour(*hooks_, &CharacterType::Pirate1, &CharacterType::Pirate2, &CharacterType::Pirate3,
                                           &CharacterType::Pirate4);
        // Fills both the ship level and the escorts; SpawnPirate may still add to the escorts when
        // the task runs.
        missionHostileLevel(card.Level, Rndm::integer(0, 2), *task);
        task->shipHull = card.TargetShipHull;
        // The hunted pirate either lies in ambush, 10 to 21 s after the arrival,
        // or is due after 1 s and may come as a star-system event (before the
        // tutorial's end it is spawned straight away: the story's first hunt
        // waits for its arrival notice). The coin is a seeded draw.
        if (Rndm::boolean(0.5)) {
            task->delaySec = engine::toInt32(10 + 12 * missionUnseeded(*hooks_));
            task->setAsEvent = false;
        } else {
            task->delaySec = 1;
            task->setAsEvent = true;
        }
        Queue(task, cardPtr);
        return;
    }
    const bool murder = type == &MissionType::ContractMurder;
    const bool intimidate = type == &MissionType::Intimidate;
    const bool caravan = type == &MissionType::CaravanHunt;
    if (murder || intimidate || caravan) {
        task->setAsEvent = true;
        task->TaskType = murder ? &MissionTaskType::SpawnMurderTarget
                                : intimidate ? &MissionTaskType::SpawnIntimidateTarget : &MissionTaskType::SpawnCaravan;
        task->charType = missionPickOfFour(*hooks_, &CharacterType::Tourist1, &CharacterType::Tourist2,
                                           &CharacterType::Tourist3, &CharacterType::Tourist4);
        // Must come before the branches below, which replace the table's escorts for caravans and
        // intimidation. A murder target keeps them.
        missionHostileLevel(card.Level, Rndm::integer(0, 2), *task);
        const int32_t li = missionLevelIndex(card.Level);
        if (caravan) {
            // One to four escorts, growing with the card level.
            task->supportShips = li + 1;
            task->setAsEvent = false;
        }
        // One escort for the two lower levels, two for the upper ones.
        if (intimidate) task->supportShips = li < 2 ? 1 : 2;
        task->shipHull = card.TargetShipHull;
        if (caravan) {
            task->delaySec = 10;
            task->isCaravan = true;
            // The cargo travels with the task, so whoever creates the ships can load what the card
            // asks for.
            task->cargoAmount = card.TargetGoodsCount;
            task->cargoType = card.TargetGoods;
        }
        Queue(task, cardPtr);
        return;
    }
    // No level or escorts are set, since RaiseTraveller uses Level1 and zero escorts whatever the
    // task says.
    if (type == &MissionType::RescueMission) {
        task->TaskType = &MissionTaskType::SpawnTravelerForRescue;
        task->charType = missionPickOfFour(*hooks_, &CharacterType::Tourist1, &CharacterType::Tourist2,
                                           &CharacterType::Tourist3, &CharacterType::Tourist4);
        Queue(task, cardPtr);
        return;
    }
    if (type == &MissionType::BugHunt) {
        task->TaskType = &MissionTaskType::SpawnBugsHunt;
        task->charType = &CharacterType::None;
        task->shipLevel = &ShipLevel::Level1;
        // Holds the level index, 0 to 3, which SpawnBugsHunt uses twice: for the allied hunter's
        // escorts and for the size of the event.
        task->supportShips = missionLevelIndex(card.Level);
        task->delaySec = 1;
        task->shipHull = 1;
        task->setAsEvent = true;
        Queue(task, cardPtr);
    }
}

// --- the frame ---

void MissionManger::Update(double) {
    // The index moves on only when a task stays. After an erase the next task has slid into the
    // same slot and is looked at in the same frame.
    for (size_t i = 0; i < activeTasks.size();) {
        // A copy, so the task outlives any change its own sends make to the list.
        auto task = activeTasks[i];
        if (!task || !task->TimeOver()) {
            ++i;
            continue;
        }
        if (RunTask(*task)) {
            // The task's sends may have changed the list.
            if (i < activeTasks.size() && activeTasks[i] == task) activeTasks.erase(activeTasks.begin() + i);
        } else {
            // The player was not ready: moving the start time on makes the task fall due again
            // later instead of being tried on each frame.
            task->startTime += 10;
            ++i;
        }
    }
}

// True means the task is finished and can be erased, false that it has to be tried again. Event
// kinds finish at once, while direct spawns first wait for ShipReady.
bool MissionManger::RunTask(MissionTask& task) {
    const MissionTaskType* kind = task.TaskType;
    if (kind == &MissionTaskType::SpawnPirate) return SpawnPirate(task);
    if (kind == &MissionTaskType::SpawnCaravan) return SpawnCaravan(task);
    if (kind == &MissionTaskType::SpawnMurderTarget) {
        RaiseTargetEvent(task, true);
        return true;
    }
    if (kind == &MissionTaskType::SpawnIntimidateTarget) {
        RaiseTargetEvent(task, false);
        return true;
    }
    if (kind == &MissionTaskType::SpawnTravelerForRescue) {
        RaiseTraveller(task);
        return true;
    }
    if (kind == &MissionTaskType::ShowDialog) {
        engine::Bus::get().dispatchEventWith(Events::SHOW_DIALOG, true, task.dialogText);
        return true;
    }
    if (kind == &MissionTaskType::SpawnBugsHunt) return SpawnBugsHunt(task);
    return true;  // kinds without an effect are dropped when due
}

bool MissionManger::ShipReady() {
    const auto& p = ShipsManager::player_ship;
    // The player must be on screen, nearly at rest and not warping in or out before ships are
    // spawned around them.
    return p && !p->killMe && p->rendered && p->speed <= 10 && !ShipsManager::warpOut && !ShipsManager::warpIn;
}

int32_t MissionManger::WithFleetBonus(int32_t escorts) {
    // Counts records, so escorts still on their way after a jump add to the enemy's strength too.
    const auto f = static_cast<int32_t>(FleetManager::fleet.size());
    if (f <= 0) return escorts;
    int32_t n = escorts + Rndm::integer(1, f);
    // The sum is capped at 5 as soon as the player has a fleet: 2 escorts plus a draw of 4 would
    // be 6 and becomes 5.
    return n >= 6 ? 5 : n;
}

void MissionManger::SendNotice(const char* action) {
    // The text is copied into a std::string, so the event owns it instead of pointing at the
    // caller's characters.
    engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, std::string(action));
}

void MissionManger::Raise(const SystemEventOrder& order) {
    // Without the hook the order is logged and dropped. The callers finish their task either way,
    // so it is not raised again later.
    if (hooks_->raiseSystemEvent) {
        hooks_->raiseSystemEvent(order);
        return;
    }
    engine::Log::warning("MissionManger: no star-system events to raise a " + order.type + " event; dropped");
}

bool MissionManger::SpawnPirate(MissionTask& task) {
    // Before story step 35 even a task marked as an event takes the direct way below. The event
    // way does not wait for ShipReady.
    if (task.setAsEvent && WorldProgress::mainStoryID >= 35) {
        SystemEventOrder e;
        e.Pirate_char = task.charType;
        e.namePirate = task.shipName;
        e.shipPirateSupport = WithFleetBonus(task.supportShips);
        // Comes after the fleet bonus, so the bonus takes its seeded draw for these hulls as well
        // before the result is set to 0.
        if (missionMachineHull(task.shipType)) {
            e.shipPirateSupport = 0;
            e.NPC_char = &CharacterType::Automaton;
        }
        e.dangerousLevel = Rndm::integer(3, 5);
        e.shipPirate = task.shipType;
        e.Pirate_level = task.shipLevel;
        e.type = "PirateMission";
        Raise(e);
        return true;
    }
    // Must stand before anything is changed: a false result brings the same task back, and a bonus
    // added earlier would be added again on each try.
    if (!ShipReady()) return false;
    task.supportShips = WithFleetBonus(task.supportShips);
    if (missionMachineHull(task.shipType)) {
        task.charType = &CharacterType::Automaton;
        task.supportShips = 0;
    } else {
        // The draw starts at 0 while the text keys start at 1, hence the + 1.
        missionDialog(task.charType, "PirateSpawnText" + std::to_string(Rndm::integer(0, 3) + 1), task.shipName, 2);
    }
    // A copy is sent, so hearers can keep or change it without touching the task in the list.
    engine::Bus::get().dispatchEventWith(Events::SPAWN_PIRATE, true, std::make_shared<MissionTask>(task));
    SendNotice(ButtonNames::BUTTON_ACTION_PIRATE_SPAWN);
    return true;
}

bool MissionManger::SpawnCaravan(MissionTask& task) {
    // Tested first for the same reason as in SpawnPirate: the escorts are raised in place below.
    if (!ShipReady()) return false;
    task.isCaravan = true;
    // Caravans use the same spawn order as pirates; the Trader behaviour and isCaravan tell them
    // apart.
    task.shipBehavior = &NPCType::Trader;
    task.supportShips = WithFleetBonus(task.supportShips);
    engine::Bus::get().dispatchEventWith(Events::SPAWN_PIRATE, true, std::make_shared<MissionTask>(task));
    SendNotice(ButtonNames::BUTTON_ACTION_CARAVAN_SPAWN);
    return true;
}

// Murder and intimidation targets share one order that differs only in its type text. The outcome
// comes back later through CheckShipDestroyed or CheckShipIntimidate, which look for the ship name
// given here.
void MissionManger::RaiseTargetEvent(MissionTask& task, bool murder) {
    SystemEventOrder e;
    e.NPC_char = task.charType;
    e.nameNPC = task.shipName;
    e.shipPirateSupport = WithFleetBonus(task.supportShips);
    if (missionMachineHull(task.shipType)) {
        e.shipPirateSupport = 0;
        e.NPC_char = &CharacterType::Automaton;
    }
    e.dangerousLevel = 1;
    e.shipNPC = task.shipType;
    e.Pirate_level = task.shipLevel;
    e.type = murder ? "NPCKillContract" : "Intimidate";
    Raise(e);
}

void MissionManger::RaiseTraveller(MissionTask& task) {
    SystemEventOrder e;
    e.NPC_char = task.charType;
    e.nameNPC = task.shipName;
    e.shipPirateSupport = 0;
    e.dangerousLevel = 1;
    e.shipNPC = task.shipType;
    e.Pirate_level = &ShipLevel::Level1;
    // An even chance between the two kinds of help. CheckShipRescued settles the card for both, by
    // the traveller's name.
    e.type = missionUnseeded(*hooks_) > 0.5 ? "NPCRefueling" : "NPCRepair";
    Raise(e);
}

bool MissionManger::SpawnBugsHunt(MissionTask& task) {
    // Waiting costs no seeded draws, because this test comes before them.
    if (!ShipReady()) return false;
    Rndm::integer(0, 3);  // advances the shared stream; its value is not used
    const int32_t k = Rndm::integer(0, 5);
    static const char* const keys[5] = {"BugHuntersHi1", "BugHuntersHi2", "BugHuntersHi3", "BugHuntersHi4",
                                        "BugHuntersHiDina"};
    const CharacterType* speakers[5] = {&CharacterType::Pirate1, &CharacterType::Pirate2, &CharacterType::Pirate3,
                                        &CharacterType::Pirate4, &CharacterType::Dina};
    const ShipType* hulls[5] = {ShipType::SCORPION, ShipType::KLA8M, ShipType::VALKIRIA, ShipType::OVERSEER,
                                ShipType::MANTIS};
    // One index picks greeting, speaker and hull together, so the three arrays must stay in step:
    // 2 gives BugHuntersHi3, Pirate3 and VALKIRIA.
    const size_t pick = static_cast<size_t>(k < 0 ? 0 : k > 4 ? 4 : k);
    missionDialog(speakers[pick], keys[pick], task.shipName, 2);
    // The allied hunter is a task of its own that is never queued; it only carries the spawn
    // order.
    auto hunter = std::make_shared<MissionTask>();
    hunter->TaskType = &MissionTaskType::SpawnPirate;
    hunter->shipBehavior = &NPCType::Ally;
    hunter->shipName = "Hunter" + std::to_string(Rndm::integer(0, 100));
    hunter->shipLevel = &ShipLevel::Level4;
    hunter->shipType = hulls[pick];
    hunter->shipHull = 1;
    hunter->delaySec = 0;
    hunter->distance = 200;
    hunter->linkRequest = true;
    // Level index 0 brings no escorts, 1 brings one, 2 and 3 bring two.
    hunter->supportShips = task.supportShips == 1 ? 1 : task.supportShips > 1 ? 2 : 0;
    engine::Bus::get().dispatchEventWith(Events::SPAWN_PIRATE, true, hunter);
    // linkRequest asks for the created ships, and the hearer has to put them into link before the
    // dispatch returns. With the player as target and AttackMode off, they are not set to attack.
    for (const auto& ship : hunter->link) {
        if (!ship) continue;
        ship->targetObject = ShipsManager::player_ship;
        ship->AttackMode = false;
    }
    SystemEventOrder e;
    e.Pirate_char = task.charType;
    e.namePirate = "AnglerM";
    // No fleet bonus here: the level index goes into the order unchanged.
    e.shipPirateSupport = task.supportShips;
    e.dangerousLevel = 5;
    e.shipPirate = ShipType::ANGLER_MOTHER;
    e.Pirate_level = &ShipLevel::Level1;
    e.type = "AlienBugsSpawn";
    Raise(e);
    return true;
}

// --- completions ---

void MissionManger::CheckShipDestroyed(const std::string& typeName, const std::string& shipName) {
    for (const auto& card : acceptedCards()) {
        // Type and name must both match, so another ship that merely shares the name does not
        // settle a card.
        if (!card->TargetShipType || card->TargetShipType->_typeName != typeName) continue;
        if (card->TargetShipName != shipName) continue;
        // A mission already settled (done, or failed by time) keeps its state.
        if (card->Complete || card->Failed()) continue;
        const MissionType* t = card->Type;
        if (t == &MissionType::PirateHunt || t == &MissionType::ContractMurder) {
            // Set before the notices go out, so hearers already find the card complete. The return
            // leaves a second card with the same target open.
            card->Complete = true;
            SendNotice(ButtonNames::BUTTON_ACTION_MISSION_HUNT_COMPLETE);
            NotifyMissionUpdated();
            return;
        }
        if (t == &MissionType::RescueMission || t == &MissionType::Intimidate) {
            // Losing the ship that was to be rescued or intimidated fails the mission: this start
            // time makes the card count as run out. The loop goes on to later cards.
            card->TimeStart = MissionCard::kFailNow;
            NotifyMissionUpdated();
        } else if (t == &MissionType::CaravanHunt) {
            // The card is neither complete nor failed by this. The empty name only marks the
            // caravan as gone, which CheckSystemChange tests before making a new task.
            card->TargetShipName.clear();
            NotifyMissionUpdated();
        }
    }
}

void MissionManger::CheckShipRescued(const std::string& shipName) {
    for (const auto& card : acceptedCards()) {
        // The event carries only a name, so the mission type takes the place of the ship type in
        // the match.
        if (card->Type != &MissionType::RescueMission || card->TargetShipName != shipName) continue;
        if (card->Complete || card->Failed()) continue;
        card->Complete = true;
        SendNotice(ButtonNames::BUTTON_ACTION_MISSION_RESCUE_COMPLETE);
        NotifyMissionUpdated();
        return;
    }
}

void MissionManger::CheckShipIntimidate(const std::string& shipName) {
    for (const auto& card : acceptedCards()) {
        // Only a success comes here; a failed attempt is heard by an empty callback and leaves the
        // card open.
        if (card->Type != &MissionType::Intimidate || card->TargetShipName != shipName) continue;
        if (card->Complete || card->Failed()) continue;
        card->Complete = true;
        SendNotice(ButtonNames::BUTTON_ACTION_MISSION_RESCUE_COMPLETE);
        NotifyMissionUpdated();
        return;
    }
}

void MissionManger::onBugsKilled(const std::string& systemName) {
    for (const auto& card : acceptedCards()) {
        // Bug hunts have no single target ship, so the system's name decides. One event settles
        // one card: two hunts in the same system need two.
        if (card->Type != &MissionType::BugHunt || !card->TargetSystem || card->TargetSystem->Name != systemName)
            continue;
        if (card->Complete || card->Failed()) continue;
        card->Complete = true;
        SendNotice(ButtonNames::BUTTON_ACTION_MISSION_BUGHUNT_COMPLETE);
        NotifyMissionUpdated();
        return;
    }
}

void MissionManger::NotifyMissionUpdated() {
    // The galaxy map marks the missions' systems anew (a hunt done now waits
    // for its reward at home).
    engine::Bus::get().dispatchEventWith(Events::MARKET_MAP_FILTER_CHANGE, true);
    engine::Bus::get().dispatchEventWith(
        Events::SHOW_MESSAGE, true,
        std::make_shared<MessageInfo>(lang::textOr("MissionStatusUpdated", ""), 2, &TextColor::BlueLight,
                                      "missionstatus"));
}
