#pragma once
// Sells, at the docked station, the exploration data the ship gathered and
// has not sold: one row per priced record, the total with the exploration
// rank's bonus, the amount of data and the bonus. A sale pays the credits,
// raises discovery progress and, for large sales, the station's reputation.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "system/Save/ScanSource.h"
#include "ui/screens/PortScreen.h"

namespace engine {
class Button;
class Label;
}
class ColumnsLayout;
class DiscoveryItem;
class Save;

class DiscoveriesPortMenu : public PortScreen {
public:
    // The records of the current listing (null before the first one).
    static inline std::optional<std::vector<ScanSource>> data;

    DiscoveriesPortMenu();
    ~DiscoveriesPortMenu() override;

    uint32_t profit = 0;
    uint32_t itemsToSell = 0;
    std::vector<DiscoveryItem*> panels;
    engine::Label *CostLabel = nullptr, *DataLabel = nullptr, *BonusLabel = nullptr;
    engine::Button* SellBTN = nullptr;
    ColumnsLayout* columnLayout = nullptr;

    // The station that receives the reputation (the HUD's docked station).
    static std::string CurrentStation();

    void SetData();
    void CleanPanels();
    void SellBTN_triggeredHandler();
    void ShowMissionResult(const std::string& text, double reputation, const std::string& station, int32_t credits);
    void backButton_triggeredHandler();

    // --- the sale, without the page ---
    // The listing's worth: each record's price x (1 + bonus), truncated, summed (saturating).
    // The name the galaxy gives a scanned system, "" when it has none.
    static std::string StarName(uint32_t systemId);
    static uint32_t Profit(const std::vector<ScanSource>& records, double bonus);
    // Reputation points a sale brings the station: one per full 200,000 credits.
    static int32_t ReputationGain(uint32_t profit);
    // Pays the sale into the save and drops the sold records.
    static void Sell(Save& save, const std::string& station, uint32_t profit, uint32_t items);

    void dispose() override;

protected:
    void buildPage() override;
};
