#pragma once
// What the port's pages are handed and what they tally, kept by the port's
// menu host for the game in play: the docked station the HUD opens a page for
// (mission board, discoveries sale, market, bar, the dock hub with its ship
// shop and garage, the module shop), the offers that came before
// the mission board was built, the last result card shown, and the counts of
// this game's sales and hand-ins. A new host (a new game) starts them empty.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class DisplayObject;
}
class MissionCard;
class StationPurposeType;

class PortHandOver {
public:
    // Mission board: the docked station, so an empty offer list still shows
    // the missions to hand in here.
    std::string missionsStation;
    // Discoveries sale, market.
    std::string discoveriesStation;
    std::string buySellStation;
    // Bar: the station's name, seed and galaxy place.
    int32_t barStationID = 0;
    std::string barStationName;
    int32_t barXSpace = 0, barYSpace = 0;
    // Dock hub, ship shop and garage (the shipyard action): the station's name
    // and its place, truncated toward zero.
    std::string shipyardStation;
    int32_t shipyardX = 0, shipyardY = 0;
    // Module shop (set on docking): what the station offers, and its name.
    const StationPurposeType* modulesShopPurpose = nullptr;
    std::string modulesShopStation;

    // Offers sent before the mission board was built; it takes them when it builds.
    std::optional<std::vector<std::shared_ptr<MissionCard>>> boardOffers;
    // The last result card the board showed (gone once its toast has closed).
    std::weak_ptr<engine::DisplayObject> resultShown;

    // Sales that began a market period, sales of more than 500 units (the
    // heavy-cargo achievement) and missions handed in, in this game.
    int32_t newPeriods = 0;
    int32_t heavySales = 0;
    int32_t handIns = 0;
};
