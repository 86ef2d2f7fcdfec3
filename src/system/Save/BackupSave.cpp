/*
 * Exports save games to numbered files and imports them again. On export the owner's name is
 * shifted, turned into bytes and put, with its length, in front of the save stream; the whole is
 * then scrambled and written. Import undoes these steps in reverse and compares the tag with the
 * reading player. Both directions first set the shared saveFolder, from which the file paths are
 * built, and must use the same key and shift.
 */
#include "system/Save/BackupSave.h"

#include <cstdlib>
#include <iterator>
#include <span>

#include "engine/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/ByteArray.h"
#include "engine/io/Folders.h"
#include "engine/io/Utf16.h"
#include "engine/services/ApplicationExtension.h"
#include "base/Platform.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Save.h"
#include "system/Save/encrypter.h"

namespace {
const char* const kDefaultKey = "T3J2YW5kZWxCYWNrdXAyNg==";
const char* const kDefaultFolder = "Android/data/air.com.orvandel.game/files";


// Reads saveFolder at the time of the call, so the folder must be set first. Numbers start at 1:
// slot index 0 becomes "/Save1.SOL".
std::string filePath(int number) { return BackupSave::saveFolder + "/Save" + std::to_string(number) + ".SOL"; }
} // namespace

std::string BackupSave::saveFolder = kDefaultFolder;

std::string BackupSave::scrambleKey() {
    const char* env = std::getenv("ORVANDEL_BACKUP_KEY");
    // A variable that is set but empty counts as unset.
    return env && *env ? env : kDefaultKey;
}

void BackupSave::reset() {
    saveFolder = kDefaultFolder;
}

// Adds the shift to each unit modulo 65536, so the length never changes and decrypt can undo it.
// With shift 7, 0x0041 becomes 0x0048 and 0xFFFF wraps to 0x0006.
std::u16string BackupSave::encrypt(const std::u16string& text, uint32_t shift) {
    std::u16string out;
    out.reserve(text.size());
    for (char16_t c : text) out.push_back(static_cast<char16_t>((uint32_t(c) + shift) & 0xFFFFu));
    return out;
}

std::u16string BackupSave::decrypt(const std::u16string& text, uint32_t shift) {
    std::u16string out;
    out.reserve(text.size());
    // The unsigned subtraction may wrap below zero; the mask brings it back to 16 bits, so 0x0006
    // less 7 gives 0xFFFF again.
    for (char16_t c : text) out.push_back(static_cast<char16_t>((uint32_t(c) - shift) & 0xFFFFu));
    return out;
}

// Surrogates are not joined into pairs, because the shift can push one half out of its range. A
// unit takes one to three bytes: 0x20AC becomes E2 82 AC.
std::string BackupSave::tagBytes(const std::u16string& tag) {
    std::string out;
    for (char16_t unit : tag) {
        uint32_t c = unit;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u16string BackupSave::tagFromBytes(const std::string& bytes) {
    std::u16string out;
    size_t i = 0;
    // Tests the bounds before the byte, so a sequence cut off at the end of the input is never
    // read past it.
    auto cont = [&](size_t k) { return k < bytes.size() && (uint8_t(bytes[k]) & 0xC0) == 0x80; };
    while (i < bytes.size()) {
        uint8_t b = uint8_t(bytes[i]);
        if (b < 0x80) {
            out.push_back(b);
            i += 1;
        } else if ((b & 0xE0) == 0xC0 && cont(i + 1)) {
            out.push_back(static_cast<char16_t>(((b & 0x1F) << 6) | (uint8_t(bytes[i + 1]) & 0x3F)));
            i += 2;
        } else if ((b & 0xF0) == 0xE0 && cont(i + 1) && cont(i + 2)) {
            out.push_back(static_cast<char16_t>(((b & 0x0F) << 12) | ((uint8_t(bytes[i + 1]) & 0x3F) << 6) |
                                                (uint8_t(bytes[i + 2]) & 0x3F)));
            i += 3;
        } else if ((b & 0xF8) == 0xF0 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
            // A four-byte form (written by other tools): its surrogate pair.
            uint32_t c = ((b & 0x07u) << 18) | ((uint8_t(bytes[i + 1]) & 0x3Fu) << 12) |
                         ((uint8_t(bytes[i + 2]) & 0x3Fu) << 6) | (uint8_t(bytes[i + 3]) & 0x3Fu);
            // Splits the code point into two ten-bit halves: 0x1F600 less 0x10000 is 0xF600, which
            // gives 0xD83D and 0xDE00.
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + ((c >> 10) & 0x3FF)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
            i += 4;
        } else {
            // A stray or cut-off byte becomes one replacement character and the scan moves on by a
            // single byte, so the loop always advances.
            out.push_back(u'\uFFFD');
            i += 1;
        }
    }
    return out;
}

bool BackupSave::SaveToFile(const std::vector<std::shared_ptr<Save>>& saves, const std::string& owner,
                            std::string* error) {
    // Logs the reason, hands it to the caller if wanted, and returns false so that each failure
    // can end the export in one statement.
    auto failed = [&](const std::string& why) {
        engine::Log::error("backup: " + why);
        if (error) *error = why;
        return false;
    };
    saveFolder = engine::ApplicationExtension::getInstance().getExternalFilesDir();
    if (saveFolder.empty()) return failed("the external files folder is not available");
    if (auto made = engine::Folders::createDirectories(saveFolder); !made) return failed(made.reason());
    // Here an empty owner ends the export as a success with no file written: LoadFiles matches no
    // tag to an empty owner.
    if (!Platform::isPC && !Platform::isIOS && owner.empty() && !Platform::isQarnversion) return true;
    const std::string key = scrambleKey();
    const std::string tag = tagBytes(encrypt(engine::Utf16::fromUtf8(owner), OwnerShift));
    // The length field has 16 bits and counts bytes, not characters; a longer tag would be stored
    // with a wrong length and shift the start of the save stream.
    if (tag.size() > 0xFFFF) return failed("the owner name is too long");
    for (size_t i = 0; i < saves.size(); ++i) {
        // An empty slot is a failure too, not a gap: the export stops at the first game that gives
        // no stream.
        std::shared_ptr<engine::ByteArray> stream = saves[i] ? Save::CreateByteSave(*saves[i]) : nullptr;
        if (!stream) return failed("game " + std::to_string(i + 1) + " cannot be written");
        engine::ByteArray plain;
        // The order is length, tag, save stream; LoadFiles depends on it, as the stream has no
        // length of its own and runs to the end of the file.
        plain.writeShort(static_cast<int32_t>(tag.size()));
        plain.writeBytes(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(tag.data()), tag.size()));
        plain.writeBytes(*stream);
        auto scrambled = encrypter::encode(plain, key);
        const std::string path = filePath(static_cast<int>(i) + 1);
        if (auto written = engine::AtomicFile::write(path, scrambled->view()); !written)
            return failed("cannot write " + path + ": " + written.reason());
    }
    return true;
}

std::optional<std::array<std::shared_ptr<Save>, 3>> BackupSave::LoadFiles(const std::shared_ptr<SaveStore>& store,
                                                                        const std::string& owner,
                                                                        std::string* error) {
    saveFolder = engine::ApplicationExtension::getInstance().getExternalFilesDir();
    if (saveFolder.empty() || !engine::Folders::isDirectory(saveFolder)) return std::nullopt;
    std::array<std::shared_ptr<Save>, 3> result;
    const std::string key = scrambleKey();
    for (int i = 0; i < 3; ++i) {
        const std::string path = filePath(i + 1);
        auto bytes = engine::Folders::readBytes(path, engine::Folders::kMaxStoreBytes);
        // A missing file leaves its slot null and the others are still read; any other read
        // failure gives up the whole import.
        if (!bytes && bytes.missing()) continue;
        if (!bytes) {
            if (error) *error = bytes.reason();
            engine::Log::error("backup: " + bytes.reason());
            return std::nullopt;
        }
        engine::ByteArray scrambled(std::move(*bytes));
        auto plain = encrypter::decode(scrambled, key);
        // The reads below start at the current position, so it is put back to the beginning.
        plain->setPosition(0);
        if (plain->bytesAvailable() < 2) {
            if (error) *error = path + " is too short";
            engine::Log::error("backup: " + path + " is too short to hold its owner");
            return std::nullopt;
        }
        size_t tagLength = plain->readUnsignedShort();
        // Checked before the tag is read, so a damaged length cannot reach beyond the data.
        if (plain->bytesAvailable() < tagLength) {
            if (error) *error = path + " is cut short";
            engine::Log::error("backup: " + path + " ends inside its owner tag");
            return std::nullopt;
        }
        std::vector<uint8_t> raw = plain->readBytes(tagLength);
        std::string tagRaw(raw.begin(), raw.end());
        std::u16string tag = decrypt(tagFromBytes(tagRaw), OwnerShift);
        // Copies what follows the tag into its own array, so the save reader finds its stream at
        // position 0.
        engine::ByteArray stream(std::vector<uint8_t>(plain->data().begin() + static_cast<long>(plain->position()),
                                                      plain->data().end()));
        std::shared_ptr<Save> save = Save::GetSaveFromBytes(&stream, store);
        std::u16string who = engine::Utf16::fromUtf8(owner);
        // The test for an empty owner is needed because an empty tag would otherwise equal it.
        bool ownersFile = !who.empty() && tag == who;
        if (!ownersFile && !Platform::isQarnversion) {
            engine::Log::info("backup: " + path + " belongs to another player; skipped");
            continue;
        }
        if (save && Platform::isQarnversion) {
            if (!save->_extra) save->_extra = std::make_shared<ExtraData>();
            // Written for both outcomes, so a mark stored inside the save is cleared when its
            // owner reads it. CloudLeaderboards refuses games with this mark.
            save->_extra->restoredUnknownSave = !ownersFile;
        }
        result[static_cast<size_t>(i)] = save;
    }
    return result;
}
