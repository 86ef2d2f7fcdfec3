#pragma once
// Backup files: the manual save slots copied to "Save1.SOL" ... "Save3.SOL" in
// the device's external files folder and read back later (after a reinstall).
// Each file is an owner tag (the player's game-service id, each UTF-16 unit
// shifted) followed by one save stream, the whole file scrambled by encrypter.
//
// A file is taken back only by its own owner: the tag must equal the reading
// player's id exactly, and an empty id matches nothing. The store edition
// (Platform::isQarnversion) takes every file and marks the games of other owners.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "base/Platform.h"

class Save;
class SaveStore;

class BackupSave {
public:
    // Folder of the last export or import (shown in the save page's messages).
    static std::string saveFolder;
    static constexpr uint32_t OwnerShift = 7;
    // The scramble key: 24 Base64 characters used as bytes. Files made with one
    // key cannot be read with another. ORVANDEL_BACKUP_KEY when that is set,
    // else the game's own key.
    static std::string scrambleKey();

    // One file per save, the first to "Save1.SOL". False with `error` set when
    // the folder or a file cannot be written; files written before stay.
    static bool SaveToFile(const std::vector<std::shared_ptr<Save>>& saves, const std::string& owner,
                           std::string* error = nullptr);
    // The games of files 1 to 3 (null where missing or not the owner's),
    // each read as a game of `store`: one that holds no ship flies the start
    // ship the store makes. Nullopt when the folder does not exist or, with
    // `error` set, when a file cannot be read.
    static std::optional<std::array<std::shared_ptr<Save>, 3>> LoadFiles(const std::shared_ptr<SaveStore>& store,
                                                                       const std::string& owner,
                                                                       std::string* error = nullptr);

    static std::u16string encrypt(const std::u16string& text, uint32_t shift);
    static std::u16string decrypt(const std::u16string& text, uint32_t shift);
    // The tag's bytes: each UTF-16 unit on its own in UTF-8 form (a lone
    // surrogate as three bytes), so any shifted text survives the round trip.
    static std::string tagBytes(const std::u16string& tag);
    static std::u16string tagFromBytes(const std::string& bytes);

    static void reset();
};
