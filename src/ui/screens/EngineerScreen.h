#pragma once
// The station engineer's page: who works here, the module categories he
// upgrades and how far, and for each fitted module he serves its upgrade
// recipes. A tapped recipe asks to install its first level, replace another
// kind, or raise the level, each paid in craft materials.
#include <memory>
#include <vector>

#include "ui/screens/DockScreen.h"

class CharacterPanel;
class ModuleSubType;
class ColumnsLayout;
class Engineer;
class UpgradeInfo;
class UpgradePanel;

class EngineerScreen : public DockScreen {
public:
    // The engineer of the docked station (the hub sets it).
    static inline const Engineer* _Engineer = nullptr;

    EngineerScreen();
    ~EngineerScreen() override;

    std::vector<UpgradePanel*> panels;
    CharacterPanel* charPanel = nullptr;
    std::shared_ptr<UpgradeInfo> savedInfo;

    void UpdateValues();
    void onSlotSelected(const std::shared_ptr<UpgradeInfo>& info);
    void installModNEXT_closeHandler(const std::string* chosen);
    void overrideModule_closeHandler(const std::string* chosen);
    void closeButton_triggeredHandler();
    void dispose() override;

    // The engineer's highest level for a category (levels_max x 5; 0 when not served).
    static uint32_t LevelLimit(const Engineer& engineer, const ModuleSubType* category);

protected:
    void buildPage() override;

private:
    std::string installText(const UpgradeInfo& info) const;
    void installed();
    std::vector<ColumnsLayout*> grids_;
};
