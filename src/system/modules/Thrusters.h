#pragma once
// Thrusters: the ship mass they drive at the hull type's full speed, and the mass they are rated for.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class Thrusters final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    Thrusters(Key,
              const std::string& code,
              const ModuleGrade& grade_,
              double mass_,
              double power_,
              int32_t mClass_,
              double shipMassOptimal_,
              double maxShipMass_,
              int32_t cost_);

    double maxShipMass = NaN;
    double shipMassOptimal = NaN;

    ModuleParams GetParams() const override;

    static const Thrusters* SecondE;
    static const Thrusters* SecondD;
    static const Thrusters* SecondC;
    static const Thrusters* SecondB;
    static const Thrusters* SecondA;
    static const Thrusters* ThirdE;
    static const Thrusters* ThirdD;
    static const Thrusters* ThirdC;
    static const Thrusters* ThirdB;
    static const Thrusters* ThirdA;
    static const Thrusters* FourE;
    static const Thrusters* FourD;
    static const Thrusters* FourC;
    static const Thrusters* FourB;
    static const Thrusters* FourA;
    static const Thrusters* FiveE;
    static const Thrusters* FiveD;
    static const Thrusters* FiveC;
    static const Thrusters* FiveB;
    static const Thrusters* FiveA;
    static const Thrusters* SixE;
    static const Thrusters* SixD;
    static const Thrusters* SixC;
    static const Thrusters* SixB;
    static const Thrusters* SixA;
    static const Thrusters* SevenE;
    static const Thrusters* SevenD;
    static const Thrusters* SevenC;
    static const Thrusters* SevenB;
    static const Thrusters* SevenA;
    static const Thrusters* EightE;
    static const Thrusters* EightD;
    static const Thrusters* EightC;
    static const Thrusters* EightB;
    static const Thrusters* EightA;

private:
    static void CreateEntries();
    static void ClearEntries();
};
