#pragma once
// Station markets. A station trades in three categories: one it sells, one it
// buys at a high price and one it buys at a neutral price. The categories of
// every station are handed out anew each market period (AssignStationMarkets),
// and the lines of one station (goods, stock, price, demand) are generated from
// the station's seed and the market period, so a market is the same every time
// it is opened within one period.
//
// The market period and the player's trade progress are those of the game in
// play: the world hands them to the generator it makes, so generation needs no
// save.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "system/Goods/MarketSource.h"

class MarketType;
class SystemSafety;

class MarketGenerator {
public:
    // Credits per unit of price factor.
    static constexpr int32_t baseCost = 1000;

    // Price coefficients by demand level 1, 2, 3: what a station asks when it
    // sells, and what it pays when it buys. The player's trader-rank bonus moves
    // both in the player's favour.
    static constexpr double sellKoef[3] = {0.92, 0.84, 0.76};
    static constexpr double buyKoef[3] = {1.08, 1.16, 1.24};

    // The market side of a station record.
    struct StationMarkets {
        std::string Name;
        const MarketType* GoodsSelling = nullptr;
        const MarketType* GoodsBuyingHigh = nullptr;
        const MarketType* GoodsBuyingNeutral = nullptr;
    };

    // The lines of a station for the current market period. Records the station
    // and seed for Regenarate. Seeds the shared Rndm with MarketSeed(seed,
    // period) and rewinds it, then draws, for the selling category, per listed
    // goods in table order: demand Rndm.integer(1, 4), stock Rndm.integer(10, 60);
    // then for the high-buying category per goods: demand -Rndm.integer(2, 4),
    // stock Rndm.integer(0, 10); then for the neutral-buying category per goods:
    // stock Rndm.integer(0, 10) (demand -1). Missing categories draw nothing.
    std::vector<MarketSource> Generate(const StationMarkets& station, uint32_t seed);
    // Generate again for the station and seed of the last call; empty before any.
    std::vector<MarketSource> Regenarate();

    std::optional<StationMarkets> prevStation;
    uint32_t prevSystemSeed = 0;

    // The seed a market is generated from in a period.
    static uint32_t MarketSeed(uint32_t seed, uint32_t period);
    // Unit price of a goods at a coefficient: whole credits, at least 1.
    static int32_t Price(const GoodsType& goods, double koef);

    // Hands out the three categories of station number `index` (in database
    // order) for a market period, the way stations trade in turn through the
    // category list, then applies the law of its star system: an anarchy
    // station sells on the black market and never buys it high; at low
    // security no station trades it at all; elsewhere none sells it, and no
    // station ever buys it at a neutral price. `security` may be nullptr
    // (unknown system: treated as medium).
    static StationMarkets AssignStationMarkets(uint32_t period, uint32_t index, const SystemSafety* security);

    // What the generator reads of the game in play: its market period and the
    // player's trade progress (the world sets both when it makes its generator;
    // unset, period 0 and no progress).
    std::function<uint32_t()> gamePeriod;
    std::function<double()> gameTradeProgress;
    uint32_t CurrentPeriod() const { return gamePeriod ? gamePeriod() : 0u; }
    double TradeProgress() const { return gameTradeProgress ? gameTradeProgress() : 0.0; }
};
