/*
 * Shows content in a box beside an origin object and closes it again. show builds the callout,
 * hands it to PopUpManager, places it and listens for touches on the pop-up root.
 * positionRelativeToOrigin picks a side, moves the box and leaves arrowPosition_ and arrowOffset_
 * for draw, which places the arrow on its next pass. close and dispose both drop the root
 * listener, and closing_ keeps close from running twice.
 */
#include "engine/ui/Callout.h"

#include <algorithm>

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/SkinHelper.h"

namespace engine {

// Measured in the units of the callout's parent. It must not be negative, because it is the upper
// bound of a std::clamp that starts at 0.
double Callout::stagePadding = 8;

namespace {
// The enum values serve as indices into arrows_: 0 top, 1 right, 2 bottom, 3 left.
// positionRelativeToOrigin uses these numbers directly, so reordering the enum would mix up the
// arrows.
int sideIndex(RelativePosition p) { return static_cast<int>(p); }
}

Callout::Callout() = default;
Callout::~Callout() {
    // Covers a callout freed without close or dispose, which would otherwise leave its listener on
    // the root.
    if (listenRoot_) listenRoot_->removeListenersOf(this);
}

// The result is a non-owning pointer, or null when the pop-up could not be added. An empty
// position list becomes BOTTOM alone, since positioning reads the first entry.
Callout* Callout::show(std::shared_ptr<DisplayObject> content, DisplayObject* origin,
                       std::vector<RelativePosition> positions, bool isModal) {
    auto c = std::make_shared<Callout>();
    c->setContent(std::move(content));
    if (origin) c->origin_ = origin->weak_from_this();
    c->positions_ = positions.empty() ? std::vector<RelativePosition>{RelativePosition::BOTTOM} : positions;
    // A modal callout's overlay is clear: the screen stays visible.
    auto* raw = static_cast<Callout*>(PopUpManager::addPopUp(c, isModal, false, [] {
        auto q = std::make_shared<Quad>(100, 100, 0x000000);
        q->setAlpha(0);
        return std::static_pointer_cast<DisplayObject>(q);
    }));
    if (!raw) return nullptr;
    raw->positionRelativeToOrigin();
    if (DisplayObjectContainer* root = PopUpManager::root()) {
        raw->listenRoot_ = root;
        // Weak, so the listener stored on the root does not keep the callout alive.
        std::weak_ptr<DisplayObject> w = c;
        root->addEventListener(EventType::TOUCH, raw, [w](Event& e) {
            auto self = std::static_pointer_cast<Callout>(w.lock());
            auto* te = dynamic_cast<TouchEvent*>(&e);
            if (!self || !te || self->closing_ || !self->closeOnTouchBeganOutside) return;
            for (const Touch& t : te->touches()) {
                if (t.phase != TouchPhase::Began) continue;
                bool inside = false;
                // Walks up from the touched object, so a touch on the content or anything nested
                // in it counts as inside.
                for (DisplayObject* o = t.target; o; o = o->parent())
                    if (o == self.get()) { inside = true; break; }
                if (!inside) { self->close(true); return; }
            }
        });
    }
    return raw;
}

void Callout::setContent(std::shared_ptr<DisplayObject> content) {
    // The old content may have been moved to another parent meanwhile; then it is left there.
    if (content_ && content_->parent() == this) removeChild(content_.get(), false);
    content_ = std::move(content);
    if (content_) addChild(content_);
    invalidate(INVALIDATION_FLAG_DATA);
}

void Callout::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    if (!canSetStyle("backgroundSkin") || skin == background_) return;
    // The shown skin is a plain pointer to what background_ owns, so it is taken out and cleared
    // before the skin is released.
    if (shownBackground_) { removeChild(shownBackground_, false); shownBackground_ = nullptr; }
    SkinHelper::release(background_);
    background_ = std::move(skin);
    invalidate(INVALIDATION_FLAG_SKIN);
}

void Callout::setArrowSkin(RelativePosition side, std::shared_ptr<DisplayObject> skin) {
    auto& slot = arrows_[sideIndex(side)];
    SkinHelper::release(slot);
    slot = std::move(skin);
    if (slot) { slot->setTouchable(false); addChild(slot); }
    invalidate(INVALIDATION_FLAG_SKIN);
}

void Callout::draw() {
    SkinHelper::show(*this, shownBackground_, background_, 0);
    shownBackground_ = background_.get();
    validateObject(content_.get());
    double cw = objectWidth(content_.get()), ch = objectHeight(content_.get());
    double bw = SkinHelper::naturalWidth(shownBackground_), bh = SkinHelper::naturalHeight(shownBackground_);
    // The box wraps the content plus padding on both sides, but is no smaller than the skin's
    // natural size: content of 100 x 40 with padding 8 asks for 116 x 56.
    saveMeasurements(std::max(cw + 2 * padding_, bw), std::max(ch + 2 * padding_, bh));
    if (shownBackground_) SkinHelper::setSize(shownBackground_, actualWidth(), actualHeight());
    if (content_) content_->setPosition(padding_, padding_);
    for (int i = 0; i < 4; ++i) {
        auto& a = arrows_[i];
        if (!a) continue;
        // Arrows for the four sides may all be children; only the one on the chosen side is
        // visible.
        a->setVisible(i == sideIndex(arrowPosition_));
        double aw = a->width(), ah = a->height();
        switch (static_cast<RelativePosition>(i)) {
        // Arrows sit outside the box, so a top arrow has a negative y. With a width of 200, an
        // offset of -30 and an arrow 20 wide, x is 100 - 30 - 10 = 60.
        case RelativePosition::TOP: a->setPosition(actualWidth() / 2 + arrowOffset_ - aw / 2, -ah - arrowGap_); break;
        case RelativePosition::BOTTOM: a->setPosition(actualWidth() / 2 + arrowOffset_ - aw / 2, actualHeight() + arrowGap_); break;
        case RelativePosition::LEFT: a->setPosition(-aw - arrowGap_, actualHeight() / 2 + arrowOffset_ - ah / 2); break;
        case RelativePosition::RIGHT: a->setPosition(actualWidth() + arrowGap_, actualHeight() / 2 + arrowOffset_ - ah / 2); break;
        }
    }
}

void Callout::positionRelativeToOrigin() {
    auto origin = origin_.lock();
    // The size must be known before a place can be worked out.
    validate();
    // The screen and the origin in the units the callout is placed in (its
    // layer may be scaled with the game).
    DisplayObject* space = parent() ? static_cast<DisplayObject*>(parent()) : static_cast<DisplayObject*>(stage());
    double sw = 0, sh = 0;
    if (space) stageSizeIn(*space, sw, sh);
    // With no usable origin the callout is centred. If there is no stage either, sw and sh are
    // still 0.
    if (!origin || origin->isDisposed() || !origin->stage() || !space) {
        setPosition(std::round((sw - actualWidth()) / 2), std::round((sh - actualHeight()) / 2));
        return;
    }
    Rectangle o = origin->getBounds(space);
    double w = actualWidth(), h = actualHeight(), pad = stagePadding;
    // Tells whether the box and the stage padding have room on one side. Below an origin that ends
    // at 500, a box 120 high with padding 8 needs 628, which fits a stage of 640.
    auto fits = [&](RelativePosition p) {
        switch (p) {
        case RelativePosition::BOTTOM: return o.bottom() + h + pad <= sh;
        case RelativePosition::TOP: return o.top() - h - pad >= 0;
        case RelativePosition::RIGHT: return o.right() + w + pad <= sw;
        case RelativePosition::LEFT: return o.left() - w - pad >= 0;
        }
        return false;
    };
    // The first position that fits wins; if none does, the first preference is used anyway.
    RelativePosition pick = positions_.front();
    for (auto p : positions_) if (fits(p)) { pick = p; break; }
    // The arrow is on the side facing the origin.
    double x = 0, y = 0;
    double ah = 0;
    switch (pick) {
    case RelativePosition::BOTTOM:
        arrowPosition_ = RelativePosition::TOP;
        ah = arrows_[0] ? arrows_[0]->height() : 0;
        x = o.x + o.width / 2 - w / 2; y = o.bottom() + ah;
        break;
    case RelativePosition::TOP:
        arrowPosition_ = RelativePosition::BOTTOM;
        ah = arrows_[2] ? arrows_[2]->height() : 0;
        x = o.x + o.width / 2 - w / 2; y = o.top() - h - ah;
        break;
    case RelativePosition::RIGHT:
        arrowPosition_ = RelativePosition::LEFT;
        ah = arrows_[3] ? arrows_[3]->width() : 0;
        x = o.right() + ah; y = o.y + o.height / 2 - h / 2;
        break;
    case RelativePosition::LEFT:
        arrowPosition_ = RelativePosition::RIGHT;
        ah = arrows_[1] ? arrows_[1]->width() : 0;
        x = o.left() - w - ah; y = o.y + o.height / 2 - h / 2;
        break;
    }
    // The callout keeps the stage's padding from the edges, or less where its
    // origin stands nearer the edge itself: one as wide as its origin lines
    // up with it.
    const double left = std::clamp(o.left(), 0.0, pad), right = std::clamp(sw - o.right(), 0.0, pad);
    const double top = std::clamp(o.top(), 0.0, pad), bottom = std::clamp(sh - o.bottom(), 0.0, pad);
    // The inner max keeps the upper bound from dropping below the lower one, which std::clamp
    // requires. A box of 320 on a stage of 300 with paddings of 8 gets bounds 8 and 8, so it
    // starts at 8.
    double cx = std::clamp(x, left, std::max(left, sw - w - right));
    double cy = std::clamp(y, top, std::max(top, sh - h - bottom));
    bool vertical = pick == RelativePosition::BOTTOM || pick == RelativePosition::TOP;
    // The arrow moves back by as much as the box was pushed. For an origin at x 20, 40 wide, and a
    // box of 200, x is -60 and cx is 8; the offset -68 puts the arrow at 8 + 100 - 68 = 40, the
    // origin's centre.
    arrowOffset_ = vertical ? x - cx : y - cy;
    // Only the axis along the origin's edge keeps the clamped value; on the other the box stays
    // beside the origin instead of sliding over it.
    if (vertical) cy = y;
    else cx = x;
    setPosition(std::round(cx), std::round(cy));
    // validate above drew the arrow with the old side and offset, so another pass is needed.
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void Callout::close(bool dispose) {
    if (closing_) return;
    // Set before the event goes out, so a listener that calls close again does nothing.
    closing_ = true;
    // Keeps the callout alive through its own listeners and the removal.
    auto keep = weak_from_this().lock();
    if (listenRoot_) { listenRoot_->removeListenersOf(this); listenRoot_ = nullptr; }
    dispatchEventWith(EVENT_CLOSE);
    if (PopUpManager::isPopUp(this)) PopUpManager::removePopUp(this, dispose);
    else if (dispose) removeFromParent(true);
}

void Callout::dispose() {
    if (isDisposed()) return;
    if (listenRoot_) { listenRoot_->removeListenersOf(this); listenRoot_ = nullptr; }
    // Cleared first, as the skin it points to is about to be released.
    shownBackground_ = nullptr;
    FeathersControl::dispose();
    SkinHelper::release(background_);
    for (auto& a : arrows_) SkinHelper::release(a);
}

} // namespace engine
