#pragma once
#include "engine/ui/TiledLayout.h"

namespace engine {

// Tiles filled left to right, then the next row.
class TiledRowsLayout : public TiledLayout {
public:
    TiledRowsLayout() : TiledLayout(false) {}
};

} // namespace engine
