/*
 * Prepares the process for fuzzing and checks the games that the save reader gives back.
 * startInput resets shared state for a new input, while scratchFolder, ensureGpu and
 * prepareGameTables do their work on the first call and remember it in function-local statics.
 * checkUsableGame looks at the fields of a game first, then uses settledGame and streamOf to see
 * that its stream stops changing. A failed condition ends in fail, which aborts the process, so
 * the code after a check can rely on it.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/app/Application.h"
#include "engine/app/PlayerNotices.h"
#include "engine/io/ByteArray.h"
#include "system/ShipType.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Missions/MissionCard.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ExtraData2.h"
#include "system/Save/Module.h"
#include "system/Save/ModulesData.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/PlayerInfo.h"
#include "system/Save/ProgressData.h"
#include "system/Save/QuestsSave.h"
#include "data/GalaxyScale.h"
#include "system/Save/Save.h"
#include "system/Save/ScanData.h"
#include "system/Save/ShipData.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleCatalogue.h"

namespace fuzz {

namespace fs = std::filesystem;

// The path is worked out on the first call and then kept. With TMPDIR unset, /dev/shm present and
// process id 4242 it is /dev/shm/orvandel-fuzz-4242.
const std::string& scratchFolder() {
    static const std::string folder = [] {
        // A TMPDIR that is set but empty counts as unset.
        const char* tmp = std::getenv("TMPDIR");
        // Memory-backed when the machine has it: the file readers write a file per input.
        fs::path base = tmp && *tmp ? fs::path(tmp) : fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::path("/tmp");
        fs::path dir = base / ("orvandel-fuzz-" + std::to_string(::getpid()));
        std::error_code ec;
        // An earlier process with the same id may have left its folder behind.
        fs::remove_all(dir, ec);
        fs::create_directories(dir, ec);
        ::setenv("ORVANDEL_DATA_DIR", dir.c_str(), 1);
        // The folder goes with the process.
        std::atexit([] {
            // atexit takes a plain function pointer, so the lambda cannot capture the path and
            // reads it back from the environment. The variable must therefore still name the
            // scratch folder at exit.
            std::error_code e;
            fs::remove_all(fs::path(std::getenv("ORVANDEL_DATA_DIR")), e);
        });
        return dir.string();
    }();
    return folder;
}

// Errors are not reported here; a folder that could not be made shows up when writeFile fails in
// it.
void clearFolder(const std::string& folder) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
}

void writeFile(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // A failed open also leaves the stream in a failed state, so this one check covers opening and
    // writing.
    if (!out) fail("scratch file could not be written", __FILE__, __LINE__);
}

void startInput() {
    // Every target clears and writes the folders it reads: never the player's own.
    scratchFolder();
    engine::Log::reset();
    // Set after the reset, so the silent sink is the one left in place whatever the reset does.
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    engine::PlayerNotices::reset();
}

void ensureGpu() {
    static std::unique_ptr<engine::Application> app = [] {
        // The data folder variable has to be set before the application starts. This order also
        // registers the folder's exit handler first, and since exit work runs in reverse, the
        // application is destroyed before its folder is removed.
        scratchFolder();
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::AppConfig cfg;
        cfg.headless = true;
        cfg.width = 64;
        cfg.height = 64;
        cfg.fixedStep = 1.0 / 60.0;
        auto a = std::make_unique<engine::Application>(cfg);
        if (!a->ok()) fail("no offscreen GPU context", __FILE__, __LINE__);
        return a;
    }();
    (void)app;
}

// Call this before reading or writing a save; later calls cost only the test of the static.
void prepareGameTables() {
    static const bool done = [] {
        ModuleCatalogue::Init();
        ShipType::Init();
        CraftMaterial::MakeCategories();
        Save::registerAliases();
        MissionCard::registerAlias();
        return true;
    }();
    (void)done;
}

namespace {

// An empty list passes. Callers run this before loops that dereference the entries.
template <class T>
bool noNulls(const std::vector<std::shared_ptr<T>>& list) {
    for (const auto& p : list)
        if (!p) return false;
    return true;
}

// A ship's module row keeps its empty slots in place as nulls, so every
// module stays in its slot through a save and load: nulls are allowed there,
// but the row must be a usable list of slots.
void checkShip(const ShipData& ship) {
    FUZZ_CHECK(ship.Modules.size() <= 1000000u);
}

} // namespace

// Returns a copy of the bytes, so the result outlives the byte array it came from.
std::vector<uint8_t> streamOf(Save& game) {
    std::shared_ptr<engine::ByteArray> bytes = Save::CreateByteSave(game);
    FUZZ_CHECK(bytes != nullptr);
    return bytes->data();
}

// A game that was itself marked damaged must still write a stream that reads back undamaged.
std::shared_ptr<Save> settledGame(Save& game) {
    engine::ByteArray bytes(streamOf(game));
    std::shared_ptr<Save> settled = Save::GetSaveFromBytes(&bytes);
    FUZZ_CHECK(settled && !settled->damaged);
    return settled;
}

// The order matters: the record pointers are checked first because the lines below dereference
// them without a test.
void checkUsableGame(const std::shared_ptr<Save>& game) {
    FUZZ_CHECK(game != nullptr);
    const Save& g = *game;
    FUZZ_CHECK(g._player && g._scan && g._cargo && g._modulesStorage && g._shipCurrent && g._quests &&
               g._ownStation && g._progress && g._extra && g._extra2);
    // The flag and the message go together: a damaged game has a reason, and an undamaged one has
    // none. A damaged game still has to pass the remaining checks.
    FUZZ_CHECK(g.damaged == !g.loadError.empty());
    // The world opens the galaxy map at the saved place: it lies inside the galaxy.
    FUZZ_CHECK(GalaxyScale::onMap(g._player->secXf, g._player->secYf));
    FUZZ_CHECK(!g._shipCurrent->Type.empty());
    checkShip(*g._shipCurrent);
    FUZZ_CHECK(noNulls(g._ships));
    for (const auto& s : g._ships) checkShip(*s);
    FUZZ_CHECK(noNulls(g._modulesStorage->Modules));
    // Parallel lists: with equal lengths, an index valid in one is valid in the other.
    FUZZ_CHECK(g._modulesStorage->Station.size() == g._modulesStorage->Modules.size());
    FUZZ_CHECK(noNulls(g._scan->Visited) && noNulls(g._scan->FreshData));
    FUZZ_CHECK(g._scan->FreshDataValue.size() == g._scan->FreshData.size());
    FUZZ_CHECK(g._cargo->cargoType.size() == g._cargo->cargoCount.size());
    FUZZ_CHECK(g._extra->materials.size() == ExtraData::materialSlots);
    for (uint32_t m : g._extra->materials) FUZZ_CHECK(m <= ExtraData::materialCountMax);
    FUZZ_CHECK(g._quests->questsActiveID.size() == 3);
    FUZZ_CHECK(noNulls(g._quests->Quests));
    const OwnStationData& own = *g._ownStation;
    FUZZ_CHECK(noNulls(own._guards));
    for (const auto& s : own._guards) checkShip(*s);
    // Both lists run parallel to the guards, so 4 guards need 4 entries in each.
    FUZZ_CHECK(own._guardsExp.size() == own._guards.size() && own._guardsDamage.size() == own._guards.size());
    FUZZ_CHECK(own._lastEventTime.size() == OwnStationData::eventSlots &&
               own._lastNextEventTime.size() == OwnStationData::eventSlots &&
               own._eventInProcess.size() == OwnStationData::eventSlots &&
               own._eventParam.size() == OwnStationData::eventSlots);
    FUZZ_CHECK(noNulls(g._progress->stationProgress) && noNulls(g._progress->bounty) &&
               noNulls(g._progress->systemProgress));

    // What the game keeps it writes again, and that reads back whole; from then
    // on it reads and writes unchanged (the first reading may still draw the
    // seed of experimental modules that a stream without one leaves to it).
    std::vector<uint8_t> second = streamOf(*settledGame(*game));
    engine::ByteArray third(second);
    std::shared_ptr<Save> stable = Save::GetSaveFromBytes(&third);
    FUZZ_CHECK(stable && !stable->damaged);
    FUZZ_CHECK(streamOf(*stable) == second);
}

// The last part takes the whole rest, further separators included. Writing | for the separator,
// "a|b|c" with a count of 2 gives "a" and "b|c", while "a|b" with a count of 3 gives "a", "b" and
// "".
std::vector<std::string> splitParts(const uint8_t* data, size_t size, size_t count) {
    std::vector<std::string> parts(count);
    std::string all(reinterpret_cast<const char*>(data), size);
    const std::string sep = kPartSeparator;
    size_t start = 0;
    for (size_t i = 0; i < count; ++i) {
        size_t at = i + 1 < count ? all.find(sep, start) : std::string::npos;
        if (at == std::string::npos) {
            parts[i] = all.substr(start);
            break;
        }
        parts[i] = all.substr(start, at - start);
        // The separator was found in full, so start is at most the length of the text and substr
        // cannot throw.
        start = at + sep.size();
    }
    return parts;
}

void fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", what, file, line);
    // abort raises a signal that the fuzzer reports as a crash. It also skips the exit handlers,
    // so the scratch folder stays behind after a failed check.
    std::abort();
}

} // namespace fuzz
