#pragma once
// The payload of GOT_MINING_CARGO: the goods mined and how many units.
#include <cstdint>

class GoodsType;

struct MiningCargoInfo {
    MiningCargoInfo(const GoodsType* goods, int32_t amount) : goods(goods), amount(amount) {}
    const GoodsType* goods;
    int32_t amount;
};
