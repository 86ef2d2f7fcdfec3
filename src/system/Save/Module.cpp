/*
 * Ties a module record to its catalogue entry and holds what differs between modules of one type:
 * ammo, wear, shields, switches and drawn bonuses. Type fills in the entry's full ammo and
 * integrity; readExternal and Clone call it first and then overwrite those defaults, so the order
 * matters. The stream identifies the entry by category and class name, and names that match no
 * entry are kept for writing back. Experimental bonuses aren't stored but drawn again from the
 * seed held in fuel.
 */
#include "system/Save/Module.h"

#include "engine/Convert.h"
#include "engine/io/AmfReader.h"
#include "engine/io/AmfWriter.h"
#include "engine/Log.h"
#include "engine/io/DataError.h"
#include "base/Rndm.h"
#include "system/modules/BaseModule.h"
#include "system/modules/CanonWeapon.h"
#include "system/modules/CargoDroneController.h"
#include "system/modules/ChaffLauncher.h"
#include "system/modules/DefenceTurret.h"
#include "system/modules/ExperimentalModule2.h"
#include "system/modules/FighterHangar.h"
#include "system/modules/FragmentCanonWeapon.h"
#include "system/modules/GaussWeapon.h"
#include "system/modules/Heatsink.h"
#include "system/modules/LaserWeapon.h"
#include "system/modules/LifeSupport.h"
#include "system/modules/MineWeapon.h"
#include "system/modules/MiningWeapon.h"
#include "system/modules/MissileWeapon.h"
#include "system/modules/ModuleParams.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/PlasmaGunWeapon.h"
#include "system/modules/PulseLaserWeapon.h"
#include "system/modules/RailgunWeapon.h"
#include "system/modules/RepairModule.h"
#include "system/modules/SeismicCharges.h"
#include "system/modules/ShieldCellBank.h"
#include "system/modules/TitanLanceWeapon.h"
#include "system/modules/TorpedoWeapon.h"

namespace {

// dynamic_cast also accepts classes derived from a listed kind. An empty pointer matches nothing.
template <class... Kinds>
bool isAny(const BaseModule* e) {
    return ((dynamic_cast<const Kinds*>(e) != nullptr) || ...);
}

} // namespace

std::shared_ptr<Module> Module::setModule(const BaseModule* entry) {
    auto m = std::make_shared<Module>();
    m->Type(entry);
    return m;
}

void Module::Type(const BaseModule* e) {
    _Type = e;
    // A null entry clears only the pointer; ammo and integrity keep their values.
    if (!e) return;
    auto set = [this](int32_t total, int32_t a, int32_t pack) {
        totalAmmo = total;
        ammo = a;
        ammoPack = pack;
    };
    // The first matching branch wins, so a class derived from a kind tested earlier takes that
    // kind's numbers. A cannon entry with fullAmmo 500 and ammoPack 20 gives totalAmmo 500, ammo
    // 20 and ammoPack 20. A kind matched by no branch keeps the ammo values it had.
    if (isAny<LaserWeapon, MiningWeapon, PulseLaserWeapon, PlasmaGunWeapon, GaussWeapon, TitanLanceWeapon>(e)) {
        set(1, 1, 1);
    } else if (isAny<MissileWeapon, TorpedoWeapon, SeismicCharges, RailgunWeapon>(e)) {
        set(e->fullAmmo, 1, 1);
    } else if (isAny<DefenceTurret, ChaffLauncher>(e)) {
        set(e->fullAmmo, 0, 1);
    } else if (auto* life = dynamic_cast<const LifeSupport*>(e)) {
        set(engine::toInt32(life->timeSec), 1, 1);
    } else if (isAny<Heatsink, ShieldCellBank>(e)) {
        set(e->fullAmmo, 0, 1);
    } else if (auto* c = dynamic_cast<const CanonWeapon*>(e)) {
        set(e->fullAmmo, c->ammoPack, c->ammoPack);
    } else if (auto* f = dynamic_cast<const FragmentCanonWeapon*>(e)) {
        set(e->fullAmmo, f->ammoPack, f->ammoPack);
    } else if (auto* mine = dynamic_cast<const MineWeapon*>(e)) {
        set(e->fullAmmo, mine->ammoPack, mine->ammoPack);
    } else if (isAny<FighterHangar>(e)) {
        set(e->fullAmmo, 0, 1);
    } else if (auto* r = dynamic_cast<const RepairModule*>(e)) {
        set(r->repairMaterials, 1, 1);
    } else if (isAny<CargoDroneController>(e)) {
        set(e->fullAmmo, e->fullAmmo, e->fullAmmo);
    }
    // Both start at the entry's value. integrityMax isn't stored, so after loading it comes from
    // the catalogue while integrity comes from the record.
    integrity = e->integrity;
    integrityMax = e->integrity;
}

// The result is a fraction, not a percentage: 60 of 80 gives 0.75. A maximum of 0 gives 0 instead
// of a division by zero.
double Module::integrityPercent() const {
    return integrityMax > 0 ? integrity / integrityMax : 0;
}

// Switching off drops the shields and marks them broken; switching on restores nothing.
void Module::IsOnManual(bool on) {
    _IsOnManual = on;
    if (!on) {
        shields = 0;
        needReset = false;
        shieldsIsBroken = true;
    }
}

// Unlike the manual switch, this one leaves needReset alone.
void Module::IsOnAuto(bool on) {
    _IsOnAuto = on;
    if (!on) {
        shields = 0;
        shieldsIsBroken = true;
    }
}

void Module::writeExternal(engine::AmfWriter& out) {
    if (_Type && _Type->category) {
        out.writeUTF(_Type->category->_typeName);
        out.writeUTF(_Type->mClassName);
    } else if (isUnknownType()) {
        // The names go back as they were read, so a catalogue that has the entry can still find
        // it.
        out.writeUTF(unknownCategory);
        out.writeUTF(unknownCode);
    } else {
        // Thrown before any byte of this record is written, since the names come first.
        throw engine::DataError("module without a catalogue entry");
    }
    out.writeDouble(integrity);
    out.writeInt(ammo);
    // This field and totalAmmo get 16 bits each and are read back unsigned, so values must lie in
    // 0..65535 to survive.
    out.writeShort(engine::toInt32(static_cast<double>(weaponGroups & 0xFFFFu)));
    out.writeShort(totalAmmo);
    out.writeBoolean(needReset);
    out.writeDouble(fuel);
    out.writeDouble(shields);
    out.writeBoolean(shieldsIsBroken);
    out.writeBoolean(_IsOnManual);
    out.writeBoolean(_IsOnAuto);
    out.writeUnsignedInt(priority_and_level);
}

void Module::readExternal(engine::AmfReader& in) {
    const std::string category = in.readUTF();
    const std::string code = in.readUTF();
    const BaseModule* found = nullptr;
    for (const BaseModule* e : BaseModule::Enum()) {
        if (e && e->category && category == e->category->_typeName && code == e->mClassName) {
            found = e;
            break;
        }
    }
    if (!found) {
        // The thirteen fields take 44 bytes besides the two names: read them
        // all so the records after this one load; a shorter record is damaged.
        constexpr size_t kFieldBytes = 8 + 4 + 2 + 2 + 1 + 8 + 8 + 1 + 1 + 1 + 4;
        if (in.bytesAvailable() < kFieldBytes) throw engine::DataError("Can't find module type");
        engine::Log::error("save: unknown module type \"" + category + "\" / \"" + code +
                           "\"; its slot is left empty");
        unknownCategory = category.empty() ? std::string("?") : category;
        unknownCode = code;
    } else {
        // Has to run before the fields are read, or its full ammo and integrity would replace the
        // stored values.
        Type(found);
    }
    integrity = in.readDouble();
    ammo = in.readInt();
    weaponGroups = in.readUnsignedShort();
    // Bit 3 must be set; a value without it is replaced by 9, which is bits 0 and 3. So 5 (binary
    // 0101) becomes 9, while 10 (binary 1010) stays.
    if ((weaponGroups & 8u) == 0) weaponGroups = 9;
    totalAmmo = static_cast<int32_t>(in.readUnsignedShort());
    needReset = in.readBoolean();
    fuel = in.readDouble();
    shields = in.readDouble();
    shieldsIsBroken = in.readBoolean();
    // The switches are applied after the shields because an off switch resets them: a module
    // stored with either switch off ends with shields 0 and broken, whatever the record held.
    IsOnManual(in.readBoolean());
    IsOnAuto(in.readBoolean());
    priority_and_level = in.readUnsignedInt();
}

// As in readExternal, Type comes first and the switches follow the shields. Drawn bonuses aren't
// copied, but fuel carries the seed, so SetExperementalStats gives the clone the same ones.
std::shared_ptr<Module> Module::Clone() const {
    auto m = std::make_shared<Module>();
    m->Type(_Type);
    m->integrity = integrity;
    m->ammo = ammo;
    m->totalAmmo = totalAmmo;
    m->needReset = needReset;
    m->fuel = fuel;
    m->shields = shields;
    m->shieldsIsBroken = shieldsIsBroken;
    m->IsOnManual(_IsOnManual);
    m->IsOnAuto(_IsOnAuto);
    m->priority_and_level = priority_and_level;
    m->weaponGroups = weaponGroups;
    return m;
}

void Module::SetExperementalStats(int32_t* gameSeed) {
    if (!dynamic_cast<const ExperimentalModule2*>(_Type)) return;
    // For an experimental module fuel holds the seed, with -1 for none yet. The game's seed is
    // advanced before use, so each new module gets another: from 100 this one takes 101 and the
    // next 102. Without gameSeed, fuel stays -1.
    if (fuel == -1 && gameSeed) {
        *gameSeed = engine::wrapAdd(*gameSeed, 1);
        fuel = *gameSeed;
    }
    // The same seed always assigns the same values: nothing to redo.
    if (bonusesDrawn && drawnSeed == fuel) return;
    bonusesDrawn = true;
    drawnSeed = fuel;
    // A generator of its own makes the bonuses depend on the seed alone, not on draws made
    // elsewhere.
    Rndm own(engine::toUint32(fuel));
    own.rewind();
    const int32_t n = own.nextInteger(2, 4);
    for (int32_t i = 0; i < n; ++i) {
        // Two draws are made per pass, the kind and then its strength. Changing their number or
        // order would change the bonuses of modules already in saves. A kind drawn twice keeps the
        // later value; the two aren't added.
        const int32_t k = own.nextInteger(0, 10);
        const double r = own.next();
        switch (k) {
        // With r at 0.5 this gives 0.075, a boost of 7.5 percent.
        case 1: energyDamageBoost = r * 0.05 + 0.05; break;
        case 2: kineticDamageBoost = r * 0.05 + 0.05; break;
        case 3: fsdBoost = r * 6 + 2; break;
        case 4: thrustersBoost = r * 0.05 + 0.05; break;
        case 5: powerBoost = r * 0.15 + 0.05; break;
        case 6: scannerBoost = r * 0.1 + 0.05; break;
        case 7: overheatCoolingBoost = r * 0.25 + 0.05; break;
        case 8: shieldsRegBoost = r * 0.1 + 0.05; break;
        case 9: explosionDamageBoost = r * 0.05 + 0.05; break;
        // Takes each k without a case of its own, 0 included.
        default: shieldsBoost = r * 0.05 + 0.05; break;
        }
    }
}

ModuleParams Module::GetParamsIndividual() const {
    // params is a local copy, so the values set below don't alter the entry shared by modules of
    // this type.
    ModuleParams params = _Type ? _Type->GetParams() : ModuleParams();
    // Overwrites the first item with this key or appends a new one, so an entry that already lists
    // the key doesn't show it twice. Boosts are held as fractions and given out as percentages,
    // 0.075 as 7.5; fsdBoost is passed on unscaled.
    auto set = [&params](const char* key, double value) {
        for (auto& item : params.items)
            if (item.first == key) {
                item.second = value;
                return;
            }
        params.add(key, value);
    };
    set("shieldsBoost", shieldsBoost * 100);
    set("shieldsRegBoost", shieldsRegBoost * 100);
    set("energyDamageBoost", energyDamageBoost * 100);
    set("kineticDamageBoost", kineticDamageBoost * 100);
    set("explosionDamageBoost", explosionDamageBoost * 100);
    set("fsdBoost", fsdBoost);
    set("thrustersBoost", thrustersBoost * 100);
    set("powerBoost", powerBoost * 100);
    set("scannerBoost", scannerBoost * 100);
    set("overheatCoolingBoost", overheatCoolingBoost * 100);
    return params;
}
