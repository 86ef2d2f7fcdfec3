#pragma once
// Where and how the player's games are kept: the folder of the slot and
// settings stores, the slots whose stored game could not be read, the
// world's refresh of the game in play before a full save and the world's
// start ship for a game read without one. The application makes one before
// it reads the settings and hands it to the game root, which fills the
// refresh and the start ship through its wiring and hands the store to the
// pages that load games; every game loaded from it, and the game in play,
// keeps it (Save::store), so that its saves go back to the same stores.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

class Save;
class ShipData;

class SaveStore {
public:
    // Folder of the slot and settings stores; empty for the default store folder.
    std::string folder;

    // --- installed by the world (unset: the step is skipped) ---
    // Refreshes cargo, current ship and fleet from the live game before a full
    // save; false when there is no player ship to save (nothing is written).
    std::function<bool(Save&)> refreshFromWorld;
    // The record of a new start ship (a new ION hull saves itself, with the
    // modules it is built with), for a game read back without its ship.
    std::function<std::shared_ptr<ShipData>()> newStartShip;

    // --- installed by the composition ---
    // Tells the player that a write the game makes by itself wrote nothing:
    // `whatKey` is the text key of which write ("AutosaveFailed",
    // "SettingsSaveFailed"), `reasonKey` the text key of why and `detail` the
    // system's own words (may be empty).
    std::function<void(const std::string& whatKey, const std::string& reasonKey, const std::string& detail)>
        writeFailed;

    // The writes the game makes by itself, which the player only hears of
    // when they fail.
    enum class Write { Autosave, Settings };
    // What a write of `kind` came to: the first failure is told (writeFailed),
    // later ones are not until a write of that kind succeeds again.
    void noteWrite(Write kind, bool written, const std::string& reasonKey = {}, const std::string& detail = {}) const;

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
    // Kinds of write whose failure was told and that have not succeeded since
    // (the settings hold the store as const; telling is not a change of it).
    mutable std::set<Write> told_;
};
