// Makes the seed corpora of the save readers' fuzz targets from games written
// by the game's own writers: a new game and a late one (a fleet, stored
// modules, scans, cargo, reputation, bounties, quests and an own station), as
// save streams, slot stores, a settings store, backup files and a cloud
// snapshot. Usage: make_fuzz_seeds CORPUS_FOLDER (built in the fuzz tree).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/io/ByteArray.h"
#include "engine/io/Folders.h"
#include "engine/services/GameServices.h"
#include "system/ShipType.h"
#include "root/Main.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Save/BackupSave.h"
#include "system/Missions/MissionCard.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Module.h"
#include "system/Save/ModulesData.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/PlayerInfo.h"
#include "system/Save/ProgressData.h"
#include "system/Save/QuestSaveData.h"
#include "system/Save/QuestsSave.h"
#include "system/Save/Save.h"
#include "system/Save/SaveStore.h"
#include "system/Save/ScanData.h"
#include "system/Save/SettingsSave.h"
#include "system/Save/ShipData.h"
#include "system/Save/VisitedStarSystem.h"
#include "system/Save/encrypter.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleCatalogue.h"

namespace fs = std::filesystem;

namespace {

// Set once in main from the command line, before the first seed() call; seed() builds its output
// paths from it.
std::string g_corpus;

// A file that can't be read ends the whole program with status 1, so callers use the result
// without a check. That exit also skips the clean-up at the end of main, and the work folder stays
// behind.
std::vector<uint8_t> readAll(const std::string& path) {
    auto bytes = engine::Folders::readBytes(path, engine::Folders::kMaxStoreBytes);
    if (!bytes) {
        std::fprintf(stderr, "make_fuzz_seeds: %s was not written\n", path.c_str());
        std::exit(1);
    }
    return *bytes;
}

// Each target gets its own subfolder of the corpus, made on first use. An existing seed of the
// same name is replaced, so names must differ within a target.
void seed(const std::string& target, const std::string& name, const std::vector<uint8_t>& bytes) {
    fs::path dir = fs::path(g_corpus) / target;
    fs::create_directories(dir);
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Puts one selector byte ahead of the payload: first 1 and rest {A, B} give {1, A, B}. The vector
// is taken by value, so the caller's copy stays as it was and can be used again.
std::vector<uint8_t> withPrefix(uint8_t first, std::vector<uint8_t> rest) {
    rest.insert(rest.begin(), first);
    return rest;
}

// Drops the last four bytes. The size test matters because the subtraction is unsigned: for a
// 3-byte file, 3 - 4 would wrap to a huge size, so short input becomes empty instead.
std::vector<uint8_t> withoutChecksum(std::vector<uint8_t> file) {
    file.resize(file.size() >= 4 ? file.size() - 4 : 0);
    return file;
}

// The index wraps at the number of catalogue entries, so callers may pass numbers past the end,
// and a catalogue of another size still yields modules. It must not be empty, as the modulo would
// then divide by zero.
std::shared_ptr<Module> module(size_t index) {
    const auto& all = BaseModule::Enum();
    return Module::setModule(all[index % all.size()]);
}

// Modules are picked seven entries apart to get a mix: firstModule 3 and count 12 ask for 3, 10,
// 17 and so on up to 80. An empty station is passed for the current ship and for station guards.
std::shared_ptr<ShipData> ship(const ShipType* type, const std::string& station, size_t firstModule, size_t count) {
    auto s = std::make_shared<ShipData>();
    s->Type = type->_typeName;
    s->Station = station;
    for (size_t i = 0; i < count; ++i) s->Modules.push_back(module(firstModule + i * 7));
    return s;
}

// Builds a fresh object on each call, so the out-of-range places in main can change their copy
// without touching the plain new game.
std::shared_ptr<Save> newGame() {
    auto game = std::make_shared<Save>();
    game->_shipCurrent = ship(ShipType::ION, "", 0, 4);
    game->_progress->timeSpentInGame = 1;
    return game;
}

std::shared_ptr<Save> lateGame() {
    auto game = std::make_shared<Save>();
    game->_player->secXf = 1012.5;
    game->_player->secYf = 1570.25;
    game->_shipCurrent = ship(ShipType::HYPERION, "", 3, 12);
    // The first fleet entry is the same object as the current ship, not a copy, so a change
    // through one shows in the other.
    game->_ships = {game->_shipCurrent, ship(ShipType::SCORPION, "Abyss Station", 40, 8),
                    ship(ShipType::THERION, "Quessar Hub", 80, 10)};
    // Modules and Station are filled in step: entry i of one belongs to entry i of the other. Even
    // entries lie at Terminus Starport and odd ones at Abyss Station.
    for (size_t i = 0; i < 6; ++i) {
        game->_modulesStorage->Modules.push_back(module(120 + i * 5));
        game->_modulesStorage->Station.push_back(i % 2 ? "Abyss Station" : "Terminus Starport");
    }
    for (uint32_t i = 0; i < 5; ++i) {
        auto v = std::make_shared<VisitedStarSystem>();
        // Packs three numbers into one id: the first from bit 20 up, the second in bits 8 to 19,
        // the index in the low 8 bits. The sum is taken before the shift. For i = 2 this is 1022
        // << 20 | 1590 << 8 | 2 = 0x3FE63602.
        v->systemId = (1020u + i) << 20 | (1590u << 8) | i;
        v->discovered = 1;
        v->scanned = i % 2;
        game->_scan->Visited.push_back(v);
    }
    // Called for its effect on the scan data; the result is dropped. It has to come before the
    // next line, because back() needs an entry in FreshDataValue.
    game->_scan->GetDataId(0x3FC63A01u);
    game->_scan->FreshDataValue.back() = 1200;
    game->_cargo->balance = 1250000;
    game->_cargo->AddCargoByName("Food", 40);
    game->_cargo->AddCargoByName("Medicine", 12);
    game->_progress->AddStationReputation("Abyss Station", 35);
    game->_progress->AddStationReputation("Kowald Station", -12);
    game->_progress->AddBounty("Red Vell", "Sirius", 4500);
    game->_progress->AddSystemFine("Sol", 300);
    game->_progress->timeSpentInGame = 512340;
    game->_progress->storyQuestID = 7;
    game->_progress->tradeProgress = 3400;
    game->_progress->battleProgress = 1200;
    game->_progress->discoveryProgress = 800;
    game->_extra->karma = 14;
    game->_extra->marketCounter = 90210;
    game->_extra->lastVisitedSystem = "Sirius";
    game->_extra->MapBookmarks = "Sirius:1021:1588|Vega:1040:1550";
    game->_extra->SetStarDiscover(3);
    game->_extra->materials[2] = 17;
    game->_extra->materials[9] = 50;
    for (uint32_t id : {1u, 4u, 9u}) {
        auto q = std::make_shared<QuestSaveData>();
        q->ID = id;
        // Quests 1, 4 and 9 get steps 2, 5 and 10. Only quest 1 is completed, so the active quest
        // id set below, 4, names one that is still open.
        q->step = static_cast<int32_t>(id) + 1;
        q->isCompleted = id == 1;
        game->_quests->Quests.push_back(q);
    }
    game->_quests->questsActiveID[0] = 4;
    game->_quests->balance = 300;
    // A reference, so the writes below land in the station the game already owns. Its lists run in
    // parallel: the one guard has one experience and one damage value, and each cargo type has a
    // count, a for-sale flag and a reserved entry at the same index.
    OwnStationData& own = *game->_ownStation;
    own._guards = {ship(ShipType::SCORPION, "", 200, 5)};
    own._guardsExp = {120};
    own._guardsDamage = {0.8};
    own.cargoType = {"Food", "Minerals"};
    own.cargoCount = {200, 35};
    own.cargoForSell = {1, 0};
    own.cargoInfoReserved = {0, 0};
    own.materials = {5, 0, 12};
    own._level_storage = 3;
    own._level_bar = 1;
    own._tradeExp = 420;
    return game;
}

std::vector<uint8_t> stream(Save& game) { return Save::CreateByteSave(game)->data(); }

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_seeds CORPUS_FOLDER\n");
        return 2;
    }
    g_corpus = argv[1];
    // The process id keeps runs at the same time apart. Ids get reused, so a folder left by an
    // earlier run is removed first.
    fs::path work = fs::temp_directory_path() / ("orvandel-seeds-" + std::to_string(::getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    ::setenv("ORVANDEL_DATA_DIR", work.c_str(), 1);
    engine::Log::setMinLevel(engine::LogLevel::Error);
    // The catalogues and aliases are set up before any game is built, since module() and ship()
    // read from them.
    ModuleCatalogue::Init();
    ShipType::Init();
    CraftMaterial::MakeCategories();
    Save::registerAliases();
    MissionCard::registerAlias();
    // A fixed wall time keeps the current time from making the seeds differ between runs.
    engine::Clock::setWallSource([] { return 1.7e12; });

    // Games written at places outside the galaxy (the reader must take them
    // as damaged, the map must never open there).
    {
        // Each place breaks one axis and keeps the other ordinary. NaN needs its own case because
        // every ordered comparison with it is false, so a test such as x < min || x > max would
        // let it pass.
        const struct {
            const char* name;
            double x, y;
        } places[] = {{"far_x", 1e300, 1591}, {"far_y", 1025, -99999}, {"nan_x", std::nan(""), 1591}};
        for (const auto& p : places) {
            auto game = newGame();
            game->_player->secXf = p.x;
            game->_player->secYf = p.y;
            seed("save_stream", std::string(p.name) + ".bin", stream(*game));
            seed("world_load", std::string(p.name) + ".bin", stream(*game));
        }
    }

    std::shared_ptr<Save> games[] = {newGame(), lateGame()};
    const char* names[] = {"new_game", "late_game"};
    for (int i = 0; i < 2; ++i) {
        const std::string n = names[i];
        seed("save_stream", n + ".bin", stream(*games[i]));
        seed("world_load", n + ".bin", stream(*games[i]));

        // The slot store as the game writes it.
        auto slots = std::make_shared<SaveStore>();
        slots->folder = (work / "stores").string();
        fs::create_directories(slots->folder);
        // The store, with its folder already made, must be attached before SaveGame. Both games
        // share the folder but use slots 3 and 4, so neither overwrites the other.
        games[i]->store = slots;
        if (!games[i]->SaveGame(3 + i, false)) return 1;
        std::vector<uint8_t> slot = readAll((fs::path(slots->folder) / ("OV2_" + std::to_string(3 + i) + ".sol")).string());
        // The selector byte and the payload go together: 0 leads a store with its last four bytes
        // cut off, 1 leads the whole file.
        seed("local_store", n + "_slot.bin", withPrefix(i == 0 ? 0 : 1, i == 0 ? withoutChecksum(slot) : slot));

        // A backup file of the owner the target reads as (plain and as on disk), and another owner's.
        const std::string external = engine::Folders::externalFilesFolder();
        if (!BackupSave::SaveToFile({games[i]}, "pilot-7")) return 1;
        // Both owners' backups are read from this same path, so these bytes must be taken before
        // the second SaveToFile.
        std::vector<uint8_t> onDisk = readAll(external + "/Save1.SOL");
        engine::ByteArray scrambled(onDisk);
        std::vector<uint8_t> plain = encrypter::decode(scrambled, BackupSave::scrambleKey())->data();
        seed("backup_file", n + "_plain.bin", withPrefix(0, plain));
        seed("backup_file", n + "_on_disk.bin", withPrefix(1, onDisk));
        if (!BackupSave::SaveToFile({games[i]}, "someone-else")) return 1;
        engine::ByteArray other(readAll(external + "/Save1.SOL"));
        seed("backup_file", n + "_other_owner_store_edition.bin",
             withPrefix(2, encrypter::decode(other, BackupSave::scrambleKey())->data()));

        // The cloud snapshot as the service keeps it, with its description and the service's store.
        engine::GameServices gs((work / ("services" + std::to_string(i))).string());
        gs.initialize();
        engine::GameServices::SavedGame g{"Orvandel0", "Orvandel", 0, true, stream(*games[i])};
        gs.saveSavedGame(g);
        gs.unlock("first_jump");
        gs.pump();
        fs::path root = work / ("services" + std::to_string(i));
        std::vector<uint8_t> snap = readAll((root / "cloud/Orvandel0.sav").string());
        std::vector<uint8_t> meta = readAll((root / "cloud/Orvandel0.meta.json").string());
        std::vector<uint8_t> store;
        // This store is optional, unlike the two cloud files: when it doesn't exist the last part
        // stays empty and the seed ends with the second separator.
        if (fs::exists(root / "gameservices.json")) store = readAll((root / "gameservices.json").string());
        std::string sep = "\n@@\n";
        std::vector<uint8_t> all = snap;
        all.insert(all.end(), sep.begin(), sep.end());
        all.insert(all.end(), meta.begin(), meta.end());
        all.insert(all.end(), sep.begin(), sep.end());
        all.insert(all.end(), store.begin(), store.end());
        seed("cloud_snapshot", n + ".bin", all);
    }

    // The settings store: the defaults and a changed set.
    auto settingsStore = std::make_shared<SaveStore>();
    settingsStore->folder = (work / "settings").string();
    fs::create_directories(settingsStore->folder);
    // Both turns read the same file name, so each result is read and seeded before the next save.
    // A new SettingsSave per turn leaves the first at its defaults.
    for (int k = 0; k < 2; ++k) {
        SettingsSave s;
        s.store = settingsStore;
        if (k == 1) {
            s._settings.lang = "ru";
            s._settings.sound_music = 0.4;
            s._settings2.fps = 30;
            s._settings3.gamePad_Bind = {"BTN_B=BUTTON_A", "BTN_A=BUTTON_B"};
            s._settings4.settingsLightingQuality = 2;
            s._mods.isTexturesOn = true;
        }
        if (!s.SaveSettings()) return 1;
        std::vector<uint8_t> file = readAll((fs::path(settingsStore->folder) / "OV2_settings4.sol").string());
        seed("settings_store", k ? "changed.bin" : "defaults.bin", withoutChecksum(file));
        // Uses selector 0 as the new game's slot does, because this store has also lost its last
        // four bytes.
        if (k == 1) seed("local_store", "settings_store.bin", withPrefix(0, withoutChecksum(file)));
    }
    // Reached only on success; the early returns above leave the work folder in place.
    fs::remove_all(work);
    std::printf("seeds written to %s\n", g_corpus.c_str());
    return 0;
}
