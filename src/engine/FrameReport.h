#pragma once
// The game's own frame report (`--bench frames`): for every frame of a run the
// game thread's CPU time and the wall time, painted or not; for every long
// frame what ran in it (the scripted step, the bus events dispatched, the
// largest timed sections); and a summary. While it is off (every normal run)
// the frame loop and the timed sections test one flag and do nothing else.
//
// A frame is Application::step; input the platform hands over between frames
// (a scripted key press) counts into the frame that follows it, as it would
// when a player's key arrives at the start of a frame.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FrameReport {
public:
    // A frame over this much CPU misses a 60 Hz display; a frame that is not
    // painted (logic alone) should stay under the second figure.
    static constexpr double kLongMs = 16.7;
    static constexpr double kLongLogicMs = 8;

    static bool on() { return on_; }
    // Starts a report from nothing (every frame recorded so far is dropped).
    static void start();
    static void stop();
    // Frames over this much CPU (kLongMs unless ORVANDEL_FRAMES_LISTED_OVER names
    // other milliseconds when the report starts) are listed with what ran in them;
    // the summary still counts by kLongMs.
    static double listedOverMs() { return listedOverMs_; }

    // Brackets the work of one frame, and work done between frames that counts into the next.
    static void beginFrame();
    static void endFrame(bool painted);
    static void beginCarried();
    static void endCarried();
    // A loading frame shown inside the open frame (Application::presentLoadingFrame):
    // what the frame did so far is kept as a frame of its own, part of the open
    // one and counted as loading, and the open frame goes on from here. A timed
    // section running across it counts only its time after it.
    static void loadingFrame(bool painted);
    // What a scripted run is doing now (its step), named with every long frame.
    static void setStep(std::string step);
    // The summary counts frames from the next one on (the title's first frame).
    static void countFromNextFrame();
    // The open frame (or the next, between frames) makes or loads a game: the
    // summary gives such frames apart from those of play.
    static void markLoading();
    // A timed section or bus event of the open frame (see TimedSection).
    // The calling thread's CPU time and page faults so far (the faults it made
    // the system fill: fresh memory touched for the first time).
    struct Sample {
        double cpuMs = 0;
        long faults = 0;
    };
    static Sample sample();
    static void addSection(const char* name, const Sample& since);
    static void addEvent(const std::string& type, const Sample& since);

    // The calling thread's CPU time so far, in milliseconds.
    static double threadCpuMs();

    struct Section {
        std::string name;  // an event's as "event TYPE"
        double cpuMs = 0;
        long faults = 0;
        int count = 0;
    };
    struct Frame {
        long index = 0;  // 1 for the run's first frame
        int part = 0;    // > 0: the part-th loading frame shown inside frame `index`
        double cpuMs = 0;
        double wallMs = 0;
        long faults = 0;
        bool painted = false;
        bool loading = false;
        std::string step;
        std::vector<Section> sections;  // only for long frames: largest first
    };
    static const std::vector<Frame>& frames() { return frames_; }

    struct Summary {
        long frames = 0;
        long painted = 0;
        double medianCpuMs = 0;
        double longestPaintedMs = 0;
        long longestPaintedFrame = 0;
        double longestUnpaintedMs = 0;
        long longestUnpaintedFrame = 0;
        long overLong = 0;          // frames over kLongMs
        long unpaintedOverLogic = 0;  // unpainted frames over kLongLogicMs
        long loading = 0;             // frames that made or loaded a game, apart from the above
        double longestLoadingMs = 0;
        long longestLoadingFrame = 0;
        int longestLoadingPart = 0;  // > 0: a loading frame shown inside that frame
    };
    // Over the frames counted (see countFromNextFrame), those of play and apart
    // from them those that made or loaded a game.
    static Summary summary();
    // The printed report: a line per frame, a line per long frame with what ran
    // in it, and the summary.
    static std::vector<std::string> lines();

private:
    static void openInterval();
    static void closeInterval();
    static void record(std::vector<Section>& into, const std::string& name, const Sample& since);
    static void keep(bool painted, int part);

    static inline bool on_ = false;
    static inline double listedOverMs_ = kLongMs;
    static inline bool inFrame_ = false;
    static inline bool carrying_ = false;
    static inline double openCpu_ = 0;
    static inline long openFaults_ = 0;
    static inline long pendingFaults_ = 0;
    static inline double openWall_ = 0;
    static inline double pendingCpu_ = 0;
    static inline double pendingWall_ = 0;
    static inline bool pendingLoading_ = false;
    static inline std::vector<Section> pendingSections_;
    static inline double floorCpu_ = 0;
    static inline long floorFaults_ = 0;
    static inline bool floorSet_ = false;
    static inline int parts_ = 0;
    static inline long frameCount_ = 0;
    static inline std::string step_;
    static inline long countFrom_ = 1;
    static inline std::vector<Frame> frames_;
};

} // namespace engine
