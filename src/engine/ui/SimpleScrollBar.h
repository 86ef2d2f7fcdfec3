#pragma once
// A thin bar whose thumb shows the visible part of a scrolled view.
#include <memory>

#include "engine/ui/FeathersControl.h"
#include "engine/ui/LayoutTypes.h"

namespace engine {

class SimpleScrollBar : public FeathersControl {
public:
    const char* styleClassName() const override { return "SimpleScrollBar"; }

    Direction direction() const { return direction_; }
    void setDirection(Direction d) { direction_ = d; invalidate(INVALIDATION_FLAG_LAYOUT); }
    void setRange(double minimum, double maximum, double value, double page);
    double value() const { return value_; }
    void setThumbSkin(std::shared_ptr<DisplayObject> skin);
    DisplayObject* thumb() const { return thumb_.get(); }
    double thickness = 4;

    void dispose() override;

protected:
    void draw() override;

private:
    Direction direction_ = Direction::VERTICAL;
    double min_ = 0, max_ = 0, value_ = 0, page_ = 0;
    std::shared_ptr<DisplayObject> thumb_;
};

} // namespace engine
