#pragma once
// The in-flight runner of accepted missions. On each arrival it turns the open
// missions aimed at the system entered into timed tasks; every frame it carries
// out the tasks that have fallen due (pirates, caravans and hunters through the
// ships manager, star-system events through the event subsystem, dialogs); its
// bus handlers complete or spoil the accepted cards when their targets are
// destroyed, rescued, intimidated or the alien bugs killed. Tasks live only in
// this run; one not yet due when the player jumps on (a tourist's thank-you,
// a pirate lying in ambush) falls due wherever the player then is. A mission
// has at most one task waiting: arriving again in its system while its task
// waits queues no second one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "universe/Managers/ManagerBase.h"

class MissionTask;
class MissionCard;
class CharacterType;
class ShipType;
class ShipLevel;

class MissionManger : public ManagerBase {
public:
    // A star-system event the runner asks for: the fields of the event record
    // it fills, with the event kind by its type name ("PirateMission",
    // "NPCKillContract", "Intimidate", "NPCRefueling", "NPCRepair", "AlienBugsSpawn").
    struct SystemEventOrder {
        std::string type;
        int32_t dangerousLevel = 0;
        const ShipType* shipNPC = nullptr;
        const ShipType* shipPirate = nullptr;
        int32_t shipPirateSupport = 0;
        std::string nameNPC;
        std::string namePirate;
        const CharacterType* NPC_char = nullptr;
        const CharacterType* Pirate_char = nullptr;
        const ShipLevel* Pirate_level = nullptr;
    };
    // What the runner asks of the rest of the game (the table the world hands it).
    struct Hooks {
        // Raises the event in the system (the star-system events place it).
        // Unset: the order is logged and dropped.
        std::function<void(const SystemEventOrder&)> raiseSystemEvent;
        // The unseeded uniform source in [0, 1) for speakers and delays; unset: the platform's.
        std::function<double()> unseeded;
    };

    // `hooks`: the table the world hands it (none: an empty one); it outlives the runner.
    explicit MissionManger(const Hooks* hooks = nullptr);
    const Hooks& hooks() const { return *hooks_; }
    ~MissionManger() override;

    std::vector<std::shared_ptr<MissionTask>> activeTasks;

    void Destroy() override;
    void Update(double dt) override;

    // The player entered the named system: open missions aimed at it become tasks.
    void CheckSystemChange(const std::string& systemName);

    void CheckShipDestroyed(const std::string& typeName, const std::string& shipName);
    void CheckShipRescued(const std::string& shipName);
    void CheckShipIntimidate(const std::string& shipName);
    void onBugsKilled(const std::string& systemName);
    void NotifyMissionUpdated();

    // The ship-ready test: the player's ship exists, is shown, slow and not warping.
    static bool ShipReady();
    // The escort count raised by the fleet bonus.
    static int32_t WithFleetBonus(int32_t escorts);

private:
    // Which accepted card each waiting task was made for.
    struct TaskCard {
        std::weak_ptr<MissionTask> task;
        std::weak_ptr<MissionCard> card;
    };
    const Hooks* hooks_;
    bool listening_ = false;
    std::vector<TaskCard> taskCards_;
    void removeListeners();
    // True when a task made for the card still waits in activeTasks.
    bool HasWaitingTask(const MissionCard& card) const;
    // Appends the task unless its card has one waiting already.
    void Queue(const std::shared_ptr<MissionTask>& task, const std::shared_ptr<MissionCard>& card);
    // True when the task was handled (it leaves the list); false: postponed.
    bool RunTask(MissionTask& task);
    bool SpawnPirate(MissionTask& task);
    bool SpawnCaravan(MissionTask& task);
    void RaiseTargetEvent(MissionTask& task, bool murder);
    void RaiseTraveller(MissionTask& task);
    bool SpawnBugsHunt(MissionTask& task);
    void AddTaskFor(const std::shared_ptr<MissionCard>& card);
    static void SendNotice(const char* action);
    void Raise(const SystemEventOrder& order);
};
