/*
 * Takes an item out only if it is a direct child of the view port; other objects and null are
 * ignored.
 */
#include "engine/ui/ScrollContainer.h"

namespace engine {

void ScrollContainer::removeItem(DisplayObject* item, bool dispose) {
    if (viewPort() && item && item->parent() == viewPort()) viewPort()->removeChild(item, dispose);
}

} // namespace engine
