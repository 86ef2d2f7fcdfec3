#pragma once
// A radial pop-out menu: with n entries, entry k ends at (radius x stretch x
// cos(k 2pi/n), radius x sin(k 2pi/n)) from the centre, the first to the right
// and the next ones clockwise on the screen. The ring widens into an ellipse
// (stretch above 1) just as far as it takes for no entry, label included, to
// cover a neighbour, and never past the screen's sides.
#include <cstdint>

#include "ui/PopOutMenu.h"

class RoundMenu : public PopOutMenu {
public:
    RoundMenu() = default;
    int32_t radius = 50;
    // How far the ring is widened sideways; 1 is a circle.
    double stretch() const { return stretch_; }
    // The highest top and lowest bottom of the open entries (icons and
    // captions) relative to the centre, before the menu's own scale.
    void VerticalExtent(double& top, double& bottom);

protected:
    void placeEnds() override;

private:
    double stretch_ = 1;
};
