#include "engine/ui/SimpleScrollBar.h"

#include <algorithm>

#include "engine/display/Quad.h"
#include "engine/ui/SkinHelper.h"

namespace engine {

void SimpleScrollBar::setRange(double minimum, double maximum, double value, double page) {
    min_ = minimum;
    max_ = maximum;
    value_ = std::clamp(value, minimum, std::max(minimum, maximum));
    page_ = page;
    invalidate(INVALIDATION_FLAG_DATA);
}

void SimpleScrollBar::setThumbSkin(std::shared_ptr<DisplayObject> skin) {
    if (!canSetStyle("thumbSkin")) return;
    SkinHelper::release(thumb_);
    thumb_ = std::move(skin);
    invalidate(INVALIDATION_FLAG_SKIN);
}

void SimpleScrollBar::draw() {
    if (!thumb_) {
        auto q = std::make_shared<Quad>(thickness, thickness, 0xFFFFFF);
        q->setAlpha(0.5);
        thumb_ = q;
    }
    if (thumb_->parent() != this) addChild(thumb_);
    thumb_->setTouchable(false);
    bool vertical = direction_ == Direction::VERTICAL;
    saveMeasurements(vertical ? thickness : 100, vertical ? 100 : thickness);
    double track = vertical ? actualHeight() : actualWidth();
    double range = max_ - min_;
    double size = range > 0 ? std::max(thickness * 2, track * page_ / (range + page_)) : track;
    double pos = range > 0 ? (track - size) * (value_ - min_) / range : 0;
    if (vertical) {
        SkinHelper::setSize(thumb_.get(), actualWidth(), size);
        thumb_->setPosition(0, pos);
    } else {
        SkinHelper::setSize(thumb_.get(), size, actualHeight());
        thumb_->setPosition(pos, 0);
    }
    setVisible(range > 0);
}

void SimpleScrollBar::dispose() {
    if (isDisposed()) return;
    FeathersControl::dispose();
    SkinHelper::release(thumb_);
}

} // namespace engine
