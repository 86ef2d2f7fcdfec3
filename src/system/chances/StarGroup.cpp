#include "system/chances/StarGroup.h"

#include "base/Rndm.h"

void StarGroup::Add(const PlanetType* type, double chance) {
    Type.push_back(type);
    Chance.push_back(chance);
    chanceTotal += chance;
}

const PlanetType* StarGroup::GetType() {
    const double b = Rndm::Float(0, chanceTotal);
    double before = 0;
    for (size_t i = 0; i < Type.size(); ++i) {
        const double including = before + Chance[i];
        if (before <= b && b <= including) return Type[i];
        before = including;
    }
    // Rounding can leave the draw a hair above the running sum: the last entry.
    return Type.empty() ? nullptr : Type.back();
}
