#include "system/Goods/MarketSource.h"

#include "system/Goods/GoodsType.h"

std::string MarketSource::name() const { return goods ? goods->Name() : std::string(); }
