#pragma once
// A radial pop-out menu: with n entries, entry k ends at (radius x stretch x
// cos(k 2pi/n), radius x sin(k 2pi/n)) from the centre, the first to the right
// and the next ones clockwise on the screen. The ring is a circle (stretch 1)
// where no entry's caption or icon is drawn over a neighbour's; where one would
// be (captions too long for the ring), it widens into an ellipse just as far
// as keeps them apart, and never past the screen's sides.
#include <cstdint>

#include "ui/PopOutMenu.h"

class RoundMenu : public PopOutMenu {
public:
    RoundMenu() = default;
    int32_t radius = 50;
    // How far the ring is widened sideways; 1 is a circle.
    double stretch() const { return stretch_; }

protected:
    void placeEnds() override;

private:
    double stretch_ = 1;
};
