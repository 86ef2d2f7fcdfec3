#pragma once
// Builds the module catalogue: every kind's entries, kind by kind, in the
// fixed catalogue order. Shop lists and the choice among equal entries follow
// this order, so a kind must never be moved. All 43 kinds are built together
// at start-up, so every entry a save can name is present from the first load.

class ModuleCatalogue {
public:
    // Builds the whole catalogue once (later calls do nothing). `isDebug` is the
    // debug-build flag: drive boosters then reach 500 further.
    static void Init(bool isDebug = false);
    static bool isInited();
    // Drops the catalogue, and first what is built on its entries (tests, benchmarks).
    static void reset();
    // What points into the catalogue and goes with it: the ship-type table hands
    // its reset here when it is built on the entries.
    static void setDependentReset(void (*clear)());

    static void CreateAll(bool isDebug);
    static void ClearAll();
};
