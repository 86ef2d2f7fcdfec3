#pragma once
#include "engine/ui/TiledLayout.h"

namespace engine {

// Tiles filled top to bottom, then the next column.
class TiledColumnsLayout : public TiledLayout {
public:
    TiledColumnsLayout() : TiledLayout(true) { verticalAlign = VerticalAlign::MIDDLE; horizontalAlign = HorizontalAlign::LEFT; }
};

} // namespace engine
