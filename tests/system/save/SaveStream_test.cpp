// The whole save stream: golden bytes of a new game, round trips, damaged
// streams and slots, the autosave ring and the packed-text limit.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <map>
#include <iterator>

#include "SaveTestSupport.h"
#include "support/OddFiles.h"
#include "engine/io/AmfReader.h"
#include "engine/io/AmfValue.h"
#include "engine/io/AmfWriter.h"
#include "engine/io/LocalStore.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ExtraData2.h"
#include "system/Save/Module.h"
#include "system/Save/ModulesData.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/PlayerInfo.h"
#include "system/Save/ProgressData.h"
#include "system/Quests/LoadedQuests.h"
#include "system/Save/QuestsSave.h"
#include "system/Save/ScanData.h"
#include "system/Save/ShipData.h"
#include "system/modules/CanonWeapon.h"
#include "system/modules/ExperimentalModule2.h"
#include "system/modules/LaserWeapon.h"
#include "system/modules/Shields.h"

using namespace savetest;

namespace {

// A new game (own station drawn with the unseeded source fixed at 0.5).
const char* const GOLDEN_NEW_GAME =
    "0a0715506c61796572496e666f40900400000000004098dc00000000000a07115363616e4461746110010023566973697465"
    "645374617253797374656d100100020e01000a0713436172676f4461746100004e201001000d537472696e670d0100100100"
    "020d01001001001153686970446174610a071d4d6f64756c657353746f726167651001000d4d6f64756c651001000d537472"
    "696e670a071950726f6772657373446174611001002753746174696f6e50726f677265737344617461100100174d69737369"
    "6f6e436172641001000f566f75636865721001002553797374656d50726f67726573734461746100000000ffffffff000000"
    "0000000000000000000000000000000000000000000a07134578747261446174610000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "0000012d00013f00013f00013f0a07115368697044617461000000001001000d4d6f64756c65ffffffff0a07155175657374"
    "735361766500000000000000001001001b517565737453617665446174610e0701ffffffffffffffffffffffff0a071d4f77"
    "6e53746174696f6e44617461000647442032313900154f776e53746174696f6e44656661756c744e616d6500000000000000"
    "00000000000000000040080000000000000000000000000000000000001001001153686970446174610f01000f0100100100"
    "0d537472696e670e01000e01000e01000e010000000000000000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000c8000000b40000000a000000140000003200000000000000000000000000"
    "0000000f15010000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000000000000f15010000000000000000000000"
    "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000000000000000000000000000e150100000000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000e15010000000000000000000000000000000000000000000000000000000000000000000000"
    "00000000000a07154578747261446174613200012d004b576f6c6620313436323a497361723a303a303a303a303b4c502031"
    "35372d33323a4d65726964613a303a303a303a303b50504d2034313138373a5465726d696e75733a303a303a303a303b0001"
    "2d00012d00012d00012d00000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "0000000000000000";

// A late-game save: many ships, stored modules, scans, missions-free progress.
std::shared_ptr<Save> makeRichGame(int ships = 6, int modulesPerShip = 12, int systems = 40) {
    // The numbers below are picked so that the tests can compare them with ==: fractions such as
    // 1200.5, 0.75 and 2.5 have an exact binary form. Several tests repeat these values as
    // literals, so a change here has to be made there too.
    auto s = std::make_shared<Save>();
    const auto* laser = firstOf<LaserWeapon>();
    const auto* cannon = firstOf<CanonWeapon>();
    // Fills a ship with n modules, cannon on even indexes and laser on odd ones, with settings
    // that vary by index so that a swapped or dropped module shows up. The salt keeps ships apart:
    // with salt 100, index 3 is a laser with integrity 113, priority 3, level 3 and IsOnAuto true,
    // while index 5 has priority 1 and IsOnAuto false.
    auto fit = [&](ShipData& d, int n, int salt) {
        for (int i = 0; i < n; ++i) {
            // The cast gives both branches of the conditional the same pointer type; without it
            // the two weapon classes have no common type to choose.
            auto m = Module::setModule(i % 2 ? static_cast<const BaseModule*>(laser) : cannon);
            m->integrity = 10 + i + salt;
            m->priority(static_cast<uint32_t>(i % 4));
            m->level(static_cast<uint32_t>(i % 25));
            m->IsOnAuto(i % 5 != 0);
            d.Modules.push_back(m);
        }
    };
    // Both coordinates lie within the range from 0 up to 2048 that the loader accepts. Outside it
    // every game built here would load as damaged and lose its position.
    s->_player->secXf = 1200.5;
    s->_player->secYf = 1437.25;
    s->_cargo->balance = 123456789;
    s->_cargo->AddCargoByName("Gold", 12);
    s->_cargo->AddCargoByName("Food", 40);
    for (int i = 0; i < ships; ++i) {
        auto d = std::make_shared<ShipData>();
        d->Type = "ship" + std::to_string(i);
        d->Station = "Station " + std::to_string(i);
        d->color = 0x11223300u + static_cast<uint32_t>(i);
        fit(*d, modulesPerShip, i);
        s->_ships.push_back(d);
    }
    s->_shipCurrent = std::make_shared<ShipData>();
    s->_shipCurrent->Type = "ION";
    s->_shipCurrent->ModulesFixed = true;   // the live ship's list
    fit(*s->_shipCurrent, modulesPerShip, 100);
    // Modules and Station are parallel lists, one station name for each module, so the two pushes
    // belong together. With 12 modules, indexes 0, 3, 6 and 9 get "none" and the rest "Alpha".
    for (int i = 0; i < modulesPerShip; ++i) {
        s->_modulesStorage->Modules.push_back(Module::setModule(laser));
        s->_modulesStorage->Station.push_back(i % 3 ? "Alpha" : "none");
    }
    for (int i = 0; i < systems; ++i) {
        s->_scan->GetDataId(static_cast<uint32_t>(i * 977));
        // Writes to the last element, so this line relies on the GetDataId call just before it
        // having left the entry for the new id at the end of the list. The two must stay in this
        // order.
        s->_scan->FreshDataValue.back() = static_cast<uint32_t>(i * 1000);
        s->_progress->AddStationReputation("Station " + std::to_string(i), i * 2.5);
        s->_progress->AddBounty("pirate", "System " + std::to_string(i), 100 + i);
        s->_progress->AddSystemFine("System " + std::to_string(i), 50 + i);
    }
    s->_scan->DropData(static_cast<uint32_t>(systems / 2));
    // Counted in seconds: 259200, three days of play. The value is far from the 0 of a new game,
    // so a lost progress record can't pass for this one.
    s->_progress->timeSpentInGame = 86400 * 3;
    s->_progress->storyQuestID = 17;
    s->_progress->tradeProgress = 1234.5;
    s->_extra->karma = -42;
    s->_extra->materials[3] = 17;
    s->_extra->SetStarDiscover(40);
    s->_extra->MapBookmarks = "Home#my base#1#2|";
    s->_extra->saveTime = 1700000000000.0;
    s->_extra2->experementalModuleRndSeed = 4242;
    s->_extra2->GatesData[1].repaired2 = true;
    // Has to follow the change to repaired2, so that the call sees the flag as set. The round trip
    // test expects it on gate 1 after loading.
    s->_extra2->SaveGatesData();
    s->_quests->SaveQuestStep(7, 3, LoadedQuests());
    s->_quests->questsActiveID[1] = 7;
    s->_ownStation->AddCargoByName("Ore", 120);
    s->_ownStation->_level_storage = 3;
    s->_ownStation->_eventParam[4] = 9;
    auto guard = std::make_shared<ShipData>();
    guard->Type = "guard";
    fit(*guard, 3, 7);
    // The guard's ship, experience and damage go into three lists that share an index, hence one
    // push to each.
    s->_ownStation->_guards.push_back(guard);
    s->_ownStation->_guardsExp.push_back(1.5);
    s->_ownStation->_guardsDamage.push_back(0.75);
    return s;
}

std::vector<uint8_t> fileBytes(const std::filesystem::path& p) {
    // Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
    // vector instead of an error, so two missing files compare as equal.
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

std::filesystem::path storeFile(const std::filesystem::path& dir, int slot) {
    // Has to match the path that LocalStore builds from the same name and folder, since the tests
    // use it to look at, replace or miss the very file that a slot is stored in.
    return dir / (Save::SlotStoreName(slot) + engine::LocalStore::fileExtension());
}

// Puts bytes into a slot without going through SaveGame, which is how a stream that the game
// itself would not write gets onto the disk. The assertion at the end leaves only this helper when
// it fails; the calling test is marked as failed but runs on.
void writeRawSlot(const std::filesystem::path& dir, int slot, const engine::ByteArray& bytes) {
    engine::LocalStore store(Save::SlotStoreName(slot), dir.string());
    // Drops whatever the slot held, such as a keyed entry of an earlier game, so that "BYTES" is
    // the only entry in the file.
    store.clear();
    store.set("BYTES", engine::AmfValue(std::make_shared<engine::ByteArray>(bytes)));
    ASSERT_TRUE(store.flush());
}

} // namespace

// Adds nothing to the base but the suite name; the dir and store that the tests use are members
// inherited from SaveFixture, with dir being the folder where the slot files of store are found.
class SaveStream : public SaveFixture {};

// Pins defaults, record order and encoding all at once: a new field, another default value or a
// different order changes the hex text and fails here, although a round trip through the changed
// code could still succeed.
TEST_F(SaveStream, NewGameGoldenBytes) {
    Save s;
    auto bytes = Save::CreateByteSave(s);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(hex(*bytes), GOLDEN_NEW_GAME);
}

// Writes, loads and writes again. Equal streams show that loading lost nothing the writer had put
// in, but a field that is never written would be missing from both and go unnoticed. The direct
// checks of single values at the end cover that gap for the fields they name.
TEST_F(SaveStream, SaveLoadSaveGivesIdenticalBytes) {
    auto game = makeRichGame();
    auto first = Save::CreateByteSave(*game);
    ASSERT_NE(first, nullptr);
    auto loaded = Save::GetSaveFromBytes(first.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->damaged) << loaded->loadError;
    auto second = Save::CreateByteSave(*loaded);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(hex(*first), hex(*second));

    // Field by field, record by record.
    EXPECT_EQ(body(*loaded->_player), body(*game->_player));
    EXPECT_EQ(body(*loaded->_scan), body(*game->_scan));
    EXPECT_EQ(body(*loaded->_cargo), body(*game->_cargo));
    // Must stop the test on a mismatch, because the loop below indexes the loaded list by the
    // count of the original one.
    ASSERT_EQ(loaded->_ships.size(), game->_ships.size());
    for (size_t i = 0; i < game->_ships.size(); ++i) EXPECT_EQ(body(*loaded->_ships[i]), body(*game->_ships[i]));
    EXPECT_EQ(body(*loaded->_modulesStorage), body(*game->_modulesStorage));
    EXPECT_EQ(body(*loaded->_progress), body(*game->_progress));
    EXPECT_EQ(body(*loaded->_extra), body(*game->_extra));
    EXPECT_EQ(body(*loaded->_shipCurrent), body(*game->_shipCurrent));
    EXPECT_EQ(body(*loaded->_quests), body(*game->_quests));
    EXPECT_EQ(body(*loaded->_ownStation), body(*game->_ownStation));
    EXPECT_EQ(body(*loaded->_extra2), body(*game->_extra2));
    // The flag differs between the current ship and the stored ones, so both values are checked: a
    // loader that set it for every ship, or for none, fails one of the two lines.
    EXPECT_TRUE(loaded->_shipCurrent->ModulesFixed);
    EXPECT_FALSE(loaded->_ships[0]->ModulesFixed);
    EXPECT_EQ(loaded->_cargo->balance, 123456789u);
    EXPECT_EQ(loaded->_extra->karma, -42);
    EXPECT_TRUE(loaded->_extra->GetStarDiscover(40));
    EXPECT_TRUE(loaded->_extra2->GatesData[1].repaired2);
    EXPECT_EQ(loaded->_ownStation->_guards[0]->Modules.size(), 3u);
    // Index 3 was given level 3 % 25 = 3, so this also shows that the modules kept their order.
    EXPECT_EQ(loaded->_shipCurrent->Modules[3]->level(), 3u);
}

TEST_F(SaveStream, ShortStreams) {
    std::vector<std::string> logged;
    // The sink keeps a reference to the local list, so it must not stay installed after the list
    // is gone; the reset at the end of the test takes it out.
    engine::Log::setSink([&](engine::LogLevel, std::string_view m) { logged.emplace_back(m); });
    // 0 or 1 byte: a new game with the start ship; the lone byte is never read.
    for (size_t len : {0u, 1u}) {
        engine::ByteArray b;
        if (len) b.writeByte(0x0A);
        b.setPosition(0);
        auto s = Save::GetSaveFromBytes(&b);
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->damaged) << s->loadError;
        EXPECT_EQ(s->_shipCurrent->Type, "ION");
        EXPECT_EQ(s->_progress->timeSpentInGame, 0);
    }
    // A stream of the first eight values, as an older writer made it: those
    // records, defaults for quests, own station and the second extra record,
    // and a log line that names them.
    auto game = makeRichGame(1, 2, 2);
    // This never reaches the stream, as _quests is not among the values written below. The later
    // check for the default id would fail if the loader took quest data from anywhere but the
    // stream.
    game->_quests->questsActiveID[1] = 7;
    engine::ByteArray eight;
    // One writer appends all eight values to the same array. Their order is the format: the loader
    // takes the first as player, the second as scan and so on, so these lines can't be rearranged.
    engine::AmfWriter writer(eight);
    writer.writeObject(engine::AmfValue(game->_player));
    writer.writeObject(engine::AmfValue(game->_scan));
    writer.writeObject(engine::AmfValue(game->_cargo));
    writer.writeObject(engine::AmfValue::recordVector("ShipData", game->_ships));
    writer.writeObject(engine::AmfValue(game->_modulesStorage));
    writer.writeObject(engine::AmfValue(std::make_shared<PlayerInfo>()));   // another class where progress goes
    writer.writeObject(engine::AmfValue(game->_extra));
    writer.writeObject(engine::AmfValue(game->_shipCurrent));
    eight.setPosition(0);
    logged.clear();
    auto s = Save::GetSaveFromBytes(&eight);
    EXPECT_FALSE(s->damaged) << s->loadError;
    EXPECT_EQ(s->_player->secXf, 1200.5);
    EXPECT_EQ(s->_cargo->balance, 123456789u);
    EXPECT_EQ(s->_shipCurrent->Modules.size(), 2u);
    // A value of the wrong class does not make the game damaged. It is replaced by a progress
    // record with a time of 1, which is neither the 259200 of the source game nor the 0 that an
    // empty stream gives above.
    EXPECT_EQ(s->_progress->timeSpentInGame, 1);
    EXPECT_TRUE(s->_quests->Quests.empty());
    EXPECT_EQ(s->_quests->questsActiveID[1], QuestsSave().questsActiveID[1]);
    EXPECT_EQ(s->_extra2->gatesData, ExtraData2::defaultGatesData);
    // The loader leaves the array at its start, so the same bytes can be read again by the caller.
    EXPECT_EQ(eight.position(), 0u);
    // A single line covers all three missing records, and the replaced progress record adds none
    // of its own. The list was cleared just before the load, so lines from the short streams above
    // don't count.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("quests, own station, second extra"), std::string::npos) << logged[0];
    engine::Log::reset();
}

// A stream cut at any of its record boundaries, or one byte after (a byte
// that is never read), is a shorter stream: the records before the cut, the
// defaults after it, undamaged, and the log names the records that took their
// defaults. A stream cut inside a value is damaged.
TEST_F(SaveStream, StreamsCutAtARecordBoundaryKeepDefaultsAndCutsInsideAreDamage) {
    std::vector<std::string> logged;
    engine::Log::setSink([&](engine::LogLevel, std::string_view m) { logged.emplace_back(m); });
    auto game = makeRichGame(2, 3, 3);
    auto whole = Save::CreateByteSave(*game);
    ASSERT_NE(whole, nullptr);
    // The record boundaries, found by reading the stream value by value.
    std::vector<size_t> boundaries;
    whole->setPosition(0);
    while (whole->position() < whole->length()) {
        // The position is noted before the read, which makes each entry the first byte of a
        // record. Every value gets a reader of its own, so nothing remembered from one record
        // helps to read the next; a record has to be readable alone.
        boundaries.push_back(whole->position());
        engine::AmfReader(*whole).readObject();
    }
    ASSERT_EQ(boundaries.size(), 11u);
    // The end of the stream becomes a twelfth entry, so that boundaries[i + 1] exists for the last
    // record as well.
    boundaries.push_back(whole->length());
    const std::vector<uint8_t>& data = whole->data();
    // Loads a copy of the first bytes of the stream and leaves the whole one untouched for the
    // next cut. The log is cleared first, so what it holds afterwards belongs to this load alone.
    // The returned game must not depend on the array, which ends with the call.
    auto cutAt = [&](size_t cut) {
        engine::ByteArray b(std::vector<uint8_t>(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(cut)));
        logged.clear();
        return Save::GetSaveFromBytes(&b);
    };
    // The index i is also the number of complete records before the cut. For i = 3 the stream
    // holds player, scan and cargo, so the balance is the game's own and the log says "3 of its 11
    // records"; for i = 2 the cargo is cut off and the balance is the default.
    for (size_t i = 0; i < 11; ++i) {
        for (size_t extra : {0u, 1u}) {
            const size_t cut = boundaries[i] + extra;
            SCOPED_TRACE("cut at " + std::to_string(cut) + " (before record " + std::to_string(i + 1) + ")");
            auto s = cutAt(cut);
            ASSERT_NE(s, nullptr);
            EXPECT_FALSE(s->damaged) << s->loadError;
            // The records before the cut are the game's own; the cargo is record 3.
            EXPECT_EQ(s->_cargo->balance, i >= 3 ? 123456789u : CargoData().balance);
            EXPECT_EQ(s->_player->secXf, i >= 1 ? 1200.5 : PlayerInfo().secXf);
            ASSERT_EQ(logged.size(), 1u);
            EXPECT_NE(logged[0].find(std::to_string(i) + " of its 11 records"), std::string::npos) << logged[0];
        }
        // Halfway into the value: damaged, with the record named.
        const size_t inside = (boundaries[i] + boundaries[i + 1]) / 2;
        // One byte past a boundary still counts as a clean cut, so the midpoint has to lie at
        // least two bytes into the record. With boundaries at 100 and 140 it is 120; a record of
        // three bytes or less would fail here instead of giving a misleading result below.
        ASSERT_GT(inside, boundaries[i] + 1);
        SCOPED_TRACE("cut inside record " + std::to_string(i + 1) + " at " + std::to_string(inside));
        auto s = cutAt(inside);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->damaged);
        EXPECT_FALSE(s->loadError.empty());
        EXPECT_FALSE(logged.empty());
    }
    engine::ByteArray full(data);
    // Cleared so that the lines from the last damaged cut are not taken for something the whole
    // stream caused.
    logged.clear();
    EXPECT_FALSE(Save::GetSaveFromBytes(&full)->damaged);
    EXPECT_TRUE(logged.empty()) << "a whole stream reads without a word";
    engine::Log::reset();
}

// A slot an older writer filled with eight records loads as that game through
// the slot pages' loader: not damaged, so the slot is no damaged one that
// autosaves pass by, and it loads.
TEST_F(SaveStream, AnOlderWritersShortSlotLoads) {
    // Swallows the log line that a stream with missing records produces, which is expected here
    // and is checked by the tests before.
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    auto game = makeRichGame(1, 2, 2);
    auto bytes = std::make_shared<engine::ByteArray>();
    engine::AmfWriter writer(*bytes);
    writer.writeObject(engine::AmfValue(game->_player));
    writer.writeObject(engine::AmfValue(game->_scan));
    writer.writeObject(engine::AmfValue(game->_cargo));
    writer.writeObject(engine::AmfValue::recordVector("ShipData", game->_ships));
    writer.writeObject(engine::AmfValue(game->_modulesStorage));
    writer.writeObject(engine::AmfValue(game->_progress));
    writer.writeObject(engine::AmfValue(game->_extra));
    writer.writeObject(engine::AmfValue(game->_shipCurrent));
    bytes->setPosition(0);
    {
        // The inner block ends this store's life before LoadGame opens the same file, so the load
        // works from what was flushed to disk.
        engine::LocalStore file(Save::SlotStoreName(1), dir.string());
        file.set("BYTES", engine::AmfValue(bytes));
        ASSERT_TRUE(file.flush());
    }
    auto loaded = Save::LoadGame(1, store);
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->damaged) << loaded->loadError;
    EXPECT_FALSE(store->IsSlotDamaged(1));
    EXPECT_EQ(loaded->_slot, 1);
    EXPECT_EQ(loaded->_progress->timeSpentInGame, 86400 * 3);
    EXPECT_EQ(loaded->_cargo->balance, 123456789u);
    EXPECT_EQ(loaded->_extra2->gatesData, ExtraData2::defaultGatesData);
    engine::Log::reset();
}

// Applies five kinds of damage at each byte offset of a valid stream and loads every result. Three
// things must hold each time: a game comes back, its linked lists still fit together, and it can
// be written again.
TEST_F(SaveStream, DamagedStreamsNeverCrash) {
    auto game = makeRichGame(2, 4, 6);
    auto good = Save::CreateByteSave(*game);
    ASSERT_NE(good, nullptr);
    const auto& data = good->data();
    // One kind of damage: a name for failure messages and a function that changes a stream at the
    // given offset. Truncating uses the offset as the new length, so offset 0 leaves an empty
    // stream.
    struct Damage {
        const char* what;
        std::function<void(std::vector<uint8_t>&, size_t)> apply;
    } kinds[] = {
        {"truncated", [](std::vector<uint8_t>& d, size_t at) { d.resize(at); }},
        {"bits flipped", [](std::vector<uint8_t>& d, size_t at) { d[at] ^= 0xFF; }},
        {"zeroed", [](std::vector<uint8_t>& d, size_t at) { d[at] = 0; }},
        {"object marker", [](std::vector<uint8_t>& d, size_t at) { d[at] = 0x0A; }},
        {"huge length", [](std::vector<uint8_t>& d, size_t at) { d[at] = 0x7F; }},
    };
    // The loops below load a game for every byte and kind, many of them with errors, so the output
    // is cut down and then thrown away.
    engine::Log::setMinLevel(engine::LogLevel::Error);
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    for (const auto& k : kinds) {
        int damaged = 0;
        for (size_t at = 0; at < data.size(); ++at) {
            // A new copy for each offset, so that a stream carries exactly one change and a
            // failure points at that byte.
            std::vector<uint8_t> d = data;
            k.apply(d, at);
            engine::ByteArray b(d);
            auto s = Save::GetSaveFromBytes(&b);
            ASSERT_NE(s, nullptr) << k.what << " at " << at;
            // Whatever was lost, the game is complete and can be written again.
            ASSERT_NE(s->_shipCurrent, nullptr);
            EXPECT_FALSE(s->_shipCurrent->Type.empty());
            // A half-read storage must not leave a module without its station name, since the
            // lists are matched by index.
            EXPECT_EQ(s->_modulesStorage->Station.size(), s->_modulesStorage->Modules.size());
            EXPECT_EQ(s->_ownStation->_eventParam.size(), 10u);
            ASSERT_NE(Save::CreateByteSave(*s), nullptr) << k.what << " at " << at;
            // Adds 1 for each load that was reported as damaged.
            damaged += s->damaged;
        }
        // Only some loads have to be reported. Zeroing a byte that is already 0 changes nothing, a
        // cut at a record boundary is merely a shorter stream, and a flipped bit inside a number
        // gives another valid number.
        EXPECT_GT(damaged, 0) << k.what;
    }
    engine::Log::reset();
}

TEST_F(SaveStream, DamagedSlotIsReportedAndKept) {
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    auto game = makeRichGame(2, 4, 4);
    auto good = Save::CreateByteSave(*game);
    struct Case {
        const char* what;
        size_t cut;   // bytes kept of the stream
    } cases[] = {{"cut in the ships", good->length() / 4}, {"cut in the last record", good->length() - 40}};
    // SaveGame refuses to write a game that has no store, so this has to come before the loop.
    game->store = store;
    for (const auto& c : cases) {
        // The ring position is static and the store remembers damaged slots, so both outlive one
        // pass of the loop. Without these two calls the second case would start from where the
        // first one stopped and expect the wrong slots.
        Save::resetStatics();
        store->forgetDamagedSlots();
        // Slots 0, 1 and 3 hold good games; slot 2 a damaged one.
        for (int slot : {0, 1, 3}) ASSERT_TRUE(game->SaveGame(slot, false));
        engine::ByteArray cut(std::vector<uint8_t>(good->data().begin(),
                                                   good->data().begin() + static_cast<std::ptrdiff_t>(c.cut)));
        writeRawSlot(dir, 2, cut);
        std::map<int, std::vector<uint8_t>> before;
        // Taken after all four slots are written, with the damaged one included: loading must not
        // change any file, not even repair the broken one.
        for (int slot : {0, 1, 2, 3}) before[slot] = fileBytes(storeFile(dir, slot));

        auto loaded = Save::LoadGame(2, store);
        EXPECT_TRUE(loaded->damaged) << c.what;
        EXPECT_FALSE(loaded->loadError.empty()) << c.what;
        EXPECT_TRUE(store->IsSlotDamaged(2)) << c.what;
        for (int slot : {0, 1, 2, 3}) EXPECT_EQ(fileBytes(storeFile(dir, slot)), before[slot]) << c.what << slot;

        // The ring continues after slot 2 but never writes it: 0, 1, 0, 1 ...
        loaded->ContinueRingFrom(1);
        std::vector<int32_t> written;
        for (int i = 0; i < 3; ++i) {
            loaded->_progress->timeSpentInGame += 60;
            ASSERT_TRUE(loaded->SaveGame(-1, true)) << c.what;
            written.push_back(loaded->_slot);
        }
        EXPECT_EQ(written, (std::vector<int32_t>{0, 1, 0})) << c.what;
        EXPECT_EQ(fileBytes(storeFile(dir, 2)), before[2]) << c.what;
        EXPECT_EQ(fileBytes(storeFile(dir, 3)), before[3]) << c.what;

        // The player overwrites it on purpose.
        ASSERT_TRUE(loaded->SaveGame(2, false));
        EXPECT_FALSE(store->IsSlotDamaged(2));
        EXPECT_FALSE(Save::LoadGame(2, store)->damaged);
    }
    engine::Log::reset();
}

// Follows one static ring position, CurrSession, through three slots, 0 to 2. A slot of -1 asks
// SaveGame to pick the next one and put its number in _slot. The steps build on each other, so
// moving one changes the slots expected further down.
TEST_F(SaveStream, AutosaveRingOrder) {
    Save s;
    s.store = store;
    std::vector<int32_t> slots;
    for (int i = 0; i < 4; ++i) {
        s._progress->timeSpentInGame += 60;   // a minute of play between autosaves
        ASSERT_TRUE(s.SaveGame(-1, true));
        slots.push_back(s._slot);
    }
    // The first ring save goes to slot 1, not 0; slot 0 comes after 2.
    EXPECT_EQ(slots, (std::vector<int32_t>{1, 2, 0, 1}));
    // Autosaves within one second of play (a story step ending on arrival)
    // still move on round the ring, each into the next slot.
    slots.clear();
    for (int i = 0; i < 3; ++i) {
        s._progress->timeSpentInGame += 0.1;
        ASSERT_TRUE(s.SaveGame(-1, true));
        slots.push_back(s._slot);
    }
    EXPECT_EQ(slots, (std::vector<int32_t>{2, 0, 1}));
    EXPECT_EQ(Save::CurrSession, 1);
    // Another game goes on from the same ring position.
    Save other;
    other.store = store;
    // Both games have the same play time, so the slot chosen can't depend on a difference in time.
    // The position is shared by all Save objects: the last save went to 1, so this one goes to 2.
    other._progress->timeSpentInGame = s._progress->timeSpentInGame;
    ASSERT_TRUE(other.SaveGame(-1, true));
    EXPECT_EQ(other._slot, 2);
    // Maps the slot handed to ContinueRingFrom to the slot that the following ring save uses. Slot
    // 4 lies outside the ring and leads to slot 1, the same slot a fresh ring begins with.
    struct Case {
        int32_t loadedFrom, next;
    } cases[] = {{1, 0}, {0, 2}, {2, 1}, {4, 1}};
    for (const auto& c : cases) {
        s.ContinueRingFrom(c.loadedFrom);
        ASSERT_TRUE(s.SaveGame(-1, false));
        EXPECT_EQ(s._slot, c.next) << c.loadedFrom;
    }
    // Saving not allowed: nothing changes, not even the ring.
    Save::CurrSession = 0;
    s._player->canSave = false;
    EXPECT_FALSE(s.SaveGame(-1, true));
    EXPECT_EQ(Save::CurrSession, 0);
    // The refresh hook refuses (ship being destroyed): nothing written.
    s._player->canSave = true;
    // The hook runs as part of SaveGame and can veto it by returning false; the reason is then
    // left in saveErrorKey for the caller to show.
    store->refreshFromWorld = [](Save&) { return false; };
    EXPECT_FALSE(s.SaveGame(-1, true));
    EXPECT_EQ(s.saveErrorKey, "SaveErrNoShip");
    EXPECT_EQ(Save::CurrSession, 0);
    // Taken away again, so that the refusal checked next can only come from the missing store.
    store->refreshFromWorld = nullptr;
    // A game that belongs to no store is never written anywhere.
    s.store = nullptr;
    EXPECT_FALSE(s.SaveGame(3, false));
    EXPECT_EQ(s.saveErrorKey, "SaveErrWrite");
    // Slot 3 is outside the ring and no earlier step of this test wrote to it, so a file there
    // could only come from the refused save.
    EXPECT_FALSE(std::filesystem::exists(storeFile(dir, 3)));
}

TEST_F(SaveStream, LoadGameOfSlots) {
    auto game = makeRichGame(1, 2, 2);
    game->store = store;
    ASSERT_TRUE(game->SaveGame(4, true));
    auto loaded = Save::LoadGame(4, store);
    EXPECT_FALSE(loaded->damaged);
    EXPECT_EQ(loaded->_slot, 4);
    EXPECT_EQ(loaded->store, store) << "a loaded game is written back where it was read";
    // The time set by makeRichGame comes back unchanged, so neither saving nor loading puts a time
    // of its own in its place here.
    EXPECT_EQ(loaded->_extra->saveTime, 1700000000000.0);
    // Nothing was stored in slot 5, and a slot without a file is a new game, not a damaged one.
    // The number asked for is still kept in _slot.
    auto fresh = Save::LoadGame(5, store);
    EXPECT_EQ(fresh->_slot, 5);
    EXPECT_EQ(fresh->_shipCurrent->Type, "ION");
    EXPECT_EQ(fresh->_progress->timeSpentInGame, 0);
    EXPECT_FALSE(fresh->damaged);
}

// A slot whose file exists but cannot be read (a folder in its place, a
// read that fails with an I/O error, a named pipe, a link to a device, to
// nothing or to itself, a sparse file of a damaged size) or that holds no
// game (a store without its "BYTES") is a damaged slot, said in the log: the
// page that loads every slot goes on at once, autosaves pass it by, and a
// save into it replaces it.
TEST_F(SaveStream, SlotThatCannotBeReadIsDamaged) {
    std::vector<std::string> logged;
    engine::Log::setSink([&](engine::LogLevel l, std::string_view m) {
        // Keeps errors only, because the test counts the lines and expects exactly one per load.
        if (l == engine::LogLevel::Error) logged.emplace_back(m);
    });
    namespace fs = std::filesystem;
    // What to put in the slot file's place, and a piece of text that the resulting loadError has
    // to contain.
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        const char* reason;
    };
    std::vector<Case> cases = {
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directories(p / "inside"); },
         "Is a directory"},
        // Reading this process's memory from address 0 fails with an I/O error.
        {"a failing read", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/proc/self/mem", p); },
         "Input/output error"},
        {"a store without its game",
         [](const fs::path& p) {
             // The store is named directly and must be the name of slot 4, the slot the loop
             // loads. LocalStore builds the file path from that name, and only the folder is taken
             // from p.
             engine::LocalStore other("OV2_4", p.parent_path().string());
             other.set("Notes", engine::AmfValue("not a game"));
             ASSERT_TRUE(other.flush());
         },
         "no \"BYTES\" entry"},
    };
    for (const testing_support::OddFile& odd : testing_support::oddFiles())
        cases.push_back({odd.what, [make = odd.make](const fs::path& p) { make(p.string()); }, odd.reason});
    auto game = makeRichGame(1, 2, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store->forgetDamagedSlots();
        // The last pass left a good game in slot 4, and the next odd file needs that path free.
        // For a link, remove_all deletes the link itself and doesn't touch what it points to.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        c.make(storeFile(dir, 4));
        logged.clear();
        std::shared_ptr<Save> loaded;
        // A read failure must end up in the returned game and not as an exception, which would
        // stop a caller that loads several slots in a row.
        ASSERT_NO_THROW(loaded = Save::LoadGame(4, store));
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(loaded->damaged);
        EXPECT_NE(loaded->loadError.find(c.reason), std::string::npos) << loaded->loadError;
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find("slot 4"), std::string::npos) << logged[0];
        EXPECT_TRUE(store->IsSlotDamaged(4));
        EXPECT_EQ(loaded->_shipCurrent->Type, "ION");
        // The player saves into it on purpose: the slot holds a good game again.
        game->store = store;
        // The write has to get rid of whatever is in the way, including a folder that is not
        // empty, which a plain remove would refuse to delete.
        ASSERT_TRUE(game->SaveGame(4, false));
        auto again = Save::LoadGame(4, store);
        EXPECT_FALSE(again->damaged) << again->loadError;
        EXPECT_FALSE(store->IsSlotDamaged(4));
    }
    engine::Log::reset();
}

// A galaxy position the galaxy has no place for (written by the game's own
// writer, so the stream reads whole) is damage: the game is reported damaged,
// its slot is remembered as such, and the position goes back to the start so
// that nothing tries to draw the galaxy there. Places on the map read as they are.
TEST_F(SaveStream, APositionOutsideTheGalaxyIsDamage) {
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // A position to save and whether loading it must count as damage. The valid range includes 0
    // and excludes 2048: 2047.5 is accepted and 2048 is not. One bad coordinate is enough. NaN
    // needs its own case, since every ordered comparison with it is false and a test written as
    // "below 0 or at least 2048" would let it through.
    struct Case {
        double x, y;
        bool damaged;
    } cases[] = {{1e300, 1591, true}, {1025, -99999, true}, {nan, 1591, true}, {1025, -inf, true},
                 {2048, 10, true},    {0, 0, false},        {2047.5, 2047.5, false}, {978.3, 1438.1, false}};
    const PlayerInfo start;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        auto game = makeRichGame(1, 2, 2);
        game->_player->secXf = c.x;
        game->_player->secYf = c.y;
        game->store = store;
        store->forgetDamagedSlots();
        // Saving succeeds even with a bad position; the range is enforced when the game is loaded.
        ASSERT_TRUE(game->SaveGame(4, false));
        auto loaded = Save::LoadGame(4, store);
        EXPECT_EQ(loaded->damaged, c.damaged);
        EXPECT_EQ(store->IsSlotDamaged(4), c.damaged);
        if (c.damaged) {
            EXPECT_NE(loaded->loadError.find("outside the galaxy"), std::string::npos) << loaded->loadError;
            // Both coordinates are reset, even if just one was bad: for 2048, 10 the y of 10 is
            // given up as well. A mix of old and default values would be a place that the player
            // never was.
            EXPECT_EQ(loaded->_player->secXf, start.secXf);
            EXPECT_EQ(loaded->_player->secYf, start.secYf);
        } else {
            EXPECT_EQ(loaded->_player->secXf, c.x);
            EXPECT_EQ(loaded->_player->secYf, c.y);
        }
    }
    engine::Log::reset();
}

// A slot without "BYTES" but with separate "ShipData" and "ModulesStorage" entries is still
// converted into a game. The ship flown has no mark of its own in this layout: the first one with
// an empty station is taken, here B, and leaves the list, so A, C and D remain in that order.
TEST_F(SaveStream, OlderKeyedLayout) {
    auto ship = [](const char* type, const char* station) {
        auto d = std::make_shared<ShipData>();
        d->Type = type;
        d->Station = station;
        return d;
    };
    {
        engine::LocalStore slotFile(Save::SlotStoreName(3), dir.string());
        std::vector<std::shared_ptr<ShipData>> list{ship("A", "S1"), ship("B", ""), ship("C", "S2"), ship("D", "")};
        slotFile.set("ShipData", engine::AmfValue::recordVector("ShipData", list));
        auto storage = std::make_shared<ModulesData>();
        // Station is left empty on purpose, as this layout may lack it. Loading has to fill in one
        // "none" per module to keep the lists the same length.
        for (int i = 0; i < 3; ++i) storage->Modules.push_back(Module::setModule(firstOf<LaserWeapon>()));
        slotFile.set("ModulesStorage", engine::AmfValue(storage));
        ASSERT_TRUE(slotFile.flush());
    }
    auto s = Save::LoadGame(3, store);
    EXPECT_FALSE(s->damaged);
    EXPECT_EQ(s->_shipCurrent->Type, "B");
    ASSERT_EQ(s->_ships.size(), 3u);
    EXPECT_EQ(s->_ships[0]->Type, "A");
    // D has no station either, but B has already been taken as the current ship, so D is stored at
    // a default station.
    EXPECT_EQ(s->_ships[2]->Station, "Thunder Station");
    EXPECT_EQ(s->_modulesStorage->Station, (std::vector<std::string>{"none", "none", "none"}));
    EXPECT_EQ(s->_slot, 3);
}

TEST_F(SaveStream, GrownBookmarksAreCappedOldestFirst) {
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    Save s;
    s.store = store;
    std::string packed;
    // Entries are 15 to 18 bytes long and add up to 160890 bytes, well over 65535, the largest
    // length that fits in 16 bits. The newest entries take 18 bytes each, so at most 3640 of them
    // can stay.
    for (int i = 0; i < 9000; ++i) packed += "Mark" + std::to_string(i) + "#note#1#2|";
    ASSERT_GT(packed.size(), 65535u);
    s._extra->MapBookmarks = packed;
    ASSERT_TRUE(s.SaveGame(3, false));
    // The cap is applied to the game in memory and not just to the stream, so what the player sees
    // matches what was saved.
    EXPECT_LE(s._extra->MapBookmarks.size(), 65535u);
    const std::string newest = "Mark8999#note#1#2|";
    EXPECT_EQ(s._extra->MapBookmarks.substr(s._extra->MapBookmarks.size() - newest.size()), newest);
    // The # in the search text keeps it from matching other entries whose number merely contains a
    // 0.
    EXPECT_EQ(s._extra->MapBookmarks.find("Mark0#"), std::string::npos);
    EXPECT_EQ(s._extra->MapBookmarks.rfind("Mark", 0), 0u);   // starts on an entry
    // Every later save still works, and an oversized foreign text falls back.
    s._extra->Fleet = std::string(70000, 'x');
    // This text has no known entries to drop one by one, so it is emptied as a whole. Losing it is
    // accepted so that the rest of the game can still be saved.
    EXPECT_TRUE(s.SaveGame(3, false));
    EXPECT_EQ(s._extra->Fleet, "");
    EXPECT_FALSE(Save::LoadGame(3, store)->damaged);
    engine::Log::reset();
}

TEST_F(SaveStream, ExperimentalSeedsComeFromTheGameInPlay) {
    const BaseModule* exp2 = firstOf<ExperimentalModule2>();
    ASSERT_NE(exp2, nullptr);
    Save::current = std::make_shared<Save>();
    Save::current->_extra2->experementalModuleRndSeed = 10;
    auto a = Module::setModule(exp2);
    auto b = Module::setModule(exp2);
    // The call gets a pointer to the game's counter so that it can move it on. From 10, the first
    // module ends up with 11 in fuel and the second with 12, so no two new modules share a seed.
    a->SetExperementalStats(&Save::current->_extra2->experementalModuleRndSeed);
    b->SetExperementalStats(&Save::current->_extra2->experementalModuleRndSeed);
    EXPECT_EQ(a->fuel, 11);
    EXPECT_EQ(b->fuel, 12);
    // The clone already carries a's seed. The counter has moved past it by now, so equal boosts
    // show that the stats are worked out again from the module's own seed and not from a newly
    // drawn one.
    auto again = a->Clone();
    again->SetExperementalStats(&Save::current->_extra2->experementalModuleRndSeed);
    EXPECT_EQ(again->fsdBoost, a->fsdBoost);
    EXPECT_EQ(again->powerBoost, a->powerBoost);
    EXPECT_EQ(again->shieldsBoost, a->shieldsBoost);
}
