#include "system/chances/PixelTable.h"

#include <algorithm>

void PixelTable::setAt(size_t i, uint32_t v) {
    if (!wide.empty()) {
        wide[i] = v;
        return;
    }
    if (palette.empty()) palette.push_back(0);
    if (palette[last_] != v) {
        auto it = std::find(palette.begin(), palette.end(), v);
        if (it == palette.end()) {
            if (palette.size() == 256) {
                widen();
                wide[i] = v;
                return;
            }
            palette.push_back(v);
            it = palette.end() - 1;
        }
        last_ = static_cast<uint8_t>(it - palette.begin());
    }
    data[i] = last_;
}

void PixelTable::widen() {
    wide.resize(data.size());
    for (size_t i = 0; i < data.size(); ++i) wide[i] = palette[data[i]];
    std::vector<uint8_t>().swap(data);
    palette.clear();
    last_ = 0;
}
