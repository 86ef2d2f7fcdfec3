/*
 * Declares a control that turns a value within two bounds into the length of a fill skin. Its
 * setters only record state and invalidate, leaving the visible change to draw(), and separate
 * skins can stand in while the bar is disabled.
 */
#pragma once
// A bar filled in proportion to a value between a minimum and a maximum.
#include <memory>

#include "engine/ui/FeathersControl.h"
#include "engine/ui/LayoutTypes.h"

namespace engine {

class ProgressBar : public FeathersControl {
public:
    ProgressBar();
    ~ProgressBar() override;
    const char* styleClassName() const override { return "ProgressBar"; }

    double minimum() const { return min_; }
    double maximum() const { return max_; }
    double value() const { return value_; }
    // Does not adjust the value, and setValue() clamps to the bounds of the moment, so set the
    // bounds first: with the default 0 to 1, setting 50 stores 1.
    void setMinimum(double v) { min_ = v; invalidate(INVALIDATION_FLAG_DATA); }
    void setMaximum(double v) { max_ = v; invalidate(INVALIDATION_FLAG_DATA); }
    void setValue(double v);
    void setDirection(Direction d) { direction_ = d; invalidate(INVALIDATION_FLAG_LAYOUT); }
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);
    void setFillSkin(std::shared_ptr<DisplayObject> skin);
    // Shown instead while the bar is disabled (the enabled ones when unset).
    void setBackgroundDisabledSkin(std::shared_ptr<DisplayObject> skin);
    void setFillDisabledSkin(std::shared_ptr<DisplayObject> skin);
    // Returns the skin that was set, which need not be the one in view.
    DisplayObject* backgroundSkin() const { return background_.get(); }
    DisplayObject* backgroundDisabledSkin() const { return backgroundDisabled_.get(); }
    DisplayObject* fillDisabledSkin() const { return fillDisabled_.get(); }
    void setPadding(double p) { if (canSetStyle("padding")) { padding_ = p; invalidate(INVALIDATION_FLAG_STYLES); } }
    DisplayObject* fillSkin() const { return fill_.get(); }
    void dispose() override;

protected:
    void draw() override;

private:
    double min_ = 0, max_ = 1, value_ = 0, padding_ = 0;
    Direction direction_ = Direction::HORIZONTAL;
    std::shared_ptr<DisplayObject> background_, fill_, backgroundDisabled_, fillDisabled_;
    // Non-owning: each is null or points at one of the skins held above.
    DisplayObject* shownBackground_ = nullptr;
    DisplayObject* shownFill_ = nullptr;
};

} // namespace engine
