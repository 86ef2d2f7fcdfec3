/*
 * Fills a list row with its item and label, and reports taps to the list once button listeners
 * have run.
 */
#include "engine/ui/DefaultListItemRenderer.h"

#include "engine/ui/List.h"

namespace engine {

void DefaultListItemRenderer::setData(int index, std::any data, List* owner) {
    index_ = index;
    data_ = std::move(data);
    owner_ = owner;
    setLabel(owner ? owner->itemToLabel(data_) : std::string());
}

void DefaultListItemRenderer::trigger() {
    auto keep = weak_from_this().lock();
    Button::trigger();
    // A listener may have disposed the row, which then reports nothing.
    if (owner_ && !isDisposed()) owner_->rendererTriggered(*this);
}

} // namespace engine
