/*
 * Shows a catalogue module beside the one in the chosen slot and carries out the purchase. The
 * static hand-over fields (slot, new module, old module, its boost and condition) must be set
 * before the page is built, since buildPage and the purchase read them directly. A press on the
 * buy button gathers the figures for DockRules, which either refuses or lets the trade go on. An
 * empty slot is filled at once; an occupied one first raises a question, and the close handlers
 * pass the answer to BuyModule. A completed purchase leaves for the modules shop page.
 */
#include "ui/screens/BuySellModuleScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/Convert.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/io/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "sound/EffectsSound.h"
#include "system/Save/Module.h"
#include "system/Save/ModulesData.h"
#include "system/Save/Save.h"
#include "system/StringSupport.h"
#include "system/modules/BaseModule.h"
#include "system/modules/FuelTank.h"
#include "system/modules/ModuleParams.h"
#include "system/modules/ModuleSubType.h"
#include "system/Fitting/Modules.h"
#include "system/modules/Shields.h"
#include "data/ButtonNames.h"
#include "ui/MarketMenu.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/screens/DockRules.h"
#include "ui/screens/ModuleInfoScreen.h"
#include "ui/screens/ModuleStorage.h"

using namespace engine;

BuySellModuleScreen::BuySellModuleScreen() : DockScreen("TitlePurchaseModule") {
    setHeaderForm(HeaderForm::Back, "MenuReturn");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

BuySellModuleScreen::~BuySellModuleScreen() = default;

// Passes null to DockRules when the old module has no upgrade.
double BuySellModuleScreen::AddUpgradeBoost(const std::string& name, double value) const {
    return DockRules::AddUpgradeBoost(OldModuleUpgrade ? &*OldModuleUpgrade : nullptr, name, value);
}

// Values what the ship carries in the slot at this moment, not the OldModule hand-over, so the
// result changes once the slot is refilled. No ship, no module list or an empty slot gives 0.
double BuySellModuleScreen::TradeIn() {
    Ship* p = playerShip();
    Module* m = p && p->modules ? p->modules->at(SelectedSlot) : nullptr;
    return m ? DockRules::TradeInValue(*m, SelectedSlot) : 0;
}

void BuySellModuleScreen::buildPage() {
    const bool wide = Landscape();
    dockFrame(wide ? 20 : 10, 10);
    // Without a module to buy only the frame is drawn; everything below dereferences NewModule.
    if (!NewModule) return;
    const BaseModule& fresh = *NewModule;
    const BaseModule* old = OldModule ? OldModule->Type() : nullptr;
    columnLayout = addItem(std::make_shared<ColumnsLayout>(wide ? 2 : 1, "justify", "justify"));
    auto add = [this](std::shared_ptr<DisplayObject> item, int column) { columnLayout->addChildToColumn(item, column); };

    add(CreateHeader(fresh.ModuleSubTypeName().value_or(""), InterfaceTexture("bg_blue_small"), 1), 0);
    auto icons = std::make_shared<ColumnsLayout>(old ? 3 : 1, "top", "center");
    iconsLayout = icons.get();
    add(icons, 0);
    std::vector<std::string> iconNames;
    // With a fitted module the row reads old picture, swap sign, new picture. An old module
    // without a category leaves just the new picture, in the first column.
    if (old && old->category) iconNames = {old->category->_typeName, "moduleSwap"};
    if (fresh.category) iconNames.push_back(fresh.category->_typeName);
    for (size_t i = 0; i < iconNames.size(); ++i) {
        auto tex = InterfaceTexture(iconNames[i]);
        if (!tex) break;  // a category without a picture: the row keeps what it has
        auto img = std::make_shared<Image>(tex);
        img->setWidth(48);
        img->setHeight(48);
        iconsLayout->addChildToColumn(img, static_cast<int>(i));
    }
    add(CreateNote(Text(std::string("ModuleSubType") + (fresh.category ? fresh.category->_typeName : "") +
                        "Description")),
        0);
    auto buy = std::make_shared<Button>();
    buy->setLabel(Upper(Text("ShipPurchase")));
    buy->setHorizontalAlign(HorizontalAlign::LEFT);
    buy->addEventListener(EventType::TRIGGERED, this, [this](Event&) { ApplyButton_triggeredHandler(); });
    BuyButton = buy.get();
    add(buy, 0);
    add(CreatePair(Text("AveCredits"), StringSupport::PriceAddDots(static_cast<int32_t>(balance()), " CR")), 0);

    const uint32_t size = old ? 8 : 9;
    add(CreateTable({"", Text("NewModuleLabel"), Text("OldModuleLabel")}, true, InterfaceTexture("bg_tab_bg"),
                           1, 0xFFFFD270, 9, true),
        1);
    add(CreateTable({Text("ModuleTypeOverviewHeader"), ModuleName(fresh), old ? ModuleName(*old) : "-"}, true,
                           nullptr, 1, 0xFFFFFFFF, size, true),
        1);
    // OldModuleSolid is a fraction of 1: at 0.5 the old module shows as 50%, and the row below
    // prices a 1000-credit module at 500. The new module counts as 100% and full price.
    add(CreateTable({Text("OldModuleSolid"), "100%",
                            old ? NumberFormat::toString(OldModuleSolid * 100) + "%" : "-"},
                           true, nullptr, 1, 0xFFFFFFFF, size, true),
        1);
    add(CreateTable({Text("MarketSellBuyPrice"), StringSupport::PriceAddDots(toInt32(fresh.cost()), " CR"),
                            old ? StringSupport::PriceAddDots(toInt32(old->cost() * OldModuleSolid), " CR") : "-"},
                           true, nullptr, 1, 0xFFFFFFFF, size, true),
        1);
    add(CreateHeader(Upper(Text("ModuleParameters")), InterfaceTexture("bg_blue_small"), 1), 1);
    add(CreateTable({Text("ModuleProperty"), Text("ModulePropertyValue")}, true,
                           InterfaceTexture("bg_tab_bg_white"), 1, 0xFFFFFFFF, 10, true),
        1);
    // Stays empty when the slot is empty, so every lookup below finds nothing and the new figures
    // stand without a comparison. An Experimental2Booster has figures of its own per fitted copy,
    // so they come from the module itself rather than from its catalogue type.
    ModuleParams oldMap;
    if (old)
        oldMap = old->category == &ModuleSubType::Experimental2Booster ? OldModule->GetParamsIndividual()
                                                                       : old->GetParams();
    const ModuleUpgradeBoost* boost = OldModuleUpgrade ? &*OldModuleUpgrade : nullptr;
    // The new module's parameters decide the rows: a parameter that only the old module has is not
    // listed.
    for (const auto& [name, value] : fresh.GetParams().items) {
        const ModuleParams::Value* before = oldMap.find(name);
        DockRules::Compared c;
        // Numbers go through DockRules, which also picks the row's colour; a null old value means
        // there is nothing to compare with. Text is shown as "old -> new" when the old module has
        // text under the same name, and a value of another kind gives an empty cell.
        if (const double* v = std::get_if<double>(&value)) {
            const std::string unitText = Text("Unit_" + name);
            const std::optional<double> o = oldMap.number(name);
            c = DockRules::CompareNumber(name, *v, o ? &*o : nullptr, boost, unitText.empty() ? "" : " " + unitText);
        } else {
            const std::string text = std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "";
            const std::string* oldText = before ? std::get_if<std::string>(before) : nullptr;
            c.text = oldText ? *oldText + " -> " + text : text;
        }
        add(CreateTable({Text("param_" + name), c.text}, true, nullptr, 1, c.colour, 9, true), 1);
    }
}

void BuySellModuleScreen::ApplyButton_triggeredHandler() {
    Ship* p = playerShip();
    // The slot range is checked before the slot is used below; the default SelectedSlot of -1 ends
    // here.
    if (!NewModule || !p || !p->modules || !p->info || SelectedSlot < 0 || SelectedSlot >= p->modules->size()) return;
    const Modules& m = *p->modules;
    DockRules::ModuleBuyFigures f;
    f.slot = SelectedSlot;
    f.slotHoldsModule = OldModule != nullptr;
    f.buysHull = NewModule->category == &ModuleSubType::Hull;
    f.singleton = NewModule->singleton;
    f.sameCategoryAt = m.GetModulesIndexByCategory(NewModule->category);
    f.hull = p->info->Hull();
    f.hullMax = p->info->HullMax;
    f.balance = balance();
    // An empty slot brings nothing toward the price.
    f.tradeIn = OldModule ? TradeIn() : 0;
    f.price = NewModule->cost();
    // A slot beyond the end of the size list gets a limit of 0.
    f.slotSizeMax = SelectedSlot < static_cast<int32_t>(m.ModulesSizeMax.size()) ? m.ModulesSizeMax[SelectedSlot] : 0;
    f.size = NewModule->mClass;
    using X = DockRules::ModuleBuyRefusal;
    // Each refusal shows its own message and returns, with neither credits nor modules touched.
    switch (DockRules::CheckModulePurchase(f)) {
    case X::HullDamaged: return Refuse("ModuleSellBrokeError", "ModuleSellBrokeErrorHeader");
    case X::Singleton: return Refuse("ModuleSingletonExist", "ModuleSingletonExistHeader");
    case X::Credits: return Refuse("NotEnoughCreditsWarning", "NotEnoughCreditsHeader");
    case X::Size: return Refuse("ModuleSizeTooBig", "ModuleSizeTooBigHeader");
    case X::None: break;
    }
    // Nothing has to be sold or stored, so the module is fitted and paid for without a question.
    if (!OldModule) {
        p->modules->AddToSlotNew(NewModule, SelectedSlot, true);
        PlaySound(EffectsSound::moduleInstalled);
        addCredits(-f.price);
        go(MarketMenu::SCREEN_MODULES_SHOP_ID);
        return;
    }
    PlaySound(EffectsSound::error);
    const double oldPrice = OldModule->Type() ? OldModule->Type()->cost() : 0;
    // Storing the old module brings in no credits, so that choice depends on the balance and the
    // price; otherwise the player can only sell it or call the purchase off.
    if (DockRules::OfferStorage(f.balance, f.price, oldPrice, f.buysHull)) {
        AskPage("BuyModuleOldToStorage", "SellBuyModuleHeader", {"OldToStorageAnswer", "SellOldModuleAnswer",
                                                                 "GarageActionCancel"},
                [this](const std::string* chosen) { sell_keep_alert_closeHandler(chosen); });
    } else {
        AskPage("SellBuyModuleQuestion", "SellBuyModuleHeader", {"YesAnswer", "NoAnswer"},
                [this](const std::string* chosen) { sell_alert_closeHandler(chosen); });
    }
}

void BuySellModuleScreen::sell_alert_closeHandler(const std::string* chosen) {
    // A page closed without an answer changes nothing.
    if (!chosen) return;
    if (*chosen == Text("YesAnswer")) BuyModule(false);
    else PlayButton();
}

// Cancelling matches neither answer, so the slot and the credits stay as they are.
void BuySellModuleScreen::sell_keep_alert_closeHandler(const std::string* chosen) {
    if (!chosen) return;
    if (*chosen == Text("OldToStorageAnswer")) BuyModule(true);
    else if (*chosen == Text("SellOldModuleAnswer")) BuyModule(false);
}

// Swaps the fitted module for NewModule. The order matters: the old module is sold or stored while
// it is still in the slot, then the new one goes in and is paid for, and last the carried fuel is
// set.
void BuySellModuleScreen::BuyModule(bool toStorage) {
    Ship* p = playerShip();
    if (!p || !p->modules || !NewModule) return;
    PlaySound(EffectsSound::moduleInstalled);
    // -1 means no fuel to carry over; 0 is a real amount, from an empty tank.
    double fuel = -1;
    Module* fitted = p->modules->at(SelectedSlot);
    if (NewModule->category == &ModuleSubType::FuelTank && fitted) {
        fuel = fitted->fuel;
        // The new tank takes no more than it can hold: 30 units going into a tank of 20 are cut to
        // 20.
        if (const auto* tank = dynamic_cast<const FuelTank*>(NewModule); tank && tank->tank < fuel) fuel = tank->tank;
    }
    if (!toStorage) {
        // Must come before AddToSlotNew, because TradeIn looks at the module in the slot.
        addCredits(TradeIn());
    } else {
        // When storage does not take the module, the purchase stops before anything is fitted or
        // charged.
        if (!PutInStorage(SelectedSlot)) return;
        // The fuel that goes over into the new tank leaves the stored one.
        Save* s = game();
        // Relies on the module just stored being the last in the list. If it holds 30 units and 20
        // go over, it keeps 10, so the same fuel is not counted twice.
        if (fuel > 0 && s && s->_modulesStorage && !s->_modulesStorage->Modules.empty()) {
            auto& stored = s->_modulesStorage->Modules.back();
            if (stored) stored->fuel = std::max(0.0, stored->fuel - fuel);
        }
    }
    p->modules->AddToSlotNew(NewModule, SelectedSlot, false);
    addCredits(-NewModule->cost());
    // Kept in locals so that the steps after go() do not depend on the hand-over fields.
    const BaseModule* bought = NewModule;
    const int32_t slot = SelectedSlot;
    go(MarketMenu::SCREEN_MODULES_SHOP_ID);
    if (fuel >= 0)
        if (Module* m = p->modules->at(slot)) m->fuel = fuel;
    if (bought == Shields::SecondD) Notice(ButtonNames::BUTTON_ACTION_SHIPYARD_MODULES_SHIELDS_2D_BUY);
}

// False tells BuyModule to give up the purchase.
bool BuySellModuleScreen::PutInStorage(int32_t slot) {
    return ModuleStorage::PutInStorage(slot, StationName, false);
}

// Returns to the list of modules on offer, whereas a completed purchase goes to the modules shop
// page.
void BuySellModuleScreen::backButton_triggeredHandler() {
    PlayButton();
    go(MarketMenu::SCREEN_MODULES_SHOP_AVAILABLE_ID);
}

void BuySellModuleScreen::dispose() {
    // A second call ends here, so the columns are not destroyed twice.
    if (isDisposed()) return;
    BuyButton = nullptr;
    iconsLayout = nullptr;
    releaseBuilt();  // the rows first: the columns below hold them
    if (columnLayout) columnLayout->Destroy();
    columnLayout = nullptr;
    DockScreen::dispose();
}
