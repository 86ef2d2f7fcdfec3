/*
 * Numbers come from a replaceable source or else from one Mersenne Twister, randomly seeded on
 * first use.
 */
#include "engine/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937_64& engineRef() {
    static std::mt19937_64 e{std::random_device{}()};
    return e;
}
std::function<double()> g_randomSource;
} // namespace

double Random::next() {
    // The source's value is passed on unchecked, so the source must keep to [0, 1).
    if (g_randomSource) return g_randomSource();
    // 53 random bits into [0, 1).
    return static_cast<double>(engineRef()() >> 11) * (1.0 / 9007199254740992.0);
}

void Random::setSource(std::function<double()> source) { g_randomSource = std::move(source); }
// Does not affect next while a source is set.
void Random::seed(unsigned s) { engineRef().seed(s); }
void Random::reset() {
    g_randomSource = nullptr;
    engineRef().seed(std::random_device{}());
}

} // namespace engine
