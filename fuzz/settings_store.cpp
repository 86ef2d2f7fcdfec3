// The player's settings as the game reads them at start-up: the input is a
// settings store file without its checksum (appended here, so the records
// are reached). The settings always come back, each value in the range the
// game documents for it (frame rate 30 to 120, gamepad bindings that name a
// known button), and written and read again they are the same.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "engine/io/AmfValue.h"
#include "engine/io/AmfWriter.h"
#include "engine/io/ByteArray.h"
#include "engine/io/Folders.h"
#include "system/GamePadButtons.h"
#include "system/Save/SaveStore.h"
#include "system/Save/SettingsSave.h"

namespace {

uint32_t crc32(const uint8_t* data, size_t size) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        c ^= data[i];
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

template <class T>
std::vector<uint8_t> bytesOf(const T& record) {
    engine::ByteArray out;
    engine::AmfWriter writer(out);
    writer.writeObject(engine::AmfValue(std::make_shared<T>(record)));
    return out.data();
}

std::vector<uint8_t> bytesOf(const SettingsSave& s) {
    std::vector<uint8_t> all;
    for (const auto& part : {bytesOf(s._settings), bytesOf(s._mods), bytesOf(s._settings2), bytesOf(s._settings3),
                             bytesOf(s._settings4)})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

void checkRanges(const SettingsSave& s) {
    FUZZ_CHECK(s._slot == 4);
    FUZZ_CHECK(s._settings2.fps >= 30 && s._settings2.fps <= 120);
    FUZZ_CHECK(s._settings2.pauseInBG && s._settings2.game_dynamic == 1);
    FUZZ_CHECK(s._settings2.binded2Button <= 50);
    for (const std::string& bind : s._settings3.gamePad_Bind) {
        size_t eq = bind.find('=');
        FUZZ_CHECK(eq != std::string::npos);
        FUZZ_CHECK(GamePadButtons::GetByName(bind.substr(0, eq)) != nullptr);
    }
    for (const auto& [value, button] : s._settings3.gamePad_buttons) FUZZ_CHECK(button != nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::prepareGameTables();
    fuzz::startInput();
    const std::string folder = engine::Folders::join(fuzz::scratchFolder(), "settings");
    fuzz::clearFolder(folder);
    auto store = std::make_shared<SaveStore>();
    store->folder = folder;
    std::vector<uint8_t> file(data, data + size);
    uint32_t c = crc32(file.data(), file.size());
    for (int s = 24; s >= 0; s -= 8) file.push_back(static_cast<uint8_t>(c >> s));
    fuzz::writeFile(engine::Folders::join(folder, SettingsSave::StoreName(4) + ".sol"), file.data(), file.size());

    std::shared_ptr<SettingsSave> settings = SettingsSave::LoadSettings(4, store);
    FUZZ_CHECK(settings != nullptr);
    checkRanges(*settings);

    FUZZ_CHECK(settings->SaveSettings());
    std::shared_ptr<SettingsSave> back = SettingsSave::LoadSettings(4, store);
    FUZZ_CHECK(back != nullptr);
    checkRanges(*back);
    FUZZ_CHECK(bytesOf(*back) == bytesOf(*settings));
    return 0;
}
