/*
 * Keeps a named set of keys and AMF3 values in memory, backed by one checksummed file. The
 * constructor checks the name and loads the file, but each value stays raw bytes until read()
 * first decodes it. set(), remove() and clear() change memory only; flush() writes all entries
 * back, encoding the decoded values and copying the others as they are. A file that cannot be
 * understood leaves the store empty and is remembered, so that the next flush moves it aside
 * before writing.
 */
#include "engine/io/LocalStore.h"

#include "engine/io/AmfWriter.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/ByteArray.h"
#include "engine/io/DataError.h"
#include "engine/io/Folders.h"

#include <array>
#include <filesystem>

namespace engine {

namespace {
// File layout: "OVLS", version byte, u32 entry count, then per entry the key
// (u16 length + UTF-8) and the value (u32 length + one AMF3 value), then a
// CRC-32 of everything before it.
constexpr uint8_t kMagic[4] = {'O', 'V', 'L', 'S'};
// load() takes any other version for damage, so raising this number alone would have existing
// stores set aside on their next flush.
constexpr uint8_t kVersion = 1;
// Counted in bytes, not characters.
constexpr size_t kMaxNameLength = 200;

// The common reflected CRC-32, one table lookup per byte, with the register inverted at the start
// and the end. The table is built once, on the first call. Entry 128 shows how: seven shifts bring
// it down to 1, and the eighth step drops that bit and leaves 0xEDB88320.
uint32_t crc32(const uint8_t* data, size_t size) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}
} // namespace

bool LocalStore::isValidName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    // Two dots in a row are refused wherever they stand, so "a..b" is no valid name either.
    if (name == "." || name.find("..") != std::string_view::npos) return false;
    for (char ch : name) {
        // Where char is signed, the bytes of UTF-8 letters are negative and would fail the test
        // for control characters below.
        unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F || ch == '/' || ch == '\\') return false;
    }
    return true;
}

// With a refused name the path stays empty and nothing is loaded. The entries still work in
// memory, but flush() returns false.
LocalStore::LocalStore(std::string name, std::string folder) : m_name(std::move(name)) {
    if (!isValidName(m_name)) {
        setStatus(Status::InvalidName, "LocalStore: refused store name '" + m_name + "'");
        return;
    }
    if (folder.empty()) folder = Folders::storesFolder();
    m_path = Folders::join(folder, m_name + fileExtension());
    load();
}

void LocalStore::setStatus(Status status, std::string message) {
    m_status = status;
    m_message = std::move(message);
}

void LocalStore::load() {
    // Only a path where nothing stands is a store never written: a link to
    // nothing, a pipe or a device in its place is a store that cannot be read.
    auto bytes = Folders::readBytes(m_path, Folders::kMaxStoreBytes);
    if (!bytes && bytes.missing()) {
        setStatus(Status::New, {});
        return;
    }
    // Drops the entries read so far, so that a half-read store is never shown, and sets the flag
    // that makes flush() keep the old file.
    auto damaged = [&](const std::string& why) {
        m_entries.clear();
        m_damagedFileInPlace = true;
        setStatus(Status::Damaged, "LocalStore '" + m_name + "': " + m_path + " is damaged (" + why +
                                       "); it is kept and will be set aside as .damaged on the next flush");
    };
    if (!bytes) {
        damaged(bytes.reason());
        return;
    }
    // The smallest store has no entries and takes 13 bytes: 4 of magic, 1 of version, 4 of count
    // and 4 of checksum. The size test also keeps the subtraction below from wrapping round.
    if (bytes->size() < sizeof kMagic + 1 + 4 + 4 || !std::equal(kMagic, kMagic + 4, bytes->begin())) {
        damaged("not a store file");
        return;
    }
    size_t bodySize = bytes->size() - 4;
    ByteArray in(std::move(*bytes));
    in.setPosition(bodySize);
    uint32_t stored = in.readUnsignedInt();
    if (stored != crc32(in.data().data(), bodySize)) {
        damaged("checksum mismatch");
        return;
    }
    try {
        // Cuts the checksum off, so that the bytes available are those of the entries alone and it
        // cannot be read as part of one.
        in.setLength(bodySize);
        in.setPosition(4);
        uint32_t version = in.readUnsignedByte();
        if (version != kVersion) throw DataError("unknown version " + std::to_string(version));
        uint32_t count = in.readUnsignedInt();
        // An entry takes at least 6 bytes for its two lengths, so a count above the bytes left
        // cannot be true and is refused before the loop starts.
        if (count > in.bytesAvailable()) throw DataError("entry count too large");
        for (uint32_t i = 0; i < count; ++i) {
            Entry e;
            e.key = in.readUTF();
            uint32_t length = in.readUnsignedInt();
            e.raw = in.readBytes(length);
            // When a key occurs twice the later entry wins, in the earlier one's place. This keeps
            // keys unique, which find() and remove() rely on.
            if (Entry* old = find(e.key)) *old = std::move(e);
            else m_entries.push_back(std::move(e));
        }
        if (in.bytesAvailable() != 0) throw DataError("extra bytes after the last entry");
    } catch (const DataError& e) {
        damaged(e.what());
        return;
    }
    setStatus(Status::Loaded, {});
}

// A linear search in stored order. The pointer holds only until an entry is added or removed.
LocalStore::Entry* LocalStore::find(std::string_view key) {
    for (auto& e : m_entries)
        if (e.key == key) return &e;
    return nullptr;
}

const LocalStore::Entry* LocalStore::find(std::string_view key) const {
    for (const auto& e : m_entries)
        if (e.key == key) return &e;
    return nullptr;
}

bool LocalStore::has(std::string_view key) const { return find(key) != nullptr; }

// The first successful read decodes the raw bytes, keeps the value and frees the bytes; later
// reads return the kept value. After a failure the raw bytes stay, so flush() writes that entry
// back unchanged and the other keys remain readable. An absent key gives a default result.
AmfReadResult LocalStore::read(std::string_view key) {
    AmfReadResult result;
    Entry* e = find(key);
    if (!e) return result;
    if (e->decoded) {
        result.value = e->value;
        return result;
    }
    ByteArray bytes(e->raw);
    AmfReader reader(bytes);
    result = reader.tryReadObject();
    if (result.ok()) {
        e->value = result.value;
        e->decoded = true;
        e->raw.clear();
        e->raw.shrink_to_fit();
    } else {
        result.error = "LocalStore '" + m_name + "', key '" + std::string(key) + "': " + result.error;
    }
    return result;
}

// A missing key and a value that cannot be decoded both give a default AmfValue; read() carries
// the error text.
AmfValue LocalStore::get(std::string_view key) {
    AmfReadResult r = read(key);
    return r.ok() ? r.value : AmfValue{};
}

void LocalStore::set(std::string key, AmfValue value) {
    Entry* e = find(key);
    if (!e) {
        // Adding may move the entries in memory, so the pointer is taken afterwards.
        m_entries.push_back(Entry{std::move(key), {}, {}, false});
        e = &m_entries.back();
    }
    e->value = std::move(value);
    e->decoded = true;
    // The old bytes are dropped undecoded, so even a value that could not be read can be replaced.
    e->raw.clear();
}

bool LocalStore::remove(std::string_view key) {
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->key == key) {
            m_entries.erase(it);
            // Returns at once because erase() makes the iterator invalid; with unique keys there
            // is no second match to look for.
            return true;
        }
    }
    return false;
}

void LocalStore::clear() { m_entries.clear(); }

// Keys come in file order, with newly set ones at the end.
std::vector<std::string> LocalStore::keys() const {
    std::vector<std::string> out;
    out.reserve(m_entries.size());
    for (const auto& e : m_entries) out.push_back(e.key);
    return out;
}

bool LocalStore::flush() {
    // Names only what this flush moves, so an earlier flush's file is not reported again.
    m_setAside.clear();
    if (m_status == Status::InvalidName) return false;
    ByteArray out;
    out.writeBytes(std::span<const uint8_t>(kMagic, 4));
    out.writeByte(kVersion);
    out.writeUnsignedInt(static_cast<uint32_t>(m_entries.size()));
    try {
        for (const auto& e : m_entries) {
            out.writeUTF(e.key);
            size_t lengthAt = out.position();
            // Holds the place of the length, which is known only once the value is written. With
            // lengthAt 20 and a value of 10 bytes, end is 34, and 34 - 20 - 4 = 10 is written back
            // here.
            out.writeUnsignedInt(0);
            if (e.decoded) {
                // Each value gets its own writer because read() decodes each one with its own
                // reader; nothing may refer to another entry's value.
                AmfWriter writer(out);
                writer.writeObject(e.value);
            } else {
                out.writeBytes(std::span<const uint8_t>(e.raw));
            }
            size_t end = out.position();
            out.setPosition(lengthAt);
            out.writeUnsignedInt(static_cast<uint32_t>(end - lengthAt - 4));
            // Without going back to the end, the next key would overwrite this value.
            out.setPosition(end);
        }
    } catch (const std::exception& e) {
        m_status = Status::WriteFailed;
        m_message = "LocalStore '" + m_name + "': cannot serialise: " + e.what();
        return false;
    }
    out.writeUnsignedInt(crc32(out.data().data(), out.length()));

    // Done only after everything has been serialised, so a value that cannot be written leaves the
    // damaged file where it is. The names tried are ".damaged", then ".damaged.1" up to
    // ".damaged.999".
    if (m_damagedFileInPlace && Folders::exists(m_path)) {
        std::string aside = m_path + ".damaged";
        for (int n = 1; Folders::exists(aside) && n < 1000; ++n) aside = m_path + ".damaged." + std::to_string(n);
        std::error_code ec;
        std::filesystem::rename(m_path, aside, ec);
        if (ec) {
            m_status = Status::WriteFailed;
            m_message = "LocalStore '" + m_name + "': cannot set the damaged file aside: " + ec.message();
            return false;
        }
        m_setAside = aside;
    }
    // Cleared before the write: if that fails, the old file has already been moved, and a retry
    // must not set aside anything more.
    m_damagedFileInPlace = false;

    // A failed write keeps the entries in memory, so flush() can be called again.
    if (auto written = AtomicFile::write(m_path, out.view()); !written) {
        m_status = Status::WriteFailed;
        m_message = "LocalStore '" + m_name + "': " + written.reason();
        return false;
    }
    setStatus(Status::Loaded, {});
    return true;
}

} // namespace engine
