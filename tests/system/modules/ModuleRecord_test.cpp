// The fitted-module record: exact bytes, round trips, unknown types inside a
// list, and the experimental draw that leaves the shared generator alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/io/AmfReader.h"
#include "engine/io/AmfValue.h"
#include "engine/io/AmfWriter.h"
#include "engine/io/ByteArray.h"
#include "engine/io/ClassAliasRegistry.h"
#include "engine/io/DataError.h"
#include "system/ShipType.h"
#include "base/Rndm.h"
#include "system/Save/ExtraData2.h"
#include "system/Save/Module.h"
#include "system/Save/RecordLists.h"
#include "system/Save/Save.h"
#include "system/modules/CanonWeapon.h"
#include "system/modules/ExperimentalModule2.h"
#include "system/modules/LaserWeapon.h"
#include "system/modules/ModuleSubType.h"
#include "system/Fitting/Modules.h"
#include "system/modules/Shields.h"
#include "objects/Ships/ShipInfo.h"
#include "system/save/SaveTestSupport.h"

namespace {

using savetest::body;
using savetest::firstOf;
using savetest::hexOf;

// Builds the hex of a length-prefixed string: the byte count as four hex digits, then the bytes
// themselves, so "9Z" gives 0002 followed by 395a.
std::string utf(const std::string& s) {
    // Four digits and the terminator fill the buffer, so the prefix is right for strings of up to
    // 65535 bytes.
    char len[5];
    std::snprintf(len, sizeof len, "%04zx", s.size());
    return len + hexOf(s);
}

// Turns hex text back into bytes, two digits at a time; a leftover odd digit is dropped and empty
// text gives an empty array. Writing leaves the position at the end, so it goes back to 0 for the
// reader.
engine::ByteArray bytesOf(const std::string& hex) {
    engine::ByteArray b;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) b.writeByte(std::stoi(hex.substr(i, 2), nullptr, 16));
    b.setPosition(0);
    return b;
}

// Reads a bare record body straight through readExternal, with no list around it. If readExternal
// throws, the exception leaves before the leftover check, which the truncated-record case relies
// on.
std::shared_ptr<Module> readBody(const std::string& hex) {
    engine::ByteArray b = bytesOf(hex);
    engine::AmfReader r(b);
    auto m = std::make_shared<Module>();
    m->readExternal(r);
    // Leftover bytes would shift the next record in a list, so a body must be used up exactly.
    EXPECT_EQ(b.bytesAvailable(), 0u);
    return m;
}

class ModuleRecord : public ::testing::Test {
protected:
    void SetUp() override {
        ShipType::Init();
        engine::ClassAliasRegistry::registerExternalizable<Module>("Module");
        Save::current = nullptr;
        logged.clear();
        // The sink holds this fixture's address, so TearDown has to reset the log before the
        // fixture goes away. The text is copied because a string_view does not own it.
        engine::Log::setSink([this](engine::LogLevel, std::string_view m) { logged.emplace_back(m); });
    }
    void TearDown() override {
        engine::Log::reset();
        Save::current = nullptr;
    }
    std::vector<std::string> logged;
};

// A body is the category and class name strings, then integrity (double), ammo (32 bits), weapon
// groups and reserve (16 bits each), needReset (byte), fuel and shields (doubles), the broken,
// manual and auto flags (a byte each) and the packed priority word (32 bits).
TEST_F(ModuleRecord, GoldenBytesOfFittedStoredAndUpgradedModules) {
    const auto* cannon = firstOf<CanonWeapon>();
    const auto* laser = firstOf<LaserWeapon>();
    ASSERT_TRUE(cannon && laser);
    const std::string cannonHead = utf("CannonWeapon") + utf(cannon->mClassName);
    const std::string laserHead = utf("LaserWeapon") + utf(laser->mClassName);

    // Fitted, in groups 1 and 3, priority 2: fields 3-13 in stream order.
    auto fitted = Module::setModule(cannon);
    fitted->integrity = 12.5;
    fitted->ammo = 40;
    fitted->totalAmmo = 300;
    // The default groups word is 9, binary 1001; the third group's bit makes it 1101, the 000d in
    // the bytes.
    fitted->weaponGroupThird(1);
    fitted->priority(2);
    EXPECT_EQ(body(*fitted), cannonHead + "4029000000000000" + "00000028" + "000d" + "012c" + "00" +
                                 "bff0000000000000" + "3ff0000000000000" + "00" + "01" + "01" + "00000002");

    // Stored: switched off by hand (shield emptied and broken, reset cleared).
    auto stored = Module::setModule(laser);
    // Set before the switch-off, so that the 00 written for it shows the switch-off clearing it.
    stored->needReset = true;
    stored->IsOnManual(false);
    stored->integrity = 0.5;
    EXPECT_EQ(body(*stored), laserHead + "3fe0000000000000" + "00000001" + "0009" + "0001" + "00" +
                                 "bff0000000000000" + "0000000000000000" + "01" + "00" + "01" + "00000001");

    // Upgraded: priority 3, level 25, kind 2 packed as 3 | 25 << 4 | 2 << 10; old high bits kept.
    auto upgraded = Module::setModule(laser);
    // The high bits are filled first: the three fields add up to 3 + 400 + 2048 = 0x993, and a
    // setter that replaced the whole word would lose the abc above them.
    upgraded->priority_and_level = 0xABC00000u;
    upgraded->priority(3);
    upgraded->level(25);
    upgraded->upgradeType(2);
    upgraded->weaponGroups = 0x0Eu;
    upgraded->integrity = 1;
    upgraded->fuel = 7;
    // Just the low 16 bits are written, so -1 goes out as ffff and comes back as 65535.
    upgraded->totalAmmo = -1;
    EXPECT_EQ(body(*upgraded), laserHead + "3ff0000000000000" + "00000001" + "000e" + "ffff" + "00" +
                                   "401c000000000000" + "3ff0000000000000" + "00" + "01" + "01" + "abc00993");

    // Round trips: the saved fields come back; the 16-bit reserve wraps.
    for (const auto& m : {fitted, stored, upgraded}) {
        auto back = readBody(body(*m));
        EXPECT_EQ(back->Type(), m->Type());
        EXPECT_EQ(back->integrity, m->integrity);
        // The maximum is not in the stream; it has to come from the catalogue entry once the type
        // is found.
        EXPECT_EQ(back->integrityMax, m->Type()->integrity);
        EXPECT_EQ(back->ammo, m->ammo);
        EXPECT_EQ(back->totalAmmo, m->totalAmmo & 0xFFFF);
        EXPECT_EQ(back->weaponGroups, m->weaponGroups);
        EXPECT_EQ(back->needReset, m->needReset);
        EXPECT_EQ(back->fuel, m->fuel);
        EXPECT_EQ(back->shields, m->shields);
        EXPECT_EQ(back->shieldsIsBroken, m->shieldsIsBroken);
        EXPECT_EQ(back->IsOnManual(), m->IsOnManual());
        EXPECT_EQ(back->IsOnAuto(), m->IsOnAuto());
        EXPECT_EQ(back->priority_and_level, m->priority_and_level);
        EXPECT_EQ(body(*back), body(*m)); // the same bytes on a second write
    }
    auto up = readBody(body(*upgraded));
    EXPECT_EQ(up->priority(), 3u);
    EXPECT_EQ(up->level(), 25u);
    EXPECT_EQ(up->upgradeType(), 2u);
    EXPECT_EQ(up->totalAmmo, 65535);
}

TEST_F(ModuleRecord, UnknownTypeInAListIsReadWholeAndTheNextRecordLoads) {
    const auto* laser = firstOf<LaserWeapon>();
    // A record of a category the catalogue lacks, then nothing else: read whole.
    const std::string fields = std::string("4024000000000000") + "00000005" + "0009" + "0007" + "00" +
                               "bff0000000000000" + "3ff0000000000000" + "00" + "01" + "01" + "00000001";
    // The fields have the same fixed layout whatever the type, so they can be read to the end even
    // when the two names match no entry.
    auto unknown = readBody(utf("FluxCapacitor") + utf("9Z") + fields);
    EXPECT_TRUE(unknown->isUnknownType());
    EXPECT_EQ(unknown->Type(), nullptr);
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find("FluxCapacitor"), std::string::npos);
    // It writes back unchanged, so a later save keeps it.
    EXPECT_EQ(body(*unknown), utf("FluxCapacitor") + utf("9Z") + fields);

    // Inside a typed list: the unknown one, then a known one.
    auto known = Module::setModule(laser);
    // Recognisable values in the second record show that reading resumed at its first byte.
    known->integrity = 3;
    known->ammo = 9;
    engine::ByteArray b;
    engine::AmfWriter w(b);
    // The name given here is the one SetUp registered for Module.
    saverecords::writeRecords<Module>(w, "Module", {unknown, known});
    b.setPosition(0);
    engine::AmfReader r(b);
    auto list = saverecords::readRecords<Module>(r, "test", true);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0]->isUnknownType());
    EXPECT_EQ(list[1]->Type(), laser);
    EXPECT_EQ(list[1]->integrity, 3);
    EXPECT_EQ(list[1]->ammo, 9);

    // Fitted from a save, the unknown one leaves its slot empty.
    Modules slots(*ShipType::ION);
    ShipInfo info(&slots, ShipType::ION);
    slots.info = &info;
    slots.AddToSlotSaved(list[0], 12);
    EXPECT_EQ(slots.at(12), nullptr);
    slots.AddToSlotSaved(list[1], 8);
    // The slot holds the very object that was read, not a copy.
    EXPECT_EQ(slots.at(8), list[1].get());

    // A record too short to hold its fields is damaged.
    try {
        // The body ends after integrity, so the read fails at ammo.
        readBody(utf("FluxCapacitor") + utf("9Z") + "3ff0000000000000");
        ADD_FAILURE() << "a truncated record was accepted";
    } catch (const engine::DataError& e) {
        EXPECT_STREQ(e.what(), "Can't find module type");
    }
}

TEST_F(ModuleRecord, ExperimentalBonusesComeFromTheirOwnGenerator) {
    const auto* exp2 = firstOf<ExperimentalModule2>();
    ASSERT_NE(exp2, nullptr);
    Save::current = std::make_shared<Save>();
    // The counter is raised before it is used: from 41 the first module gets 42 and the second 43,
    // each kept in the module's fuel field as its seed.
    Save::current->_extra2->experementalModuleRndSeed = 41;

    // Puts the shared generator at a known place, seed 555 and two draws in, so that a draw or
    // reseed by the modules would show.
    Rndm::seed(555);
    Rndm::reset();
    Rndm::random();
    Rndm::random();
    auto a = Module::setModule(exp2);
    auto b = Module::setModule(exp2);
    a->SetExperementalStats(&Save::current->_extra2->experementalModuleRndSeed);
    b->SetExperementalStats(&Save::current->_extra2->experementalModuleRndSeed);
    EXPECT_EQ(a->fuel, 42);
    EXPECT_EQ(b->fuel, 43);
    // The shared stream is where it was.
    EXPECT_EQ(Rndm::seed(), 555u);
    EXPECT_EQ(Rndm::pointer(), 2u);

    // The same values as the catalogue's draw for that seed, assigned one by one.
    const ExperimentalBonuses want = ExperimentalModule2::DrawBonuses(42);
    EXPECT_EQ(a->shieldsBoost, want.shieldsBoost);
    EXPECT_EQ(a->energyDamageBoost, want.energyDamageBoost);
    EXPECT_EQ(a->kineticDamageBoost, want.kineticDamageBoost);
    EXPECT_EQ(a->fsdBoost, want.fsdBoost);
    EXPECT_EQ(a->thrustersBoost, want.thrustersBoost);
    EXPECT_EQ(a->powerBoost, want.powerBoost);
    EXPECT_EQ(a->scannerBoost, want.scannerBoost);
    EXPECT_EQ(a->overheatCoolingBoost, want.overheatCoolingBoost);
    EXPECT_EQ(a->shieldsRegBoost, want.shieldsRegBoost);
    EXPECT_EQ(a->explosionDamageBoost, want.explosionDamageBoost);

    // A copy carries the seed and redraws the same bonuses.
    auto copy = a->Clone();
    // The bonuses themselves are not copied; they stay 0 until SetExperementalStats runs on the
    // copy. As the copy already has a seed, that call takes no new number and the counter stays at
    // 43.
    EXPECT_EQ(copy->fsdBoost, 0);
    copy->SetExperementalStats(&Save::current->_extra2->experementalModuleRndSeed);
    EXPECT_EQ(copy->fsdBoost, a->fsdBoost);
    EXPECT_EQ(copy->powerBoost, a->powerBoost);
    EXPECT_EQ(Save::current->_extra2->experementalModuleRndSeed, 43);
    // Without a game in play no counter is passed: the seed stays unset.
    auto loose = Module::setModule(exp2);
    loose->SetExperementalStats(nullptr);
    EXPECT_EQ(loose->fuel, -1);

    // Other kinds draw nothing; the parameter dictionary shows percentages.
    auto laser = Module::setModule(firstOf<LaserWeapon>());
    // A counter is passed here as well, yet a laser's fuel stays at the unset -1.
    laser->SetExperementalStats(&Save::current->_extra2->experementalModuleRndSeed);
    EXPECT_EQ(laser->fuel, -1);
    const auto params = a->GetParamsIndividual();
    EXPECT_EQ(params.number("fsdBoost"), a->fsdBoost);
    // A power bonus of 0.12 is shown as 12, while the fsd bonus is passed on unscaled.
    EXPECT_EQ(params.number("powerBoost"), a->powerBoost * 100);
}

TEST_F(ModuleRecord, NewModuleDefaultsAndPackedWords) {
    Module m;
    EXPECT_EQ(m.ammo, 60);
    EXPECT_EQ(m.totalAmmo, 2100);
    EXPECT_EQ(m.ammoPack, 100);
    EXPECT_EQ(m.weaponGroups, 9u);
    EXPECT_EQ(m.priority(), 1u);
    EXPECT_EQ(m.upgrade.power, 0);
    // A module without a type reports 0 percent.
    EXPECT_EQ(m.integrityPercent(), 0);
    // Priority keeps its low four bits: 17 is binary 10001, so 1 remains and the fifth bit does
    // not spill into the level.
    m.priority(17);
    EXPECT_EQ(m.priority(), 1u);
    m.level(25);
    m.upgradeType(3);
    EXPECT_EQ(m.priority(), 1u);
    EXPECT_EQ(m.level(), 25u);
    EXPECT_EQ(m.upgradeType(), 3u);
    // Clears the bit worth 8, so 9 becomes 1; the third group's bit is worth 4 and then makes it
    // 5.
    m.weaponGroupsInited(0);
    EXPECT_EQ(m.weaponGroups, 1u);
    m.weaponGroupThird(1);
    EXPECT_EQ(m.weaponGroups, 5u);
}

} // namespace
