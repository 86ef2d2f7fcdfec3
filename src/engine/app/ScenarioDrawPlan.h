#pragma once
// Which frames of a scripted run are drawn. Every frame is updated and laid
// out as a drawn one (see Application::step); painting is what a run on a
// software renderer spends most of its time on, so a scripted run paints one
// frame in every N, the last frame before a step that reads the drawn picture,
// and every frame while such a step waits on it. "draw every 1" paints them all.
#include <cstddef>
#include <vector>

namespace engine {

struct ScenarioStep;

class ScenarioDrawPlan {
public:
    // One frame in this many is drawn unless a script says otherwise.
    static constexpr int kDefaultEvery = 16;

    // Whether the step reads what the drawn frame shows: a screenshot, a text
    // or a place aimed at, the view dragged until a place stands at the centre
    // or a list scrolled until it is in view,
    // a probe registered as reading the drawn frame.
    static bool readsDrawnFrame(const ScenarioStep& step);
    // Whether the step always runs at least one frame.
    static bool runsFrames(const ScenarioStep& step);
    // Whether the last frame that steps[index] runs is to be drawn: a later
    // step reads the drawn frame before any other step surely runs a frame.
    static bool drawsLastFrame(const std::vector<ScenarioStep>& steps, size_t index);

    // A count below 1 is taken as 1.
    void setEvery(int frames);
    int every() const { return every_; }
    // Whether the next frame is drawn; `forced` when its step needs it drawn.
    // Counts the frame.
    bool next(bool forced);

private:
    int every_ = kDefaultEvery;
    int undrawn_ = 0;  // frames run since the last drawn one
};

} // namespace engine
