#pragma once
// What the events manager's parts (the player's approach to the events and
// the answers to their dialogs) work on: the system's events and the calls
// they make on the manager. The events manager is the one implementation; the
// parts see only this face, so they include nothing of the manager.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class NPCType;
class StarSystemEvent;

class EventManagerFace {
public:
    using EventList = std::vector<std::shared_ptr<StarSystemEvent>>;

    // The current system's events; null before the first arrival.
    virtual EventList* systemEvents() const = 0;

    struct BotCounts {
        int32_t aliveNPC = 0;
        int32_t alivePirate = 0;
        bool isPirateAlly = false;
    };
    // Whether the event at `index` has lost all its ships of one side (counts:
    // the live ships of each side and whether the pirates are the player's allies).
    virtual bool checkBotsDead(int32_t index, BotCounts* counts) const = 0;
    // Sets the behaviour of the event's live pirates and other ships (clear: their targets go too).
    virtual void ChangeMassBehaivor(int32_t index, const NPCType* pirate, const NPCType* npc,
                                    bool clear = false) const = 0;
    // Marks the marker of an event for removal.
    virtual void RemoveMarker(StarSystemEvent& ev) = 0;

    // The player's balance plus credits, held within the balance's range.
    virtual void addBalance(int64_t credits) = 0;
    // The reward card of an event in a toast that stays until accepted.
    virtual void showRewardToast(double reputation, const std::string& station, int32_t credits) = 0;
    // One step of a daily task of helping civilian ships.
    virtual void sendHelperStep() = 0;

protected:
    EventManagerFace() = default;
    virtual ~EventManagerFace() = default;
};
