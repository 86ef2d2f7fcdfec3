#pragma once
// The station's modules for one slot of the flown ship, grouped by category
// and dimmed where they do not fit; choosing one opens the purchase. The module
// now in the slot can be sold, put into storage here or looked at, and the
// stored modules for this slot are one button away. Also the sale price and
// the storing rule that the purchase and storage pages share.
#include <cstdint>
#include <string>
#include <vector>

#include "system/Fitting/GetAvailableModules.h"
#include "ui/screens/DockScreen.h"

class BaseModule;
class ColumnsLayout;
class ModuleAvailablePanel;
class ModuleSubType;
class ModuleType;
class StationPurposeType;

class ModulesAvailableScreen : public DockScreen {
public:
    static inline const StationPurposeType* StationPurpose = nullptr;
    static inline std::string StationName;
    static inline int32_t minSlotSize = 0;
    static inline int32_t maxSlotSize = 6;
    static inline const ModuleSubType* moduleSubTypeRestriction = nullptr;
    static inline const ModuleType* moduleRestriction = nullptr;
    static inline int32_t selectedModuleSlot = 0;

    ModulesAvailableScreen();
    ~ModulesAvailableScreen() override;

    std::vector<std::vector<ModuleAvailablePanel*>> modulesPanels;
    std::vector<engine::Label*> modulesHeader;
    std::vector<ColumnsLayout*> modulePanelsLayouts;

    void onModuleSelect(const BaseModule* module);
    void btnSell_triggeredHandler();
    void sell_alert_closeHandler(const std::string* chosen);
    void ModuleParamBTN_triggeredHandler();
    void btnPutInStorage_triggeredHandler();
    void btnOpenStorage_triggeredHandler();
    void backButton_triggeredHandler();
    void dispose() override;

    // Moves the module of the flown ship's slot into storage at `station`: a
    // copy is stored, the slot emptied. Refused (with its message) when the
    // slot holds a cargo rack the cargo aboard needs, unless `checkRack` is
    // off; false when nothing moved.
    static bool PutInStorage(int32_t slot, const std::string& station, bool recalc, bool checkRack = true);
    // Whether emptying the slot would leave less cargo room than the cargo aboard.
    static bool RackNeeded(int32_t slot);
    // The main story's step as the shop reads it, from the world in play
    // (none while there is no world or it runs no main story).
    static GetAvailableModules::StoryState MainStory();

protected:
    void buildPage() override;

private:
    void addButton(const std::string& key, int column, void (ModulesAvailableScreen::*handler)());
    ColumnsLayout* buttons_ = nullptr;
    engine::Label* note_ = nullptr;
};
