#pragma once
// One material of a body or one gas of its atmosphere, with its share (1 = all of it).
#include <vector>

class CompositionType;

class Composition {
public:
    Composition(const CompositionType* type, double percent) : type(type), percent(percent) {}

    const CompositionType* type;
    double percent;

    // Kept for the callers of the body generator: it leaves the shares as they
    // are and takes no draw, so seeded bodies keep their draw order.
    static std::vector<Composition>& AddNoise(std::vector<Composition>& list, double noise);
};
