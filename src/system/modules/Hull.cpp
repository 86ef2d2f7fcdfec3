/*
 * Defines the four armour variants, each held by its own static pointer that is null outside the
 * span between CreateEntries and ClearEntries. Resistances and multipliers are stored as
 * fractions; the constructor derives damage factors from them, and GetParams converts them to
 * percentages.
 */
#include "system/modules/Hull.h"

#include <memory>

#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

const Hull* Hull::Light = nullptr;
const Hull* Hull::Reinforced = nullptr;
const Hull* Hull::Mirrored = nullptr;
const Hull* Hull::Military = nullptr;

Hull::Hull(Key,
           const std::string& code,
           double massMultiplier_,
           double hull_,
           double thermalResist_,
           double KineticResist_,
           double ExplosionResist_,
           double cost_)
    : BaseModule(code, ModuleSubType::Hull, ModuleType::MainModule, ModuleGrade::GradeE) {
    mass = 0;
    massMultiplier = massMultiplier_;
    mClass = 1;
    power = 0;
    hull = hull_;
    thermalResist = thermalResist_;
    KineticResist = KineticResist_;
    ExplosionResist = ExplosionResist_;
    cost(cost_);
    switchable = false;
    integrity = 0;
    // The share of damage left after resistance: Mirrored has thermal resistance 0.4, so its
    // factor is 0.6. These lines must follow the resistance assignments, since those fields start
    // as NaN.
    thermalResistKoef = 1 - thermalResist;
    KineticResistKoef = 1 - KineticResist;
    ExplosionResistKoef = 1 - ExplosionResist;
    singleton = true;
}

ModuleParams Hull::GetParams() const {
    ModuleParams p = BaseModule::GetParams();
    // Adds the hull type's own 100 percent: a bonus of 0.2 is listed as 120, while the resistances
    // below list only their own share.
    p.add("hull", (hull + 1) * 100);
    p.add("thermalResist", thermalResist * 100);
    p.add("KineticResist", KineticResist * 100);
    p.add("ExplosionResist", ExplosionResist * 100);
    p.add("massMultiplier", massMultiplier * 100);
    return p;
}

void Hull::CreateEntries() {
    Light = adopt(std::make_unique<Hull>(Key{}, "Light", 0, 0, 0, 0, 0, 0));
    // In order: mass share, hull share, thermal, kinetic and explosion resistance, then price
    // share.
    Reinforced = adopt(std::make_unique<Hull>(Key{}, "Reinforced", 0.2, 0.2, 0, 0.2, 0, 0.15));
    Mirrored = adopt(std::make_unique<Hull>(Key{}, "Mirrored", 0.1, 0.1, 0.4, 0, 0, 0.35));
    Military = adopt(std::make_unique<Hull>(Key{}, "Military", 0.3, 0.3, 0, 0.3, 0.3, 0.5));
}

void Hull::ClearEntries() {
    Light = nullptr;
    Reinforced = nullptr;
    Mirrored = nullptr;
    Military = nullptr;
}
