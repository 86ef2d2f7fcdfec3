#pragma once
#include "base/Platform.h"
// Connects what the world's objects and the save records ask of their
// neighbours to the live game: asteroid rocks (their art, the player's ship,
// smoke, mined boxes, messages), the effects of stars and black holes, the
// messages and sounds of collected materials and karma, the market's trade
// rank and the voucher check of the save, the star-system map keys, the
// on-screen keyboard's click, and what the scene in flight reads of the
// player's warp, ship and galaxy sector with the belt's asteroids that the
// projectiles hit. Every answer looks the live part up when it is
// asked, so a part that is not there (no world, no sound) gives nothing.
// Hooks already set (by tests, or by a part that installs its own) are kept.
class WorldHooks;

class ObjectWiring {
public:
    // The star-system map's zoom keys and the wheel (the application's table).
    static void linkKeys(Platform::KeyHooks& keys);
    // What the world hands its renderer and the title hands its backdrop, with
    // the calls of their fields' asteroids, and the notices of the extra
    // record of the game in play (the game's table for the world).
    static void linkWorld(WorldHooks& hooks);
};
