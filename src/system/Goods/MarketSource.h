#pragma once
// One line of a station market or of a cargo list: the goods, the units the
// station has, its unit price, the demand (1 to 3 for goods the station sells,
// -1 to -3 for goods it buys), the station's price coefficient and the units in
// the player's hold (filled by the market list).
#include <cstdint>
#include <string>

class GoodsType;

class MarketSource {
public:
    MarketSource() = default;
    MarketSource(const GoodsType* goods, int32_t count) : goods(goods), count(count) {}

    const GoodsType* goods = nullptr;
    int32_t count = 0;
    int32_t price = 0;
    double request = 1;
    int32_t demand = 0;
    double sellbuyKoef = 1;
    int32_t cargo = 0;

    // The goods' display name; empty without goods.
    std::string name() const;
};
