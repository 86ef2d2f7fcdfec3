#pragma once
// The ship types the docked station sells, cheapest first: every type without
// a faction, and the station's faction's own types. Choosing one opens its sheet.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/screens/DockScreen.h"

namespace engine {
class TexturesAhead;
}
class ColumnsLayout;
class ShipBuyPanel;
class ShipType;

class ShipShopScreen : public DockScreen {
public:
    // The docked station's name and place, as the HUD's shipyard action
    // handed them to the port's host.
    static const std::string& currentStation();
    static int32_t stationX();
    static int32_t stationY();
    static inline std::vector<const ShipType*> SortedShips;

    ShipShopScreen();
    ~ShipShopScreen() override;

    std::vector<ShipBuyPanel*> panels;
    ColumnsLayout* columnLayout = nullptr;

    static int SortShip(const ShipType* a, const ShipType* b);
    void onSlotSelected(int32_t index);
    void closeButton_triggeredHandler();
    void dispose() override;
    // The page is laid out first; the ship pictures made when first drawn are
    // unpacked on workers meanwhile (a sheet of rare hulls may be drawn here
    // first), and made before the page draws them.
    void render(engine::Painter& painter) override;

protected:
    void buildPage() override;

private:
    std::unique_ptr<engine::TexturesAhead> picturesAhead_;
};
