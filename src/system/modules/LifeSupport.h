#pragma once
// Life support: the reserve in seconds, bought back at stations like ammunition.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class LifeSupport final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    LifeSupport(Key,
                const std::string& code,
                const ModuleGrade& grade_,
                double mClass_,
                double mass_,
                double power_,
                double timeSec_,
                int32_t cost_);

    double timeSec = NaN;

    ModuleParams GetParams() const override;

    static const LifeSupport* FirstE;
    static const LifeSupport* FirstD;
    static const LifeSupport* FirstC;
    static const LifeSupport* FirstB;
    static const LifeSupport* FirstA;
    static const LifeSupport* SecondE;
    static const LifeSupport* SecondD;
    static const LifeSupport* SecondC;
    static const LifeSupport* SecondB;
    static const LifeSupport* SecondA;
    static const LifeSupport* ThirdE;
    static const LifeSupport* ThirdD;
    static const LifeSupport* ThirdC;
    static const LifeSupport* ThirdB;
    static const LifeSupport* ThirdA;
    static const LifeSupport* FourE;
    static const LifeSupport* FourD;
    static const LifeSupport* FourC;
    static const LifeSupport* FourB;
    static const LifeSupport* FourA;
    static const LifeSupport* FiveE;
    static const LifeSupport* FiveD;
    static const LifeSupport* FiveC;
    static const LifeSupport* FiveB;
    static const LifeSupport* FiveA;
    static const LifeSupport* SixE;
    static const LifeSupport* SixD;
    static const LifeSupport* SixC;
    static const LifeSupport* SixB;
    static const LifeSupport* SixA;

private:
    static void CreateEntries();
    static void ClearEntries();
};
