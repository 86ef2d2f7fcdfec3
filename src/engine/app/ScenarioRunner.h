#pragma once
// Plays a Scenario on a running application: steps frames, sends input and
// bus events, records the bus events the scenario names, and checks its
// expectations. The first failed step ends the run.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/ScenarioDrawPlan.h"

namespace engine {

class Application;
class EventDispatcher;
class Scenario;
struct ScenarioStep;

class ScenarioRunner {
public:
    // Events are heard on (and emitted to) the given dispatcher: the game bus.
    ScenarioRunner(Application& app, EventDispatcher& bus);
    ~ScenarioRunner();

    // True when every step passed. report() tells what happened either way.
    bool run(const Scenario& scenario);
    const std::vector<std::string>& report() const { return report_; }
    const std::string& failure() const { return failure_; }

    // The runtime key code of a key name ("A", "7", "SPACE", "LEFT", "ESCAPE" ...); 0 if unknown.
    static uint32_t keyCode(const std::string& name);
    // Frames a resize step takes from the old window size to the new one.
    static constexpr int kResizeDragFrames = 6;

private:
    bool step(const Scenario& sc, size_t index);
    // The run ends at the step, its failure naming the step's file and line.
    bool fail(const Scenario& sc, const ScenarioStep& s, const std::string& why);
    // A step's window coordinate: points, or "N%" of the window's width (horizontal) or height.
    double coordinate(const std::string& value, bool horizontal) const;
    // The window point at the centre of the topmost visible text that reads `text`.
    bool findText(const std::string& text, double& x, double& y);
    // The stage point of a registered place (args[0] names it, the rest are its
    // arguments); an empty string when found, else why not.
    std::string findPlace(const std::vector<std::string>& args, double& x, double& y);
    // A stage point as a window point.
    void toWindow(double& x, double& y);
    // One frame of the step, painted when the plan says so or `paint` asks it;
    // false (the step failed) when the game quit.
    bool advance(const Scenario& sc, const ScenarioStep& s, bool paint = false);
    // `paintLast`: the last frame is painted. A drag may hold still at its end
    // for `hold` frames before it lifts (a list then does not fling on).
    bool click(const Scenario& sc, const ScenarioStep& s, double x, double y, bool paintLast);
    // Press and release in the frame that follows: both reach the game before it.
    bool tap(const Scenario& sc, const ScenarioStep& s, double x, double y, bool paintLast);
    bool drag(const Scenario& sc, const ScenarioStep& s, double x1, double y1, double x2, double y2, int frames,
              bool paintLast, int hold = 0);

    Application& app_;
    EventDispatcher& bus_;
    std::vector<std::string> heard_;  // since the last mark, in order
    std::vector<std::string> listening_;
    std::vector<std::string> report_;
    std::string failure_;
    ScenarioDrawPlan drawing_;
    // The window's size when the last resize began (0 before any): where "resize back" goes.
    int resizedFromW_ = 0;
    int resizedFromH_ = 0;

    // With ORVANDEL_SCENARIO_TRACE naming a file, every event dispatched on the bus is
    // written there with its frame ("FRAME TYPE", a repeat in one frame as "xN"), so two
    // builds' runs of one scenario can be compared event by event.
    void startTrace();
    void traceEvent(const std::string& type);
    void flushTrace();
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> trace_{nullptr, &std::fclose};
    long traceFrame_ = -1;
    std::string traceType_;
    long traceRepeats_ = 0;
};

} // namespace engine
