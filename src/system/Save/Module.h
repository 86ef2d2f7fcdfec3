#pragma once
// One fitted copy of a catalogue entry: what differs between two copies of the
// same module (wear, ammunition, fuel, shield charge, switches, weapon groups,
// power priority, upgrade level, experimental bonuses). Also the "Module"
// record of the save stream: thirteen fields, written and read by the record
// itself.
//
// `upgrade` (the engineer upgrade delta filled by the ship's upgrade step) is
// not part of the record.
//
// A record whose category and code match no catalogue entry (a save from a
// newer game or a damaged one) is still read whole, so the records after it
// load; the module then has no entry (`Type()` is nullptr), keeps the two
// names and writes them back unchanged, and the slot set leaves its slot empty.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/io/IExternalizable.h"
#include "system/modules/ModuleUpgradeBoost.h"

class BaseModule;
class ModuleParams;

class Module : public engine::IExternalizable {
public:
    Module() = default;

    // A new module whose entry is set through the Type setter.
    static std::shared_ptr<Module> setModule(const BaseModule* entry);

    const BaseModule* Type() const { return _Type; }
    // Stores the entry; a non-null entry also sets the kind's counters and full condition.
    void Type(const BaseModule* entry);

    // Condition as a fraction 0..1 (0 while integrityMax is 0).
    double integrityPercent() const;

    bool IsOnManual() const { return _IsOnManual; }
    void IsOnManual(bool on);
    bool IsOnAuto() const { return _IsOnAuto; }
    void IsOnAuto(bool on);

    uint32_t weaponGroupOne() const { return weaponGroups & 1u; }
    void weaponGroupOne(uint32_t v) { setBit(weaponGroups, 0, v); }
    uint32_t weaponGroupTwo() const { return (weaponGroups >> 1) & 1u; }
    void weaponGroupTwo(uint32_t v) { setBit(weaponGroups, 1, v); }
    uint32_t weaponGroupThird() const { return (weaponGroups >> 2) & 1u; }
    void weaponGroupThird(uint32_t v) { setBit(weaponGroups, 2, v); }
    uint32_t weaponGroupsInited() const { return (weaponGroups >> 3) & 1u; }
    void weaponGroupsInited(uint32_t v) { setBit(weaponGroups, 3, v); }

    uint32_t priority() const { return priority_and_level & 0xFu; }
    void priority(uint32_t v) { setField(priority_and_level, 0, 0xFu, v); }
    uint32_t level() const { return (priority_and_level >> 4) & 0x3Fu; }
    void level(uint32_t v) { setField(priority_and_level, 4, 0x3Fu, v); }
    uint32_t upgradeType() const { return (priority_and_level >> 10) & 0x3u; }
    void upgradeType(uint32_t v) { setField(priority_and_level, 10, 0x3u, v); }

    void writeExternal(engine::AmfWriter& out) override;
    // An unknown category and code are logged and the record is read whole;
    // only a record too short to hold its fields throws
    // engine::DataError("Can't find module type").
    void readExternal(engine::AmfReader& in) override;

    // True when the record named a category and code the catalogue lacks.
    bool isUnknownType() const { return !_Type && !unknownCategory.empty(); }
    const std::string& unknownTypeCategory() const { return unknownCategory; }
    const std::string& unknownTypeCode() const { return unknownCode; }

    // An independent copy of the saved state.
    std::shared_ptr<Module> Clone() const;
    // Draws the bonuses of an experimental module of the second kind from the
    // seed in `fuel`. An unset seed takes the next number of `gameSeed`, the
    // game in play's counter (ExtraData2::experementalModuleRndSeed; nullptr
    // without a game: the seed stays unset). The draws come from a generator
    // of the module's own seeded the same way as the shared one, so sequences
    // in progress elsewhere are untouched.
    void SetExperementalStats(int32_t* gameSeed);
    // The entry's parameters plus this copy's bonuses (percent, the jump-drive bonus as it is).
    ModuleParams GetParamsIndividual() const;
    void Print() const {}

    double integrity = 0;
    double integrityMax = 0;
    double lastShotTime = 0;
    int32_t ammo = 60;
    double ammoEndTime = 0;
    int32_t totalAmmo = 2100;
    int32_t ammoPack = 100;
    bool needReset = false;
    double fuel = -1;
    double shields = 1;
    bool shieldsIsBroken = false;
    uint32_t weaponGroups = 9;
    uint32_t priority_and_level = 1;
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
    // The engineer delta at the current level; filled by the ship's upgrade step.
    ModuleUpgradeBoost upgrade;

private:
    static void setBit(uint32_t& word, int bit, uint32_t v) {
        word = (word & ~(1u << bit)) | ((v & 1u) << bit);
    }
    static void setField(uint32_t& word, int shift, uint32_t mask, uint32_t v) {
        word = (word & ~(mask << shift)) | ((v & mask) << shift);
    }

    const BaseModule* _Type = nullptr;
    bool _IsOnManual = true;
    bool _IsOnAuto = true;
    std::string unknownCategory;
    std::string unknownCode;
    // The seed whose bonuses were drawn last (drawing again would give the same).
    bool bonusesDrawn = false;
    double drawnSeed = 0;
};
