#pragma once
// What the HUD hands the station, map and ship-menu screens before it opens
// them: the docked station's name and place, the mission board's station, the bar's seed, the planet sheet's
// body, the proposed bookmark. The screens read these when they are built.
#include <cstdint>
#include <memory>
#include <string>

class PlanetConfig;
class StationPurposeType;

class HudScreenData {
public:
    // Dock hub, ship shop and garage.
    static std::string shipShopStation;
    static int32_t shipShopStationX, shipShopStationY;
    static std::string garageStation;
    static int32_t garageStationX, garageStationY;
    static std::string modulesGarageStation;
    // Module shop.
    static const StationPurposeType* modulesShopPurpose;
    static std::string modulesShopStation;
    // Mission board: the docked station, so an empty offer list still shows
    // the missions to hand in here.
    static std::string missionsStation;
    // Discoveries sale, market.
    static std::string discoveriesStation;
    static std::string buySellStation;
    // Bar.
    static int32_t barStationID;
    static std::string barStationName;
    static int32_t barXSpace, barYSpace;
    // Planet information sheet.
    static std::shared_ptr<PlanetConfig> planetInfoObject;
    static int32_t planetInfoSeed;
    static bool planetInfoScanned;
    // Bookmarks screen: an empty name proposes no star.
    static std::string newBookmarkStarName;
    static double newBookmarkStarX, newBookmarkStarY;

    static void reset();
};
