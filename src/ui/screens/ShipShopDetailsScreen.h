#pragma once
// The sheet of one ship type the station sells: name and picture, price and
// purpose, the player's credits, its special ability and faction requirement,
// its figures and its slots; and the purchase, which sells the flown ship
// toward the price or, when the credits alone pay, parks it here.
#include <cstdint>
#include <string>

#include "ui/screens/DockScreen.h"

class ColumnsLayout;
class ShipType;

class ShipShopDetailsScreen : public DockScreen {
public:
    static inline int32_t shipIndex = 0;
    static inline std::string currentStation;
    static inline int32_t stationX = 0;
    static inline int32_t stationY = 0;

    ShipShopDetailsScreen();
    ~ShipShopDetailsScreen() override;

    ColumnsLayout* columnLayout = nullptr;
    engine::Image* Icon = nullptr;

    // The shown type (null when the index is outside the table).
    static const ShipType* shownType();
    // The special ability's text of a type ("" when it has none).
    static std::string AbilityText(const ShipType& type);
    void DrawShipInfo(const ShipType& type);
    void onBuy();
    void BuyShip_Handler(const std::string* chosen);
    void backButton_triggeredHandler();
    void dispose() override;

protected:
    void buildPage() override;
};
