#pragma once
// The station's market: one row per market line, under a label per market
// category, with the units aboard, the station's price and its demand. The
// HUD's market button sends the docked station's lines with SET_MARKET; the
// lines of the last visit stay in marketData and are shown at once. Touching
// a row keeps its line in selectedGoods and opens the buy and sell page.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "system/Goods/MarketSource.h"
#include "ui/screens/PortScreen.h"

namespace engine {
class Label;
}
class CargoData;
class MarketPanel_Item;

class MarketScreen : public PortScreen {
public:
    // The lines shown (null before the first SET_MARKET) and the line the
    // buy and sell page works on. They outlive the page.
    static inline std::optional<std::vector<MarketSource>> marketData;
    static inline std::optional<MarketSource> selectedGoods;

    // Keeps the lines that SET_MARKET brings, also when they come before the
    // page pushed for them has built itself (installed with the port pages).
    static void KeepLines();

    MarketScreen();
    ~MarketScreen() override;

    void onSetMarket(std::vector<MarketSource> data);
    void DrawGrid();
    void onItemSelected(int32_t index);
    // Removes the rows and labels of the current drawing (the name is spelt so).
    void Destory();
    void backButton_triggeredHandler();

    // Every line's units aboard from the hold's lists (0 for goods not aboard).
    static void FillCargo(std::vector<MarketSource>& lines, const CargoData* hold);

    MarketPanel_Item* headerItem = nullptr;
    std::vector<MarketPanel_Item*> GridRows;
    std::vector<engine::Label*> Headers;

    void dispose() override;

protected:
    void buildPage() override;

private:
    // Rows of lines the market does not list: kept, never shown.
    std::vector<std::shared_ptr<MarketPanel_Item>> hiddenRows_;
};
