#pragma once
// The working values of the HUD's end of a touch, reset on every one: what the
// readiness check of a device found (fitted, powered, charged, already working,
// its slot and damage) and what the action read on the way.
#include <cstdint>
#include <limits>

struct EndTouchValues {
    bool moduleExist = false;
    bool hasPower = false;
    bool hasAmmo = false;
    bool already = false;
    uint32_t isScanned = 0;
    double moduleDamage = std::numeric_limits<double>::quiet_NaN();
    double holdTime = std::numeric_limits<double>::quiet_NaN();
    double distFromSol = std::numeric_limits<double>::quiet_NaN();
    int32_t module = -1;           // slot index found by the readiness check
    bool shieldsIsBroken = false;
};
