#pragma once
// A weighted random choice among body types.
#include <vector>

class PlanetType;

class StarGroup {
public:
    explicit StarGroup(double chanceGroup = 1) : chanceGroup(chanceGroup) {}

    void Add(const PlanetType* type, double chance);
    // One weighted draw (Rndm.Float(0, chanceTotal)); the earlier entry wins on
    // an exact boundary. nullptr for an empty group (still one draw).
    const PlanetType* GetType();
    double total() const { return chanceTotal; }

    double chanceGroup;
    std::vector<const PlanetType*> Type;
    std::vector<double> Chance;

private:
    double chanceTotal = 0;
};
