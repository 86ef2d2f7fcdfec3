#pragma once
// Trading one kind of goods with the station: the line chosen on the market
// list. Two tabs (buy, sell), a stepper whose step grows while it repeats
// quickly, the line's name, price and profit, the balance, the hold's fill
// and the total; the apply button trades at once. A sale raises trade
// progress and, away from the station of the last purchase, the market
// clock, which may start a new market period.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/screens/PortScreen.h"

namespace engine {
class Button;
class IExternalizable;
class Label;
class NumericStepper;
class TabBar;
}
class Achievement;
class CargoData;
class ExtraData;
class GoodsType;
class MarketSource;
class ProgressData;

class BuySellScreen : public PortScreen {
public:
    // The station of the last purchase (the station traded at now is the one
    // the HUD handed the port host, PortHandOver::buySellStation).
    static inline std::string prevStationName;

    BuySellScreen();
    ~BuySellScreen() override;

    int32_t Mode = 0;
    int32_t shipFullCargo = 0;
    int32_t shipCurrentCargo = 0;
    int32_t shipSpecificCargo = 0;
    int32_t freeSpace = 0;
    double lastTimeStepperChange = 0;
    int32_t lastTimeStepperChangeStep = 0;

    engine::NumericStepper* SellBuyStepper = nullptr;
    engine::TabBar* TabControl = nullptr;
    engine::Button* ApplyButton = nullptr;
    engine::Label *ProfitLabel = nullptr, *BalanceLabel = nullptr, *PlaceLabel = nullptr, *TotalCostLabel = nullptr,
                  *TotalCostHeaderLabel = nullptr;

    void UpdateView();
    void UpdateOnStepperChange();
    void ApplyTransaction();
    void onTabChange(int32_t index);
    void backButton_triggeredHandler();

    // --- the trade's figures and rules ---
    // The profit percentage a tab shows for a coefficient: the truncated
    // distance from 1 in percent, positive where the trade favours the
    // player (buying below 1, selling above 1).
    static int32_t ProfitFigure(int32_t mode, double sellbuyKoef);
    // Units of the goods promised to accepted deliveries.
    static int32_t ReservedUnits(const std::vector<std::shared_ptr<engine::IExternalizable>>& missions,
                                 const GoodsType* goods);
    // The stepper's next step: runs of changes closer than 100 ms grow it by 3
    // every ten changes; a pause starts again at 1.
    static int32_t NextStep(double sinceLastMs, int32_t& runCount);
    // Whether a market clock move from `before` to `after` starts a new period.
    static bool RollsOver(uint32_t before, uint32_t after);

    struct Outcome {
        bool done = false;       // false: refused for want of credits
        int32_t units = 0;       // units traded
        std::vector<std::string> notices;  // button-channel notices, in order
        bool heavyCargo = false;
        bool dailyTask = false;  // sold away from the station of the last purchase
        bool newPeriod = false;
    };
    // A purchase of v units (cut to the free room); credits saturate.
    static Outcome Buy(CargoData& hold, const MarketSource& line, int32_t v, int32_t room);
    // A sale of v units; `elsewhere`: not at the station of the last purchase.
    static Outcome Sell(CargoData& hold, ProgressData& progress, ExtraData& extra, const MarketSource& line,
                        int32_t v, bool elsewhere);

    void dispose() override;

protected:
    void buildPage() override;
};
