#pragma once
// The bonuses a fitted experimental booster carries, drawn from its own seed.
// Each is a share (0.05 = 5 %) except fsdBoost, an amount of jump range; a
// bonus that was not drawn stays 0.

struct ExperimentalBonuses {
    double shieldsBoost = 0;
    double shieldsRegBoost = 0;
    double energyDamageBoost = 0;
    double kineticDamageBoost = 0;
    double fsdBoost = 0;
    double thrustersBoost = 0;
    double powerBoost = 0;
    double scannerBoost = 0;
    double overheatCoolingBoost = 0;
    double explosionDamageBoost = 0;
};
