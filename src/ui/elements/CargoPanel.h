#pragma once
// One goods line of the cargo screen: the amount, the goods' name and its
// market type, coloured by the kind of goods (legal, illegal, other). A tap
// sends CARGO_IN_SCREEN_SELECTED with the row's index (an int32_t).
#include <cstdint>

#include "ui/elements/ListRow.h"

class MarketSource;
namespace engine {
class Label;
}

class CargoPanel : public ListRow {
public:
    // An entry without goods shows its amount only, in the "other" look.
    CargoPanel(int32_t index, const MarketSource& cargo);
    ~CargoPanel() override;

    engine::Label* CountHeader = nullptr;
    engine::Label* NameHeader = nullptr;
    engine::Label* TypeHeader = nullptr;

protected:
    void OnRowTap() override;
    void ClearFields() override;
};
