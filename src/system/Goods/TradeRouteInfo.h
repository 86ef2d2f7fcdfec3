#pragma once
// One trade route of the own station's traders: the distance in light years,
// the destination, the goods carried and the price factor paid there
// (1.2 at neutral demand, 1.4 at high demand).
#include <cstdint>
#include <string>

class GoodsType;

struct TradeRouteInfo {
    int32_t Destionation = 0;
    std::string SystemName;
    std::string StationName;
    const GoodsType* CargoType = nullptr;
    double demand = 0;
};
