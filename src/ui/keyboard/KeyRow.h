#pragma once
// A row of keys side by side; knows its width in key units, gaps included.
#include <memory>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"

class Key;

class KeyRow : public engine::Sprite {
public:
    KeyRow(std::vector<std::shared_ptr<Key>> keys, double gap);
    size_t length() const { return keys.size(); }

    std::vector<std::shared_ptr<Key>> keys;
    double relativeWidth = 0;

private:
    double _gap = 0;
};
