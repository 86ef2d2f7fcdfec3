/*
 * Jitters a body's material shares and rescales them to a total of 1.
 */
#include "objects/Materials/CraftMaterialComposition.h"

#include <cmath>

#include "engine/Log.h"
#include "base/Rndm.h"

std::vector<CraftMaterialComposition>& CraftMaterialComposition::AddNoise(
    std::vector<CraftMaterialComposition>& list, double noise) {
    if (list.empty()) return list;
    double sum = 0;
    for (auto& c : list) {
        c.percent += Rndm::Float(0, noise);
        sum += c.percent;
    }
    if (sum == 0 || !std::isfinite(sum)) {
        engine::Log::warning("CraftMaterialComposition::AddNoise: shares add up to " + std::to_string(sum) +
                          ", left unnormalised");
        return list;
    }
    // Shares of 0.5 and 0.5 with draws 0.1 and 0.3 become 0.6 and 0.8, then about 0.43 and 0.57.
    for (auto& c : list) c.percent /= sum;
    return list;
}
