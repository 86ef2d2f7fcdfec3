/*
 * Builds a three-column pilot row whose colour and skin follow two rule verdicts. Both
 * constructors end in Build: one works the verdicts out from the player's rank and the current
 * fleet, the other takes them from the caller. A null fleet counts as allowed by both rules and
 * gives a row that takes no touches.
 */
#include "ui/elements/MercenaryPlanel.h"

#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "data/ShipLevel.h"
#include "system/ShipType.h"
#include "system/Events.h"
#include "system/Fleet.h"
#include "system/Ranks/CombatRanks.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "data/TextColor.h"
#include "ui/elements/RowIndexData.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/Tools.h"
#include "universe/Managers/FleetManager.h"

namespace {
const CombatRanks& mercenaryRank() {
    // Without a loaded save the progress counts as 0, so the rules are judged at the rank GetRank
    // returns for 0.
    double progress = Save::current && Save::current->_progress ? Save::current->_progress->battleProgress : 0;
    return *CombatRanks::GetRank(progress);
}
} // namespace

bool MercenaryPlanel::AllowedByLevel(const Fleet& fleet) { return fleet.isAllowedByLevel(mercenaryRank()); }

bool MercenaryPlanel::AllowedByBigShips(const Fleet& fleet) {
    return fleet.isAllowedByBigShips(FleetManager::fleet, mercenaryRank());
}

MercenaryPlanel::MercenaryPlanel(const Fleet* fleet, int32_t index, bool isHeader) {
    _index = index;
    bool byLevel = fleet ? AllowedByLevel(*fleet) : true;
    bool byBig = fleet ? AllowedByBigShips(*fleet) : true;
    Build(fleet, isHeader, byLevel, byBig);
}

MercenaryPlanel::MercenaryPlanel(const Fleet* fleet, int32_t index, bool isHeader, bool allowedByLevel,
                                 bool allowedByBigShips) {
    _index = index;
    Build(fleet, isHeader, allowedByLevel, allowedByBigShips);
}

MercenaryPlanel::~MercenaryPlanel() = default;

void MercenaryPlanel::Build(const Fleet* fleet, bool isHeader, bool allowedByLevel, bool allowedByBigShips) {
    uint32_t color = blueColor;
    if (!allowedByLevel || !allowedByBigShips) color = TextColor::Red._color;

    RowLook::UseRowLayout(*this, 0);

    std::string texts[3];
    if (isHeader) {
        texts[0] = Tools::Text("PlanetsStarsDiscName");
        texts[1] = Tools::Text("PlanetsStarsDiscType");
        texts[2] = Tools::Text("PlanetsStarsDiscRareHeader");
    } else if (fleet) {
        texts[0] = fleet->Name;
        texts[1] = fleet->Level ? fleet->Level->Name() : std::string();
        // A ship type without a name of its own falls back to its type name; a missing level or
        // ship type leaves its column empty.
        texts[2] = fleet->shipType ? fleet->shipType->Name().value_or(fleet->shipType->_typeName) : std::string();
    }
    const double percents[3] = {50, 25, 25};
    for (int i = 0; i < 3; ++i) {
        auto label = RowLook::MakeLabel(texts[i], 9, isHeader ? RowLook::kWhite : color);
        label->setAlpha(1);
        // A long name or hull type takes a second line rather than running
        // past its share of a narrow row.
        label->setWordWrap(true);
        label->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(percents[i]));
        labels.push_back(addChild(label));
    }
    // The base constructor registered the listener under the ListRow pointer, so it is removed
    // under the same one. The early return also leaves this row without a skin.
    if (isHeader || !fleet) {
        // The title row (or a row without a pilot) takes no touches.
        removeEventListener(engine::EventType::TOUCH, static_cast<ListRow*>(this));
        return;
    }
    // The skin looks at the level rule alone, while either rule turns the text red: a pilot
    // refused only for big ships has red text on the ordinary background.
    RowLook::SetRowSkin(this, allowedByLevel ? "BG_ActiveMission" : "BG_FailedMission", 0.3);
}

// The verdicts change the look only: a red row still sends its event, which carries nothing but
// the index, so the receiver has to apply the rules itself.
void MercenaryPlanel::OnRowTap() { DispatchRowEvent(Events::MERCENARY_SELECTED, RowIndexData{_index}); }

void MercenaryPlanel::ClearFields() { labels.clear(); }
