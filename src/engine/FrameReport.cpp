/*
 * Measures the CPU time, wall time and page faults of each frame and turns the records into a text
 * report. Intervals opened around frames, and around carried work between them, add their
 * differences to pending totals, which keep() stores as a Frame and clears. Timed sections and
 * events gather in a pending list in the same way, so carried work is charged to the next frame
 * kept. start() resets this state and turns measuring on; summary() and lines() only read the kept
 * frames.
 */
#include "engine/FrameReport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <utility>

namespace engine {

namespace {

// A steady clock, so only differences between two readings have a meaning.
double wallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string fixed(double v, int digits = 2) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

// A painted frame is long only above the listing limit; an unpainted one also when it exceeds
// kLongLogicMs.
bool isLong(const FrameReport::Frame& f) {
    return f.cpuMs > FrameReport::listedOverMs() || (!f.painted && f.cpuMs > FrameReport::kLongLogicMs);
}

// A frame's name in the report: a loading frame shown inside frame N is N.part.
std::string name(long index, int part) {
    return std::to_string(index) + (part > 0 ? "." + std::to_string(part) : std::string());
}

// How many sections a long frame names.
constexpr size_t kSectionsShown = 12;

} // namespace

// Both counters belong to the calling thread, so samples may be subtracted only when taken on the
// same thread.
FrameReport::Sample FrameReport::sample() {
    // The usage counters give the faults; their times go by the scheduler's tick.
    rusage use{};
    getrusage(RUSAGE_THREAD, &use);
    return {threadCpuMs(), use.ru_minflt + use.ru_majflt};
}

double FrameReport::threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    // Seconds and nanoseconds are joined as milliseconds: 2 s and 500000000 ns give 2500.
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1.0e6;
}

void FrameReport::start() {
    on_ = true;
    listedOverMs_ = kLongMs;
    if (const char* over = std::getenv("ORVANDEL_FRAMES_LISTED_OVER")) {
        char* end = nullptr;
        const double ms = std::strtod(over, &end);
        // When no number can be read, end stays at the start of the text; then, or for a negative
        // number, the default set above remains.
        if (end != over && ms >= 0) listedOverMs_ = ms;
    }
    inFrame_ = carrying_ = false;
    pendingCpu_ = pendingWall_ = 0;
    pendingFaults_ = 0;
    pendingLoading_ = false;
    pendingSections_.clear();
    step_.clear();
    countFrom_ = 1;
    frames_.clear();
    frameCount_ = 0;
    parts_ = 0;
    floorSet_ = false;
}

// The kept frames are left in place, so the report can still be made after stopping.
void FrameReport::stop() {
    on_ = false;
    inFrame_ = carrying_ = false;
}

void FrameReport::openInterval() {
    openCpu_ = threadCpuMs();
    openFaults_ = sample().faults;
    openWall_ = wallMs();
}

void FrameReport::closeInterval() {
    // Added rather than assigned, because a frame may include carried time: 3 ms carried and 10 ms
    // of its own give 13 ms.
    pendingCpu_ += threadCpuMs() - openCpu_;
    pendingFaults_ += sample().faults - openFaults_;
    pendingWall_ += wallMs() - openWall_;
}

void FrameReport::beginFrame() {
    if (!on_ || inFrame_) return;
    // An open carried interval must be closed first, since openInterval() overwrites the start
    // values it shares with the frame.
    if (carrying_) endCarried();
    inFrame_ = true;
    parts_ = 0;
    floorSet_ = false;
    openInterval();
}

void FrameReport::endFrame(bool painted) {
    if (!on_ || !inFrame_) return;
    closeInterval();
    inFrame_ = false;
    floorSet_ = false;
    // Must come before the count goes up, because keep() numbers the frame as frameCount_ + 1.
    keep(painted, 0);
    ++frameCount_;
}

// Cuts the running frame at this point and keeps what has passed as a numbered part. With four
// frames finished, two calls give 5.1 and 5.2, and endFrame() later keeps the remainder as 5.
void FrameReport::loadingFrame(bool painted) {
    if (!on_ || !inFrame_) return;
    closeInterval();
    pendingLoading_ = true;
    keep(painted, ++parts_);
    // The frame goes on as loading too: it is the rest of the same load.
    pendingLoading_ = true;
    openInterval();
    // Remembers the cut, so that a section begun before it is not charged again for time already
    // in the part just kept.
    floorCpu_ = openCpu_;
    floorFaults_ = openFaults_;
    floorSet_ = true;
}

void FrameReport::keep(bool painted, int part) {
    Frame f;
    f.index = frameCount_ + 1;
    f.part = part;
    f.cpuMs = pendingCpu_;
    f.wallMs = pendingWall_;
    f.faults = pendingFaults_;
    f.painted = painted;
    f.loading = pendingLoading_;
    // Step and sections are stored for long frames only; for the others the pending sections are
    // dropped below.
    if (isLong(f)) {
        f.step = step_;
        f.sections = std::move(pendingSections_);
        // Costliest first, so the cut to kSectionsShown loses the cheapest; equal times keep the
        // order in which they were first recorded.
        std::stable_sort(f.sections.begin(), f.sections.end(),
                         [](const Section& a, const Section& b) { return a.cpuMs > b.cpuMs; });
        if (f.sections.size() > kSectionsShown) f.sections.resize(kSectionsShown);
    }
    frames_.push_back(std::move(f));
    pendingFaults_ = 0;
    pendingCpu_ = pendingWall_ = 0;
    pendingLoading_ = false;
    pendingSections_.clear();
}

void FrameReport::beginCarried() {
    if (!on_ || inFrame_ || carrying_) return;
    carrying_ = true;
    openInterval();
}

void FrameReport::endCarried() {
    if (!on_ || !carrying_) return;
    closeInterval();
    carrying_ = false;
}

void FrameReport::setStep(std::string step) { step_ = std::move(step); }

// With four frames finished, a call between frames starts the count at 5; inside frame 5 it starts
// at 6, leaving the running frame out.
void FrameReport::countFromNextFrame() { countFrom_ = frameCount_ + (inFrame_ ? 2 : 1); }

void FrameReport::markLoading() {
    if (on_) pendingLoading_ = true;
}

void FrameReport::record(std::vector<Section>& into, const std::string& name, const Sample& since) {
    const Sample now = sample();
    // A section started at 100 ms, with a cut at 130 and its end at 150, counts 20 ms instead of
    // 50.
    const double fromCpu = floorSet_ ? std::max(since.cpuMs, floorCpu_) : since.cpuMs;
    const long fromFaults = floorSet_ ? std::max(since.faults, floorFaults_) : since.faults;
    const double cpuMs = now.cpuMs - fromCpu;
    const long faults = now.faults - fromFaults;
    for (Section& s : into) {
        // Repeated names are merged into one entry, whose count lines() shows as "(x3)" after
        // three runs.
        if (s.name == name) {
            s.cpuMs += cpuMs;
            s.faults += faults;
            ++s.count;
            return;
        }
    }
    into.push_back({name, cpuMs, faults, 1});
}

void FrameReport::addSection(const char* name, const Sample& since) {
    // Work timed outside both a frame and a carried interval is ignored, as no pending total
    // covers it.
    if (!on_ || !(inFrame_ || carrying_)) return;
    record(pendingSections_, name, since);
}

void FrameReport::addEvent(const std::string& type, const Sample& since) {
    if (!on_ || !(inFrame_ || carrying_)) return;
    record(pendingSections_, "event " + type, since);
}

FrameReport::Summary FrameReport::summary() {
    Summary s;
    std::vector<double> cpu;
    for (const Frame& f : frames_) {
        if (f.index < countFrom_) continue;
        // Loading frames are tallied apart and skip the rest of the loop, so a slow load affects
        // neither the median nor the longest ordinary frames.
        if (f.loading) {
            ++s.loading;
            if (f.cpuMs > s.longestLoadingMs) {
                s.longestLoadingMs = f.cpuMs;
                s.longestLoadingFrame = f.index;
                s.longestLoadingPart = f.part;
            }
            continue;
        }
        ++s.frames;
        cpu.push_back(f.cpuMs);
        if (f.painted) {
            ++s.painted;
            // The strict comparison keeps the earliest of equally long frames.
            if (f.cpuMs > s.longestPaintedMs) {
                s.longestPaintedMs = f.cpuMs;
                s.longestPaintedFrame = f.index;
            }
        } else {
            if (f.cpuMs > s.longestUnpaintedMs) {
                s.longestUnpaintedMs = f.cpuMs;
                s.longestUnpaintedFrame = f.index;
            }
            if (f.cpuMs > kLongLogicMs) ++s.unpaintedOverLogic;
        }
        // Uses the fixed kLongMs, so a changed listing limit does not alter this count.
        if (f.cpuMs > kLongMs) ++s.overLong;
    }
    if (!cpu.empty()) {
        const auto mid = cpu.begin() + static_cast<std::ptrdiff_t>(cpu.size() / 2);
        // Puts only the middle value in its place, without a full sort. For an even count it is
        // the upper of the two: 1, 2, 3, 10 gives 3.
        std::nth_element(cpu.begin(), mid, cpu.end());
        s.medianCpuMs = *mid;
    }
    return s;
}

std::vector<std::string> FrameReport::lines() {
    std::vector<std::string> out;
    out.push_back("frames: frame, game-thread CPU ms, wall ms, painted (p) or not (-)");
    for (const Frame& f : frames_)
 out.push_back("frame " + name(f.index, f.part) + " " + fixed(f.cpuMs) + " " + fixed(f.wallMs) + " " +
                      (f.painted ? "p" : "-"));
    for (const Frame& f : frames_) {
        if (!isLong(f)) continue;
        // Start-up is tested first, so a loading frame before countFrom_ is labelled as start-up.
        std::string line = "long frame " + name(f.index, f.part) +
                           (f.index < countFrom_ ? " (start-up)" : f.loading ? " (loading)" : "") +
                           ": CPU " + fixed(f.cpuMs, 1) + " ms, wall " + fixed(f.wallMs, 1) + " ms, " +
                           std::to_string(f.faults) + " page faults, " +
                           (f.painted ? "painted" : "not painted") + "; step " +
                           (f.step.empty() ? std::string("(none)") : f.step) + "; sections:";
        if (f.sections.empty()) line += " (none timed)";
        for (const Section& s : f.sections) {
            line += " " + s.name + " " + fixed(s.cpuMs, 1);
            if (s.count > 1) line += " (x" + std::to_string(s.count) + ")";
            if (s.faults > 0) line += " [" + std::to_string(s.faults) + " faults]";
            line += ",";
        }
        // Removes the comma after the last section; a line ending in "(none timed)" has none.
        if (line.back() == ',') line.pop_back();
        out.push_back(line);
    }
    const Summary s = summary();
    out.push_back("frame summary from frame " + std::to_string(countFrom_) + ": " + std::to_string(s.frames) +
                  " frames (" + std::to_string(s.painted) + " painted), median CPU " + fixed(s.medianCpuMs) +
                  " ms, longest painted " + fixed(s.longestPaintedMs, 1) + " ms (frame " +
                  std::to_string(s.longestPaintedFrame) + "), longest not painted " +
                  fixed(s.longestUnpaintedMs, 1) + " ms (frame " + std::to_string(s.longestUnpaintedFrame) +
                  "), over " + fixed(kLongMs, 1) + " ms: " + std::to_string(s.overLong) + ", not painted over " +
                  fixed(kLongLogicMs, 0) + " ms: " + std::to_string(s.unpaintedOverLogic) +
                  "; loading a game apart: " + std::to_string(s.loading) + " frames, longest " +
                  fixed(s.longestLoadingMs, 1) + " ms (frame " + name(s.longestLoadingFrame, s.longestLoadingPart) + ")");
    return out;
}

} // namespace engine
