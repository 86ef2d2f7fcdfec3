#pragma once
// Sensors: how far, in light-seconds, the ship sees other ships.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class Sensors final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    Sensors(Key,
            const std::string& code,
            const ModuleGrade& grade_,
            double mClass_,
            double mass_,
            double power_,
            double rangeFactor_,
            int32_t cost_);

    double distance = NaN;

    ModuleParams GetParams() const override;

    static const Sensors* FirstE;
    static const Sensors* FirstD;
    static const Sensors* FirstC;
    static const Sensors* FirstB;
    static const Sensors* FirstA;
    static const Sensors* SecondE;
    static const Sensors* SecondD;
    static const Sensors* SecondC;
    static const Sensors* SecondB;
    static const Sensors* SecondA;
    static const Sensors* ThirdE;
    static const Sensors* ThirdD;
    static const Sensors* ThirdC;
    static const Sensors* ThirdB;
    static const Sensors* ThirdA;
    static const Sensors* FourE;
    static const Sensors* FourD;
    static const Sensors* FourC;
    static const Sensors* FourB;
    static const Sensors* FourA;
    static const Sensors* FiveE;
    static const Sensors* FiveD;
    static const Sensors* FiveC;
    static const Sensors* FiveB;
    static const Sensors* FiveA;
    static const Sensors* SixE;
    static const Sensors* SixD;
    static const Sensors* SixC;
    static const Sensors* SixB;
    static const Sensors* SixA;
    static const Sensors* SevenE;
    static const Sensors* SevenD;
    static const Sensors* SevenC;
    static const Sensors* SevenB;
    static const Sensors* SevenA;
    static const Sensors* EightE;
    static const Sensors* EightD;
    static const Sensors* EightC;
    static const Sensors* EightB;
    static const Sensors* EightA;
    static const Sensors* NineE;
    static const Sensors* NineD;

private:
    static void CreateEntries();
    static void ClearEntries();
};
