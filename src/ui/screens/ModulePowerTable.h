#pragma once
// The figures of the modules page: the power the fitted modules of priority 1,
// of priorities 1 and 2 and of priorities 1 to 3 would need, the step of a
// module's priority, the power texts, how many filler cells complete a row of
// a weapon-group grid, and putting the edited weapon groups into effect when
// the page is left.
#include <array>
#include <cstdint>
#include <string>

class Modules;

class ModulePowerTable {
public:
    ModulePowerTable() = delete;

    // Catalogue power of every fitted module (switchable or not) summed by
    // priority, as running totals: [P1, P1 + P2, P1 + P2 + P3]. A module whose
    // priority is outside 1 to 3 counts nowhere.
    static std::array<double, 3> Requirements(const Modules& modules);
    // 1 -> 2 -> 3 -> 1; a priority outside 1 to 3 (an old or damaged save) steps to 1.
    static uint32_t NextPriority(uint32_t priority);
    // floor(x * 100) / 100 in the shortest decimal form: 12.349 -> "12.34", 3 -> "3".
    static std::string Hundredths(double x);
    // The row's share of the total requirement in whole per cent (0 when the total is 0).
    static int32_t PowerPercent(double power, double total);
    // Empty cells that complete the last row of a grid of `columns` cells.
    static int32_t FillerCells(int32_t weapons, int32_t columns);
    // Puts edited groups into effect: a group that was active and still has a
    // member stays active with its weapons switched to match; otherwise the
    // next group with a member, or none.
    static void ApplyWeaponGroups(Modules& modules);
};
