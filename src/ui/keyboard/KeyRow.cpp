/*
 * Parents the keys to the row and sums their widths and gaps: three unit keys at gap 0.1 make 3.2.
 */
#include "ui/keyboard/KeyRow.h"

#include "ui/keyboard/Key.h"

KeyRow::KeyRow(std::vector<std::shared_ptr<Key>> k, double gap) : keys(std::move(k)), _gap(gap) {
    for (const auto& key : keys) {
        if (!key) continue;
        addChild(key);
        relativeWidth += key->relativeWidth();
    }
    if (!keys.empty()) relativeWidth += _gap * static_cast<double>(keys.size() - 1);
}
