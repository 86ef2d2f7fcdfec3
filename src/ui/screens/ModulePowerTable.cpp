/*
 * Works out the numbers for the module power page and reapplies weapon groups, keeping no state of
 * its own.
 */
#include "ui/screens/ModulePowerTable.h"

#include <cmath>

#include "engine/Convert.h"
#include "engine/io/NumberFormat.h"
#include "system/Save/Module.h"
#include "system/modules/BaseModule.h"
#include "system/Fitting/Modules.h"

std::array<double, 3> ModulePowerTable::Requirements(const Modules& modules) {
    std::array<double, 3> p{0, 0, 0};
    for (int32_t i = 0; i < modules.size(); ++i) {
        const Module* m = modules.at(i);
        if (!m || !m->Type()) continue;
        const uint32_t pr = m->priority();
        if (pr >= 1 && pr <= 3) p[pr - 1] += m->Type()->power;
    }
    // Sums of 5, 2 and 1 come back as 5, 7 and 8.
    return {p[0], p[0] + p[1], p[0] + p[1] + p[2]};
}

uint32_t ModulePowerTable::NextPriority(uint32_t priority) {
    if (priority == 1) return 2;
    if (priority == 2) return 3;
    return 1;
}

std::string ModulePowerTable::Hundredths(double x) { return engine::NumberFormat::toString(std::floor(x * 100) / 100); }

int32_t ModulePowerTable::PowerPercent(double power, double total) {
    // Written as a negation so that a NaN total also gives 0.
    if (!(total > 0)) return 0;
    return engine::toInt32(power / total * 100);
}

int32_t ModulePowerTable::FillerCells(int32_t weapons, int32_t columns) {
    if (columns < 1 || weapons <= 0) return 0;
    // 7 weapons in 3 columns leave 1 over, so 2 fillers; 6 leave none.
    const int32_t rest = weapons % columns;
    return rest == 0 ? 0 : columns - rest;
}

void ModulePowerTable::ApplyWeaponGroups(Modules& modules) {
    // Stepping back first lets the switch below start its search at the current group.
    modules.AttackModeWeaponGroup -= 1;
    modules.SwitchWeaponsGroup(false);
}
