#pragma once
// Turns raw pointer input into touches: hit-tests a new touch once, keeps its
// target while it lasts, marks held touches stationary, and sends TOUCH events to
// the targets at the end of each frame's input.
#include <memory>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

class Stage;
class DisplayObject;

class TouchProcessor {
public:
    explicit TouchProcessor(Stage* stage) : stage_(stage) {}

    // Raw input in stage coordinates. The mouse is touch 0.
    void enqueue(int id, TouchPhase phase, double x, double y);
    // Delivers what was queued; called once a frame.
    void advanceTime(double seconds);
    void cancelTouches();
    int numActiveTouches() const { return static_cast<int>(current_.size()); }
    // Drops a target that is going away so no event reaches it.
    void forget(DisplayObject* object);

private:
    struct Queued { int id; TouchPhase phase; double x, y; };
    void processBatch(const std::vector<Queued>& batch);
    Touch* find(int id);

    Stage* stage_;
    std::vector<Queued> queue_;
    std::vector<Touch> current_;
    std::vector<std::weak_ptr<DisplayObject>> holds_;
    double time_ = 0;
    double lastTapTime_ = -1;
    double lastTapX_ = 0, lastTapY_ = 0;
    int lastTapCount_ = 0;
};

} // namespace engine
