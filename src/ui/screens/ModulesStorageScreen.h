#pragma once
// The stored modules of every station that suit one slot of the flown ship,
// dimmed where they lie elsewhere or do not fit. A chosen module is fitted
// (the slot's module goes into storage here), moved to this station for a fee
// that grows with distance and mass, or sold wherever it lies.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/screens/DockScreen.h"

class BaseModule;
class ColumnsLayout;
class ModulePanel;
class ModuleSubType;
class ModuleType;

class ModulesStorageScreen : public DockScreen {
public:
    static inline std::string StationName;
    static inline int32_t minSlotSize = 0;
    static inline int32_t maxSlotSize = 6;
    static inline const ModuleSubType* moduleSubTypeRestriction = nullptr;
    static inline const ModuleType* moduleRestriction = nullptr;
    static inline int32_t selectedModuleSlot = 0;
    static inline int32_t ind_item = 0;
    // Stand-ins for a storage station, or a docked station, the charts do not hold.
    static constexpr const char* kStorageFallback = "Frontier Lab";
    static constexpr const char* kDockFallback = "Cooper City";

    ModulesStorageScreen();
    ~ModulesStorageScreen() override;

    std::vector<const BaseModule*> modulesStorage;
    std::vector<std::string> modulesStorageStations;
    std::vector<int32_t> modulesStorageIndexLink;
    int32_t moduleTransferCost = 0;
    ColumnsLayout* Columns = nullptr;
    std::vector<ModulePanel*> panels;

    void DrawPanels();
    void DestroyPanels();
    void onSlotSelected(int32_t index);
    void use_sell_alert_closeHandler(const std::string* chosen);
    void UseModule();
    void PutInStorage(int32_t slot);
    void WrongStation_Handler(const std::string* chosen);
    void ModuleTransfer_Handler(const std::string* chosen);
    void SellModule();
    void sell_alert_closeHandler(const std::string* chosen);
    void backButton_triggeredHandler();
    void dispose() override;

    // Light years between the docked station and the one where a stored module
    // lies; empty (after a message) when the charts lack a station needed.
    static std::optional<double> TransferDistance(const std::string& here, const std::string& there);

protected:
    void buildPage() override;

private:
    // The storage index of the chosen list entry, or -1 when it no longer matches.
    int32_t linked() const;
};
