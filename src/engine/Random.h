#pragma once
// The unseeded random source (the runtime's Math.random): looks and timing only,
// never seeded generation. Tests replace it to make a run repeatable.
#include <functional>

namespace engine {

class Random {
public:
    // A number in [0, 1).
    static double next();
    static void setSource(std::function<double()> source);
    // Makes the default source deterministic from a seed (tests, benchmarks).
    static void seed(unsigned s);
    static void reset();
};

} // namespace engine
