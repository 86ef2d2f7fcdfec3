#pragma once
#include "base/Platform.h"
// Connects the player's flight inputs and the world's ship hooks to the ships
// manager: the desktop keyboard (engines, warp stop, boost, map keys), the
// on-screen stick and game-pad stick (a stick moved during a warp departure
// stops it), the world's rebuild of the player's ship on reload and respawn,
// the player's figures after a hold's line changed, and the save's refresh of
// the current ship before it is written.
// Hooks already set by someone else are kept.
#include <memory>

#include "system/PlayerControls.h"
#include "system/StickControl.h"
class SaveStore;
class WorldHooks;
class ShipServices;

class ShipsControls {
public:
    static void install();
    // What a stick steers: the player's controls record it is handed (the
    // game's) and the ships manager's warp departure (a deflected stick stops it).
    static StickControl::Links stickLinks(PlayerControls* controls);
    // The desktop keys' engines, warp stop, boost and galaxy-map keys (the
    // application's table); the engines and boost write `controls` (the game's).
    static void linkKeys(Platform::KeyHooks& keys, std::shared_ptr<PlayerControls> controls);
    // The world's rebuild of the player's ship on reload and respawn and its start ship.
    static void linkWorld(WorldHooks& hooks);
    // The store's refresh of the game in play from the live ship and fleet
    // before a full save, and the start ship a game read without its ship gets.
    static void linkSaves(SaveStore& saves);
    // What the ships ask of their controls: a changed line of a hold
    // recomputes the player's figures (the game's services for its ships).
    static void linkShips(ShipServices& ships);
    // The save's current-ship record becomes the live player's ship's own
    // record (Ship::Save) and the save takes its hold; false when there is no
    // player ship or it is being removed (killMe).
    static bool RefreshSaveShip();
};
