#pragma once
// Fuel tank: the fuel the ship can carry. It weighs nothing and always runs.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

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

    // Every entry by size and grade; the names below are views of its cells.
    static ModuleGrid<FuelTank> grid;
    static const FuelTank* const& FirstC;
    static const FuelTank* const& SecondC;
    static const FuelTank* const& ThirdC;
    static const FuelTank* const& FourC;
    static const FuelTank* const& FiveC;
    static const FuelTank* const& SixC;
    static const FuelTank* const& SevenC;

private:
    static void CreateEntries();
    static void ClearEntries();
};
