#pragma once
// Sells the escape pods the player carries: at the rescue service of a
// lawful system for rewards (karma rises on a large sale), or at the black
// market of a system under anarchy as captives (karma falls). The rows come
// in a random order with drawn pilot names; one button sells them all.
#include <cstdint>
#include <vector>

#include "ui/screens/PortScreen.h"

namespace engine {
class Button;
}
class CargoData;
class ColumnsLayout;
class ExtraData;
class GoodsType;

class RescueAndBlackMarketScreen : public PortScreen {
public:
    // Written by the dock hub before the move: black-market prices and captions.
    static inline bool isBlackMarket = false;

    RescueAndBlackMarketScreen();
    ~RescueAndBlackMarketScreen() override;

    int32_t rewardTotal = 0;
    ColumnsLayout* columnLayout = nullptr;

    void DrawInfo();
    void onSell();
    void clear();
    void backButton_triggeredHandler();

    // The four pod kinds, in listing order.
    static const std::vector<const GoodsType*>& PodTypes();
    // What one pod fetches: the base price x (1 + rank bonus), truncated.
    static int32_t PodPrice(const GoodsType* pod, bool blackMarket, double rankBonus);
    // Every pod held, kind by kind in PodTypes order, one entry per pod.
    static std::vector<const GoodsType*> PodList(const CargoData& cargo);
    // Sells every pod for `total` credits (saturating); karma moves on sales above 1,000,000.
    static void SellPods(CargoData& cargo, ExtraData& extra, int32_t total, bool blackMarket);

    void dispose() override;

protected:
    void buildPage() override;

private:
    engine::Button* sellButton_ = nullptr;
};
