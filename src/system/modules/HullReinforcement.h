#pragma once
// Hull reinforcement package: adds a fixed number of hull points.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class HullReinforcement final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    HullReinforcement(Key,
                      const std::string& code,
                      const ModuleGrade& grade_,
                      int32_t mClass_,
                      double mass_,
                      int32_t hull_,
                      int32_t cost_);

    int32_t hull = 0;

    ModuleParams GetParams() const override;

    static const HullReinforcement* FirstE;
    static const HullReinforcement* FirstD;
    static const HullReinforcement* SecondE;
    static const HullReinforcement* SecondD;
    static const HullReinforcement* ThirdE;
    static const HullReinforcement* ThirdD;
    static const HullReinforcement* FourE;
    static const HullReinforcement* FourD;
    static const HullReinforcement* FiveE;
    static const HullReinforcement* FiveD;

private:
    static void CreateEntries();
    static void ClearEntries();
};
