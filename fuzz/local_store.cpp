// The local store file format (magic, version, entries, checksum). Odd first
// bytes give the rest as the file; even ones give the rest with its right
// checksum appended, so the entries behind the checksum are reached too.
// A file either loads or is reported damaged; a loaded store answers every key
// with a value or a reason, writes back to a file that loads with the same keys
// and answers, and writes the same bytes again. A damaged file is set aside
// whole, never overwritten.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/io/Folders.h"
#include "engine/io/LocalStore.h"

namespace {

uint32_t crc32(const uint8_t* data, size_t size) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        c ^= data[i];
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

std::vector<bool> answers(engine::LocalStore& store) {
    std::vector<bool> ok;
    for (const std::string& key : store.keys()) {
        FUZZ_CHECK(store.has(key));
        ok.push_back(store.read(key).ok());
    }
    return ok;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    fuzz::prepareGameTables();
    fuzz::startInput();
    const std::string folder = engine::Folders::join(fuzz::scratchFolder(), "stores");
    fuzz::clearFolder(folder);
    std::vector<uint8_t> file(data + 1, data + size);
    if ((data[0] & 1) == 0) {
        uint32_t c = crc32(file.data(), file.size());
        for (int s = 24; s >= 0; s -= 8) file.push_back(static_cast<uint8_t>(c >> s));
    }
    const std::string path = engine::Folders::join(folder, "OV2_0.sol");
    fuzz::writeFile(path, file.data(), file.size());

    engine::LocalStore store("OV2_0", folder);
    FUZZ_CHECK(store.status() == engine::LocalStore::Status::Loaded ||
               store.status() == engine::LocalStore::Status::Damaged);
    const bool damaged = store.status() == engine::LocalStore::Status::Damaged;
    if (damaged) FUZZ_CHECK(store.keys().empty() && !store.statusMessage().empty());
    std::vector<std::string> keys = store.keys();
    std::vector<bool> ok = answers(store);

    FUZZ_CHECK(store.flush());
    if (damaged) {
        auto aside = engine::Folders::readBytes(path + ".damaged", engine::Folders::kMaxStoreBytes);
        FUZZ_CHECK(aside && *aside == file);
    }
    auto written = engine::Folders::readBytes(path, engine::Folders::kMaxStoreBytes);
    FUZZ_CHECK(written.has_value());

    engine::LocalStore back("OV2_0", folder);
    FUZZ_CHECK(back.status() == engine::LocalStore::Status::Loaded);
    FUZZ_CHECK(back.keys() == keys);
    FUZZ_CHECK(answers(back) == ok);
    FUZZ_CHECK(back.flush());
    FUZZ_CHECK(engine::Folders::readBytes(path, engine::Folders::kMaxStoreBytes).value_or({}) == *written);
    return 0;
}
