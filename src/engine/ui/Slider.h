#pragma once
// A value between a minimum and a maximum picked by dragging a thumb along a
// track (or touching the track); values snap to the step. Sends "change".
#include <memory>

#include "engine/ui/FeathersControl.h"
#include "engine/ui/LayoutTypes.h"

namespace engine {

class Button;

class Slider : public FeathersControl {
public:
    static constexpr const char* DEFAULT_CHILD_STYLE_NAME_THUMB = "feathers-slider-thumb";
    static constexpr const char* DEFAULT_CHILD_STYLE_NAME_MINIMUM_TRACK = "feathers-slider-minimum-track";
    static constexpr const char* DEFAULT_CHILD_STYLE_NAME_MAXIMUM_TRACK = "feathers-slider-maximum-track";

    Slider();
    ~Slider() override;
    const char* styleClassName() const override { return "Slider"; }

    double minimum() const { return min_; }
    double maximum() const { return max_; }
    double value() const { return value_; }
    double step() const { return step_; }
    void setMinimum(double v) { min_ = v; setValue(value_); invalidate(INVALIDATION_FLAG_DATA); }
    void setMaximum(double v) { max_ = v; setValue(value_); invalidate(INVALIDATION_FLAG_DATA); }
    void setStep(double s) { step_ = s; }
    void setValue(double v);
    Direction direction() const { return direction_; }
    void setDirection(Direction d) { direction_ = d; invalidate(INVALIDATION_FLAG_LAYOUT); }
    bool isDragging() const { return touchId_ >= 0; }
    // Style names for the children (the theme picks by them).
    void setCustomMinimumTrackStyleName(std::string n) { minTrackStyle_ = std::move(n); }
    void setCustomMaximumTrackStyleName(std::string n) { maxTrackStyle_ = std::move(n); }

    // The whole slider takes touches: track and thumb alike.
    DisplayObject* hitTest(const Point& p) override {
        return visible() && touchable() && hitsTouchArea(p) ? this : nullptr;
    }

    Button* thumb() { ensureChildren(); return thumb_; }
    Button* minimumTrack() { ensureChildren(); return minTrack_; }
    Button* maximumTrack() { ensureChildren(); return maxTrack_; }

protected:
    void initialize() override;
    void draw() override;

private:
    void ensureChildren();
    void onTouch(Event& e);
    double valueAt(double globalX, double globalY);
    double min_ = 0, max_ = 1, value_ = 0, step_ = 0;
    Direction direction_ = Direction::HORIZONTAL;
    Button* thumb_ = nullptr;
    Button* minTrack_ = nullptr;
    Button* maxTrack_ = nullptr;
    std::string minTrackStyle_ = DEFAULT_CHILD_STYLE_NAME_MINIMUM_TRACK, maxTrackStyle_ = DEFAULT_CHILD_STYLE_NAME_MAXIMUM_TRACK;
    int touchId_ = -1;
    double grabOffset_ = 0;
};

} // namespace engine
