#pragma once
// Fuel scoop: refuels the ship near a star at up to scoopSpeed fuel per second.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class FuelScoop final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    FuelScoop(Key,
              const std::string& code,
              const ModuleGrade& grade_,
              double mass_,
              double power_,
              int32_t mClass_,
              double scoopSpeed_,
              int32_t cost_);

    double scoopSpeed = NaN;

    ModuleParams GetParams() const override;

    static const FuelScoop* FirstE;
    static const FuelScoop* FirstD;
    static const FuelScoop* FirstC;
    static const FuelScoop* FirstB;
    static const FuelScoop* FirstA;
    static const FuelScoop* SecondE;
    static const FuelScoop* SecondD;
    static const FuelScoop* SecondC;
    static const FuelScoop* SecondB;
    static const FuelScoop* SecondA;
    static const FuelScoop* ThirdE;
    static const FuelScoop* ThirdD;
    static const FuelScoop* ThirdC;
    static const FuelScoop* ThirdB;
    static const FuelScoop* ThirdA;
    static const FuelScoop* FourE;
    static const FuelScoop* FourD;
    static const FuelScoop* FourC;
    static const FuelScoop* FourB;
    static const FuelScoop* FourA;
    static const FuelScoop* FiveE;
    static const FuelScoop* FiveD;
    static const FuelScoop* FiveC;
    static const FuelScoop* FiveB;
    static const FuelScoop* FiveA;
    static const FuelScoop* SixE;
    static const FuelScoop* SixD;
    static const FuelScoop* SixC;
    static const FuelScoop* SixB;
    static const FuelScoop* SixA;
    static const FuelScoop* SevenE;
    static const FuelScoop* SevenD;
    static const FuelScoop* SevenC;
    static const FuelScoop* SevenB;
    static const FuelScoop* SevenA;
    static const FuelScoop* EightE;
    static const FuelScoop* EightD;
    static const FuelScoop* EightC;
    static const FuelScoop* EightB;
    static const FuelScoop* EightA;

private:
    static void CreateEntries();
    static void ClearEntries();
};
