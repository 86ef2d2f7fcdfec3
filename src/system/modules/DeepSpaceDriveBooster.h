#pragma once
// Drive booster: while it runs it adds a fixed distance to the jump range.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class DeepSpaceDriveBooster final : public BaseModule {
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    DeepSpaceDriveBooster(Key,
                          const std::string& code,
                          const ModuleGrade& grade_,
                          double mass_,
                          double power_,
                          int32_t mClass_,
                          double jumpRange_,
                          int32_t cost_,
                          bool isDebug_);

    double jumpRange = 0;

    ModuleParams GetParams() const override;

    static const DeepSpaceDriveBooster* ThirdC;
    static const DeepSpaceDriveBooster* FourC;
    static const DeepSpaceDriveBooster* FiveC;

private:
    static void CreateEntries(bool isDebug);
    static void ClearEntries();
};
