/*
 * Fills a grouped-list row and, on a tap, tells the owning list after the button's own trigger.
 */
#include "engine/ui/DefaultGroupedListItemRenderer.h"

#include "engine/ui/GroupedList.h"

namespace engine {

void DefaultGroupedListItemRenderer::setData(int group, int item, std::any data, GroupedList* owner) {
    group_ = group;
    item_ = item;
    data_ = std::move(data);
    owner_ = owner;
    setLabel(owner ? owner->itemToLabel(data_) : std::string());
}

void DefaultGroupedListItemRenderer::trigger() {
    // Listeners may release the row; this holds it until the owner has been told.
    auto keep = weak_from_this().lock();
    Button::trigger();
    if (owner_ && !isDisposed()) owner_->rendererTriggered(*this);
}

} // namespace engine
