#pragma once
// One escort of the player's fleet: ship icon, type and pilot, the pilot's
// level and reward share, and five figures (hull, shields, ammunition, jump
// range, firepower); while the escort is away it shows the travel time and
// dashes. A snapshot: read once when built. A tap sends SHIP_FLEET_SELECTED
// with the row's index (int).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/elements/ListRow.h"

namespace engine {
class Image;
class Label;
}
class Fleet;
class Ship;

class ShipFleetPanel : public ListRow {
public:
    ShipFleetPanel(int32_t index, const Fleet& fleet);
    ~ShipFleetPanel() override;

    engine::Image* Icon = nullptr;
    std::vector<engine::Label*> Labels;        // title, status
    std::vector<engine::Label*> figureLabels;  // the five values, in order
    bool present() const { return present_; }

    // A fraction as a whole percentage: cut toward zero, NaN/inf give 0.
    static uint32_t Whole(double x);

protected:
    void OnRowTap() override;
    void ClearFields() override;

private:
    bool present_ = false;
};
