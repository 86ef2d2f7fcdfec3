#pragma once
// What the HUD hands the shop screens and the bookmarks screen before it opens
// them: the docked station's name and place for the ship shop, the garage and
// the module shop (the screens' own fields refer to these: the HUD does not
// include the screens), and the proposed bookmark. The other station pages'
// hand-over is kept by the port's menu host (PortHandOver), the planet
// sheet's by the ship menu's host.
#include <cstdint>
#include <string>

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
    // Bookmarks screen: an empty name proposes no star.
    static std::string newBookmarkStarName;
    static double newBookmarkStarX, newBookmarkStarY;

    static void reset();
};
