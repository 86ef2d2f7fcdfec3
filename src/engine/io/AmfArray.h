#pragma once
// The runtime's Array as the object stream carries it: a dense part (indices
// 0..n-1) and an associative part (every other key, in insertion order).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/AmfValue.h"

namespace engine {

struct AmfArray {
    std::vector<AmfValue> dense;
    std::vector<std::pair<std::string, AmfValue>> associative;

    // Associative look-up; Undefined when the key is missing.
    AmfValue get(std::string_view key) const {
        for (const auto& [k, v] : associative)
            if (k == key) return v;
        return {};
    }
    void set(std::string key, AmfValue value) {
        for (auto& [k, v] : associative)
            if (k == key) { v = std::move(value); return; }
        associative.emplace_back(std::move(key), std::move(value));
    }
};

} // namespace engine
