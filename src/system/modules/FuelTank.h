#pragma once
// Fuel tank: the fuel the ship can carry. It weighs nothing and always runs.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class FuelTank final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    FuelTank(Key,
             const std::string& code,
             const ModuleGrade& grade_,
             double mClass_,
             double tank_,
             int32_t cost_);

    double tank = NaN;

    ModuleParams GetParams() const override;

    static const FuelTank* FirstC;
    static const FuelTank* SecondC;
    static const FuelTank* ThirdC;
    static const FuelTank* FourC;
    static const FuelTank* FiveC;
    static const FuelTank* SixC;
    static const FuelTank* SevenC;

private:
    static void CreateEntries();
    static void ClearEntries();
};
