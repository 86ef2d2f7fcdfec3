#pragma once
// Connects the game root's start-up hooks to the parts of the game that fill
// them: sound, the code-built catalogues, the galaxy databases, the bar rumours.
// Installed once, before the root is made.
#include <memory>

#include "base/Platform.h"
#include "root/GameParts.h"

class HudLinks;
class MapLinks;
class SaveStore;
class PlayerControls;
class ShipServices;
class WorldHooks;

class GameWiring {
public:
    static void install();
    // What the game root asks of the rest of the game, for the game to be made with.
    static GameParts gameParts();
    // Fills what the galaxy and star-system maps ask of the game (the root's
    // links, handed to both maps when the world is made).
    static void linkMaps(MapLinks& links);
    // Fills what the HUD asks of the game (handed to the HUD when it is made);
    // the landing links use the game's `landing` atlas.
    static void linkHud(HudLinks& links, const GameParts::LandingAtlas& landing = {});
    // Fills what the ships ask of the game (the game's services, handed to
    // the world's ships manager when the world is made).
    static void linkShips(ShipServices& ships);
    // Fills what the world asks of the rest of the game (the root's table,
    // handed to the world when it is made).
    static void linkWorld(WorldHooks& hooks);
    // Fills what the game's save store asks of the world (the refresh of the
    // game in play before a full save).
    static void linkSaves(SaveStore& saves);
    // Fills what the desktop keys reach (the running application's table);
    // the flight keys write `controls` (the game's player controls).
    static void linkKeys(Platform::KeyHooks& keys, std::shared_ptr<PlayerControls> controls);
};
