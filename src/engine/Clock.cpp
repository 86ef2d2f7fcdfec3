/*
 * Supplies elapsed and wall-clock milliseconds, each from a replaceable function or, when none is
 * set, from the system's clocks.
 */
#include "engine/Clock.h"

#include <chrono>

namespace engine {
namespace {
// Taken during static initialisation; a steady clock keeps elapsed time unaffected by changes to
// the system time.
const auto g_start = std::chrono::steady_clock::now();
std::function<int32_t()> g_source;
std::function<double()> g_wall;
} // namespace

int32_t Clock::getTimer() {
    if (g_source) return g_source();
    auto d = std::chrono::steady_clock::now() - g_start;
    return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
}

double Clock::nowMs() {
    if (g_wall) return g_wall();
    auto d = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
}

void Clock::setSource(std::function<int32_t()> source) { g_source = std::move(source); }
void Clock::setWallSource(std::function<double()> source) { g_wall = std::move(source); }
void Clock::reset() {
    g_source = nullptr;
    g_wall = nullptr;
}

void ManualClock::install() {
    // The source keeps a pointer to this object, which must outlive its use as the source.
    Clock::setSource([this] { return now_; });
}

} // namespace engine
