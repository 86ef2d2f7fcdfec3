#pragma once
// What the HUD asks of the game that made it, beyond the world it reads: the
// planet-surface mode and the mission board's offers. The game fills them when
// it makes the HUD; an empty one refuses or does nothing, as each says.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class MarketSource;

class HudLinks {
public:
    // Starts the planet-surface mode on body `index`; false when the body does
    // not allow landing. Empty: every landing is refused.
    std::function<bool(int32_t index)> createPlanetUniverse;
    // Makes ready ahead what a landing will show (the planet menu of a body one
    // can land on is open), so that the landing itself is quick. Empty: nothing.
    std::function<void()> prepareLanding;
    // Builds the mission board's offers (generated cards and story cards) for the
    // station; the result is the SET_MISSIONS payload. Empty: the board gets no offers.
    std::function<std::any(const std::vector<MarketSource>& goods, const std::string& systemName,
                           const std::string& stationName, int32_t stationSeed)>
        makeMissions;
};
