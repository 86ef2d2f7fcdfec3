#pragma once
// A typed vector of the object stream: int, uint, double or object elements.
// `fixed` is the runtime's fixed-length flag, kept so that it survives a round
// trip; `typeName` is the element class name of an object vector (e.g.
// "ShipData", "String"), unused by the numeric kinds.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class AmfValue;

template <class T>
struct AmfVector {
    std::vector<T> items;
    bool fixed = false;
    std::string typeName;
};

using AmfIntVector = AmfVector<int32_t>;
using AmfUintVector = AmfVector<uint32_t>;
using AmfDoubleVector = AmfVector<double>;
using AmfObjectVector = AmfVector<AmfValue>;

} // namespace engine
