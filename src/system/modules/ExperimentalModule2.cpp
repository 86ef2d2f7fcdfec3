/*
 * Builds the catalogue entry of the experimental booster and works out the bonuses of a fitted one
 * from its seed. The entry holds no bonuses itself: DrawBonuses is static and returns them by
 * value, so one shared entry can serve fitted modules with different seeds.
 */
#include "system/modules/ExperimentalModule2.h"

#include <memory>

#include "engine/Convert.h"
#include "base/Rndm.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const ExperimentalModule2* ExperimentalModule2::ModuleE = nullptr;

ExperimentalModule2::ExperimentalModule2(Key,
                                         const std::string& code,
                                         const ModuleGrade& grade_,
                                         double power_,
                                         double mass_,
                                         double mClass_,
                                         int32_t cost_)
    : BaseModule(code, ModuleSubType::Experimental2Booster, ModuleType::External, grade_) {
    power = power_;
    mass = mass_;
    mClass = engine::toInt32(mClass_);
    cost(cost_);
    integrity = power * 10 + 35;
}

ExperimentalBonuses ExperimentalModule2::DrawBonuses(uint32_t seed) {
    ExperimentalBonuses b;
    Rndm own(seed);
    own.rewind();
    // The results depend on the exact sequence of draws: the count first, then k and r in each
    // round. Adding, dropping or swapping a draw would change the bonuses that existing seeds
    // give.
    const int32_t count = own.nextInteger(2, 4);
    for (int32_t i = 0; i < count; ++i) {
        // The same k can come up twice. The later value then replaces the earlier one instead of
        // adding to it, so fewer fields than count may end up set.
        const int32_t k = own.nextInteger(0, 10);
        const double r = own.next();
        switch (k) {
        case 0: b.shieldsBoost = r * 0.05 + 0.05; break;
        case 1: b.energyDamageBoost = r * 0.05 + 0.05; break;
        case 2: b.kineticDamageBoost = r * 0.05 + 0.05; break;
        // An amount rather than a share, hence the larger scale: r = 0.5 gives 5 here, but 0.125
        // for powerBoost.
        case 3: b.fsdBoost = r * 6 + 2; break;
        case 4: b.thrustersBoost = r * 0.05 + 0.05; break;
        case 5: b.powerBoost = r * 0.15 + 0.05; break;
        case 6: b.scannerBoost = r * 0.1 + 0.05; break;
        case 7: b.overheatCoolingBoost = r * 0.25 + 0.05; break;
        case 8: b.shieldsRegBoost = r * 0.1 + 0.05; break;
        default: b.explosionDamageBoost = r * 0.05 + 0.05; break;
        }
    }
    return b;
}

void ExperimentalModule2::CreateEntries() {
    ModuleE = adopt(std::make_unique<ExperimentalModule2>(Key{}, "1E", ModuleGrade::GradeE, 0.2, 0.5, 1, 10000));
}

void ExperimentalModule2::ClearEntries() {
    ModuleE = nullptr;
}
