/*
 * Declares a control that displays a scroll position but computes nothing until it is drawn. Each
 * setter stores its value and invalidates the matching aspect, and draw() reads them all together.
 * Skin and padding setters first ask canSetStyle() and change nothing when it refuses.
 */
#pragma once
// A thin bar whose thumb shows the visible part of a scrolled view.
#include <memory>
#include <string>

#include "engine/ui/FeathersControl.h"
#include "engine/ui/LayoutTypes.h"

namespace engine {

class SimpleScrollBar : public FeathersControl {
public:
    const char* styleClassName() const override { return "SimpleScrollBar"; }

    Direction direction() const { return direction_; }
    void setDirection(Direction d) { direction_ = d; invalidate(INVALIDATION_FLAG_LAYOUT); }
    // The page is the visible length in the same units as the range; the value is clamped into the
    // range before it is stored.
    void setRange(double minimum, double maximum, double value, double page);
    double value() const { return value_; }
    void setThumbSkin(std::shared_ptr<DisplayObject> skin);
    // Not an owning pointer. It is null until a skin is set or the first draw makes a thumb, and a
    // later setThumbSkin() releases the object it points to.
    DisplayObject* thumb() const { return thumb_.get(); }
    // Read by draw(): the length of the thumb is at least twice this, as long as the track has
    // room for it.
    double thickness = 4;
    // With a style name and no thumb skin, the thumb is a label-less button of that style.
    void setCustomThumbStyleName(std::string n) { thumbStyle_ = std::move(n); invalidate(INVALIDATION_FLAG_SKIN); }
    const std::string& customThumbStyleName() const { return thumbStyle_; }
    void setPaddingTop(double p) { if (canSetStyle("paddingTop")) { padTop_ = p; invalidate(INVALIDATION_FLAG_STYLES); } }
    void setPaddingRight(double p) { if (canSetStyle("paddingRight")) { padRight_ = p; invalidate(INVALIDATION_FLAG_STYLES); } }
    void setPaddingBottom(double p) { if (canSetStyle("paddingBottom")) { padBottom_ = p; invalidate(INVALIDATION_FLAG_STYLES); } }
    void setPaddingLeft(double p) { if (canSetStyle("paddingLeft")) { padLeft_ = p; invalidate(INVALIDATION_FLAG_STYLES); } }
    double paddingTop() const { return padTop_; }
    double paddingRight() const { return padRight_; }
    double paddingBottom() const { return padBottom_; }
    double paddingLeft() const { return padLeft_; }

    void dispose() override;

protected:
    void draw() override;

private:
    Direction direction_ = Direction::VERTICAL;
    // The range is kept as given, even when the maximum lies below the minimum; draw() hides the
    // bar unless maximum minus minimum is above zero.
    double min_ = 0, max_ = 0, value_ = 0, page_ = 0;
    std::shared_ptr<DisplayObject> thumb_;
    std::string thumbStyle_;
    double padTop_ = 0, padRight_ = 0, padBottom_ = 0, padLeft_ = 0;
};

} // namespace engine
