#pragma once
// Which catalogue entries a docked station sells for one slot of the ship:
// by the station's purpose (or the level of the player's own module store),
// three unlocks earned by the player, and the main story's current step,
// which early on replaces the station's stock with the story's own offers.
// Nothing is drawn at random and nothing is remembered between calls.
#include <cstdint>
#include <vector>

class BaseModule;
class ModuleSubType;
class ModuleType;
class StationPurposeType;

class GetAvailableModules {
public:
    // What the main story says about the shop; the page that asks hands it in
    // from the world in play (a default one: no story runs).
    struct StoryState {
        bool running = false;                        // the main story's manager exists
        int32_t storyQuestID = 0;                    // index of its current step
        bool stepExists = false;                     // that step exists (index within the steps)
        std::vector<const BaseModule*> moduleOffers; // the current step's offers, in order
    };
    // Entries offered for a slot, in catalogue order, then the story step's
    // offers of the slot's kind. `minClass` and `maxClass` are not used (the
    // shop applies the slot's size itself).
    static std::vector<const BaseModule*> Get(const StationPurposeType* purpose, int32_t minClass, int32_t maxClass,
                                              const ModuleSubType* categoryRestriction, const ModuleType* slotType,
                                              bool ownStation, const StoryState& story);
};
