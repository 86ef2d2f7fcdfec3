#pragma once
// A place's readable name: its named zone and the designation inside it.
#include <string>

class SectorName {
public:
    std::string zone;
    std::string sector;
};
