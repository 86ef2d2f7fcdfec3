/*
 * Keeps drawn sheets on disk so that they need not be drawn again. A key is hashed from everything
 * that shapes the result, and a stored sheet is accepted only when its key matches. The file holds
 * a magic and format number, the key, the sheet's name and size, its items, and last the length
 * and bytes of the zlib-packed pixels. Writing and reading must follow this same order field by
 * field. A load that fails returns null, and the caller draws the sheet anew; pixels left packed
 * at loading are checked only when they are unpacked.
 */
#include "system/VectorToRaster/SheetCache.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <zlib.h>

#include <cstring>
#include <limits>
#include <vector>

#include "engine/Log.h"
#include "engine/io/Folders.h"
#include "system/VectorToRaster/VectorSheet.h"

namespace {

constexpr char kSheetMagic[4] = {'O', 'V', 'S', 'C'};
// Raise this whenever the file layout changes: it is both hashed into the key and checked on
// loading, so files of another layout are passed over.
constexpr uint32_t kSheetFormat = 1;
// These limits are tested on loading before memory is reserved from the numbers in the file.
constexpr int kSheetMaxSide = 16384;
constexpr uint32_t kSheetMaxItems = 1u << 20;

// A running 64-bit hash in the manner of FNV-1a: each byte is xored in, then multiplied, wrapping
// on overflow. The order of the calls is part of the result.
struct SheetHash {
    uint64_t h = 1469598103934665603ull;
    void add(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    // The length goes in first so that neighbouring strings cannot run together: "ab" then "c"
    // hashes differently from "a" then "bc".
    void add(const std::string& s) {
        add(static_cast<uint64_t>(s.size()));
        add(s.data(), s.size());
    }
    template <typename T>
    void add(T v) {
        // Hashes the raw bytes of the value, so T must be a plain type without pointers or
        // padding. The width counts too, which is why sizes are cast to a fixed type by the
        // callers.
        add(&v, sizeof v);
    }
};

class SheetWriter {
public:
    std::vector<uint8_t> bytes;
    void put(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
    }
    template <typename T>
    void put(T v) {
        // Values are stored as they lie in memory, in the byte order of this machine, and read
        // back the same way.
        put(&v, sizeof v);
    }
    void put(const std::string& s) {
        put(static_cast<uint32_t>(s.size()));
        put(s.data(), s.size());
    }
};

// Reads from the front of a buffer it does not own, which must outlive it. The position never
// passes the end, so the subtraction for the bytes left cannot wrap.
class SheetReader {
public:
    SheetReader(const std::vector<uint8_t>& b) : bytes_(b) {}
    bool get(void* p, size_t n) {
        // Comparing with what is left avoids adding n to the position, which could overflow. A
        // refused read does not move the position.
        if (n > bytes_.size() - at_) return false;
        std::memcpy(p, bytes_.data() + at_, n);
        at_ += n;
        return true;
    }
    template <typename T>
    bool get(T& v) {
        return get(&v, sizeof v);
    }
    bool get(std::string& s) {
        uint32_t n = 0;
        // The stored length is checked before the string is sized, so a damaged one cannot ask for
        // up to 4 GB.
        if (!get(n) || n > bytes_.size() - at_) return false;
        s.assign(reinterpret_cast<const char*>(bytes_.data() + at_), n);
        at_ += n;
        return true;
    }
    const uint8_t* rest() const { return bytes_.data() + at_; }
    size_t left() const { return bytes_.size() - at_; }

private:
    const std::vector<uint8_t>& bytes_;
    size_t at_ = 0;
};

} // namespace

uint64_t SheetCache::keyOf(const VectorSheet& container, const std::string& exportName, double scale, double margin,
                           bool checkBounds, int maxTextureSize) {
    SheetHash f;
    f.add(kSheetFormat);
    // Another version of the drawing libraries may give other pixels, so both versions are part of
    // the key.
    f.add(static_cast<uint32_t>(LIBRSVG_MAJOR_VERSION * 10000 + LIBRSVG_MINOR_VERSION * 100 + LIBRSVG_MICRO_VERSION));
    f.add(static_cast<uint32_t>(cairo_version()));
    f.add(exportName);
    f.add(scale);
    f.add(margin);
    f.add(checkBounds);
    f.add(maxTextureSize);
    // Names and frame counts are hashed as well as contents, so renaming a child or moving a frame
    // to its neighbour also changes the key.
    for (const VectorSheet::Child& child : container.children()) {
        f.add(child.name);
        f.add(static_cast<uint64_t>(child.files.size()));
        for (const std::string& file : child.files) {
            // The contents count, not the path or file time: a readable drawing moved elsewhere
            // unchanged keeps the key.
            auto bytes = engine::Folders::readBytes(file, engine::Folders::kMaxDocumentBytes);
            // An unreadable drawing gives a key of its own (its failure is
            // logged when the sheet is drawn).
            if (!bytes) f.add(std::string("?") + file);
            else {
                f.add(static_cast<uint64_t>(bytes->size()));
                f.add(bytes->data(), bytes->size());
            }
        }
    }
    return f.h;
}

std::unique_ptr<AtlasSheet> SheetCache::load(const std::string& path, uint64_t key, bool unpack) {
    auto bytes = engine::Folders::readBytes(path, engine::Folders::kMaxCacheBytes);
    if (!bytes) {
        if (!bytes.missing()) engine::Log::warning("sheet cache: " + bytes.reason() + "; the sheet is drawn again");
        return nullptr;
    }
    // Logs and returns a null pointer, so each check can report and leave in one statement.
    auto damaged = [&path](const std::string& why) {
        engine::Log::warning("sheet cache '" + path + "' " + why + "; the sheet is drawn again");
        return nullptr;
    };
    SheetReader in(*bytes);
    char magic[4];
    uint32_t version = 0;
    uint64_t storedKey = 0;
    if (!in.get(magic, 4) || std::memcmp(magic, kSheetMagic, 4) != 0 || !in.get(version)) return damaged("is no sheet cache");
    // The version is judged before anything after it is read, since the rest of the layout depends
    // on it.
    if (version != kSheetFormat || !in.get(storedKey)) return nullptr;   // another format: drawn again quietly
    if (storedKey != key) return nullptr;                            // the drawings changed
    auto sheet = std::make_unique<AtlasSheet>();
    int32_t w = 0, h = 0;
    uint32_t count = 0;
    if (!in.get(sheet->name) || !in.get(w) || !in.get(h) || !in.get(count)) return damaged("is cut short");
    if (w <= 0 || h <= 0 || w > kSheetMaxSide || h > kSheetMaxSide || count > kSheetMaxItems) return damaged("has a bad size");
    sheet->items.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        std::string name, frame;
        int32_t v[8];
        uint8_t placed = 0;
        // The bounds test after this read compares x with the sheet width less the item width, as
        // adding x and width could overflow. On a 640 wide sheet a 100 wide item may start at 540
        // at most. Unplaced items skip it, having no pixels there.
        if (!in.get(name) || !in.get(frame) || !in.get(v, sizeof v) || !in.get(placed)) return damaged("is cut short");
        // v: x, y, width, height, frame x, frame y, frame width, frame height.
        if (placed && (v[0] < 0 || v[1] < 0 || v[2] < 0 || v[3] < 0 || v[0] > w - v[2] || v[1] > h - v[3]))
            return damaged("has a region off the sheet");
        TextureItem item(v[2], v[3], std::move(name), std::move(frame), v[4], v[5], v[6], v[7]);
        item.x = v[0];
        item.y = v[1];
        item.placed = placed != 0;
        sheet->items.push_back(std::move(item));
    }
    uint64_t packed = 0;
    // The length must match the remaining bytes exactly, so both a shortened file and one with
    // extra bytes are refused.
    if (!in.get(packed) || packed != in.left()) return damaged("is cut short");
    if (!unpack) {
        // Copied, because the file's buffer ends with this call. The pixels have not been tested
        // at this point.
        sheet->packed = std::make_shared<const std::vector<uint8_t>>(in.rest(), in.rest() + in.left());
        sheet->packedWidth = w;
        sheet->packedHeight = h;
        return sheet;
    }
    sheet->bitmap = engine::Bitmap(w, h);
    // Holds the room available going in and the bytes written coming out. A stream that unpacks to
    // too little still returns Z_OK, hence the second comparison.
    uLongf size = static_cast<uLongf>(sheet->bitmap.byteSize());
    if (uncompress(sheet->bitmap.data(), &size, in.rest(), static_cast<uLong>(packed)) != Z_OK ||
        size != sheet->bitmap.byteSize())
        return damaged("holds broken pixels");
    return sheet;
}

engine::Bitmap SheetCache::unpack(const std::vector<uint8_t>& packed, int width, int height, const std::string& name) {
    engine::Bitmap bitmap(width, height);
    uLongf size = static_cast<uLongf>(bitmap.byteSize());
    if (bitmap.empty() || uncompress(bitmap.data(), &size, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        size != bitmap.byteSize()) {
        engine::Log::error("sheet cache: the kept pixels of '" + name + "' are broken; it is drawn transparent");
        // The empty bitmap tells the caller that there are no pixels.
        return {};
    }
    return bitmap;
}

bool SheetCache::store(const std::string& path, uint64_t key, const AtlasSheet& sheet) {
    // A sheet loaded with its pixels still packed has an empty bitmap and cannot be stored from
    // here.
    if (sheet.bitmap.empty()) return false;
    SheetWriter out;
    out.put(kSheetMagic, 4);
    out.put(kSheetFormat);
    out.put(key);
    out.put(sheet.name);
    out.put(static_cast<int32_t>(sheet.bitmap.width()));
    out.put(static_cast<int32_t>(sheet.bitmap.height()));
    out.put(static_cast<uint32_t>(sheet.items.size()));
    for (const TextureItem& item : sheet.items) {
        out.put(item.textureName());
        out.put(item.frameName());
        const int32_t v[8] = {item.x,        item.y,        item.width(),      item.height(),
                              item.frameX(), item.frameY(), item.frameWidth(), item.frameHeight()};
        out.put(v, sizeof v);
        out.put(static_cast<uint8_t>(item.placed ? 1 : 0));
    }
    const uLong raw = static_cast<uLong>(sheet.bitmap.byteSize());
    uLongf packed = compressBound(raw);
    // Pixels are packed straight into the output: 8 bytes are left for the length, then room for
    // the worst case. Once the true size is known, the length is filled in and the spare end cut
    // off.
    const size_t at = out.bytes.size() + sizeof(uint64_t);
    out.bytes.resize(at + packed);
    // The fastest level: most of a sheet is clear space, which packs well anyway.
    if (compress2(out.bytes.data() + at, &packed, sheet.bitmap.data(), raw, 1) != Z_OK) {
        engine::Log::warning("sheet cache '" + path + "': the pixels could not be packed; not kept");
        return false;
    }
    const uint64_t packed64 = packed;
    // Copied bytewise because the strings before it can leave this place unaligned for a 64-bit
    // write.
    std::memcpy(out.bytes.data() + at - sizeof(uint64_t), &packed64, sizeof packed64);
    out.bytes.resize(at + packed);
    const std::string folder = path.substr(0, path.find_last_of('/'));
    if (auto written = engine::Folders::writeBytes(path, out.bytes); !written) {
        engine::Log::errorOnce("sheet cache: " + written.reason() + "; not kept");
        return false;
    }
    return true;
}
