#pragma once
// A named stretch of the frame loop, timed in the game thread's CPU time (and
// counted in page faults) while
// the frame report is on (see FrameReport) and costing a test of one flag while
// it is off. Sections nest; each counts all the time spent inside it.
//
//     ORVANDEL_TIMED_SECTION("PlanetManager.Update");
//
// The name must outlive the run (a string literal).
#include "engine/FrameReport.h"

namespace engine {

class TimedSection {
public:
    explicit TimedSection(const char* name) : name_(FrameReport::on() ? name : nullptr) {
        if (name_) start_ = FrameReport::sample();
    }
    ~TimedSection() {
        if (name_) FrameReport::addSection(name_, start_);
    }
    TimedSection(const TimedSection&) = delete;
    TimedSection& operator=(const TimedSection&) = delete;

private:
    const char* name_;
    FrameReport::Sample start_;
};

} // namespace engine

#define ORVANDEL_TIMED_CONCAT2(a, b) a##b
#define ORVANDEL_TIMED_CONCAT(a, b) ORVANDEL_TIMED_CONCAT2(a, b)
#define ORVANDEL_TIMED_SECTION(name) ::engine::TimedSection ORVANDEL_TIMED_CONCAT(timedSection_, __LINE__)(name)
