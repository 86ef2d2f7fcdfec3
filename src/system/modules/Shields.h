#pragma once
// Shield generator: shield strength for the ship's hull mass and its regeneration.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class Shields final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    Shields(Key,
            const std::string& code,
            const ModuleGrade& grade_,
            double decr_koef_,
            double mClass_,
            double mass_,
            double power_,
            double reg_,
            double reg_broken_,
            double minMass_,
            double optimalMass_,
            double maxMass_,
            int32_t cost_);

    double reg_broken = NaN;
    double reg = NaN;
    double optimalMass = NaN;
    double minMass = NaN;
    double maxMass = NaN;
    double decr_koef = NaN;

    ModuleParams GetParams() const override;

    static const Shields* SecondE;
    static const Shields* SecondD;
    static const Shields* SecondC;
    static const Shields* SecondB;
    static const Shields* SecondA;
    static const Shields* ThirdE;
    static const Shields* ThirdD;
    static const Shields* ThirdC;
    static const Shields* ThirdB;
    static const Shields* ThirdA;
    static const Shields* FourE;
    static const Shields* FourD;
    static const Shields* FourC;
    static const Shields* FourB;
    static const Shields* FourA;
    static const Shields* FiveE;
    static const Shields* FiveD;
    static const Shields* FiveC;
    static const Shields* FiveB;
    static const Shields* FiveA;
    static const Shields* SixE;
    static const Shields* SixD;
    static const Shields* SixC;
    static const Shields* SixB;
    static const Shields* SixA;
    static const Shields* SevenE;
    static const Shields* SevenD;
    static const Shields* SevenC;
    static const Shields* SevenB;
    static const Shields* SevenA;
    static const Shields* EightE;
    static const Shields* EightD;
    static const Shields* EightC;
    static const Shields* EightB;
    static const Shields* EightA;

private:
    static void CreateEntries();
    static void ClearEntries();
};
