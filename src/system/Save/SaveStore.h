#pragma once
// Where and how the player's games are kept: the folder of the slot and
// settings stores, the slots whose stored game could not be read, and the
// world's refresh of the game in play before a full save. The application
// makes one before it reads the settings and hands it to the game root, which
// fills the refresh through its wiring and hands the store to the pages that
// load games; every game loaded from it, and the game in play, keeps it
// (Save::store), so that its saves go back to the same stores.
#include <cstdint>
#include <functional>
#include <set>
#include <string>

class Save;

class SaveStore {
public:
    // Folder of the slot and settings stores; empty for the default store folder.
    std::string folder;

    // --- installed by the world (unset: the step is skipped) ---
    // Refreshes cargo, current ship and fleet from the live game before a full
    // save; false when there is no player ship to save (nothing is written).
    std::function<bool(Save&)> refreshFromWorld;

    // True while the slot holds a game that could not be read: autosaves go
    // to another slot of the ring, and only a save the player makes into it
    // replaces it.
    bool IsSlotDamaged(int32_t slot) const { return damagedSlots_.count(slot) != 0; }
    // What the last read or write of `slot` found.
    void markSlot(int32_t slot, bool damaged);
    // Forgets every damaged slot (the stores were moved to another folder).
    void forgetDamagedSlots() { damagedSlots_.clear(); }

private:
    std::set<int32_t> damagedSlots_;
};
