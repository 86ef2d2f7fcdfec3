#pragma once
// The card of one ship type in the shipyard: picture, name and purpose,
// price, and three figures (hull, top speed, manoeuvrability); faction-bound
// types are drawn in the purple style. A type without a picture in any ship
// atlas gives a blank card that takes no touches. A tap sends
// SHIP_TO_BUY_SELECTED with the card's index (an int32_t).
#include <cstdint>
#include <vector>

#include "ui/elements/ListRow.h"

class ShipType;
namespace engine {
class Image;
class Label;
}

class ShipBuyPanel : public ListRow {
public:
    ShipBuyPanel(int32_t index, const ShipType* shipType);
    ~ShipBuyPanel() override;

    engine::Image* Icon = nullptr;
    std::vector<engine::Label*> Labels;   // the name and the price

protected:
    void OnRowTap() override;
    void ClearFields() override;
};
