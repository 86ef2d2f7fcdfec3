#pragma once
// One pilot offered in the station bar: name, level and ship type in columns
// of 50, 25 and 25 percent. A pilot the fleet rules do not allow shows red
// text, on the failed background when the player's rank is too low. The
// header mode makes the column-title row (no background, no touch). A tap
// sends MERCENARY_SELECTED with a RowIndexData.
#include <cstdint>
#include <vector>

#include "ui/elements/ListRow.h"

class Fleet;
namespace engine {
class Label;
}

class MercenaryPlanel : public ListRow {
public:
    static constexpr uint32_t blueColor = 0xFF9FEBFFu;

    // The two rules are read from the player's combat rank and current fleet.
    MercenaryPlanel(const Fleet* fleet, int32_t index, bool isHeader);
    // The same with the two verdicts given.
    MercenaryPlanel(const Fleet* fleet, int32_t index, bool isHeader, bool allowedByLevel, bool allowedByBigShips);
    ~MercenaryPlanel() override;

    // Whether the fleet rules allow the pilot, seen from the current save.
    static bool AllowedByLevel(const Fleet& fleet);
    static bool AllowedByBigShips(const Fleet& fleet);

    std::vector<engine::Label*> labels;

protected:
    void OnRowTap() override;
    void ClearFields() override;

private:
    void Build(const Fleet* fleet, bool isHeader, bool allowedByLevel, bool allowedByBigShips);
};
