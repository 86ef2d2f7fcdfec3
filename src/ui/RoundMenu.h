#pragma once
// A radial pop-out menu: with n entries, entry k ends at radius x
// (cos(k 2pi/n), sin(k 2pi/n)) from the centre, the first to the right and the
// next ones clockwise on the screen.
#include <cstdint>

#include "ui/PopOutMenu.h"

class RoundMenu : public PopOutMenu {
public:
    RoundMenu() = default;
    int32_t radius = 50;

protected:
    void placeEnds() override;
};
