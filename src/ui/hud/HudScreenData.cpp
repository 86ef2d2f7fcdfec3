#include "ui/hud/HudScreenData.h"

std::string HudScreenData::shipShopStation;
int32_t HudScreenData::shipShopStationX = 0, HudScreenData::shipShopStationY = 0;
std::string HudScreenData::garageStation;
int32_t HudScreenData::garageStationX = 0, HudScreenData::garageStationY = 0;
std::string HudScreenData::modulesGarageStation;
const StationPurposeType* HudScreenData::modulesShopPurpose = nullptr;
std::string HudScreenData::modulesShopStation;
std::string HudScreenData::newBookmarkStarName;
double HudScreenData::newBookmarkStarX = 0, HudScreenData::newBookmarkStarY = 0;

void HudScreenData::reset() {
    shipShopStation.clear();
    shipShopStationX = shipShopStationY = 0;
    garageStation.clear();
    garageStationX = garageStationY = 0;
    modulesGarageStation.clear();
    modulesShopPurpose = nullptr;
    modulesShopStation.clear();
    newBookmarkStarName.clear();
    newBookmarkStarX = newBookmarkStarY = 0;
}
