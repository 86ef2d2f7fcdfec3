#pragma once
// One row of the garage: a stored ship's name and value, on the failed
// background when the ship is kept at another station. The header mode makes
// the column titles (no background, no touch). A tap sends
// GARAGE_SHIP_SELECTED with a RowIndexData.
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/elements/ListRow.h"

class ShipData;
namespace engine {
class Label;
}

class GarageShipPanelItem : public ListRow {
public:
    static constexpr uint32_t blueColor = 0xFF9FEBFFu;

    GarageShipPanelItem(int32_t index, const std::shared_ptr<ShipData>& shipData, bool isHeader,
                        bool atOtherStation);
    ~GarageShipPanelItem() override;

    std::vector<engine::Label*> labels;

protected:
    void OnRowTap() override;
    void ClearFields() override;
};
