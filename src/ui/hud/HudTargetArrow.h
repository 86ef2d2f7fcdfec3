#pragma once
// The target arrow and the planet signal: the arrow on the screen border
// pointing at a far target with its distance and time, the target frame on a
// near one, the automatic zoom, and the signal ring counting the bodies with
// the selected materials in each direction.
#include <memory>

class inGameUI;
class ArrowTarget;

class HudTargetArrow {
public:
    // target may be null (no target).
    static void onSetArrowToObject(inGameUI& ui, const std::shared_ptr<ArrowTarget>& target);
    static void DrawArrow(inGameUI& ui);
    static void CalcSignal(inGameUI& ui);

    // The direction bin (0 .. 360/step - 1) of a body seen from the ship.
    static int SignalBin(double shipX, double shipY, double bodyX, double bodyY, int step);
};
