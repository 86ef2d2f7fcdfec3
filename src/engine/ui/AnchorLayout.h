#pragma once
// Items pinned to the container's edges or centre by their AnchorLayoutData;
// an item pinned to both opposite edges is stretched between them.
#include "engine/ui/LayoutTypes.h"

namespace engine {

class AnchorLayout : public ILayout {
public:
    void layout(const std::vector<DisplayObject*>& items, const ViewPortBounds& bounds,
                LayoutBoundsResult& result) override;
};

} // namespace engine
