/*
 * Generates a star system group by group from the shared random stream. GenerateSystem prepares
 * the stream and the main star; Generate places the stars of one group, fills temperature-matched
 * orbit slots with planets and belts, then calls itself for the next group further out. The
 * companion list and the remaining body allowance pass down through that recursion. Each draw
 * shifts all later ones, so adding, removing or reordering a draw changes the system a given seed
 * produces.
 */
#include "system/chances/StarSystemGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Convert.h"
#include "data/PlanetType.h"
#include "base/screen.h"
#include "base/globalSettings2.h"
#include "data/GoodsType.h"
#include "base/Rndm.h"
#include "system/chances/PlanetConfig.h"
#include "system/chances/StarConfig.h"
#include "system/chances/StarGroup.h"
#include "system/chances/StarPairs.h"

std::unique_ptr<StarGroup> StarSystemGenerator::planets;
bool StarSystemGenerator::inited = false;
// Overwritten by each central group, so it describes the system generated last.
double StarSystemGenerator::warpOutRadius = 0;

// Copies each chance into the group on first use, so the body types must be set up before then,
// and later changes to a chance do not reach the group.
void StarSystemGenerator::init() {
    if (inited && planets) return;
    using PT = PlanetType;
    planets = std::make_unique<StarGroup>(1);
    for (const PlanetType* t :
         {PT::planetEarth, PT::planetAmmonia, PT::planetGasGiantAmmoniaLife, PT::planetGasGiantHelium,
          PT::planetGasGiantType1, PT::planetGasGiantType2, PT::planetGasGiantType3, PT::planetGasGiantType4,
          PT::planetGasGiantType5, PT::planetGasGiantWaterLife, PT::planetHighMetal, PT::planetIcy,
          PT::planetMetalRich, PT::planetRocky, PT::planetWaterGiant, PT::planetWaterWorld, PT::StarY_BrownDwarf,
          PT::Asteroids}) {
        planets->Add(t, t->chance);
    }
    inited = true;
}

int32_t StarSystemGenerator::zort(const PlanetConfig& a, const PlanetConfig& b) {
    if (a.orbitFrom > b.orbitFrom) return 1;
    if (a.orbitFrom < b.orbitFrom) return -1;
    return 0;
}

StarSystemGenerator::Bodies StarSystemGenerator::Generate(std::shared_ptr<StarConfig> star,
                                                          std::vector<const PlanetType*>* companions, int32_t depth,
                                                          int32_t maxBodies) {
    constexpr double PI = std::numbers::pi;
    const double twoPi = PI + PI;
    init();
    const double theta0 = Rndm::Float(0, twoPi);
    Bodies result;

    // Built even when companions are given and its stars are then replaced: its draws still
    // advance the stream, so skipping it would change the rest of the system.
    StarPairs pairs(star, true);
    if (companions) {
        pairs.stars.clear();
        pairs.stars.push_back(star);
        for (size_t i = 0; i < companions->size() && (*companions)[i] != nullptr; ++i) {
            pairs.stars.push_back(StarConfig::getRandomStar((*companions)[i]));
        }
        // Drops only the entries used; the null that ended the group stays in front. With {A,
        // null, B, C}, A joins this group and {null, B, C} remains; at the end B becomes the next
        // group's main star and C its companion.
        const size_t drop = std::min(companions->size(), pairs.stars.size() - 1);
        companions->erase(companions->begin(), companions->begin() + static_cast<std::ptrdiff_t>(drop));
    }

    const size_t n = pairs.stars.size();
    double s = 0;
    for (const auto& st : pairs.stars) {
        if (st && st->starType) s = std::max(s, static_cast<double>(st->starType->sizeTo));
    }
    // For a central group whose largest sizeTo is 100 this gives 130 for a lone star and 195 for
    // two or more.
    if (depth == 0) warpOutRadius = s * 1.3;
    if (n >= 2) warpOutRadius = warpOutRadius * 1.5;

    // Group centres lie 10000 units further out per depth, in a direction drawn anew for each
    // group.
    const double x0 = depth * 10000 * std::sin(theta0);
    const double y0 = depth * 10000 * std::cos(theta0);
    // A lone star sits on the group's centre; several share a circle, evenly spaced from theta0.
    const double r = n == 1 ? 0 : s / 1.3;

    for (size_t j = 0; j < n; ++j) {
        const double a = theta0 + static_cast<double>(j) * twoPi / static_cast<double>(n);
        const uint32_t seed = Rndm::u_integer();
        const auto& st = pairs.stars[j];
        auto rec = std::make_shared<PlanetConfig>(st ? st->starType : nullptr,
                                                  x0 + r * std::cos(a) / screen::systemScale,
                                                  y0 + r * std::sin(a) / screen::systemScale, false,
                                                  engine::toInt32(st ? st->temperature : 0), -1, -1, seed);
        rec->indexInGroup = static_cast<int32_t>(j);
        rec->group = depth;
        result.push_back(rec);
    }

    const int32_t d = Rndm::integer(0, 100);
    // Leaves the group with stars only and also ends the recursion, so no further groups follow.
    if (d < 10) return result;

    int32_t count;
    // -1 marks the outermost call. Deeper groups receive what is left of the allowance of 15 after
    // the bodies already placed.
    if (maxBodies == -1) {
        count = Rndm::integer(1, 15);
        maxBodies = 15;
    } else {
        count = Rndm::integer(1, maxBodies);
    }

    // Orbit slots: slot k lies (k + 1) x 10 light-seconds out; its temperature
    // comes from the luminosity of the group's first star.
    constexpr int32_t SLOTS = 500;
    int32_t temps[SLOTS];
    bool used[SLOTS] = {};
    const double lum = pairs.stars.empty() || !pairs.stars[0] ? 0 : pairs.stars[0]->luminosity;
    for (int32_t k = 0; k < SLOTS; ++k) {
        const double dist = ((k + 1) * 10.0) * 299792000.0;
        const double numerator = ((lum * 3.846) * std::pow(10.0, 26)) * 0.7;
        const double denominator = (5.67 / std::pow(10.0, 8)) * (dist * (dist * (PI * 16)));
        // Equilibrium temperature by the Stefan-Boltzmann law, plus 40. Luminosity 1 at slot 49,
        // 500 light-seconds out, gives about 254.6, stored as roughly 294; luminosity 0 gives 40
        // in every slot.
        const double t = std::pow(numerator / denominator, 0.25);
        temps[k] = engine::toInt32(t + 40);
    }
    used[0] = used[1] = used[2] = true;

    Bodies bodies;
    int32_t belts = 0;
    // Non-owning pointer to the group's first star. It stays valid while result grows, because the
    // vector holds shared pointers and the record itself does not move.
    PlanetConfig* center = result.empty() ? nullptr : result.front().get();
    for (int32_t attempt = 0; attempt < count; ++attempt) {
        const PlanetType* t = planets->GetType();
        const int32_t width = engine::toInt32(Rndm::integer(100, 3000) / 10.0);
        std::vector<int32_t> candidates;
        for (int32_t k = 4; k < SLOTS; ++k) {
            if (!used[k] && t && temps[k] > t->tempFrom && temps[k] < t->tempTo) candidates.push_back(k);
        }
        // The attempt is spent without a replacement, so a group can end up with fewer bodies than
        // count.
        if (candidates.empty()) continue;
        const int32_t pick = Rndm::integer(0, static_cast<double>(candidates.size()));
        // The clamp keeps the index valid should the draw return the upper bound itself.
        const int32_t orbit = candidates[static_cast<size_t>(std::clamp<int32_t>(pick, 0,
                                                                                 static_cast<int32_t>(candidates.size()) - 1))];
        int32_t span = 0;
        if (t == PlanetType::Asteroids) {
            if (depth > 0 || belts >= 2) continue;
            int32_t run = 0;
            for (int32_t k = orbit; k < SLOTS && run < width && !used[k]; ++k) ++run;
            // A belt needs at least 20 free slots in a row and leaves 8 of them unused. A run of
            // 30 from slot 50 gives span 22: slots 50 to 71 are taken, and the belt reaches from
            // 510 to 710 plus the offset.
            span = run - 8;
            if (span < 12) continue;
            ++belts;
            for (int32_t k = orbit; k < orbit + span; ++k) used[k] = true;
        }
        used[orbit] = true;
        const double phi = Rndm::Float(0, twoPi);
        // Successive slots are turned by 60 degrees, with a random shift of up to 36 degrees,
        // which spreads neighbouring bodies around the star.
        const double a = orbit * PI / 3 + phi / 10;
        const uint32_t seed = Rndm::u_integer();
        const double radius = 10.0 * orbit + screen::systemOffset;
        auto rec = std::make_shared<PlanetConfig>(t, x0 + radius * std::sin(a), y0 + radius * std::cos(a), false,
                                                  temps[orbit], -1, -1, seed);
        rec->angle = a;
        rec->group = depth;
        if (t == PlanetType::Asteroids) {
            rec->orbitFrom = 10.0 * (orbit + 1) + screen::systemOffset;
            rec->orbitTo = 10.0 * (orbit + span - 1) + screen::systemOffset;
            const auto& minerals = GoodsType::enumMinerals();
            rec->_prop_Materials = GoodsType::GetRandomMaterials(
                minerals, 3, nullptr, static_cast<int32_t>(minerals.size()) - globalSettings2::uncommonMineralsCount);
        } else {
            rec->orbitFrom = rec->orbitTo = radius;
        }
        rec->centerObject = center;
        bodies.push_back(rec);
        --maxBodies;
    }

    std::stable_sort(bodies.begin(), bodies.end(),
                     [](const auto& a, const auto& b) { return zort(*a, *b) < 0; });
    for (size_t k = 0; k < bodies.size(); ++k) {
        // Numbering continues after the stars: with two stars the innermost body gets index 2.
        bodies[k]->indexInGroup = static_cast<int32_t>(n + k);
        result.push_back(bodies[k]);
    }

    if (depth < 3) {
        StarPairs sub(star, false);
        if (companions) {
            if (companions->size() >= 2) {
                // Element 0 is the null left by the finished group; both it and the star type
                // behind it are consumed. A shorter list ends the system here.
                auto only = StarConfig::getRandomStar((*companions)[1]);
                companions->erase(companions->begin(), companions->begin() + 2);
                sub.stars.assign(1, only);
            } else {
                sub.stars.clear();
            }
        }
        if (!sub.stars.empty() && sub.stars[0] && sub.stars[0]->starType) {
            auto next = StarConfig::getRandomStar(sub.stars[0]->starType);
            Bodies more = Generate(next, companions, depth + 1, maxBodies);
            result.insert(result.end(), more.begin(), more.end());
        }
    }
    return result;
}

StarSystemGenerator::Bodies StarSystemGenerator::GenerateSystem(const PlanetType* starType, uint32_t seed,
                                                                const std::vector<const PlanetType*>* companions,
                                                                Start start) {
    Rndm::seed(seed);
    Rndm::reset();
    if (start == AfterDatabaseLookup) {
        // The lookup's own draws: the main star's record and a starting angle.
        StarConfig::getRandomStar(starType);
        Rndm::Float(0, 2 * std::numbers::pi);
    }
    std::vector<const PlanetType*> copy;
    // Generate erases entries as it goes, so it works on a copy and the caller's list stays
    // intact.
    if (companions) copy = *companions;
    auto star = StarConfig::getRandomStar(starType);
    return Generate(star, companions ? &copy : nullptr, 0, -1);
}
