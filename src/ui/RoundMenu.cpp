#include "ui/RoundMenu.h"

#include <cmath>

#include "engine/MathConstants.h"

void RoundMenu::placeEnds() {
    const size_t n = buttons_.size();
    endX.assign(n, 0);
    endY.assign(n, 0);
    for (size_t k = 0; k < n; ++k) {
        const double a = static_cast<double>(k) * 2 * kPi / static_cast<double>(n);
        endX[k] = radius * std::cos(a);
        endY[k] = radius * std::sin(a);
    }
}
