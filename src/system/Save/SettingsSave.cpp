/*
 * Loads the five settings records from one store and writes them back to the same one.
 * LoadSettings returns a usable object even when reading fails, and remembers slot and store in
 * it; SaveSettings uses both to find the file again. Failures while loading become a player
 * notice, failures while saving go back to the caller and, for the game's own writes, to
 * SaveStore::noteWrite.
 */
#include "system/Save/SettingsSave.h"

#include <exception>

#include "engine/Log.h"
#include "engine/app/PlayerNotices.h"
#include "engine/io/AmfValue.h"
#include "engine/io/ClassAliasRegistry.h"
#include "engine/io/DataError.h"
#include "engine/io/LocalStore.h"
#include "system/Save/SaveStore.h"

int32_t SettingsSave::slot_ = 0;

void SettingsSave::registerAliases() {
    using R = engine::ClassAliasRegistry;
    R::registerExternalizable<SettingsData>("SettingsData");
    R::registerExternalizable<SettingsData2>("SettingsData2");
    R::registerExternalizable<SettingsData3>("SettingsData3");
    R::registerExternalizable<SettingsData4>("SettingsData4");
    R::registerExternalizable<ModsData>("ModsData");
}

namespace {

// Copies the stored record of `key` into `field`; a missing key or a value of
// another class leaves the default. A value that cannot be read throws.
template <class T>
void take(engine::LocalStore& store, const char* key, T& field) {
    if (!store.has(key)) return;
    engine::AmfReadResult r = store.read(key);
    // Throwing, not skipping, makes LoadSettings give up the whole store instead of mixing read
    // and default records.
    if (!r.ok()) throw engine::DataError(std::string(key) + ": " + r.error);
    if (auto rec = r.value.as<T>()) field = *rec;
}

} // namespace

namespace {
std::string folderOf(const std::shared_ptr<const SaveStore>& store) { return store ? store->folder : std::string(); }
} // namespace

std::shared_ptr<SettingsSave> SettingsSave::LoadSettings(int32_t slot, std::shared_ptr<const SaveStore> keptIn) {
    slot_ = slot;
    // The records are stored under these class names, so the names must be registered before
    // reading; SaveSettings does the same for writing.
    registerAliases();
    auto result = std::make_shared<SettingsSave>();
    result->_slot = slot;
    result->store = keptIn;
    try {
        engine::LocalStore store(StoreName(slot), folderOf(keptIn));
        // A store that does not exist yet is no error here: its keys are missing and each record
        // keeps its defaults.
        if (store.status() == engine::LocalStore::Status::Damaged ||
            store.status() == engine::LocalStore::Status::InvalidName)
            throw engine::DataError(store.statusMessage());
        take(store, "SettingsData", result->_settings);
        take(store, "ModsData", result->_mods);
        take(store, "SettingsData2", result->_settings2);
        take(store, "SettingsData3", result->_settings3);
        take(store, "SettingsData4", result->_settings4);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("settings: the stored settings cannot be read (") + e.what() +
                           "); the defaults are used");
        engine::PlayerNotices::add("NoticeSettingsReset");
        // Starts over with a new object, since records read before the failure are already in the
        // old one: if ModsData fails, SettingsData has been filled by then. Slot and store must be
        // set again for later saves.
        result = std::make_shared<SettingsSave>();
        result->_slot = slot;
        result->store = keptIn;
    }
    return result;
}

engine::IoResult<void> SettingsSave::SaveSettings(Teller teller) {
    // Must come before the records are copied below, or the old stamp would be written.
    _settings2.saveVersion = SettingsData2::makeVersionSave();
    registerAliases();
    engine::LocalStore file(StoreName(_slot), folderOf(store));
    file.clear();
    file.set("SettingsData", engine::AmfValue(std::make_shared<SettingsData>(_settings)));
    file.set("ModsData", engine::AmfValue(std::make_shared<ModsData>(_mods)));
    file.set("SettingsData2", engine::AmfValue(std::make_shared<SettingsData2>(_settings2)));
    file.set("SettingsData3", engine::AmfValue(std::make_shared<SettingsData3>(_settings3)));
    file.set("SettingsData4", engine::AmfValue(std::make_shared<SettingsData4>(_settings4)));
    if (!file.flush()) {
        engine::Log::error("settings: the settings could not be written: " + file.statusMessage());
        // The system's own words come last ("...: No space left on device").
        const std::string& why = file.statusMessage();
        // The last ": " is the one that counts: "a: b: No space left on device" gives "No space
        // left on device", and a message without one gives an empty reason.
        const size_t cut = why.rfind(": ");
        const std::string words = cut == std::string::npos ? std::string() : why.substr(cut + 2);
        // With Teller::Caller nothing is told here; the page has to act on the returned failure.
        if (store && teller == Teller::Game) store->noteWrite(SaveStore::Write::Settings, false, "SaveErrWrite", words);
        return engine::IoFailure{words};
    }
    if (!file.setAside().empty()) engine::Log::warning("settings: the damaged settings are kept as " + file.setAside());
    // Noted whoever asked for the write, so that a later failure is told again.
    if (store) store->noteWrite(SaveStore::Write::Settings, true);
    return {};
}
