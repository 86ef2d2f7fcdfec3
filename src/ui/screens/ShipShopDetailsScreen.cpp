/*
 * Shows one ship type of the shop with its price, figures and slots, and carries out its purchase.
 * shipIndex selects the type, and shownType resolves it for drawing and buying alike. Pressing the
 * buy button gathers the figures, lets DockRules judge them and asks the player. The answer
 * arrives later in BuyShip_Handler, which gathers the figures again before it moves credits and
 * replaces the ship.
 */
#include "ui/screens/ShipShopDetailsScreen.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/geom/Point.h"
#include "engine/io/NumberFormat.h"
#include "engine/ui/Button.h"
#include "data/ShipPurposeType.h"
#include "system/ShipType.h"
#include "base/Platform.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "data/FactionLevel.h"
#include "system/Factions/FactionStatus.h"
#include "data/FactionType.h"
#include "system/Save/Achievement.h"
#include "system/Save/CargoData.h"
#include "system/Save/Module.h"
#include "system/Save/Save.h"
#include "system/Save/ShipData.h"
#include "system/StringSupport.h"
#include "system/modules/BaseModule.h"
#include "system/modules/CargoRack.h"
#include "system/modules/DeepSpaceDrive.h"
#include "system/modules/FighterHangar.h"
#include "system/modules/FuelTank.h"
#include "system/modules/LifeSupport.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"
#include "system/Fitting/Modules.h"
#include "system/modules/PowerDistributor.h"
#include "system/modules/PowerPlant.h"
#include "system/modules/Sensors.h"
#include "system/modules/Thrusters.h"
#include "ui/MarketMenu.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/FactionStandings.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"
#include "ui/screens/DockRules.h"
#include "universe/Managers/ShipsManager.h"

using namespace engine;

ShipShopDetailsScreen::ShipShopDetailsScreen() : DockScreen("ShipOverview") {
    setHeaderForm(HeaderForm::Back, "MenuReturn");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

ShipShopDetailsScreen::~ShipShopDetailsScreen() = default;

// Null for an index outside the table, so every caller checks the result. The sign is tested
// before the cast, because the comparison with the size is made unsigned.
const ShipType* ShipShopDetailsScreen::shownType() {
    const auto& all = ShipType::Enum();
    return shipIndex >= 0 && static_cast<size_t>(shipIndex) < all.size() ? all[shipIndex] : nullptr;
}

// The first match wins, so a ship with several traits shows one text: an overcharge of 2 or more
// hides multi-target fire, while 1 falls through to the later tests. An empty result means no
// trait, and the page then leaves the row out.
std::string ShipShopDetailsScreen::AbilityText(const ShipType& type) {
    if (type.baseOvercharge >= 2) return Text("UnicShipAbilSuperch") + " x" + std::to_string(type.baseOvercharge);
    if (type.MultiTargetFire) return Text("UnicShipAbilManyTarg");
    if (ShipType::TITAN && type._typeName == ShipType::TITAN->_typeName) return Text("UnicShipAbilBiGun");
    // The key in the next line has a Cyrillic letter, U+0421, where a Latin C would look the same.
    // It is written as an escape so that it stays visible; retyping it as C would make a different
    // key.
    if (ShipType::DISCORDIA && type._typeName == ShipType::DISCORDIA->_typeName)
        return Text("UnicShipAbil\u0421arrier");
    if (type.allowSeismicCharges) return Text("UnicShipAbilSeismicCharges");
    return {};
}

void ShipShopDetailsScreen::buildPage() {
    dockFrame(10, 0);
    setVerticalScrollPolicy(ScrollPolicy::AUTO);
    // With an index that names no type, the page keeps its frame and stays without contents.
    if (const ShipType* t = shownType()) DrawShipInfo(*t);
}

void ShipShopDetailsScreen::DrawShipInfo(const ShipType& type) {
    const bool wide = Landscape();
    // Taken off some of the tables' size arguments in the landscape layout: 11 - s is 9 there and
    // 11 otherwise.
    const uint32_t s = wide ? 2 : 0;
    columnLayout = addItem(std::make_shared<ColumnsLayout>(wide ? 2 : 1, "justify", "justify"));
    auto add = [this](std::shared_ptr<DisplayObject> item, int column) { columnLayout->addChildToColumn(item, column); };
    const auto blue = InterfaceTexture("bg_blue_small");
    const auto gold = InterfaceTexture("bg_tab_bg");
    const auto white = InterfaceTexture("bg_tab_bg_white");
    add(CreateHeader(type.Name().value_or(type._typeName), blue, 1), 0);
    auto pictureCell = Tools::CreateRowLayout(1, 0, 0, "center", true);
    layouts.push_back(pictureCell.get());
    if (auto picture = Tools::CreateShipImage(type.spriteName)) {
        RowLook::ScaleToFit(picture.get(), 100);
        RowLook::Tint(picture.get(), TextColorScreens::Blue->_color);
        picture->setAlpha(0.8);
        // Icon is a plain pointer to the picture in its cell, kept so that dispose can take the
        // picture down.
        Icon = pictureCell->addChild(picture);
    }
    add(pictureCell, 0);
    add(CreateTable({Text("MarketSellBuyPrice"), Text("ShipStatPurpose")}, true, gold, 1, 0xFFFFD270, 11), 0);
    add(CreateTable({StringSupport::PriceAddDots(type.baseCost, " CR"),
                             type.shipPurpose ? type.shipPurpose->Name().value_or("") : ""},
                            true, nullptr, 1, 0xFFFFFFFF, 10),
        0);
    auto buy = std::make_shared<Button>();
    buy->setLabel(Upper(Text("ShipPurchase")));
    // The button is offered whatever the balance or standing; onBuy makes the checks and tells the
    // player the reason for a refusal.
    buy->addEventListener(EventType::TRIGGERED, this, [this](Event&) { onBuy(); });
    add(buy, 0);
    add(CreatePair(Text("AveCredits"), StringSupport::PriceAddDots(static_cast<int32_t>(balance()), " CR")), 0);
    const std::string ability = AbilityText(type);
    if (!ability.empty()) add(CreatePair(Text("UnicShipAbilities"), ability), 0);
    // A type that asks for no faction gets no section. A faction without a level is shown with a
    // required reputation of 0.
    if (type.fractionReq) {
        add(CreateHeader(Text("FactReqH"), blue, 1), 0);
        add(CreateTable({Text("FactionHeader"), Text("FactionReput")}, true, gold, 1, 0xFFFFD270, 11), 0);
        add(CreateTable({type.fractionReq->Name(),
                                 std::to_string(type.fractionReqLevel ? type.fractionReqLevel->reputation : 0)},
                                true, nullptr, 1, 0xFFFFFFFF, 10),
            0);
    }
    add(CreateHeader(Text("ShipSpecsHeader"), blue, 1), 0);
    add(CreateTable({Text("ShipHullLabel"), Text("ShipSpecsHullRating"), Text("ShipStatShields")}, true, white,
                            1, 0xFFFFFFFF, 11 - s),
        0);
    add(CreateTable({std::to_string(type.hull), std::to_string(type.hullRating), std::to_string(type.shields)},
                            true, nullptr, 1, 0xFFFFFFFF, 9),
        0);
    add(CreateTable({Text("ShipSpeedLabel"), Text("ShipMnvrLabel"), Text("ShipFightersLabel")}, true, white, 1,
                            0xFFFFFFFF, 11 - s),
        0);
    add(CreateTable({NumberFormat::toString(type.speedMax), NumberFormat::toString(type.mnvr),
                             std::to_string(type.maxFighterHangar ? type.maxFighterHangar->fullAmmo : 0)},
                            true, nullptr, 1, 0xFFFFFFFF, 9),
        0);

    // The slot tables stand in a column of their own in the landscape layout,
    // where their rows are drawn smaller.
    const uint32_t slotRowSize = 9 - s;
    // From here on the tables ask for column 1 in both layouts, although the portrait layout is
    // built with a single column.
    add(CreateHeader(Text("CoreModulesOverview"), blue, 1), 1);
    add(CreateTable({Text("ModuleOverviewHeader"), Text("ModuleClassOverviewHeader"),
                             Text("ModuleDefaultOverviewHeader")},
                            true, white, 1, 0xFFFFFFFF, 10),
        1);
    // Each pair is the module the ship comes with and the top class shown beside it. Life support
    // and sensors take the class of the default module itself, or 0 without one.
    const std::pair<const BaseModule*, int32_t> core[] = {
        {type.defaultPowerPlant, type.maxPowerPlant},
        {type.defaultPowerDistributor, type.maxPowerDistributor},
        {type.defaultDSD, type.maxDSD},
        {type.defaultLifeSupport, type.defaultLifeSupport ? type.defaultLifeSupport->mClass : 0},
        {type.defaultTank, type.maxTank},
        {type.defaultThrusters, type.maxThrusters},
        {type.defaultSensors, type.defaultSensors ? type.defaultSensors->mClass : 0},
    };
    for (const auto& [entry, top] : core) {
        // A type without one of these defaults gets no row for it.
        if (!entry) continue;
        add(CreateTable({entry->ModuleSubTypeName().value_or(""), std::to_string(top), entry->ModuleClassName()},
                                true, nullptr, 1, 0xFFFFFFFF, slotRowSize),
            1);
    }
    add(CreateHeader(Text("OptionalModulesOverview"), blue, 1), 1);
    add(CreateTable({Text("ModuleTypeOverviewHeader"), Text("ModuleClassOverviewHeader"),
                             Text("ModuleDefaultOverviewHeader")},
                            true, white, 1, 0xFFFFFFFF, 10),
        1);
    // A temporary slot set built from the type, used to read what a new ship of it has in its
    // slots. The pointers taken from it in the loop are used only before Destroy below.
    Modules fresh(type);
    // Slots 0 to 7 are passed over: a set of 12 slots gives rows for 8 to 11.
    for (int32_t i = 8; i < fresh.size(); ++i) {
        const ModuleType* kind = fresh.ModulesRestriction[i];
        const Module* m = fresh.at(i);
        // A slot without a module and a module without a type both show the text for a free slot.
        const std::string fitted = m && m->Type() ? m->Type()->ModuleClassName() + " " +
                                                        m->Type()->ModuleSubTypeName().value_or("")
                                                  : Text("ModulesFreeSlot");
        add(CreateTable({kind ? kind->Name().value_or("") : "", std::to_string(fresh.ModulesSizeMax[i]), fitted},
                                true, nullptr, 1, 0xFFFFFFFF, slotRowSize),
            1);
    }
    fresh.Destroy();
}

namespace {
// The figures of the purchase as they stand now.
DockRules::ShipBuyFigures shipBuyFigures(const ShipType& type) {
    DockRules::ShipBuyFigures f;
    f.price = type.baseCost;
    f.balance = DockScreen::balance();
    f.resale = DockRules::ResaleValue(ShipsManager::CalcCurrShipCost(ShipsManager::player_ship.get()));
    // The new ship's hold is the sum of its default cargo racks; other modules add nothing. Racks
    // of 16 and 8 give a room of 24.
    for (const BaseModule* e : type.optionalDefault)
        if (const auto* rack = dynamic_cast<const CargoRack*>(e)) f.cargoRoom += rack->capacity;
    f.cargo = DockScreen::cargo() ? DockScreen::cargo()->cargoTotal() : 0;
    if (type.fractionReq) {
        // The factions are matched by type name. Without a matching record, standing and required
        // both keep their initial values.
        for (const FactionStatus& st : FactionStandings::OfCurrentGame())
            if (st.faction && std::string(st.faction->_typeName) == type.fractionReq->_typeName) {
                f.standing = static_cast<int64_t>(st.faction_reputation);
                f.required = type.fractionReqLevel ? type.fractionReqLevel->reputation : 0;
            }
    }
    f.debug = Platform::isDebug;
    return f;
}

} // namespace

void ShipShopDetailsScreen::onBuy() {
    const ShipType* type = shownType();
    if (!type) return;
    const DockRules::ShipBuyFigures f = shipBuyFigures(*type);
    using X = DockRules::ShipBuyRefusal;
    // One refusal comes back at a time, so the player reads a single reason. Only None goes on to
    // the question.
    switch (DockRules::CheckShipPurchase(f)) {
    case X::Cargo: return Refuse("DropCargoToBuyShip", "DropCargoToBuyShipHeader", "MissionCompletedGetAnswer");
    case X::Money: return Refuse("NoMoneyBuyShip", "NoMoneyBuyShipHeader", "MissionCompletedGetAnswer");
    case X::Faction: return Refuse("RepError", "RepErrorH", "MissionCompletedGetAnswer");
    case X::None: break;
    }
    PlaySound(EffectsSound::error);
    // The figures are 64-bit while PriceAddDots gets 32 bits, so they are clamped first:
    // 3000000000 is shown as 2147483647 and does not wrap to a negative number.
    auto price = [](int64_t v, const char* suffix) {
        return StringSupport::PriceAddDots(static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)), suffix);
    };
    const bool keep = DockRules::CanKeepOldShip(f);
    // The last figure is the price less the resale value and can be negative: a price of 50000
    // against a resale of 60000 shows -10000.
    const std::string message = Text(keep ? "BuyNewShipQuestion" : "BuyNewShipSellOldQuestion") +
                                price(f.resale, "CR \n") + Text("NewShipCostText") + price(f.price, "CR \n") +
                                Text("NewShipCostSellOldText") + price(f.price - f.resale, "CR");
    const std::vector<std::string> answers =
        keep ? std::vector<std::string>{"BuyNewShipStorageOld", "BuyNewShipSellOld", "BuyNewShipCancel"}
             : std::vector<std::string>{"BuyNewShipSellOld", "BuyNewShipCancel"};
    // The alert can be answered after the page has gone. The weak pointer is tested before this is
    // touched, and isDisposed then covers a page that is still held but already taken down.
    std::weak_ptr<FeathersControl> self = weak();
    ShowAlertText(message, "BuyShipHeader", answers, [self, this](const std::string* chosen) {
        if (!self.expired() && !isDisposed()) BuyShip_Handler(chosen);
    });
}

void ShipShopDetailsScreen::BuyShip_Handler(const std::string* chosen) {
    const ShipType* type = shownType();
    Save* s = game();
    if (!chosen || !type || !s) return;
    // Gathered again, because the balance, the cargo or the ship may have changed while the
    // question was open.
    const DockRules::ShipBuyFigures f = shipBuyFigures(*type);
    if (*chosen == Text("BuyNewShipStorageOld")) {
        // Keeping the old ship needs the full price in hand. With 40000 credits, a price of 60000
        // and a resale of 30000 this returns, while the selling branch goes on, as 70000 covers
        // the price.
        if (f.balance < f.price) return;
        addCredits(-static_cast<double>(f.price));
        // The old ship has to be parked before MakePlayerShip puts the new one in its place.
        ParkCurrentShip(currentStation);
        ShipsManager::MakePlayerShip(type);
    } else if (*chosen == Text("BuyNewShipSellOld")) {
        if (f.balance + f.resale < f.price) return;
        // The resale is credited before the price is taken, so the balance does not dip below zero
        // in between.
        addCredits(static_cast<double>(f.resale));
        addCredits(-static_cast<double>(f.price));
        ShipsManager::MakePlayerShip(type);
    } else {
        PlayButton();
        return;
    }
    PlaySound(EffectsSound::out_of_station);
    // The event carries the station's position as its point, and it is sent only once the new ship
    // has been made.
    Bus::get().dispatchEventWith(Events::SPAWN_PLAYER_SHIP, true,
                                 Point(static_cast<double>(stationX), static_cast<double>(stationY)));
    // Worked out after the old ship has been parked. Selling the old ship does not count, however
    // many ships are stored.
    const bool collector = s->_ships.size() >= DockRules::kCollectorShips && *chosen == Text("BuyNewShipStorageOld");
    go(MarketMenu::SCREEN_STATION_ID);
    if (MarketMenu::_instance) MarketMenu::_instance->setVisible(false);
    // Saved after the credits and the ship have changed, so that the save holds the finished
    // purchase.
    AutoSave();
    Unlock(Achievement::NewSpaceship);
    if (collector) Unlock(Achievement::Collector);
}

void ShipShopDetailsScreen::backButton_triggeredHandler() {
    PlayButton();
    go(MarketMenu::SCREEN_SHIP_SHOP_ID);
}

void ShipShopDetailsScreen::dispose() {
    if (isDisposed()) return;
    // The picture is removed first, while the cell it hangs in still exists. The built items and
    // the columns follow, and the base class comes last.
    if (Icon && Icon->parent()) Icon->removeFromParent(true);
    Icon = nullptr;
    releaseBuilt();
    if (columnLayout) columnLayout->Destroy();
    columnLayout = nullptr;
    DockScreen::dispose();
}
