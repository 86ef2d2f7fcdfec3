/*
 * Assigns goods categories to stations and turns them into priced market lines.
 * AssignStationMarkets depends only on its arguments and the category table; Generate takes such
 * an assignment with a seed, reseeds the shared Rndm and draws the lines. Adding, removing or
 * moving a draw changes every line drawn after it.
 */
#include "system/Goods/MarketGenerator.h"

#include <algorithm>

#include "engine/Convert.h"
#include "data/GoodsType.h"
#include "data/MarketType.h"
#include "system/Ranks/TraderRanks.h"
#include "base/Rndm.h"
#include "data/SystemSafety.h"

// The product wraps at 32 bits. Its multiplier is odd, so different periods give one station
// different seeds; period 0 leaves the seed unchanged.
uint32_t MarketGenerator::MarketSeed(uint32_t seed, uint32_t period) {
    // Spread the periods apart so that neighbouring station seeds in
    // neighbouring periods do not share a stream.
    return seed ^ (period * 2654435761u);
}

int32_t MarketGenerator::Price(const GoodsType& goods, double koef) {
    return std::max(1, engine::toInt32(goods._basicCost * baseCost * koef));
}

std::vector<MarketSource> MarketGenerator::Generate(const StationMarkets& station, uint32_t seed) {
    prevStation = station;
    prevSystemSeed = seed;
    Rndm::seed(MarketSeed(seed, CurrentPeriod()));
    Rndm::reset();

    const double bonus = TraderRanks::GetRank(TradeProgress())->_bonus;
    std::vector<MarketSource> lines;

    auto add = [&](const GoodsType* g, int32_t demand, int32_t count) {
        MarketSource line(g, count);
        line.demand = demand;
        // The size of the demand picks the coefficient, clamped to index 0 to 2: demand -3 gives
        // index 2, so the station pays 1.24 plus the bonus.
        const int level = std::clamp(demand < 0 ? -demand : demand, 1, 3) - 1;
        line.sellbuyKoef = demand > 0 ? sellKoef[level] - bonus : buyKoef[level] + bonus;
        line.price = Price(*g, line.sellbuyKoef);
        lines.push_back(line);
    };

    for (const GoodsType* g : GoodsType::enumOf(station.GoodsSelling)) {
        if (!g->_showOnMarket) continue;
        // Drawn in its own statement because C++ does not fix the order in which arguments are
        // evaluated; two draws in one call could swap demand and stock.
        const int32_t demand = Rndm::integer(1, 4);
        add(g, demand, Rndm::integer(10, 60));
    }
    for (const GoodsType* g : GoodsType::enumOf(station.GoodsBuyingHigh)) {
        if (!g->_showOnMarket) continue;
        const int32_t demand = -Rndm::integer(2, 4);
        add(g, demand, Rndm::integer(0, 10));
    }
    for (const GoodsType* g : GoodsType::enumOf(station.GoodsBuyingNeutral)) {
        if (!g->_showOnMarket) continue;
        add(g, -1, Rndm::integer(0, 10));
    }
    return lines;
}

std::vector<MarketSource> MarketGenerator::Regenarate() {
    if (!prevStation) return {};
    const StationMarkets station = *prevStation;
    // The period is read afresh, so after a period change this yields a new market.
    return Generate(station, prevSystemSeed);
}

MarketGenerator::StationMarkets MarketGenerator::AssignStationMarkets(uint32_t period, uint32_t index,
                                                                      const SystemSafety* security) {
    const auto& T = MarketType::Enum;
    const uint32_t m = static_cast<uint32_t>(T.size());
    // Stations take turns: even ones buy high from the start of their window,
    // odd ones sell from it; the window moves on by two stations per step and
    // by one category per period.
    const uint32_t c = (period + (index / 2) * 4 + (index % 2)) % m;
    StationMarkets s;
    if (index % 2 == 0) {
        s.GoodsBuyingHigh = T[c % m];
        s.GoodsBuyingNeutral = T[(c + 1) % m];
        s.GoodsSelling = T[(c + 2) % m];
    } else {
        s.GoodsSelling = T[c % m];
        s.GoodsBuyingNeutral = T[(c + 1) % m];
        s.GoodsBuyingHigh = T[(c + 2) % m];
    }
    const MarketType* black = &MarketType::NonLegal;
    if (security == &SystemSafety::Anarchy) {
        // Replaces whatever category the rotation gave this station to sell.
        s.GoodsSelling = black;
        if (s.GoodsBuyingHigh == black) s.GoodsBuyingHigh = nullptr;
    } else if (security == &SystemSafety::Low) {
        if (s.GoodsSelling == black) s.GoodsSelling = nullptr;
        if (s.GoodsBuyingHigh == black) s.GoodsBuyingHigh = nullptr;
    } else if (s.GoodsSelling == black) {
        s.GoodsSelling = nullptr;
    }
    if (s.GoodsBuyingNeutral == black) s.GoodsBuyingNeutral = nullptr;
    return s;
}
