/*
 * Turns one fleet entry into a row with an icon, a title, a status line and two columns pairing
 * figure names with values. Everything is read in the constructor, where the link to the ship is
 * locked once. The outcome, kept in present_, chooses between live figures and the away look,
 * which overwrites the status line and dims the row. A tap on the row then sends only its index.
 */
#include "ui/elements/ShipFleetPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/Convert.h"
#include "engine/display/Image.h"
#include "engine/io/NumberFormat.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/TiledColumnsLayout.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "data/ShipLevel.h"
#include "system/ShipType.h"
#include "system/Events.h"
#include "system/Fleet.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"
#include "universe/Managers/FleetManager.h"

// The fraction is dropped, not rounded: 45.6 gives 45.
uint32_t ShipFleetPanel::Whole(double x) { return engine::toUint32(x); }

ShipFleetPanel::ShipFleetPanel(int32_t index, const Fleet& fleet) {
    _index = index;
    auto l = std::make_shared<engine::HorizontalLayout>();
    l->horizontalAlign = engine::HorizontalAlign::JUSTIFY;
    l->gap = 2;
    setLayout(l);

    auto* iconGroup = addChild(Tools::CreateRowLayout(1, 3, 10, "left", true));
    iconGroup->setTouchable(false);
    if (fleet.shipType) {
        if (auto img = Tools::CreateShipImage(fleet.shipType->spriteName)) {
            double m = std::max(img->width(), img->height());
            // Fits the larger side to 32, so a 64 by 40 picture is halved to 32 by 20. A picture
            // without size keeps its scale, which avoids dividing by zero.
            if (m > 0) img->setScale(32 / m);
            img->setColor(TextColorScreens::Blue->_color & 0xFFFFFFu);
            img->setAlpha(0.8);
            Icon = iconGroup->addChild(img);
        }
    }

    // The title and status lines pass a touch to the row; the figure columns
    // keep their labels touchable, so a touch on a figure selects nothing.
    // The texts take the rest of the row, so that the five figure columns
    // share its width rather than the width of the pilot's name.
    auto* textGroup = addChild(Tools::CreateRowLayout(4, 3, 3, "justify", true));
    textGroup->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(100));
    // distributeWidths belongs to the tiled layout only, hence the cast; with another kind of
    // layout the setting is skipped.
    if (auto* tiles = dynamic_cast<engine::TiledColumnsLayout*>(textGroup->layout().get())) tiles->distributeWidths = true;
    std::string typeName = fleet.shipType ? fleet.shipType->shipName().value_or("") : "";
    auto* title = textGroup->addChild(
        Tools::CreateLabel(typeName + " [" + fleet.Name + "]", 10, TextColorScreens::Blue->_color));
    // A share of 0.125 shows as 12%, and one of 1.3 is held at 100%.
    uint32_t share = std::min<uint32_t>(Whole(fleet.RewardPercent() * 100), 100);
    std::string levelName = fleet.Level ? fleet.Level->Name() : "";
    auto* status = textGroup->addChild(Tools::CreateLabel(
        levelName + " [" + Tools::Text("FleetReward") + ": " + std::to_string(share) + "%]", 9,
        TextColorScreens::Gold->_color));
    title->setTouchable(false);
    status->setTouchable(false);
    Labels = {title, status};
    auto* names = textGroup->addChild(Tools::CreateColumnLayout(5, true, true, "left"));
    auto* values = textGroup->addChild(Tools::CreateColumnLayout(5, true, true, "left"));

    auto bg = Tools::CreateRowSkin("BG_ActiveMission", 0.3);
    // Locking holds the ship for the rest of the constructor, so it cannot be freed while its
    // figures are read. A ship marked killMe counts as away although it still exists.
    auto shipPtr = fleet.shipLink.lock();
    present_ = shipPtr && shipPtr->info && !shipPtr->killMe;
    std::vector<std::string> figures;
    if (present_) {
        const ShipInfo& info = *shipPtr->info;
        figures.push_back(std::to_string(Whole(info.Hull() / info.HullMax * 100)) + "%");
        figures.push_back(std::to_string(Whole(info.Shield() / info.ShieldMax * 100)) + "%");
        figures.push_back(std::to_string(Whole(FleetManager::CalcAmmoLeft(shipPtr.get()) * 100)) + "%");
        // Keeps one decimal by cutting: 12.37 becomes 123, then 12.3. The divisor must stay 10.0,
        // because Whole() returns an integer and dividing by 10 would lose the decimal.
        figures.push_back(engine::NumberFormat::toString(Whole(info.JumpMaxFullFuel * 10) / 10.0) + " ly");
        // Firepower comes from the fleet entry, unlike the four figures above, which are read from
        // the ship itself.
        figures.push_back(std::to_string(fleet.damage) + " " + Tools::Text("Unit_dps"));
    } else {
        // Replaces the level and reward text set earlier, so an absent escort shows its travel
        // time instead. The five dashes keep the value column as long as the name column.
        status->setText(Tools::Text("FleetTimeTravelT") + std::to_string(fleet.awayFromPlayer) +
                        Tools::Text("FleetTimeTravelU"));
        bg->setAlpha(0.2);
        if (Icon) Icon->setAlpha(0.5);
        figures.assign(5, "-");
    }
    // The column labels stay touchable: a touch aimed at one is not the row's.
    for (const char* key : {"FleetHull", "FleetShields", "FleetAmmo", "FleetJump", "FleetPower"}) {
        auto lab = Tools::CreateLabel(Tools::Text(key), 8, TextColorScreens::Green->_color);
        lab->setTouchable(true);
        lab->setTextTouchable(true);
        names->addChild(lab);
    }
    // Values line up with the names by position alone, so figures must be filled in the order of
    // the keys above: hull, shields, ammunition, jump, power.
    for (const auto& f : figures) {
        auto lab = Tools::CreateLabel(f, 8, TextColorScreens::Green->_color);
        lab->setTouchable(true);
        lab->setTextTouchable(true);
        figureLabels.push_back(values->addChild(lab));
    }
    setBackgroundSkin(bg);
}

ShipFleetPanel::~ShipFleetPanel() = default;

void ShipFleetPanel::OnRowTap() { DispatchRowEvent(Events::SHIP_FLEET_SELECTED, _index); }

// present_ is left as it was, since it describes the snapshot and points to no child.
void ShipFleetPanel::ClearFields() {
    Icon = nullptr;
    Labels.clear();
    figureLabels.clear();
}
