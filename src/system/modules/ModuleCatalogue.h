#pragma once
// Builds the module catalogue: every kind's entries, kind by kind, in the
// fixed catalogue order. Shop lists and the choice among equal entries follow
// this order, so a kind must never be moved. All 43 kinds are built together
// at start-up, so every entry a save can name is present from the first load.

class ModuleCatalogue {
public:
    static void CreateAll(bool isDebug);
    static void ClearAll();
};
