// Golden bytes of every record body, and the reading rules of the records.
#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "engine/io/AmfReader.h"
#include "engine/io/DataError.h"
#include "data/GoodsType.h"
#include "system/Goods/MarketSource.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ExtraData2.h"
#include "system/Save/Module.h"
#include "system/Save/ModulesData.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/PlayerInfo.h"
#include "system/Save/ProgressData.h"
#include "system/Save/QuestLookup.h"
#include "system/Save/QuestsSave.h"
#include "system/Save/ScanData.h"
#include "system/Save/ShipData.h"
#include "system/modules/CanonWeapon.h"
#include "system/modules/HookWeapon.h"
#include "system/modules/LaserWeapon.h"
#include "system/modules/ModuleSubType.h"

using namespace savetest;

namespace {

// Hex text of the doubles 0.0 and 1.0 with the high byte first, as they stand in a record body.
const std::string kD0 = "0000000000000000";
const std::string kD1 = "3ff0000000000000";
// Repeats a piece of hex text; used for runs of equal fields.
std::string rep(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}
// Hex form of a stored text: a two-byte length counted in bytes, then the bytes. "Sol" becomes
// "0003" and "536f6c", the empty text just "0000".
std::string utf(const std::string& text) {
    // Four hex digits and the closing zero. A text longer than 65535 bytes would not fit.
    char len[5];
    std::snprintf(len, sizeof len, "%04x", static_cast<unsigned>(text.size()));
    return len + hexOf(text);
}
// An empty AMF3 object vector of an element type, written on its own.
std::string emptyVector(const std::string& typeName) {
    // An inline AMF3 string starts with its length doubled plus one, so "Module" with 6 letters
    // gives 13, written "0d". One byte is enough for names of up to 127 letters. Before it stand
    // the vector marker 10, the count 0 as 01, and 00 for a vector that is not of fixed length.
    char head[3];
    std::snprintf(head, sizeof head, "%02x", static_cast<unsigned>(typeName.size() * 2 + 1));
    return "100100" + std::string(head) + hexOf(typeName);
}

// Turns hex text into bytes and lets a new record read itself from them, the reverse of body().
// The text needs an even number of digits, as a single last digit would be dropped.
template <class R>
std::shared_ptr<R> readBack(const std::string& bodyHex) {
    engine::ByteArray b;
    for (size_t i = 0; i + 1 < bodyHex.size(); i += 2) b.writeByte(std::stoi(bodyHex.substr(i, 2), nullptr, 16));
    // Writing left the position at the end, so the reader would otherwise find nothing.
    b.setPosition(0);
    engine::AmfReader r(b);
    auto rec = std::make_shared<R>();
    rec->readExternal(r);
    // Leftover bytes mean that the record reads fewer fields than were written. This is an EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(b.bytesAvailable(), 0u);
    return rec;
}

} // namespace

// The tests compare bodies as hex text, either against a string put together field by field or by
// reading such a string back with readBack.
class Records : public SaveFixture {};

TEST_F(Records, NewRecordBodies) {
    PlayerInfo player;
    ShipData ship;
    QuestSaveData quest;
    quest.ID = 7;
    quest.isCompleted = true;
    quest.step = 4;
    ExtraData extra;
    VisitedStarSystem visited;
    // The expected word 005234ff shows the packing: 5 at the top, 234 from the second number in
    // the middle, and of 0x1FF only the low byte ff.
    visited.systemId = VisitedStarSystem::GetSystemID(5, 0x1234, 0x1FF);
    visited.discovered = 3;
    visited.scanned = 1;
    CargoData cargo;
    QuestsSave quests;
    ProgressData progress;
    // One row per record type. Neighbouring literals are joined by the language, so each quoted
    // piece can stand for one field and a mismatch is easier to place.
    struct Case {
        const char* what;
        std::string actual, expected;
    } cases[] = {
        {"PlayerInfo", body(player), "4090040000000000" "4098dc0000000000"},
        {"ShipData", body(ship), "0000" "0000" + emptyVector("Module") + "ffffffff"},
        {"QuestSaveData", body(quest), "00000007" "01" "00000004" "00000000"},
        {"ExtraData", body(extra),
         rep("00", 32) + "00000000" + "00000000" + kD0 + rep("00000000", 4) + "00000000" + utf("-") + utf("?") +
             utf("?") + utf("?")},
        {"VisitedStarSystem", body(visited), "005234ff" "00000003" "00000001"},
        {"CargoData", body(cargo),
         "00004e20" + emptyVector("String") + "0d0100" + emptyVector("String") + "0d0100"},
        {"QuestsSave", body(quests), kD0 + emptyVector("QuestSaveData") + "0e0701" + rep("ffffffff", 3)},
        {"ProgressData", body(progress),
         emptyVector("StationProgressData") + emptyVector("MissionCard") + emptyVector("Voucher") +
             emptyVector("SystemProgressData") + "00000000" + "ffffffff" + rep(kD0, 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
    EXPECT_EQ(body(extra).size(), 160u);   // 80 bytes
}

TEST_F(Records, ExtraData2BodyAndGates) {
    ExtraData2 e;
    // Not 0, because a stored 0 makes the reader draw a random seed, and the body has to be
    // predictable.
    e.experementalModuleRndSeed = 7;
    EXPECT_EQ(body(e), utf("-") + utf(ExtraData2::defaultGatesData) + rep(utf("-"), 4) + "00000007" + "00000000" +
                           rep(kD0, 5));
    // The list comes from parsing the default text, which holds three gates.
    ASSERT_EQ(e.GatesData.size(), 3u);
    EXPECT_EQ(e.GatesData[2].station2, "Terminus");

    // "-" reads back as the default text; a stored seed of 7 stays.
    auto back = readBack<ExtraData2>(utf("-") + utf("-") + rep(utf("-"), 4) + "00000007" + "00000000" + rep(kD0, 5));
    EXPECT_EQ(back->gatesData, ExtraData2::defaultGatesData);
    EXPECT_EQ(back->GatesData.size(), 3u);
    EXPECT_EQ(back->experementalModuleRndSeed, 7);

    // A stored seed of 0 takes exactly one seeded draw.
    Rndm::seed(99);
    // Each sequence is started from the same seed and the same position, so the draw made here by
    // hand and the later one inside the reader must give the same number.
    Rndm::reset();
    const int32_t expected = Rndm::integer(0, 2147483647 * 0.5);
    // Remembers where the generator stands after one draw. If the reader took none or two, its
    // position would differ at the check below.
    const uint32_t after = Rndm::pointer();
    Rndm::seed(99);
    Rndm::reset();
    auto drawn = readBack<ExtraData2>(utf("-") + utf("A:B:1:0:0:0;C:D:0") + rep(utf("-"), 4) + "00000000" +
                                      "00000000" + rep(kD0, 5));
    EXPECT_EQ(drawn->experementalModuleRndSeed, expected);
    EXPECT_EQ(Rndm::pointer(), after);
    // "C:D:0" has too few parts for a gate and is skipped, leaving just A:B.
    ASSERT_EQ(drawn->GatesData.size(), 1u);
    EXPECT_TRUE(drawn->GatesData[0].repaired1);
    EXPECT_FALSE(drawn->GatesData[0].repaired2);
    // Swapping both flags in the list leaves the stored text as it was until SaveGatesData writes
    // it anew. The skipped C:D does not come back, and each gate ends with ";".
    drawn->GatesData[0].repaired1 = false;
    drawn->GatesData[0].repaired2 = true;
    drawn->SaveGatesData();
    EXPECT_EQ(drawn->gatesData, "A:B:0:1:0:0;");

    // A draw that comes out 0 still leaves a seed, so the next load keeps it.
    Rndm::seed(99);
    Rndm::reset();
    // Looks for the place just before a draw of 0. The position is noted after every other draw,
    // so when the loop ends it points at the zero; if the very first draw were 0, the start value
    // would hold.
    uint32_t zeroAt = 0;
    while (Rndm::integer(0, 2147483647 * 0.5) != 0) zeroAt = Rndm::pointer();
    Rndm::seed(99);
    // Moves the generator to that place, so the single draw made while reading is certain to be
    // the 0.
    Rndm::pointer(zeroAt);
    auto zero = readBack<ExtraData2>(utf("-") + utf("-") + rep(utf("-"), 4) + "00000000" + "00000000" + rep(kD0, 5));
    EXPECT_NE(zero->experementalModuleRndSeed, 0);
}

TEST_F(Records, ExtraDataReadingClamps) {
    // Material bytes 0x80 and 0x33 (51) read as 50; karma 0x9c is -100.
    std::string b = "80" "33" "05" + rep("00", 29) + "9c" "ff" "00" "00" + "00000000" + kD0 + rep("00000000", 4) +
                    "00000000" + utf("Sol") + utf("?") + utf("") + utf("?");
    // The string has 32 material bytes (3 + 29), then karma and three more single bytes, the same
    // layout as the golden body above.
    auto e = readBack<ExtraData>(b);
    EXPECT_EQ(e->materials[0], 50u);
    EXPECT_EQ(e->materials[1], 50u);
    EXPECT_EQ(e->materials[2], 5u);
    // Karma is a signed byte: 0x9c is 156, and 156 - 256 = -100.
    EXPECT_EQ(e->karma, -100);
    // The byte after it is unsigned, so ff stays 255 and does not turn into -1.
    EXPECT_EQ(e->drunk, 255u);
    EXPECT_EQ(e->lastVisitedSystem, "Sol");
}

TEST_F(Records, ModuleRecord) {
    // Takes whichever laser comes first in the loaded module types, so the expected bytes are
    // built from its own names.
    const auto* laser = firstOf<LaserWeapon>();
    ASSERT_NE(laser, nullptr);
    auto m = Module::setModule(laser);
    // A laser has no ammunition to count, yet both figures start at 1 and not at 0.
    EXPECT_EQ(m->totalAmmo, 1);
    EXPECT_EQ(m->ammo, 1);
    EXPECT_EQ(m->integrityMax, laser->integrity);
    m->integrity = 50.5;
    m->ammo = 3;
    // Too large for two bytes on purpose: of 0x1000B only 000b is written, and of the total 70000
    // (0x11170) only 1170, which is 4464.
    m->weaponGroups = 0x1000B;
    m->totalAmmo = 70000;
    m->needReset = true;
    m->shields = 0.25;
    m->priority_and_level = 0x412;
    // The fields in the order they are written: category and class name, integrity 50.5, ammo,
    // groups, total ammo, the reset flag, a double of -1 that was not set here, shields 0.25,
    // three flag bytes, and the packed word.
    const std::string expected = utf(laser->category->_typeName) + utf(laser->mClassName) + "4049400000000000" +
                                 "00000003" + "000b" + "1170" + "01" + "bff0000000000000" + "3fd0000000000000" + "00" +
                                 "01" + "01" + "00000412";
    EXPECT_EQ(body(*m), expected);

    auto back = readBack<Module>(expected);
    // The record stores only names; the same type object must be found again through them.
    EXPECT_EQ(back->Type(), laser);
    EXPECT_EQ(back->integrity, 50.5);
    EXPECT_EQ(back->totalAmmo, 70000 % 65536);
    EXPECT_EQ(back->weaponGroups, 0xBu);
    // Three values share one word: 0x412 is 1 x 1024 + 1 x 16 + 2, which gives upgrade type 1,
    // level 1 and priority 2.
    EXPECT_EQ(back->priority(), 2u);
    EXPECT_EQ(back->level(), 1u);
    EXPECT_EQ(back->upgradeType(), 1u);
}

TEST_F(Records, ModuleReadingRules) {
    const auto* laser = firstOf<LaserWeapon>();
    // The part common to all rows: type names, integrity 1.0 and ammo 1. A row supplies the
    // groups, the total and the two on/off bytes.
    const std::string head = utf(laser->category->_typeName) + utf(laser->mClassName) + kD1 + "00000001";
    struct Case {
        const char* what;
        // Hex pieces placed into the body below; the fields after them are the values expected
        // once it is read.
        std::string groups, total, flags;
        uint32_t weaponGroups;
        int32_t totalAmmo;
        double shields;
        bool broken;
    } cases[] = {
        {"old record without groups", "0000", "0005", "01" "01", 9, 5, 0.5, false},
        {"groups set up, none chosen", "0008", "ffff", "01" "01", 8, 65535, 0.5, false},
        {"switched off by hand", "0009", "0001", "00" "01", 9, 1, 0, true},
        {"switched off by power", "0009", "0001", "01" "00", 9, 1, 0, true},
    };
    for (const auto& c : cases) {
        // Shields are stored as 0.5 in every row. They survive only when both flag bytes are 01;
        // if either is 00, the module comes back with no shields and marked broken. Groups of 0
        // become 9, which is the set-up bit 8 plus the first group, while 8 is left alone.
        auto m = readBack<Module>(head + c.groups + c.total + "00" + kD0 + "3fe0000000000000" + "00" + c.flags +
                                  "00000001");
        EXPECT_EQ(m->weaponGroups, c.weaponGroups) << c.what;
        EXPECT_EQ(m->totalAmmo, c.totalAmmo) << c.what;
        EXPECT_EQ(m->shields, c.shields) << c.what;
        EXPECT_EQ(m->shieldsIsBroken, c.broken) << c.what;
    }
    try {
        // The body stops after the integrity, so the type has to be refused before the ammo is
        // read. Comparing the message makes sure that it failed for this reason.
        readBack<Module>(utf("Nothing") + utf("X9") + kD1);
        ADD_FAILURE() << "an unknown module type was accepted";
    } catch (const engine::DataError& e) {
        EXPECT_STREQ(e.what(), "Can't find module type");
    }
}

TEST_F(Records, ModuleKindsAndAccessors) {
    const auto* cannon = firstOf<CanonWeapon>();
    auto c = Module::setModule(cannon);
    // A cannon takes its figures from its type, whereas a hook gets the fixed amounts 2100, 60 and
    // 100.
    EXPECT_EQ(c->totalAmmo, cannon->fullAmmo);
    EXPECT_EQ(c->ammo, cannon->ammoPack);
    EXPECT_EQ(c->ammoPack, cannon->ammoPack);
    auto h = Module::setModule(firstOf<HookWeapon>());
    EXPECT_EQ(h->totalAmmo, 2100);
    EXPECT_EQ(h->ammo, 60);
    EXPECT_EQ(h->ammoPack, 100);

    Module m;
    // Priority has four bits, so 17 wraps to 1 and does not spill into the level stored above it.
    m.priority(17);
    EXPECT_EQ(m.priority(), 1u);
    m.level(25);
    m.upgradeType(2);
    // Level and upgrade type were set in the same word; the priority must not have changed.
    EXPECT_EQ(m.priority(), 1u);
    EXPECT_EQ(m.level(), 25u);
    m.weaponGroupThird(1);
    // A new module starts at 0b1001, set up and in the first group. The third group adds bit 2,
    // and clearing the set-up bit below leaves both groups in place.
    EXPECT_EQ(m.weaponGroups, 0b1101u);
    m.weaponGroupsInited(0);
    EXPECT_EQ(m.weaponGroups, 0b0101u);
    EXPECT_EQ(m.integrityPercent(), 0);

    auto copy = c->Clone();
    // Compared through their bodies, so this covers the fields that are saved and no others.
    EXPECT_EQ(body(*copy), body(*c));
}

TEST_F(Records, ListRecordsRepairAndRules) {
    // The save reader pads the station list; a longer one is emptied.
    ModulesData store;
    const auto* laser = firstOf<LaserWeapon>();
    // Three modules against one station name: the missing two are filled with "none", so that both
    // lists have the same length again.
    for (int i = 0; i < 3; ++i) store.Modules.push_back(Module::setModule(laser));
    store.Station = {"Alpha"};
    store.RepairLists();
    EXPECT_EQ(store.Station, (std::vector<std::string>{"Alpha", "none", "none"}));
    store.Modules.resize(1);
    // Three names for one module. Which name belongs to it cannot be told, so none is kept, not
    // even "A".
    store.Station = {"A", "B", "C"};
    store.RepairLists();
    EXPECT_EQ(store.Station, (std::vector<std::string>{"none"}));

    ProgressData p;
    // Reputation moves within 0 to 100: 40 + 40 = 80, the next 40 stops at 100, and -250 ends at
    // 0.
    p.AddStationReputation("S", 40);
    p.AddStationReputation("S", 40);
    EXPECT_EQ(p.GetStationReputation("S"), 80);
    p.AddStationReputation("S", 40);
    EXPECT_EQ(p.GetStationReputation("S"), 100);
    p.AddStationReputation("S", -250);
    EXPECT_EQ(p.GetStationReputation("S"), 0);
    // Bounties are summed per system, 300 + 200 for X, and selling pays that sum and takes the
    // vouchers away. The negative one for Z must leave no voucher, since the list later holds only
    // Y's.
    p.AddBounty("a", "X", 300);
    p.AddBounty("b", "Y", 10);
    p.AddBounty("c", "X", 200);
    p.AddBounty("d", "X", 0);
    p.AddBounty("e", "Z", -5);
    EXPECT_EQ(p.GetSystemBounty("X"), 500);
    EXPECT_EQ(p.SellVouchers("X"), 500);
    p.AddBounty("f", "W", 40);
    // A system without a station keeps no voucher.
    p.CheckValidBounties([](const std::string& name) { return name != "W"; });
    ASSERT_EQ(p.bounty.size(), 1u);
    EXPECT_EQ(p.bounty[0]->PirateName, "b");
    p.AddSystemFine("X", 100);
    p.AddSystemFine("X", 50);
    EXPECT_EQ(p.GetSystemFine("X"), 150);
    // Removes the whole entry instead of setting the fine to 0, so no empty record is left to be
    // saved.
    p.ResetFine("X");
    EXPECT_EQ(p.systemProgress.size(), 0u);

    // Play time is stored as whole seconds; negative counters come back raised.
    p.timeSpentInGame = 12.9;
    p.battleProgress = -1;
    // Writing and reading in one go. 12.9 seconds lose their fraction, and -1 is raised by
    // 2147483647 to 2147483646.
    auto back = readBack<ProgressData>(body(p));
    EXPECT_EQ(back->timeSpentInGame, 12);
    EXPECT_EQ(back->battleProgress, 2147483646);

    // A figure too negative to be a wrapped int reads as 0 and stays there.
    p.tradeProgress = -1e18;
    // Raised by the same amount, -1e18 would still be far below zero, so it is not taken for a
    // wrapped number.
    back = readBack<ProgressData>(body(p));
    EXPECT_EQ(back->tradeProgress, 0);
}

TEST_F(Records, ScanDataFreshEntries) {
    ScanData s;
    auto v = std::make_shared<VisitedStarSystem>();
    v->systemId = 42;
    v->discovered = 5;
    s.Visited.push_back(v);
    // Asking for an unknown system creates a fresh entry and returns its index. System 42 is
    // already visited, so its entry starts with the known figures; asking for 7 again must find
    // the first entry, not add another.
    EXPECT_EQ(s.GetDataId(7), 0);
    EXPECT_EQ(s.GetDataId(42), 1);
    EXPECT_EQ(s.GetDataId(7), 0);
    EXPECT_EQ(s.FreshData[1]->discovered, 5u);
    // One value per fresh entry, in the same order; DropData has to empty both lists together.
    s.FreshDataValue = {10, 20};
    s.FreshData[1]->scanned = 1;
    s.DropData(5);
    EXPECT_TRUE(s.FreshData.empty());
    EXPECT_TRUE(s.FreshDataValue.empty());
    // Two and not three: the entry for 42 takes the place of the old one with the same system ID,
    // and 7 is added at the end.
    ASSERT_EQ(s.Visited.size(), 2u);
    EXPECT_EQ(s.Visited[0]->scanned, 1u);   // replaced in place
    EXPECT_EQ(s.Visited[1]->systemId, 7u);
}

TEST_F(Records, CargoReadsOnlyWholeLines) {
    CargoData c;
    c.cargoType = {"Food", "Gold", "Ore"};
    // A line is a name and a count at the same index, and the shorter list decides how many are
    // read: two of three names here, one of two counts for the materials.
    c.cargoCount = {1, 2};
    c.materials = {"Coltan"};
    c.materialsCount = {4, 5};
    auto back = readBack<CargoData>(body(c));
    EXPECT_EQ(back->cargoType, (std::vector<std::string>{"Food", "Gold"}));
    EXPECT_EQ(back->cargoCount, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(back->materials, (std::vector<std::string>{"Coltan"}));
    EXPECT_EQ(back->materialsCount, (std::vector<int32_t>{4}));
}

TEST_F(Records, CargoListHasTheKnownGoodsInLineOrder) {
    CargoData c;
    c.cargoType = {GoodsType::Water->_typeName, "NoSuchGoods", GoodsType::Gold->_typeName};
    c.cargoCount = {7, 3, 2};
    const auto list = c.GetCargoList();
    // The unknown name is left out together with its count of 3, so Gold still gets its own 2.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].goods, GoodsType::Water);
    EXPECT_EQ(list[0].count, 7);
    EXPECT_EQ(list[0].cargo, 7);
    EXPECT_EQ(list[1].goods, GoodsType::Gold);
    EXPECT_EQ(list[1].cargo, 2);
    EXPECT_TRUE(CargoData().GetCargoList().empty());
}

TEST_F(Records, CargoAndBalanceSaturate) {
    CargoData c;
    c.AddCargoByName("Gold", 5);
    // Taking more than there is empties the line and removes it. Taking Iron, which was never
    // there, must not create a line with a negative count.
    c.AddCargoByName("Gold", -10);
    c.AddCargoByName("Iron", -3);
    EXPECT_TRUE(c.cargoType.empty());
    // Counts towards the full total of 2 + 3 = 5 but not towards the second one. The trailing X
    // shows that the name need not match exactly.
    c.AddCargoByName("EscapePodX", 2);
    c.AddCargoByName("Food", 3);
    EXPECT_EQ(c.cargoTotal(), 5);
    EXPECT_EQ(c.cargoTotalNoEscapePod(), 3);

    c.balance = 100;
    // The return value is the change really made: with 100 on the account, -250 takes only 100.
    EXPECT_EQ(c.AddBalance(-250), -100);
    EXPECT_EQ(c.balance, 0u);
    // 15 below the largest 32-bit value, so adding 1000 has to stop at the top instead of wrapping
    // to a small balance.
    c.balance = 0xFFFFFFF0u;
    c.AddBalance(1000);
    EXPECT_EQ(c.balance, 0xFFFFFFFFu);
    // One more than a balance can ever hold. Cut to 32 bits it would be 0 and look payable.
    EXPECT_FALSE(c.CanPay(0x100000000ll));
}

TEST_F(Records, OwnStationStorageStaysAligned) {
    OwnStationData s;
    EXPECT_EQ(s._systemName, "GD 219");
    EXPECT_EQ(s._stationType, 3);
    EXPECT_FALSE(s.isRepaired());
    // The store holds 200 at the first level. 150 go in, of the next 80 only 50 fit, and the
    // return value tells the caller how much was taken.
    EXPECT_EQ(s.AddCargoByName("Ore", 150), 150);
    EXPECT_EQ(s.AddCargoByName("Gold", 80), 50);
    EXPECT_EQ(s.AddCargoByName("Iron", 10), 0);   // full: no empty line
    EXPECT_EQ(s.cargoType.size(), 2u);
    // These lists run parallel to cargoType, so a line must be added to and removed from all of
    // them at the same index.
    EXPECT_EQ(s.cargoForSell.size(), 2u);
    EXPECT_EQ(s.cargoInfoReserved.size(), 2u);
    EXPECT_EQ(s.AddCargoByName("Gold", -30), -30);
    // Only 20 are left of the 50. They are handed out and the line disappears from each list.
    EXPECT_EQ(s.AddCargoByName("Gold", -30), -20);
    EXPECT_EQ(s.cargoType, (std::vector<std::string>{"Ore"}));
    EXPECT_EQ(s.cargoForSell.size(), 1u);

    CargoData cargo;
    cargo.AddCargoByName("Bouxite", 150);
    cargo.AddCargoByName("Coltan", 500);
    // The needs start at 200 Bouxite and 180 Coltan. All 150 Bouxite are used and 50 stay open; of
    // 500 Coltan only 180 are taken, so 320 remain in the cargo.
    s.Repair(cargo);
    EXPECT_EQ(s._repair_Bouxite, 50u);
    EXPECT_EQ(s._repair_Coltan, 0u);
    EXPECT_EQ(cargo.GetCargoTypeCountByName("Coltan"), 320);
    EXPECT_EQ(cargo.GetCargoTypeCountByName("Bouxite"), 0);

    // Huge damage, many times over: the needs may rise to their starting amounts but neither pass
    // them nor overflow.
    for (int i = 0; i < 20; ++i) s.AddDamage(1e12);
    EXPECT_LE(s._repair_Bouxite, 200u);
    EXPECT_LE(s._repair_Coltan, 180u);

    struct Level {
        // Warp distance is 11 + 4 per level and storage 200 doubled per level, so level 4 gives 27
        // and 3200. Guards and price bonus do not grow evenly. Level 7 is outside the range and
        // gives the same as level 0.
        uint32_t level, warp, guards, bonus, storage;
    } levels[] = {{0, 11, 0, 0, 200}, {1, 15, 1, 0, 400}, {4, 27, 0, 5, 3200}, {6, 35, 0, 7, 12800}, {7, 11, 0, 0, 200}};
    for (const auto& l : levels) {
        // One value for all three upgrades, so each row checks them together; the storage function
        // is static and gets the level passed in.
        s._level_warpJump = s._level_guardsControlCenter = s._level_traders = l.level;
        EXPECT_EQ(s.SS_warpJumpDistance(), l.warp) << l.level;
        EXPECT_EQ(s.SS_maxGuards(), l.guards) << l.level;
        EXPECT_EQ(s.SS_tradersPricesBonusPercent(), l.bonus) << l.level;
        EXPECT_EQ(OwnStationData::SS_maxStorage_calc(l.level), l.storage) << l.level;
    }
}

TEST_F(Records, QuestSteps) {
    // Quest 7 is loaded first with five steps; quest 8 is loaded, its steps unknown.
    struct Loaded final : QuestLookup {
        // Stands in for the loaded quests, so the save's rules are tested without reading a quest
        // file.
        int32_t questIndex(uint32_t id) const override { return id == 7 ? 0 : id == 8 ? 1 : -1; }
        std::optional<int32_t> questStepCount(int32_t index) const override {
            return index == 0 ? std::optional<int32_t>(5) : std::nullopt;
        }
    } loaded;
    QuestsSave q;
    EXPECT_EQ(q.FindQuestIndex(7, loaded), 0);
    EXPECT_EQ(q.FindQuestIndex(9, loaded), -1);
    q.SaveQuestStep(7, 0, loaded);
    EXPECT_FALSE(q.FindQuestSaveData(7)->isCompleted);
    // The last step, equal to the count of five, completes the quest; going back to step 2
    // afterwards opens it again.
    q.SaveQuestStep(7, 5, loaded);
    EXPECT_TRUE(q.FindQuestSaveData(7)->isCompleted);
    q.SaveQuestStep(7, 2, loaded);
    EXPECT_FALSE(q.FindQuestSaveData(7)->isCompleted);
    q.SaveQuestStep(8, 99, loaded);   // without a step count the record is not completed
    EXPECT_FALSE(q.FindQuestSaveData(8)->isCompleted);
    // Quest 9 is not loaded at all, yet its step is recorded so that progress is not lost.
    q.SaveQuestStep(9, 3, loaded);
    EXPECT_EQ(q.FindQuestSaveData(9)->step, 3);
    EXPECT_FALSE(q.FindQuestSaveData(9)->isCompleted);
    // Three records exist by now, for 7, 8 and 9, so positions 3 and -1 are out of range. Nothing
    // may be deleted then, even though the ID is known; only position 0 removes quest 7.
    q.DeleteQuestSave(7, 3);
    q.DeleteQuestSave(7, -1);
    EXPECT_NE(q.FindQuestSaveData(7), nullptr);
    q.DeleteQuestSave(7, 0);
    EXPECT_EQ(q.FindQuestSaveData(7), nullptr);
}
