#pragma once
// Deep-space drive: sets the jump range for the ship's mass, the fuel a jump costs and the warp time.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class DeepSpaceDrive final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    DeepSpaceDrive(Key,
                   const std::string& code,
                   const ModuleGrade& grade_,
                   double mass_,
                   double power_,
                   int32_t mClass_,
                   double maxFuel_,
                   double optimalMass_,
                   int32_t subClassMultiplier_,
                   double classConstant_,
                   int32_t cost_);

    double maxFuel = NaN;
    double optimalMass = NaN;
    double bootTime = NaN;
    double subClassMultiplier = NaN;
    double classConstant = NaN;

    ModuleParams GetParams() const override;

    static const DeepSpaceDrive* SecondE;
    static const DeepSpaceDrive* SecondD;
    static const DeepSpaceDrive* SecondC;
    static const DeepSpaceDrive* SecondB;
    static const DeepSpaceDrive* SecondA;
    static const DeepSpaceDrive* ThirdE;
    static const DeepSpaceDrive* ThirdD;
    static const DeepSpaceDrive* ThirdC;
    static const DeepSpaceDrive* ThirdB;
    static const DeepSpaceDrive* ThirdA;
    static const DeepSpaceDrive* FourE;
    static const DeepSpaceDrive* FourD;
    static const DeepSpaceDrive* FourC;
    static const DeepSpaceDrive* FourB;
    static const DeepSpaceDrive* FourA;
    static const DeepSpaceDrive* FiveE;
    static const DeepSpaceDrive* FiveD;
    static const DeepSpaceDrive* FiveC;
    static const DeepSpaceDrive* FiveB;
    static const DeepSpaceDrive* FiveA;
    static const DeepSpaceDrive* SixE;
    static const DeepSpaceDrive* SixD;
    static const DeepSpaceDrive* SixC;
    static const DeepSpaceDrive* SixB;
    static const DeepSpaceDrive* SixA;
    static const DeepSpaceDrive* SevenE;
    static const DeepSpaceDrive* SevenD;
    static const DeepSpaceDrive* SevenC;
    static const DeepSpaceDrive* SevenB;
    static const DeepSpaceDrive* SevenA;
    static const DeepSpaceDrive* EightE;
    static const DeepSpaceDrive* EightD;
    static const DeepSpaceDrive* EightC;
    static const DeepSpaceDrive* EightB;
    static const DeepSpaceDrive* EightA;

private:
    static void CreateEntries();
    static void ClearEntries();
};
