#pragma once
// One jump gate between two star systems and whether each end is repaired.
#include <string>

class GatesInfo {
public:
    std::string station1;
    std::string station2;
    bool repaired1 = false;
    bool repaired2 = false;
};
