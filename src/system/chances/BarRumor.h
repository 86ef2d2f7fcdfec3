#pragma once
// One rumour told at station bars: told everywhere or at one station only.
#include <string>

class BarRumor {
public:
    bool isGlobal = true;
    std::string text;
    std::string StationName;
    std::string Lang;
    // Told by a mod's quest file: such rumours go when the mods are loaded again.
    bool fromMod = false;
};
