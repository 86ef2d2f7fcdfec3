#pragma once
// The events of the current star system. On arrival (SYSTEM_CHANGED) the old
// events and their ships go, the system is classed as a place, the mining
// spawn thresholds are drawn, up to three random events are placed on the
// system's orbit rings and the arena event of the player's next level is
// requested; other parts of the game add events with CREATE_SYSTEM_EVENT.
// The player's approach (SHIP_POSITION) spawns an event's ships and opens its
// dialog (EventApproach); the dialog's answers come back through the board's
// buttons (EventAnswers); both see the manager only through its face
// (EventManagerFace). Once a second the armed events are checked for
// their end and pay their rewards, and the mining spawns run. The markers are
// the manager's objects; the events themselves live in the static list.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "universe/Managers/EventManagerFace.h"
#include "universe/Managers/ManagerBase.h"

class StarSystemEvent;
class StarSystemEventPlace;
class RoutePoint;
class PlanetConfig;
class CharacterType;
class CraftMaterial;
class NPCType;
class Ship;
class StationBase;
class SystemRange;
namespace engine {
class Toast;
}

class EventManager : public ManagerBase, public EventManagerFace {
public:
    using Planets = std::vector<std::shared_ptr<PlanetConfig>>;

    // `hooks`: the table the world hands it (none: an empty one); it outlives the manager.
    struct Hooks;
    explicit EventManager(const Hooks* hooks = nullptr);
    ~EventManager() override;

    void Destroy() override;
    // Once per target frame rate of frames: markers, mining spawns, end checks.
    void Update(double dt) override;

    // --- arrival and placement ---
    // The route point of the system being entered (before its bodies are made).
    void CheckSystemChange(const RoutePoint& p);
    void onSystemChanged(const Planets& planets);
    void onCreateEvent(const std::shared_ptr<StarSystemEvent>& ev);
    void DestroyEvents();
    // The place class of a system from its point and whether the station table lists stations there.
    static const StarSystemEventPlace* PlaceOf(const RoutePoint& p, bool hasStations);
    // The valid orbit rings of the bodies, in group order.
    static std::vector<SystemRange> Rings(const Planets& planets);

    // --- per-second work ---
    void CheckMinerSpawn();
    // One pirate, with escorts sized to the player's hull, sent to the system's
    // point target or after a miner (at the player when a side story waits for
    // it); the mining spawns and the seismic charges both call it.
    static void SpawnPirateToMiner();

    // --- shared by the approach, the answers and the end checks ---
    // (BotCounts stands in EventManagerFace.)
    bool checkBotsDead(int32_t index, BotCounts* counts) const override;
    void ChangeMassBehaivor(int32_t index, const NPCType* pirate, const NPCType* npc, bool clear = false) const override;
    // Pays the end of an event: a closing line, credits with the reward card,
    // material boxes at the player's ship and a karma change.
    void AddReward(const std::string& name, const CharacterType* character, const std::string& text,
                   int32_t credits, int32_t karma, const std::vector<const CraftMaterial*>* materials);
    void onShipDestroyed(const Ship& ship);
    void CheckShipDestroyed(const std::string& typeName, const std::string& shipName);
    // The reward card of an event in a toast that stays until accepted (hooks.showReward).
    static void ShowRewardToast(double reputation, const std::string& station, int32_t credits);
    // The toast that carries a reward card: no gap, a one-pixel edge, on the white background.
    static std::shared_ptr<engine::Toast> toastSkin();
    // The player's balance plus credits, held within the balance's range.
    static void AddBalance(int64_t credits);
    // A ship of an event list is live: present, with its ship info, not marked for removal.
    static bool Live(const Ship* s);
    // One step of a daily task of helping civilian ships.
    static void SendHelperStep();
    // Marks the marker of an event for removal.
    void RemoveMarker(StarSystemEvent& ev) override;

    double nextPirateSpawnTime = 180;
    double nextMinerSpawnTime = 60;
    int32_t checkCounter = 0;
    std::shared_ptr<RoutePoint> point;
    const StarSystemEventPlace* place;
    Planets planets;

    // The current system's events; null before the first arrival.
    static std::unique_ptr<EventList> events;
    static EventManager* _instance;

    // The face its parts see.
    EventList* systemEvents() const override { return events.get(); }
    void addBalance(int64_t credits) override { AddBalance(credits); }
    void showRewardToast(double reputation, const std::string& station, int32_t credits) override {
        ShowRewardToast(reputation, station, credits);
    }
    void sendHelperStep() override { SendHelperStep(); }

    struct Hooks {
        // Whether the current step of side story `slot` (1 to 3) waits for the action; unset: false.
        std::function<bool(int32_t slot, const std::string& action)> sideStoryWaits;
        // The current system's stations; unset: the world's stations manager.
        std::function<std::vector<std::shared_ptr<StationBase>>()> stations;
        // The screens show an event's reward card (its header, reputation, station and
        // credits) in toastSkin's toast until it is accepted; unset: no card is shown.
        std::function<void(const std::string& header, double reputation, const std::string& station,
                           int32_t credits)> showReward;
    };
    // What this manager was made with (an empty table when none was given).
    const Hooks& hooks() const { return *hooks_; }
    static void resetStatics();

private:
    const Hooks* hooks_;
    void endChecks();
    // Whether the scaled spot lies within 100 units of a station record or another event.
    bool spotBlocked(int32_t x, int32_t y, const std::string& systemName) const;
    void makeMarker(StarSystemEvent& ev);
    void requestArenaEvent();
};
