#pragma once
// One line of the exploration-data sale list: a scanned system's name and the
// price of its data; prices above bigPrice stand out in purple. A tap only
// dims and restores the row.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/elements/ListRow.h"

namespace engine {
class Label;
}

class DiscoveryItem : public ListRow {
public:
    static constexpr uint32_t blueColor = 0xFF9FEBFFu;
    static constexpr int32_t bigPrice = 2000000;

    DiscoveryItem(const std::string& name, int32_t price);
    ~DiscoveryItem() override;

    std::vector<engine::Label*> labels;
    uint32_t rowColor() const { return rowColor_; }
    const std::string& backgroundName() const { return bgName_; }

protected:
    void ClearFields() override { labels.clear(); }

private:
    uint32_t rowColor_ = blueColor;
    std::string bgName_;
};
