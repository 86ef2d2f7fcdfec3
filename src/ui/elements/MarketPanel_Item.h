#pragma once
// One line of a station's goods grid: name, units carried, unit price and a
// demand icon; the demand level colours the texts, the icon and the picture
// behind the row. The header row (index -1) shows upper-case captions on
// white tab skins and takes no taps. A tap sends MARKET_ITEM_SELECTED with
// the row index as a RowIndexData.
#include <cstdint>
#include <string>

#include "ui/elements/ListRow.h"
#include "ui/elements/RowIndexData.h"

namespace engine {
class Image;
class Label;
}

// Data of MARKET_ITEM_SELECTED.
using MarketItemSelection = RowIndexData;

class MarketPanel_Item : public ListRow {
public:
    static constexpr uint32_t blueColor = 0xFF9FEBFFu;
    static constexpr uint32_t redColor = 0xFFE8A9A9u;
    static constexpr uint32_t greenColor = 0xFFD0E8A9u;

    MarketPanel_Item(int32_t index, const std::string& name, int32_t cargo, int32_t price, int32_t demand,
                     bool isHeader);
    ~MarketPanel_Item() override;

    engine::DisplayObject* imgBg = nullptr;
    engine::Label* cargoName = nullptr;
    engine::Label* Cargo = nullptr;
    engine::Label* Price = nullptr;
    engine::Image* DemandIcon = nullptr;
    engine::Label* Demand = nullptr;
    engine::LayoutGroup* iconLayoutG = nullptr;

    bool isHeader() const { return isHeader_; }
    // The demand icon, colour and row picture of a demand level (-3..3; others: medium).
    static const char* IconFor(int32_t demand);
    static uint32_t ColorFor(int32_t demand);
    static const char* BackgroundFor(int32_t demand);

protected:
    void OnRowTap() override;
    void ClearFields() override;

private:
    bool isHeader_ = false;
};
