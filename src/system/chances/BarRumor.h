#pragma once
// One rumour told at station bars: told everywhere or at one station only.
#include <string>

class BarRumor {
public:
    bool isGlobal = true;
    std::string text;
    std::string StationName;
    std::string Lang;
};
