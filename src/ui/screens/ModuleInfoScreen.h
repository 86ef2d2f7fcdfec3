#pragma once
// The read-only sheet of one fitted module: its category, icon and
// description, class and catalogue price, and its figures with the installed
// engineer upgrade applied.
#include <memory>
#include <optional>
#include <string>

#include "system/modules/ModuleUpgradeBoost.h"
#include "ui/screens/DockScreen.h"

class ColumnsLayout;
class Module;

class ModuleInfoScreen : public DockScreen {
public:
    static inline std::shared_ptr<Module> OldModule;
    static inline std::optional<ModuleUpgradeBoost> OldModuleUpgrade;
    static inline std::string StationName;
    static inline double OldModuleSolid = 1;

    ModuleInfoScreen();
    ~ModuleInfoScreen() override;

    ColumnsLayout* columnLayout = nullptr;
    ColumnsLayout* iconsLayout = nullptr;

    double AddUpgradeBoost(const std::string& name, double value) const;
    // The shown text of a numeric figure: boosted, floored, with its unit.
    std::string ValueText(const std::string& name, double value) const;
    void backButton_triggeredHandler();
    void dispose() override;

protected:
    void buildPage() override;
};
