#pragma once
// The runtime clock: milliseconds since start. Tests replace the source.
#include <cstdint>
#include <functional>

namespace engine {

class Clock {
public:
    // Milliseconds since the program started (or since the replaced source's zero).
    static int32_t getTimer();
    static double seconds() { return getTimer() / 1000.0; }
    // Wall-clock time, milliseconds since 1970 (the runtime's Date.time).
    static double nowMs();

    static void setSource(std::function<int32_t()> source);
    static void setWallSource(std::function<double()> source);
    static void reset();
};

// A clock that tests drive by hand: install() makes it the source.
class ManualClock {
public:
    void install();
    void advance(int32_t ms) { now_ += ms; }
    void set(int32_t ms) { now_ = ms; }
    int32_t now() const { return now_; }

private:
    int32_t now_ = 0;
};

} // namespace engine
