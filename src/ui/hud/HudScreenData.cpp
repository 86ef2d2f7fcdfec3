#include "ui/hud/HudScreenData.h"

#include "system/chances/PlanetConfig.h"

std::string HudScreenData::shipShopStation;
int32_t HudScreenData::shipShopStationX = 0, HudScreenData::shipShopStationY = 0;
std::string HudScreenData::garageStation;
int32_t HudScreenData::garageStationX = 0, HudScreenData::garageStationY = 0;
std::string HudScreenData::modulesGarageStation;
const StationPurposeType* HudScreenData::modulesShopPurpose = nullptr;
std::string HudScreenData::modulesShopStation;
std::string HudScreenData::missionsStation;
std::string HudScreenData::discoveriesStation;
std::string HudScreenData::buySellStation;
int32_t HudScreenData::barStationID = 0;
std::string HudScreenData::barStationName;
int32_t HudScreenData::barXSpace = 0, HudScreenData::barYSpace = 0;
std::shared_ptr<PlanetConfig> HudScreenData::planetInfoObject;
int32_t HudScreenData::planetInfoSeed = 0;
bool HudScreenData::planetInfoScanned = false;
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
    missionsStation.clear();
    discoveriesStation.clear();
    buySellStation.clear();
    barStationID = 0;
    barStationName.clear();
    barXSpace = barYSpace = 0;
    planetInfoObject.reset();
    planetInfoSeed = 0;
    planetInfoScanned = false;
    newBookmarkStarName.clear();
    newBookmarkStarX = newBookmarkStarY = 0;
}
