#pragma once
// The player's parked ships. One parked here can be flown (the flown ship is
// parked here in its place and the player leaves the station), one parked
// elsewhere moved here for a fee that grows with distance, and any can be sold.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/screens/DockScreen.h"

class GarageShipPanelItem;
class ShipData;

class GarageScreen : public DockScreen {
public:
    // The docked station's name and place, as the HUD's shipyard action
    // handed them to the port's host.
    static const std::string& currentStation();
    static int32_t stationX();
    static int32_t stationY();

    GarageScreen();
    ~GarageScreen() override;

    std::vector<GarageShipPanelItem*> rows;
    int32_t selectedShipIndex = 0;
    int32_t shipTransferCost = 0;

    void DrawShipsList();
    void Destory();
    void onShipSelected(int32_t index);
    void ActionShip_Handler(const std::string* chosen);
    void WrongStation_Handler(const std::string* chosen);
    void ShipTransfer_Handler(const std::string* chosen);
    void SellAction_Handler(const std::string* chosen);
    void backButton_triggeredHandler();
    void dispose() override;

    // Light years between the docked station and the one where a ship is
    // parked; empty when the charts lack either.
    static std::optional<double> TransferDistance(const std::string& here, const std::string& there);

private:
    ShipData* selected() const;

protected:
    void buildPage() override;
};
