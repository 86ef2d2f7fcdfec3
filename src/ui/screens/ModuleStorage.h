#pragma once
// Moving a module fitted to the flown ship into a station's storage, as the
// module pages of the dock do it: the modules on offer, buying in exchange and
// the storage itself.
#include <cstdint>
#include <string>

class ModuleStorage {
public:
    // Moves the module of the flown ship's slot into storage at `station`: a
    // copy is stored, the slot emptied. Refused (with its message) when the
    // slot holds a cargo rack the cargo aboard needs, unless `checkRack` is
    // off; false when nothing moved.
    static bool PutInStorage(int32_t slot, const std::string& station, bool recalc, bool checkRack = true);
    // Whether emptying the slot would leave less cargo room than the cargo aboard.
    static bool RackNeeded(int32_t slot);
};
