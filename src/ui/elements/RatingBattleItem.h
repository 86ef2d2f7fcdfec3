#pragma once
// One row of the arena ladder: the level's number, the star system of its
// battle and the ships to face. The level to fight next is blue, won levels
// green, later ones red. Only the level to fight next sends its tap
// (RATING_BATTLE_ITEM with a RowIndexData); the others just dim and restore.
// The header mode makes the column titles (no background, no touch).
#include <cstdint>
#include <vector>

#include "ui/elements/ArenaLevelRowData.h"
#include "ui/elements/ListRow.h"

namespace engine {
class Label;
}

class RatingBattleItem : public ListRow {
public:
    static constexpr uint32_t blueColor = 0xFF9FEBFFu;

    // position: 1-based, shown as the level number; the index sent is position - 1.
    RatingBattleItem(int32_t position, const ArenaLevelRowData* level, bool completed, bool active, bool isHeader);
    ~RatingBattleItem() override;

    // "[A] [B]": the opponents' ship names in brackets, single blanks between.
    static std::string ShipsText(const ArenaLevelRowData& level);

    bool _isActive = false;
    std::vector<engine::Label*> labels;

protected:
    void OnRowTap() override;
    void ClearFields() override;
};
