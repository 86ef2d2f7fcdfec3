/*
 * Declares a module whose entries cover five sizes in two grades and are reached through a static
 * grid or fixed names. Creation and clearing are private and open to ModuleCatalogue through
 * friendship.
 */
#pragma once
// Hull reinforcement package: adds a fixed number of hull points.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"
#include "system/modules/ModuleGrid.h"

class HullReinforcement final : public BaseModule {
    // Private token that keeps outside code from calling the public constructor, which
    // std::make_unique needs.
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

    // An integer has no NaN, so 0 is the unset value here, unlike in the floating-point fields of
    // other modules.
    int32_t hull = 0;

    ModuleParams GetParams() const override;

    // Every entry by size and grade; the names below are views of its cells.
    static ModuleGrid<HullReinforcement> grid;
    static const HullReinforcement* const& FirstE;
    static const HullReinforcement* const& FirstD;
    static const HullReinforcement* const& SecondE;
    static const HullReinforcement* const& SecondD;
    static const HullReinforcement* const& ThirdE;
    static const HullReinforcement* const& ThirdD;
    static const HullReinforcement* const& FourE;
    static const HullReinforcement* const& FourD;
    static const HullReinforcement* const& FiveE;
    static const HullReinforcement* const& FiveD;

private:
    static void CreateEntries();
    static void ClearEntries();
};
