#pragma once
// The management page of the player's own station, one scrolling form of
// seven sections: repair (pays the owed ores from the hold), station warp to
// a free system within the jump range, facility upgrades, station type,
// guard ships (add, repair, take back), stored goods (add, mark for the
// traders, take to the ship, discard) and the traders' routes with an income
// estimate. Everything it changes lives in the save's own-station record.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/screens/PortScreen.h"

namespace engine {
class Button;
class Label;
class LayoutGroup;
}
struct TradeRouteInfo;
class CargoData;
class ColumnsLayout;
class CombatRanks;
class GoodsType;
class AddCargoPanel;
class AddGuardPanel;
class OwnStationCargo;
class OwnStationData;
class OwnStationGuardsPanel;
class OwnStationSubSystemPanel;
class OwnStationTradeRoute;
class Save;
class Ship;
class ShipType;

class OwnStationScreen : public PortScreen {
public:
    OwnStationScreen();
    ~OwnStationScreen() override;

    int32_t col_warp = 1, col_subsys = 0, col_tradeRoutes = 0, col_repair = 1, col_guards = 1, col_goods = 1,
            col_stationType = 0;
    int32_t selectedCargoIndex = 0;
    int32_t selectedGuardIndex = 0;
    int32_t repairLabelIndexStart = -1;
    std::vector<engine::Button*> buttons;
    std::vector<OwnStationSubSystemPanel*> subSystemPanels;
    engine::LayoutGroup *cargoLayoutGroup = nullptr, *guardsLayoutGroup = nullptr, *tradeLayoutGroup = nullptr;
    std::vector<OwnStationCargo*> CargoPanels;
    std::vector<OwnStationGuardsPanel*> GuardsPanels;
    std::vector<OwnStationTradeRoute*> TradePanels;
    // The traders' last sales: a caption row and one row a sale, shown only
    // while there is a sale to name.
    engine::LayoutGroup* salesCaption = nullptr;
    std::vector<engine::LayoutGroup*> saleRows;
    std::vector<engine::Label*> saleLabels;
    engine::Label *TradeProfitContent = nullptr, *BalanceContent = nullptr, *TradePointsContent = nullptr;
    // The station drive's range in the warp table.
    engine::Label* JumpRangeContent = nullptr;
    ColumnsLayout* columns = nullptr;
    double lastTick = 0;
    double updateTimer = 0;

    void onEnterFrame(double nowMs);
    static double GetNextJump();
    // True while any of the own-station dialogs is open (or fading out): the
    // screen opens no second one meanwhile.
    static bool AnyDialogOpened();
    void onWarpBTN();
    void Warp();
    void onRepairBTN();
    static void ShowNeedRepair();
    void onChangeStationType();
    void onAddGuards();
    void onAddCargo();
    void UpdateGuards();
    void UpdateCargo();
    void UpdateTradeRoutes();
    // Names the traders' last sales (what, how many, on the route to which
    // station, for how much), newest first.
    void UpdateSales();
    void onGuardSelect(int32_t index);
    void GuardSelect_closeHandler(const std::string* label);
    void onCargoCheck(int32_t index);
    void onCargoSelect(int32_t index);
    void CargoSelect_closeHandler(const std::string* label);
    void backButton_triggeredHandler();

    // --- the rules, without the page ---
    enum class WarpCheck { NotRepaired, NoTarget, TooFar, AlreadyThere, Occupied, Go };
    static WarpCheck CheckWarp(const OwnStationData& station, double distance, const std::string& target,
                               bool targetTaken);
    // Moves the station to the target point (galaxy-map units) and damages it.
    static void MoveStation(OwnStationData& station, const std::string& target, double secXf, double secYf);
    // A guard's rank from its experience against the ranks' battle thresholds; null below the first.
    static const CombatRanks* GetGuardRank(double exp);
    // The next jump's length for the warp table: one decimal, cut, not rounded.
    static std::string JumpText(double lightYears);
    // A guard row's text: its condition as a whole percentage (cut, not
    // rounded) and its rank.
    static std::string GuardText(double condition, double exp);
    // What repairing a guard costs: its damage (1 - condition) x sqrt(type cost) x 10.
    static double GuardRepairCost(double condition, const ShipType* type);
    // Repairs guard i when the balance covers the cost; false when refused.
    static bool RepairGuard(OwnStationData& station, CargoData& cargo, size_t i, double& cost);
    // Takes guard i back into the stored ships when in full condition.
    static bool TakeBackGuard(OwnStationData& station, Save& save, size_t i);
    // The unit price the station's traders get for goods.
    static int32_t TraderPrice(const GoodsType* goods, uint32_t bonusPercent);
    // Moves what fits of storage line i into the hold; returns the units moved.
    static int32_t TakeCargo(OwnStationData& station, CargoData& hold, int32_t freeRoom, size_t i);
    static void DiscardCargo(OwnStationData& station, size_t i);
    // One sale's line: "+8,520 CR: 120 Water on the route to Sable Dock (Alpha Centauri)".
    static std::string SaleText(const GoodsType* goods, uint32_t units, uint32_t credits, const std::string& station,
                                const std::string& system);
    // The average income of a route per trade period.
    static int32_t TradeEstimate(const std::vector<TradeRouteInfo>& routes, uint32_t bonusPercent, double updateTime);
    // The guard's ship when it is still in the world, else null.
    static Ship* LiveShip(Ship* link);
    static OwnStationData* Station();

    void dispose() override;

protected:
    void buildPage() override;

private:
    void sendDialog(const std::string& key);
    // The balance and trade-point cells of the trade summary.
    void refreshSummary();
    // The drive's range as the beacon's level gives it now: an upgrade of the
    // beacon shows on the next frame, not when the page is opened again.
    void refreshJumpRange();
    engine::Button* addButton(const std::string& label, void (OwnStationScreen::*handler)(), int column);
    std::vector<engine::Label*> repairLabels_;
    // The cargo and guard dialogs this page opened, closed with it.
    std::weak_ptr<AddCargoPanel> cargoDialog_;
    std::weak_ptr<AddGuardPanel> guardDialog_;
};
