#pragma once
// Connects the story runners to the live game: the world makes the main runner
// and the three side runners and asks them for the step reached and their
// slow motion; side quests start and resume on them; the settings skip or
// restart the tutorial; the mission board, the galaxy map, the mining
// pirates and the debug keys read the current steps; a debug key
// marks the loaded quests completed in the save.
// Hooks already set (by tests, or by a part that installs its own) are kept;
// the mission board's offers get the story cards in front.
#include <cstdint>

#include "base/Platform.h"

class HudLinks;
class MapLinks;
class WorldHooks;
class StoryManager;

class StoryWiring {
public:
    // The debug keys of the story runners (the application's table).
    static void linkKeys(Platform::KeyHooks& keys);
    // What the world asks of the story runners (the game's table, handed to the world it makes).
    static void linkWorld(WorldHooks& hooks);
    // The galaxy map's question whether an active quest takes place in a system.
    static void linkMaps(MapLinks& links);
    // The mission board lists the current story steps' cards ahead of the
    // offers the HUD's links make already.
    static void linkHud(HudLinks& links);

    // The live world's runners: -1 the main story, 0..2 the side stories; null when none.
    static StoryManager* runner(int32_t slot);
};
