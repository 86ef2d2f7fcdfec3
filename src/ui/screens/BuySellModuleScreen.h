#pragma once
// Buying one catalogue module for one slot: the new module beside the fitted
// one (icons, class, condition, price), the player's credits and the new
// module's figures, each compared with the fitted module's. The buy button
// checks hull, single copies, credits and size; a fitted module is then sold
// toward the price or, when the credits alone pay, may go into storage.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "system/modules/ModuleUpgradeBoost.h"
#include "ui/screens/DockScreen.h"

class BaseModule;
class ColumnsLayout;
class Module;

class BuySellModuleScreen : public DockScreen {
public:
    static inline int32_t SelectedSlot = -1;
    static inline const BaseModule* NewModule = nullptr;
    static inline std::shared_ptr<Module> OldModule;
    static inline std::optional<ModuleUpgradeBoost> OldModuleUpgrade;
    static inline std::string StationName;
    static inline double OldModuleSolid = 1;

    BuySellModuleScreen();
    ~BuySellModuleScreen() override;

    ColumnsLayout* columnLayout = nullptr;
    ColumnsLayout* iconsLayout = nullptr;
    engine::Button* BuyButton = nullptr;

    void ApplyButton_triggeredHandler();
    void sell_alert_closeHandler(const std::string* chosen);
    void sell_keep_alert_closeHandler(const std::string* chosen);
    void BuyModule(bool toStorage);
    bool PutInStorage(int32_t slot);
    double AddUpgradeBoost(const std::string& name, double value) const;
    void backButton_triggeredHandler();
    void dispose() override;

    // The value the module in the target slot brings toward the purchase.
    static double TradeIn();

protected:
    void buildPage() override;
};
