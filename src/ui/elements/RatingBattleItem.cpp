#include "ui/elements/RatingBattleItem.h"

#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "system/ShipType.h"
#include "system/Events.h"
#include "data/TextColor.h"
#include "ui/elements/RowIndexData.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/Tools.h"

std::string RatingBattleItem::ShipsText(const ArenaLevelRowData& level) {
    std::string text;
    for (size_t i = 0; i < level.botShips.size(); ++i) {
        const ShipType* ship = level.botShips[i];
        text += "[" + (ship ? ship->Name().value_or(ship->_typeName) : std::string()) + "]";
        if (i + 1 < level.botShips.size()) text += " ";
    }
    return text;
}

RatingBattleItem::RatingBattleItem(int32_t position, const ArenaLevelRowData* level, bool completed, bool active,
                                   bool isHeader)
    : _isActive(active) {
    _index = position - 1;
    RowLook::UseRowLayout(*this, 0);

    const bool header = isHeader || !level;
    uint32_t color = RowLook::kWhite;
    std::string bg;
    if (!header) {
        if (active) {
            color = blueColor;
            bg = "BG_ActiveMission";
        } else if (completed) {
            color = TextColor::Green._color;
            bg = "BG_CompleteMission";
        } else {
            color = TextColor::Red._color;
            bg = "BG_FailedMission";
        }
    }
    std::string texts[3];
    if (header) {
        texts[0] = "\xE2\x84\x96";   // the numero sign
        texts[1] = Tools::Text("RatingBattleScrSystem");
        texts[2] = Tools::Text("RatingBattleScrShips");
    } else {
        texts[0] = std::to_string(position);
        texts[1] = level->systemName;
        texts[2] = ShipsText(*level);
    }
    const double percents[3] = {10, 30, 60};
    for (int i = 0; i < 3; ++i) {
        auto label = RowLook::MakeLabel(texts[i], 9, color);
        label->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(percents[i]));
        labels.push_back(addChild(label));
    }
    if (header) {
        _isActive = false;
        removeEventListener(engine::EventType::TOUCH, static_cast<ListRow*>(this));
        return;
    }
    RowLook::SetRowSkin(this, bg, 0.3);
}

RatingBattleItem::~RatingBattleItem() = default;

void RatingBattleItem::OnRowTap() {
    if (_isActive) DispatchRowEvent(Events::RATING_BATTLE_ITEM, RowIndexData{_index});
}

void RatingBattleItem::ClearFields() { labels.clear(); }
