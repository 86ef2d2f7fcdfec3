#pragma once
// Landing on a body of the current system: whether it can be landed on, the
// landing parameters from the body and its star group, the surface mode put on
// top of the game with the story board above it, and its end after take-off.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "root/GameParts.h"

class HudLinks;
class PlanetConfig;
class PlanetGenInfo;
class UniversePlanet;
class WorldHooks;

class LandingWiring {
public:
    // Gives the HUD the landing and its preparation, on the game's `landing` atlas.
    static void linkHud(HudLinks& links, const GameParts::LandingAtlas& landing);
    // The world's end of the surface mode (the game's table for the world).
    static void linkWorld(WorldHooks& hooks);
    // Lands on body `index` of the system's list, its atlas taken by `loadAtlas`;
    // false (nothing changed) when it cannot be landed on.
    static bool CreatePlanetUniverse(int32_t index, const std::function<void()>& loadAtlas);
    // The landing parameters of a body of the system `bodies` (its stars are those of the body's group).
    static PlanetGenInfo MakeInfo(const PlanetConfig& body, const std::vector<std::shared_ptr<PlanetConfig>>& bodies,
                                  double timeSpentInGame);
    // Ends the surface mode after take-off.
    static void DestroyPlanetUniverse();

    // The last surface made (it stays until the next landing, like the game root's field).
    static std::shared_ptr<UniversePlanet> universePlanet;
};
