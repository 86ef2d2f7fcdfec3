#pragma once
// The display settings record: stick, bound buttons, background pause, layout, UI scale and frame rate.
#include <cstdint>

class SettingsData2 {
public:
    bool stickControl = true;
    bool showUIWithGamepad = true;
    uint32_t bindedButton = 0;
    uint32_t binded2Button = 0;
    uint32_t binded3Button = 0;
    bool isNew = true;         // true in a newly made record
    bool pauseInBG = true;
    bool landscape = true;
    double UIScale = 1.25;
    double fps = 60;
};
