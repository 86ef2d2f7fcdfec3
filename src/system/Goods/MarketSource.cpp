/*
 * Resolves a market line's display name through its goods pointer.
 */
#include "system/Goods/MarketSource.h"

#include "data/GoodsType.h"

std::string MarketSource::name() const { return goods ? goods->Name() : std::string(); }
