#pragma once
// Cargo rack: the capacities of all fitted racks add up to the ship's cargo space.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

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

    static const CargoRack* FirstD;
    static const CargoRack* SecondD;
    static const CargoRack* ThirdD;
    static const CargoRack* FourD;
    static const CargoRack* FiveD;
    static const CargoRack* SixD;
    static const CargoRack* SevenD;
    static const CargoRack* EightD;

private:
    static void CreateEntries();
    static void ClearEntries();
};
