/*
 * Builds the list of services of the docked station and routes a tap on a row to the matching
 * page. buildPage decides which rows apply, from the station's record, the save and whether the
 * player is at a station of their own, and addRow makes each one under a button name. The rows
 * report back through the BUTTON_END_TOUCH event, whose name OnButtonEndTouch maps to a handler
 * that navigates. Two target pages also get static state from here while the list is built: the
 * engineer to show, and whether the rescue page acts as the black market.
 */
#include "ui/screens/ShipsModulesGarage.h"

#include "assets/DBs.h"
#include "engine/events/Event.h"
#include "data/StationDBItem.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/Save.h"
#include "data/SystemSafety.h"
#include "system/modules/Engineer.h"
#include "data/ButtonNames.h"
#include "ui/MarketMenu.h"
#include "ui/elements/ButtonPanleWithIcon.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/MenuBackgroundWithImage.h"
#include "ui/PortHandOver.h"
#include "ui/inGameUI.h"
#include "ui/screens/EngineerScreen.h"
#include "ui/screens/ModulesShopScreen.h"
#include "ui/screens/RescueAndBlackMarketScreen.h"
#include "data/RealStar.h"

using namespace engine;

const std::string& ShipsModulesGarage::currentStation() { return handedOver().shipyardStation; }

ShipsModulesGarage::ShipsModulesGarage() : DockScreen("DockPanelName") {
    setHeaderForm(HeaderForm::Back, "MenuReturn");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

ShipsModulesGarage::~ShipsModulesGarage() = default;

void ShipsModulesGarage::addRow(const std::string& button, const std::string& icon, const std::string& titleKey,
                                const std::string& descriptionKey) {
    auto row = std::make_shared<ButtonPanleWithIcon>(button, SpriteTexture(icon), Text(titleKey), Text(descriptionKey));
    row->setWidth(kCellStartWidth);  // narrow at first so that two columns fit; the columns stretch it
    // The column is taken from the count before this row is added: rows 0, 1 and 2 go to columns
    // 0, 1 and 0. A service left out therefore leaves no gap, as the next row takes its place.
    const int column = static_cast<int>(buttons.size() % 2);
    buttons.push_back(row.get());
    columnLayout->addChildToColumn(row, column);
}

void ShipsModulesGarage::buildPage() {
    dockFrame(10, 10, 10);
    auto bg = std::make_shared<MenuBackgroundWithImage>(screenFits());
    bg->AddImage("spaceport");
    setBackgroundSkin(bg);
    columnLayout = addItem(std::make_shared<ColumnsLayout>(Landscape() ? 2 : 1, "justify", "justify"));

    Save* s = game();
    // Stays null without a save or without an own station in it; the checks below rely on that.
    OwnStationData* own = s && s->_ownStation ? s->_ownStation.get() : nullptr;
    const bool atOwn = inGameUI::isOwnStationSelected;
    // At the player's own station a shop needs a level above 0 and a repaired station: level 2 on
    // an unrepaired station gives no row. At other stations both shops are listed without this
    // test.
    auto ownHas = [&](uint32_t level) { return own && level != 0 && own->isRepaired(); };
    if (!atOwn || (own && ownHas(own->_level_shipsShop)))
        addRow(ButtonNames::BUTTON_SHIPSHOP, "icon_ship", "ShipsPanelName", "ShipShopDescr");
    if (!atOwn || (own && ownHas(own->_level_modulesStore)))
        addRow(ButtonNames::BUTTON_MODULESSHOP, "icon_modules", "MenuModules", "ModulesDescr");
    if (!Engineer::Enum().empty()) {
        // Cleared before the search, so an engineer found at an earlier station does not stay set
        // when this one has none.
        EngineerScreen::_Engineer = nullptr;
        for (const auto& e : Engineer::Enum())
            if (e && e->StationName == currentStation()) {
                // A plain pointer to an entry that Engineer::Enum() keeps owning. The first
                // engineer whose station name matches wins.
                EngineerScreen::_Engineer = e.get();
                break;
            }
        if (EngineerScreen::_Engineer)
            addRow(ButtonNames::BUTTON_ENGINEER_SCREEN, "icon_settings", "ModMenu", "EngineerDescr");
    }
    addRow(ButtonNames::BUTTON_GARAGE_SCREEN, "icon_hangar", "YourShipsHeader", "GarageDescr");
    auto record = DBs::GetStation(currentStation());
    // The rescue or black market row needs a station record and is left out at the player's own
    // station.
    if (record && !atOwn) {
        // A record whose star is missing counts as a lawful system.
        const bool anarchy = record->systemObject && record->systemObject->security == &SystemSafety::Anarchy;
        // Both variants share one button name and one page, so this flag is what tells them apart
        // once the page opens.
        RescueAndBlackMarketScreen::isBlackMarket = anarchy;
        if (anarchy) addRow(ButtonNames::BUTTON_RESCUE_SCREEN, "icon_spy", "BlackMarket", "BlackMarketDescr");
        else addRow(ButtonNames::BUTTON_RESCUE_SCREEN, "icon_rescue", "RescueService", "RescueServiceDescr");
    }
    listen(Events::BUTTON_END_TOUCH, [this](Event& e) {
        if (const auto* name = e.dataAs<std::string>()) OnButtonEndTouch(*name);
    });
}

// Names that match no row here are ignored, so a touch event from some other button has no effect.
void ShipsModulesGarage::OnButtonEndTouch(const std::string& name) {
    if (name == ButtonNames::BUTTON_SHIPSHOP) shipShopButton_triggeredHandler();
    else if (name == ButtonNames::BUTTON_RESCUE_SCREEN) rescueButton_triggeredHandler();
    else if (name == ButtonNames::BUTTON_GARAGE_SCREEN) garageButton_triggeredHandler();
    else if (name == ButtonNames::BUTTON_MODULESSHOP) moduleShopButton_triggeredHandler();
    else if (name == ButtonNames::BUTTON_ENGINEER_SCREEN) engineerButton_triggeredHandler();
}

void ShipsModulesGarage::shipShopButton_triggeredHandler() {
    PlayButton();
    go(MarketMenu::SCREEN_SHIP_SHOP_ID);
}

void ShipsModulesGarage::moduleShopButton_triggeredHandler() {
    PlayButton();
    go(MarketMenu::SCREEN_MODULES_SHOP_ID);
    // The position is static and outlives the page, so entering from this list resets it to the
    // top.
    ModulesShopScreen::verticalScrollPositionSaved = 0;
    Notice(ButtonNames::BUTTON_SCREEN_PORT_MODULES);
}

void ShipsModulesGarage::engineerButton_triggeredHandler() {
    PlayButton();
    go(MarketMenu::SCREEN_ENGINEER_ID);
}

void ShipsModulesGarage::garageButton_triggeredHandler() {
    PlayButton();
    go(MarketMenu::SCREEN_GARAGE_ID);
}

void ShipsModulesGarage::rescueButton_triggeredHandler() {
    PlayButton();
    go(MarketMenu::SCREEN_RESCUE_SERVICE_ID);
}

// The port is moved to its root page before its host is hidden, so it does not stay on this list.
// The host may be absent, hence the check.
void ShipsModulesGarage::backButton_triggeredHandler() {
    PlayButton();
    go(MarketMenu::SCREEN_STATION_ID);
    if (MarketMenu::_instance) MarketMenu::_instance->setVisible(false);
}

void ShipsModulesGarage::dispose() {
    // Makes a second call harmless. The listener goes first, so no touch can reach the handlers
    // while the rows are being destroyed.
    if (isDisposed()) return;
    stopListening(Events::BUTTON_END_TOUCH);
    for (auto*& b : buttons) {
        if (b) b->Destroy();
        b = nullptr;
    }
    buttons.clear();
    if (columnLayout) columnLayout->Destroy();
    columnLayout = nullptr;
    DockScreen::dispose();
}
