/*
 * Hands the caller's own list straight back; the unnamed second argument is ignored.
 */
#include "data/Composition.h"

std::vector<Composition>& Composition::AddNoise(std::vector<Composition>& list, double) {
    return list;
}
