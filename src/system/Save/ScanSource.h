#pragma once
// One line of the discovery-sale list (not stored).
#include <cstdint>
#include <string>

class ScanSource {
public:
    std::string name;
    int32_t price = 0;
};
