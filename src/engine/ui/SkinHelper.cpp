/*
 * Measures, stretches, swaps and disposes skins of different kinds behind one set of calls. Each
 * function picks the route by the skin's dynamic type: an ImageSkin handles its own sizes and
 * states, a FeathersControl is validated and measured by its minimum, and other objects use a
 * recorded natural size. That size is recorded by setSize() before the first stretch, so measuring
 * afterwards still gives the original.
 */
#include "engine/ui/SkinHelper.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/ui/FeathersControl.h"
#include "engine/ui/ImageSkin.h"

namespace engine {

double SkinHelper::naturalWidth(DisplayObject* skin) {
    if (!skin) return 0;
    if (auto* s = dynamic_cast<ImageSkin*>(skin)) return s->naturalWidth();
    if (auto* fc = dynamic_cast<FeathersControl*>(skin)) { fc->validate(); return fc->minWidth(); }
    const double w = skin->skinNaturalWidth();
    // NaN is the only value unequal to itself and means that no size was recorded yet, so the
    // current width still counts. A skin 20 wide that setSize() stretched to 200 still reports 20.
    return w == w ? w : skin->width();
}

double SkinHelper::naturalHeight(DisplayObject* skin) {
    if (!skin) return 0;
    if (auto* s = dynamic_cast<ImageSkin*>(skin)) return s->naturalHeight();
    if (auto* fc = dynamic_cast<FeathersControl*>(skin)) { fc->validate(); return fc->minHeight(); }
    const double h = skin->skinNaturalHeight();
    return h == h ? h : skin->height();
}

void SkinHelper::setSize(DisplayObject* skin, double w, double h) {
    if (!skin) return;
    if (auto* s = dynamic_cast<ImageSkin*>(skin)) { s->setSkinSize(w, h); return; }
    // The skin's own size, kept before the first stretch (see naturalWidth).
    if (!dynamic_cast<FeathersControl*>(skin) && skin->skinNaturalWidth() != skin->skinNaturalWidth())
        skin->setSkinNaturalSize(skin->width(), skin->height());
    FeathersControl::sizeObject(skin, w, h);
}

void SkinHelper::setState(DisplayObject* skin, const std::string& state, bool selected) {
    // The cast of a null pointer gives null, so an empty skin is simply ignored.
    if (auto* s = dynamic_cast<ImageSkin*>(skin)) s->setState(state, selected);
}

void SkinHelper::show(DisplayObjectContainer& owner, DisplayObject* current, const std::shared_ptr<DisplayObject>& next,
                      int index) {
    if (current == next.get()) {
        // Showing the same skin again only repairs its parent; a skin already in place keeps its
        // index.
        if (next && next->parent() != &owner) owner.addChildAt(next, index < 0 ? owner.numChildren() : index);
        return;
    }
    if (current && current->parent() == &owner) owner.removeChild(current, false);
    if (next) {
        if (next->parent()) next->removeFromParent(false);
        // Counted after both removals, since either may have shortened the owner's list: with
        // three children and one removed, index 3 becomes 2.
        int n = owner.numChildren();
        owner.addChildAt(next, index < 0 || index > n ? n : index);
    }
}

void SkinHelper::release(std::shared_ptr<DisplayObject>& skin) {
    if (skin && !skin->isDisposed()) {
        skin->removeFromParent(false);
        skin->dispose();
    }
    // Clears the caller's own pointer, so a second release does nothing.
    skin.reset();
}

} // namespace engine
