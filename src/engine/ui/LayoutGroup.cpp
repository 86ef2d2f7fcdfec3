/*
 * Hosts children, places them with a layout if there is one, and otherwise leaves them where they
 * are and measures their extent. draw() settles the background first, because both the item list
 * and the minimum size depend on it, then measures and finally stretches the skin to the result.
 * Adding or removing a direct child, or changing the layout or a skin, invalidates the group so
 * that this runs again. hitTest() treats the skin as the surface of the group itself.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/display/Stage.h"
#include "engine/ui/SkinHelper.h"

namespace engine {

LayoutGroup::LayoutGroup() = default;
LayoutGroup::~LayoutGroup() = default;

void LayoutGroup::initialize() {
    // Adding or removing an item changes the layout.
    auto onChange = [this](Event& e) {
        auto* t = dynamic_cast<DisplayObject*>(e.target());
        // Events can also come from deeper descendants; only a direct child affects this layout.
        if (t && t->parent() == this) invalidate(INVALIDATION_FLAG_LAYOUT);
    };
    addEventListener(EventType::ADDED, this, onChange);
    addEventListener(EventType::REMOVED, this, onChange);
}

void LayoutGroup::setLayout(std::shared_ptr<ILayout> l) {
    if (!canSetStyle("layout")) return;
    layout_ = std::move(l);
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void LayoutGroup::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    if (!canSetStyle("backgroundSkin") || skin == backgroundSkin_) return;
    // Only the skin on show has to be taken off the display; the other one is just released.
    if (backgroundSkin_ && currentBackground_ == backgroundSkin_.get()) {
        removeChild(currentBackground_, false);
        currentBackground_ = nullptr;
    }
    SkinHelper::release(backgroundSkin_);
    backgroundSkin_ = std::move(skin);
    invalidate(INVALIDATION_FLAG_SKIN);
}

void LayoutGroup::setBackgroundDisabledSkin(std::shared_ptr<DisplayObject> skin) {
    if (!canSetStyle("backgroundDisabledSkin") || skin == backgroundDisabledSkin_) return;
    if (backgroundDisabledSkin_ && currentBackground_ == backgroundDisabledSkin_.get()) {
        removeChild(currentBackground_, false);
        currentBackground_ = nullptr;
    }
    SkinHelper::release(backgroundDisabledSkin_);
    backgroundDisabledSkin_ = std::move(skin);
    invalidate(INVALIDATION_FLAG_SKIN);
}

void LayoutGroup::refreshBackground() {
    // The disabled skin is used only when the group is disabled and has one; otherwise the normal
    // skin stays.
    std::shared_ptr<DisplayObject> next = (!isEnabled() && backgroundDisabledSkin_) ? backgroundDisabledSkin_ : backgroundSkin_;
    SkinHelper::show(*this, currentBackground_, next, 0);
    currentBackground_ = next.get();
}

// Keeps child order, which is the order the layout receives.
std::vector<DisplayObject*> LayoutGroup::items() const {
    std::vector<DisplayObject*> out;
    for (const auto& c : children())
        if (c.get() != currentBackground_ && c != backgroundSkin_ && c != backgroundDisabledSkin_) out.push_back(c.get());
    return out;
}

void LayoutGroup::draw() {
    refreshBackground();
    ViewPortBounds vb;
    vb.explicitWidth = explicitWidth();
    vb.explicitHeight = explicitHeight();
    double screenW = 0, screenH = 0;
    // An explicit size wins over the stage size, side by side: with only the width set, just the
    // height comes from the stage.
    if (autoSizeMode_ == AutoSizeMode::STAGE && stageSizeIn(*this, screenW, screenH)) {
        if (needsWidth()) vb.explicitWidth = screenW;
        if (needsHeight()) vb.explicitHeight = screenH;
    }
    double bgW = SkinHelper::naturalWidth(currentBackground_), bgH = SkinHelper::naturalHeight(currentBackground_);
    // NaN is the one value unequal to itself, so an unset minimum falls back to the skin's natural
    // size.
    vb.minWidth = explicitMinWidth() == explicitMinWidth() ? explicitMinWidth() : bgW;
    vb.minHeight = explicitMinHeight() == explicitMinHeight() ? explicitMinHeight() : bgH;
    vb.maxWidth = maxWidth();
    vb.maxHeight = maxHeight();
    LayoutBoundsResult r;
    auto list = items();
    if (layout_) {
        layout_->layout(list, vb, r);
    } else {
        double w = 0, h = 0;
        for (auto* it : list) {
            validateObject(it);
            // Without a layout the group reaches the farthest right and bottom edges: an item at x
            // = 30 and 50 wide gives 80, which a minimum of 100 raises to 100. Items are validated
            // first so that their sizes are current.
            w = std::max(w, it->x() + objectWidth(it));
            h = std::max(h, it->y() + objectHeight(it));
        }
        r.viewPortWidth = vb.explicitWidth == vb.explicitWidth ? vb.explicitWidth : std::clamp(w, vb.minWidth, vb.maxWidth);
        r.viewPortHeight = vb.explicitHeight == vb.explicitHeight ? vb.explicitHeight : std::clamp(h, vb.minHeight, vb.maxHeight);
    }
    // The skin's size is a floor only on a side with no explicit size; an explicit width may be
    // smaller than the skin.
    double w = std::max(r.viewPortWidth, needsWidth() ? bgW : 0.0);
    double h = std::max(r.viewPortHeight, needsHeight() ? bgH : 0.0);
    if (autoSizeMode_ == AutoSizeMode::STAGE && stage()) { w = vb.explicitWidth; h = vb.explicitHeight; }
    saveMeasurements(w, h, vb.minWidth, vb.minHeight);
    if (currentBackground_) {
        currentBackground_->setPosition(0, 0);
        SkinHelper::setSize(currentBackground_, actualWidth(), actualHeight());
    }
}

DisplayObject* LayoutGroup::hitTest(const Point& p) {
    if (!visible() || !touchable()) return nullptr;
    const auto& kids = children();
    // Goes from the last child to the first, so the one drawn on top gets the touch. The point is
    // converted to each child's own coordinates before asking it.
    for (int i = int(kids.size()) - 1; i >= 0; --i) {
        DisplayObject* c = kids[size_t(i)].get();
        // Left until after the items, since a hit on it must return the group and not the skin.
        if (c == currentBackground_) continue;
        if (!c->visible() || !c->touchable()) continue;
        Point local = c->transformationMatrix().inverted().transformPoint(p);
        if (DisplayObject* hit = c->hitTest(local)) return hit;
    }
    if (currentBackground_ && currentBackground_->visible() && currentBackground_->touchable()) {
        Point local = currentBackground_->transformationMatrix().inverted().transformPoint(p);
        if (currentBackground_->hitTest(local)) return this;
    }
    // Bare space with no skin lets touches through, unless the minimum touch size exceeds the
    // actual size; then the enlarged touch area counts as the group.
    return (minTouchWidth() > actualWidth() || minTouchHeight() > actualHeight()) && hitsTouchArea(p) ? this : nullptr;
}

void LayoutGroup::dispose() {
    if (isDisposed()) return;
    // The plain pointer goes first, as the skins it may point to are released at the end.
    currentBackground_ = nullptr;
    FeathersControl::dispose();
    SkinHelper::release(backgroundSkin_);
    SkinHelper::release(backgroundDisabledSkin_);
}

} // namespace engine
