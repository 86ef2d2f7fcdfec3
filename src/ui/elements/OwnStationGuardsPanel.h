#pragma once
// One guard ship of the own station: its picture and two lines prepared by
// the screen. A tap sends OWNSTATION_GUARD_SELECT with the row's index (int).
#include <cstdint>
#include <string>

#include "ui/elements/ListRow.h"

namespace engine {
class Image;
class Label;
}
class ShipType;

class OwnStationGuardsPanel : public ListRow {
public:
    OwnStationGuardsPanel();
    ~OwnStationGuardsPanel() override;

    engine::Label* FirstLine = nullptr;
    engine::Label* SecondLine = nullptr;
    engine::LayoutGroup* IconRows = nullptr;
    engine::Image* icon = nullptr;
    double maxIconSize = 36;
    engine::DisplayObject* imgBg = nullptr;

    void Update(int32_t index, const ShipType* type, const std::string& first, const std::string& second);

protected:
    void OnRowTap() override;
    void ClearFields() override;
};
