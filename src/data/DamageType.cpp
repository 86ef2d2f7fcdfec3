/*
 * Builds the shared damage kinds once at start-up; static initialisers in other files may run
 * before their names are set.
 */
#include "data/DamageType.h"

const DamageType DamageType::Kinetic("Kinetic");
const DamageType DamageType::Explosion("Explosion");
const DamageType DamageType::ThermoKinetic("ThermoKinetic");
const DamageType DamageType::Thermo("Thermo");
const DamageType DamageType::Plasma("Plasma");
const DamageType DamageType::Gauss("Gauss");
const DamageType DamageType::Hook("Hook");
