#pragma once
// The control part of the player's display settings: stick steering, the HUD
// beside a game pad, and the quick action chosen for each function button
// (FN1 to FN3), stored as a row index of BindButtons::Enum.
//
// The stored display record (SettingsData2) carries the same fields; the pad
// and the HUD read that one.
#include <cstdint>

class BindButtons;

class ControlSettings {
public:
    bool stickControl = true;
    bool showUIWithGamepad = true;
    uint32_t bindedButton = 0;
    uint32_t binded2Button = 0;
    uint32_t binded3Button = 0;

    // The stored index of function button 1, 2 or 3 (0 for any other number).
    uint32_t GetFnIndex(int fn) const;
    // Stores the index of a picked row for function button 1, 2 or 3.
    void SetFnIndex(int fn, uint32_t index);
    // The row chosen for the button; nullptr when the stored index names no row.
    const BindButtons* GetFnAction(int fn) const;
};
