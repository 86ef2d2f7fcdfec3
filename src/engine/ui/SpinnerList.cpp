/*
 * Keeps a selection overlay one row high, centred and on top of the list, and owns its skin.
 */
#include "engine/ui/SpinnerList.h"

#include "engine/ui/DefaultListItemRenderer.h"
#include "engine/ui/SkinHelper.h"

namespace engine {

SpinnerList::SpinnerList() { setHasScrollBars(false); }

void SpinnerList::setSelectionOverlaySkin(std::shared_ptr<DisplayObject> skin) {
    if (!canSetStyle("selectionOverlaySkin")) return;
    SkinHelper::release(overlay_);
    overlay_ = std::move(skin);
    // Lets touches reach the rows beneath.
    if (overlay_) overlay_->setTouchable(false);
    invalidate(INVALIDATION_FLAG_SKIN);
}

void SpinnerList::layoutChrome() {
    if (!overlay_) return;
    if (overlay_->parent() != this) addChild(overlay_);
    // The first renderer stands for every row; 44 serves while there are none. A list 220 high
    // puts a 44 high band at 88.
    double rowH = numRenderers() > 0 ? rendererAt(0)->height() : 44;
    SkinHelper::setSize(overlay_.get(), actualWidth(), rowH);
    overlay_->setPosition(0, (actualHeight() - rowH) / 2);
    // Raised on each layout, as children added since would cover it.
    setChildIndex(overlay_.get(), numChildren() - 1);
}

void SpinnerList::dispose() {
    if (isDisposed()) return;
    List::dispose();
    SkinHelper::release(overlay_);
}

} // namespace engine
