/*
 * Turns a game into one byte stream and back, and moves that stream in and out of the slot stores.
 * SaveGame picks the slot, lets CreateByteSave encode the records in memory and only then touches
 * the store. LoadGame opens the store and takes the game from its "BYTES" entry through
 * GetSaveFromBytes, or from the older layout of one key per record. Both ways end in fillDefaults
 * and then checkPlace, so a loaded game has its records filled in even when it is marked damaged.
 * The ring position is static and shared by all games, while the damaged slots are kept in the
 * SaveStore.
 */
#include "system/Save/Save.h"

#include <exception>
#include <functional>
#include <iterator>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/io/AmfReader.h"
#include "engine/io/AmfValue.h"
#include "engine/io/AmfWriter.h"
#include "engine/io/ByteArray.h"
#include "engine/io/ClassAliasRegistry.h"
#include "engine/io/DataError.h"
#include "engine/io/LocalStore.h"
#include "engine/io/NumberFormat.h"
#include "data/GalaxyScale.h"
#include "system/ShipType.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ExtraData2.h"
#include "system/Save/Module.h"
#include "system/Save/ModsData.h"
#include "system/Save/ModulesData.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/PlayerInfo.h"
#include "system/Save/ProgressData.h"
#include "system/Save/QuestsSave.h"
#include "system/Save/SaveStore.h"
#include "system/Save/ScanData.h"
#include "system/Save/SettingsData.h"
#include "system/Save/ShipData.h"
#include "system/Save/VisitedStarSystem.h"

int32_t Save::CurrSession = 0;
std::shared_ptr<Save> Save::current;

namespace {

// The record of a new start ship: the world's, a new ION hull with the
// modules it is built with; without the world (a reader used on its own) a
// record that names the type alone, which the world fits when it takes the game.
std::shared_ptr<ShipData> startShip(const SaveStore* store) {
    // The world's ship counts only if it names a type; a null or typeless one falls through to the
    // plain record below.
    if (store && store->newStartShip)
        if (auto made = store->newStartShip(); made && !made->Type.empty()) return made;
    auto s = std::make_shared<ShipData>();
    // ShipType::ION is a pointer that may be null here, in which case the literal name is used.
    s->Type = ShipType::ION ? ShipType::ION->_typeName : std::string("ION");
    return s;
}

// A record is read only while at least two unread bytes remain: a stream
// that ends before it (an older writer wrote fewer values) leaves it at its
// default, and a lone last byte is never read. A value cut inside is damage
// (the reader throws).
bool hasRecord(const engine::ByteArray& bytes) { return bytes.position() + 1 < bytes.length(); }

// Reads one value of the stream into a record field of class T. A value of
// another class counts as missing (the field becomes null).
template <class T>
void readRecord(engine::ByteArray& bytes, std::shared_ptr<T>& field) {
    // A new reader for each value carries nothing over from the record before it, which matches
    // the writer starting every value with fresh reference tables.
    engine::AmfValue v = engine::AmfReader(bytes).readObject();
    field = v.as<T>();
}

// Null entries are dropped, and a value that is no ship list leaves `ships` empty without marking
// the game damaged. Only a value the reader throws on counts as damage.
void readShips(engine::ByteArray& bytes, std::vector<std::shared_ptr<ShipData>>& ships) {
    engine::AmfValue v = engine::AmfReader(bytes).readObject();
    auto list = v.asRecordList<ShipData>();
    ships.clear();
    if (list)
        for (auto& s : *list)
            if (s) ships.push_back(s);
}

} // namespace

// Every record gets its defaults here except _shipCurrent, which stays null. That null is how the
// loading code knows that no ship was found and that a start ship is needed.
Save::Save()
    : _player(std::make_shared<PlayerInfo>()),
      _scan(std::make_shared<ScanData>()),
      _cargo(std::make_shared<CargoData>()),
      _modulesStorage(std::make_shared<ModulesData>()),
      _quests(std::make_shared<QuestsSave>()),
      _ownStation(std::make_shared<OwnStationData>()),
      _progress(std::make_shared<ProgressData>()),
      _extra(std::make_shared<ExtraData>()),
      _extra2(std::make_shared<ExtraData2>()) {}

// These strings are the type names that stand in the stream, so changing one cuts the link to
// games already stored. An alias need not equal the class name: ModulesData goes by
// "ModulesStorage". SaveGame and LoadGame both call this before they encode or decode anything.
void Save::registerAliases() {
    using R = engine::ClassAliasRegistry;
    R::registerExternalizable<ScanData>("ScanData");
    R::registerExternalizable<VisitedStarSystem>("VisitedStarSystem");
    R::registerExternalizable<PlayerInfo>("PlayerInfo");
    R::registerExternalizable<CargoData>("CargoData");
    R::registerExternalizable<ShipData>("ShipData");
    R::registerExternalizable<ModulesData>("ModulesStorage");
    R::registerExternalizable<Module>("Module");
    R::registerExternalizable<ProgressData>("ProgressData");
    R::registerExternalizable<StationProgressData>("StationProgressData");
    R::registerExternalizable<Voucher>("Voucher");
    R::registerExternalizable<SystemProgressData>("SystemProgressData");
    R::registerExternalizable<ModsData>("ModsData");
    R::registerExternalizable<SettingsData>("SettingsData");
    R::registerExternalizable<ExtraData>("ExtraData");
    R::registerExternalizable<ExtraData2>("ExtraData2");
    R::registerExternalizable<QuestSaveData>("QuestSaveData");
    R::registerExternalizable<QuestsSave>("QuestsSave");
    R::registerExternalizable<OwnStationData>("OwnStationData");
}

void Save::resetStatics() {
    CurrSession = 0;
    current = nullptr;
}

void Save::ContinueRingFrom(int32_t slot) {
    CurrSession = slot + 1;
    if (CurrSession > 2) CurrSession = 0;
}

bool Save::SaveGame(int32_t slot, bool full) {
    saveErrorKey.clear();
    saveErrorDetail.clear();
    auto failed = [this](const char* key, std::string detail = {}) {
        saveErrorKey = key;
        saveErrorDetail = std::move(detail);
        return false;
    };
    // This refusal and the next ones, up to the refresh, go through `failed` alone, so they set
    // the error key but are not passed to the store's noteWrite.
    if (_player && !_player->canSave) return failed("SaveErrNotNow");
    if (!store) {
        engine::Log::error("save: the game belongs to no store; it is not written");
        return failed("SaveErrWrite");
    }
    // The store stays while it writes, even if the refresh hands the game on.
    const std::shared_ptr<SaveStore> kept = store;
    registerAliases();
    if (full) {
        // The refresh runs before the slot is chosen and before any encoding, so a refusal leaves
        // both the ring position and the stored game alone. A store without a refresh function
        // writes the records as they stand.
        if (kept->refreshFromWorld && !kept->refreshFromWorld(*this)) return failed("SaveErrNoShip");
        if (!_extra) _extra = std::make_shared<ExtraData>();
        _extra->saveTime = engine::Clock::nowMs();
    }
    const bool autosave = slot < 0;
    // An autosave that writes nothing is told to the player (once, until one is written again).
    auto writeFailed = [&](const char* key, std::string detail = {}) {
        // noteWrite must come first, because the next line moves `detail` away.
        if (autosave) kept->noteWrite(SaveStore::Write::Autosave, false, key, detail);
        return failed(key, std::move(detail));
    };
    if (autosave) {
        // Next ring slot; a slot whose stored game could not be read is
        // skipped so that an autosave never replaces it.
        int32_t next = CurrSession;
        bool found = false;
        // The search starts behind the last autosave and tries that slot itself last. With
        // CurrSession 0 it tries 1, 2 and then 0; with CurrSession 2 it wraps to 0 first. Counting
        // the tries ends the loop when all the ring slots are damaged.
        for (int32_t tries = 0; tries < ringSize; ++tries) {
            next = next + 1 >= ringSize ? 0 : next + 1;
            if (!kept->IsSlotDamaged(next)) {
                found = true;
                break;
            }
            engine::Log::warning("save: autosave slot " + std::to_string(next) +
                                 " holds a game that could not be read; it is kept and skipped");
        }
        if (!found) {
            engine::Log::error("save: every autosave slot holds a damaged game; the autosave is not written");
            return writeFailed("SaveErrRingDamaged");
        }
        // The ring moves on before the write, so an autosave that fails further down is followed
        // by one that tries the next slot rather than the same one.
        CurrSession = next;
        slot = next;
    }
    // Slots run from 0 to 5, so 6 is refused. Negative numbers never get here, since the autosave
    // branch has replaced them with a ring slot.
    if (slot >= slotCount) {
        engine::Log::error("save: no save slot " + std::to_string(slot));
        return writeFailed("SaveErrNoSlot");
    }
    _slot = slot;
    // The whole stream is built in memory before the store is opened, so a record that cannot be
    // encoded leaves the slot's earlier game untouched.
    auto bytes = CreateByteSave(*this);
    if (!bytes) return writeFailed("SaveErrEncode");
    engine::LocalStore file(SlotStoreName(slot), kept->folder);
    // The store is emptied first so that no per-record keys of the older layout remain beside
    // "BYTES".
    file.clear();
    file.set("BYTES", engine::AmfValue(bytes));
    if (!file.flush()) {
        engine::Log::error("save: slot " + std::to_string(slot) + " could not be written: " + file.statusMessage());
        // The system's own words come last ("...: Permission denied").
        const std::string& why = file.statusMessage();
        const size_t cut = why.rfind(": ");
        // For a message such as "slot: rename: Permission denied" the last ": " is found and the
        // two characters are skipped, which leaves "Permission denied". A message without ": "
        // gives an empty detail.
        return writeFailed("SaveErrWrite", cut == std::string::npos ? std::string() : why.substr(cut + 2));
    }
    if (!file.setAside().empty())
        engine::Log::warning("save: the damaged game of slot " + std::to_string(slot) + " is kept as " + file.setAside());
    // The slot now holds a game just written, so its damaged mark goes and autosaves may use it
    // again. This must wait for the successful flush; clearing the mark earlier would open a
    // damaged slot to the ring after a failed write.
    kept->markSlot(slot, false);
    if (autosave) kept->noteWrite(SaveStore::Write::Autosave, true);
    return true;
}

// Fills missing records in `save` itself, not in a copy, so the caller's game has them afterwards
// too. A null record would otherwise be stored as null.
std::shared_ptr<engine::ByteArray> Save::CreateByteSave(Save& save) {
    if (!save._player) save._player = std::make_shared<PlayerInfo>();
    if (!save._scan) save._scan = std::make_shared<ScanData>();
    if (!save._cargo) save._cargo = std::make_shared<CargoData>();
    if (!save._modulesStorage) save._modulesStorage = std::make_shared<ModulesData>();
    if (!save._progress) save._progress = std::make_shared<ProgressData>();
    if (!save._shipCurrent) save._shipCurrent = std::make_shared<ShipData>();
    if (!save._extra) save._extra = std::make_shared<ExtraData>();
    if (!save._quests) save._quests = std::make_shared<QuestsSave>();
    if (!save._ownStation) save._ownStation = std::make_shared<OwnStationData>();
    if (!save._extra2) save._extra2 = std::make_shared<ExtraData2>();
    auto bytes = std::make_shared<engine::ByteArray>();
    try {
        // Each value is a top-level value of its own: the writer starts fresh
        // reference tables for every one.
        engine::AmfWriter writer(*bytes);
        // The order of these eleven calls is the format: nothing in the stream says which record
        // comes next. It must match the `records` table in GetSaveFromBytes, and a new record can
        // only go at the end, where shorter streams simply lack it.
        writer.writeObject(engine::AmfValue(save._player));
        writer.writeObject(engine::AmfValue(save._scan));
        writer.writeObject(engine::AmfValue(save._cargo));
        writer.writeObject(engine::AmfValue::recordVector("ShipData", save._ships));
        writer.writeObject(engine::AmfValue(save._modulesStorage));
        writer.writeObject(engine::AmfValue(save._progress));
        writer.writeObject(engine::AmfValue(save._extra));
        writer.writeObject(engine::AmfValue(save._shipCurrent));
        writer.writeObject(engine::AmfValue(save._quests));
        writer.writeObject(engine::AmfValue(save._ownStation));
        writer.writeObject(engine::AmfValue(save._extra2));
    } catch (const std::exception& e) {
        engine::Log::error(std::string("save: the game could not be written: ") + e.what());
        return nullptr;
    }
    // Back to the start, so that whoever gets the bytes can read them from the first record.
    bytes->setPosition(0);
    return bytes;
}

// Needs fillDefaults to have run, since without a player it returns and checks nothing. The
// position is replaced as a pair even if only one coordinate is off the map, and the rest of the
// player record is kept.
void Save::checkPlace() {
    if (!_player || GalaxyScale::onMap(_player->secXf, _player->secYf)) return;
    const std::string why = "the galaxy position " + engine::NumberFormat::toString(_player->secXf) + ", " +
                            engine::NumberFormat::toString(_player->secYf) + " lies outside the galaxy";
    damaged = true;
    // An earlier load error is kept, because it names the first thing that went wrong.
    if (loadError.empty()) loadError = why;
    engine::Log::error("save: " + why + "; the game is damaged and its position is set to the start");
    const PlayerInfo start;
    _player->secXf = start.secXf;
    _player->secYf = start.secYf;
}

// Replaces only what is null, so records that were read before a failure survive. It relies on
// `store` being set already, because the start ship comes from there.
void Save::fillDefaults(bool fromDamagedStream) {
    if (!_player) _player = std::make_shared<PlayerInfo>();
    if (!_scan) _scan = std::make_shared<ScanData>();
    if (!_cargo) _cargo = std::make_shared<CargoData>();
    if (!_modulesStorage) _modulesStorage = std::make_shared<ModulesData>();
    _modulesStorage->RepairLists();
    if (!_progress) {
        _progress = std::make_shared<ProgressData>();
        // Reached only when the progress value was read as null or as another class. A record the
        // stream never got to still holds the constructor's object and keeps its default time.
        if (fromDamagedStream) _progress->timeSpentInGame = 1;
    }
    if (!_extra) _extra = std::make_shared<ExtraData>();
    if (!_quests) _quests = std::make_shared<QuestsSave>();
    if (!_ownStation) _ownStation = std::make_shared<OwnStationData>();
    if (!_extra2) _extra2 = std::make_shared<ExtraData2>();
    // A ship without a type is treated like a missing one and replaced as a whole.
    if (!_shipCurrent || _shipCurrent->Type.empty()) _shipCurrent = startShip(store.get());
}

std::shared_ptr<Save> Save::GetSaveFromBytes(engine::ByteArray* bytes, const std::shared_ptr<SaveStore>& store) {
    if (!bytes) return nullptr;
    auto save = std::make_shared<Save>();
    save->_shipCurrent = nullptr;
    // Set before any reading, because fillDefaults asks this store for a start ship.
    save->store = store;
    Save& g = *save;
    // The eleven values in stream order; the modules storage is repaired as
    // soon as it is read, before the rest.
    const struct {
        const char* name;
        std::function<void(engine::ByteArray&)> read;
    } records[] = {
        {"player", [&g](engine::ByteArray& b) { readRecord(b, g._player); }},
        {"scan", [&g](engine::ByteArray& b) { readRecord(b, g._scan); }},
        {"cargo", [&g](engine::ByteArray& b) { readRecord(b, g._cargo); }},
        {"ships", [&g](engine::ByteArray& b) { readShips(b, g._ships); }},
        {"modules storage",
         [&g](engine::ByteArray& b) {
             readRecord(b, g._modulesStorage);
             if (g._modulesStorage) g._modulesStorage->RepairLists();
         }},
        {"progress", [&g](engine::ByteArray& b) { readRecord(b, g._progress); }},
        {"extra", [&g](engine::ByteArray& b) { readRecord(b, g._extra); }},
        {"current ship", [&g](engine::ByteArray& b) { readRecord(b, g._shipCurrent); }},
        {"quests", [&g](engine::ByteArray& b) { readRecord(b, g._quests); }},
        {"own station", [&g](engine::ByteArray& b) { readRecord(b, g._ownStation); }},
        {"second extra", [&g](engine::ByteArray& b) { readRecord(b, g._extra2); }},
    };
    // Counts the records read completely, and so is also the index of the one being read. If the
    // third throws, `read` is 2 and records[2] names "cargo" in the error.
    size_t read = 0;
    try {
        for (const auto& r : records) {
            if (!hasRecord(*bytes)) break;
            // A throw comes before the field is assigned, so the failing record and those after it
            // keep the values the constructor gave them.
            r.read(*bytes);
            ++read;
        }
        if (read < std::size(records)) {
            // An older writer's shorter stream: the records it lacks keep their defaults.
            std::string missing;
            // A stream that ends after nine records lists "own station, second extra". This is
            // logged as information only, and the game is not marked damaged.
            for (size_t i = read; i < std::size(records); ++i)
                missing += (missing.empty() ? "" : ", ") + std::string(records[i].name);
            engine::Log::info("save: the stream holds " + std::to_string(read) + " of its " +
                              std::to_string(std::size(records)) + " records (" +
                              std::to_string(bytes->length()) + " bytes); " + missing + " keep their defaults");
        }
        // Done only on success; after a failure the position stays where the reader stopped, which
        // is the byte the error log reports.
        bytes->setPosition(0);
    } catch (const std::exception& e) {
        save->damaged = true;
        save->loadError = std::string("the ") + records[read].name + " record cannot be read: " + e.what();
        engine::Log::error("save: the saved game could not be read completely at byte " +
                           std::to_string(bytes->position()) + " (" + save->loadError +
                           "); the records that could not be read get defaults");
    }
    save->fillDefaults(true);
    save->checkPlace();
    return save;
}

namespace {

// The older layout: one store key per record.
void readKeyedLayout(engine::LocalStore& store, Save& save) {
    // An entry that exists but cannot be read throws, and LoadGame catches it and marks the game
    // damaged. Records taken before the throw stay in `save`. A missing key gives an empty value
    // instead.
    auto value = [&](const char* key) -> engine::AmfValue {
        if (!store.has(key)) return {};
        engine::AmfReadResult r = store.read(key);
        if (!r.ok()) throw engine::DataError(std::string(key) + ": " + r.error);
        return r.value;
    };
    if (store.has("PlayerInfo")) save._player = value("PlayerInfo").as<PlayerInfo>();
    // A missing key gives a new record, while an entry of another class gives null, which
    // fillDefaults replaces later without marking damage.
    save._scan = store.has("ScanData") ? value("ScanData").as<ScanData>() : std::make_shared<ScanData>();
    save._cargo = store.has("CargoData") ? value("CargoData").as<CargoData>() : std::make_shared<CargoData>();
    save._ships.clear();
    if (store.has("ShipData")) {
        auto list = value("ShipData").asRecordList<ShipData>();
        if (list)
            for (auto& s : *list)
                if (s) save._ships.push_back(s);   // null entries are dropped, as the first pass does
    }
    if (store.has("ModulesStorage")) {
        save._modulesStorage = value("ModulesStorage").as<ModulesData>();
        if (save._modulesStorage) save._modulesStorage->RepairLists();
    } else {
        save._modulesStorage = std::make_shared<ModulesData>();
    }
    save._progress = store.has("ProgressData") ? value("ProgressData").as<ProgressData>() : std::make_shared<ProgressData>();
    save._extra = store.has("ExtraData") ? value("ExtraData").as<ExtraData>() : std::make_shared<ExtraData>();
    if (store.has("ShipCurrent")) save._shipCurrent = value("ShipCurrent").as<ShipData>();
    auto takeCurrent = [&](size_t i) {
        // The ship is copied out of the list before its entry is erased, so that it belongs either
        // to the list or to _shipCurrent, never to both.
        save._shipCurrent = save._ships[i];
        store.set("ShipCurrent", engine::AmfValue(save._shipCurrent));
        save._ships.erase(save._ships.begin() + static_cast<std::ptrdiff_t>(i));
    };
    // Without a usable "ShipCurrent" entry, the first ship with no station is taken as the one
    // being flown. For the stations "A", "", "" that is index 1, and the other two stay in the
    // list.
    if (!save._shipCurrent) {
        for (size_t i = 0; i < save._ships.size(); ++i)
            if (save._ships[i]->Station.empty()) {
                takeCurrent(i);
                break;
            }
    }
    // When every ship has a station, the first in the list becomes the current one.
    if (!save._shipCurrent && !save._ships.empty()) takeCurrent(0);
    if (!save._shipCurrent || save._shipCurrent->Type.empty()) save._shipCurrent = startShip(save.store.get());
    // Must follow the choice above, which recognises the flown ship by its empty station. Filling
    // the names in earlier would make it fall back to index 0 each time.
    for (auto& s : save._ships)
        if (s->Station.empty()) s->Station = "Thunder Station";
    save._extra2 = store.has("ExtraData2") ? value("ExtraData2").as<ExtraData2>() : std::make_shared<ExtraData2>();
}

// True when the store holds a record of the older layout.
bool hasKeyedLayout(const engine::LocalStore& store) {
    // These are the keys readKeyedLayout looks for, and the two must stay in step: a store holding
    // only a key that is not listed here would be reported as holding no game.
    for (const char* key : {"PlayerInfo", "ScanData", "CargoData", "ShipData", "ModulesStorage", "ProgressData",
                            "ExtraData", "ShipCurrent", "ExtraData2"})
        if (store.has(key)) return true;
    return false;
}

} // namespace

// Returns a game in every case, never null; callers learn of trouble through `damaged` and
// `loadError`. The checks run from the store as a whole to "BYTES" and then to the older keys, so
// "BYTES" wins if both layouts are present.
std::shared_ptr<Save> Save::LoadGame(int32_t slot, const std::shared_ptr<SaveStore>& keptIn) {
    registerAliases();
    engine::LocalStore store(SlotStoreName(slot), keptIn ? keptIn->folder : std::string());
    auto remember = [&](bool damaged) {
        if (keptIn) keptIn->markSlot(slot, damaged);
    };
    auto save = std::make_shared<Save>();
    save->_slot = slot;
    save->store = keptIn;
    if (store.status() == engine::LocalStore::Status::Damaged ||
        store.status() == engine::LocalStore::Status::InvalidName) {
        save->damaged = true;
        save->loadError = store.statusMessage();
        engine::Log::error("save: slot " + std::to_string(slot) + " cannot be read: " + store.statusMessage());
        remember(true);
        save->fillDefaults(true);
        return save;
    }
    if (store.has("BYTES")) {
        engine::AmfReadResult r = store.read("BYTES");
        // Null both when the entry failed to read and when it holds something other than a byte
        // array; loadError tells the two apart below.
        auto bytes = r.ok() ? r.value.asByteArray() : nullptr;
        std::shared_ptr<Save> loaded;
        if (bytes) {
            loaded = GetSaveFromBytes(bytes.get(), keptIn);
        } else {
            loaded = save;
            loaded->damaged = true;
            loaded->loadError = r.ok() ? "BYTES is not a byte array" : r.error;
            engine::Log::error("save: slot " + std::to_string(slot) + " holds no readable game: " + loaded->loadError);
            loaded->fillDefaults(true);
        }
        // The game remembers the slot it came from, so that the ring goes on from there.
        loaded->_slot = slot;
        // Needed for the branch that built a new Save from the stream, which does not know its
        // slot.
        loaded->store = keptIn;
        remember(loaded->damaged);
        return loaded;
    }
    // A store the game wrote holds its game under "BYTES", an older one a
    // key per record; a store file with neither holds no game at all.
    if (store.status() == engine::LocalStore::Status::Loaded && !hasKeyedLayout(store)) {
        save->damaged = true;
        save->loadError = "the store holds no game (no \"BYTES\" entry)";
        engine::Log::error("save: slot " + std::to_string(slot) + " cannot be read: " + save->loadError);
        remember(true);
        save->fillDefaults(true);
        return save;
    }
    try {
        readKeyedLayout(store, *save);
        remember(false);
    } catch (const std::exception& e) {
        save->damaged = true;
        save->loadError = e.what();
        remember(true);
        engine::Log::error("save: slot " + std::to_string(slot) + " (older layout) could not be read completely: " +
                           e.what());
    }
    // Runs after a failed read as well, to complete whatever was taken before the throw.
    save->fillDefaults(save->damaged);
    save->checkPlace();
    // checkPlace can find damage after the slot was marked readable above, so the mark is set
    // again here.
    if (save->damaged) remember(true);
    return save;
}
