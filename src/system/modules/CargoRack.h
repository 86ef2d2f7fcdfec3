#pragma once
// Cargo rack: the capacities of all fitted racks add up to the ship's cargo space.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

class CargoRack final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    CargoRack(Key,
              const std::string& code,
              const ModuleGrade& grade_,
              double capacity_,
              int32_t mClass_,
              int32_t cost_);

    int32_t capacity = 0;

    ModuleParams GetParams() const override;

    // Every entry by size and grade; the names below are views of its cells.
    static ModuleGrid<CargoRack> grid;
    static const CargoRack* const& FirstD;
    static const CargoRack* const& SecondD;
    static const CargoRack* const& ThirdD;
    static const CargoRack* const& FourD;
    static const CargoRack* const& FiveD;
    static const CargoRack* const& SixD;
    static const CargoRack* const& SevenD;
    static const CargoRack* const& EightD;

private:
    static void CreateEntries();
    static void ClearEntries();
};
