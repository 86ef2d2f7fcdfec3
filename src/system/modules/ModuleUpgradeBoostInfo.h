#pragma once
// The coloured display form of an upgrade delta: params[i] is shown in colors[i].
#include <cstdint>
#include <string>
#include <vector>

class ModuleUpgradeBoostInfo {
public:
    ModuleUpgradeBoostInfo() = default;
    std::vector<std::string> params;
    std::vector<uint32_t> colors;
};
