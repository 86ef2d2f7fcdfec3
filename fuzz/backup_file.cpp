// Backup files as the save page reads them back: the first byte picks the
// edition (bit 1: the store edition takes every owner's file) and whether the
// rest is the plain file, scrambled here with the game's key (bit 0 clear), or
// the file as it lies on disk (bit 0 set). A file is either refused with a
// reason or gives a game the world can use; only the owner's file is taken
// outside the store edition, which takes any and marks other owners' games;
// a taken game backs up and reads back to the same stream.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/io/ByteArray.h"
#include "engine/io/Folders.h"
#include "root/Main.h"
#include "system/Save/BackupSave.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Save.h"
#include "system/Save/SaveStore.h"
#include "system/Save/encrypter.h"

namespace {
const std::string kOwner = "pilot-7";
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    fuzz::prepareGameTables();
    fuzz::startInput();
    const std::string folder = engine::Folders::externalFilesFolder();
    fuzz::clearFolder(folder);
    Main::isQarnversion = (data[0] & 2) != 0;
    engine::ByteArray file(data + 1, size - 1);
    if ((data[0] & 1) == 0) file = *encrypter::encode(file, BackupSave::scrambleKey());
    fuzz::writeFile(engine::Folders::join(folder, "Save1.SOL"), file.data().data(), file.data().size());

    std::string error;
    const auto store = std::make_shared<SaveStore>();
    auto games = BackupSave::LoadFiles(store, kOwner, &error);
    if (!games) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(error.empty());
    FUZZ_CHECK(!(*games)[1] && !(*games)[2]);
    std::shared_ptr<Save> game = (*games)[0];
    if (Main::isQarnversion) FUZZ_CHECK(game != nullptr);
    if (!game) return 0;
    fuzz::checkUsableGame(game);

    // Backed up by its reader, the game comes back as that player's own.
    if (Main::isQarnversion) game->_extra->restoredUnknownSave = false;
    std::shared_ptr<Save> settled = fuzz::settledGame(*game);
    std::vector<uint8_t> stream = fuzz::streamOf(*settled);
    FUZZ_CHECK(BackupSave::SaveToFile({settled}, kOwner, &error));
    auto back = BackupSave::LoadFiles(store, kOwner, &error);
    FUZZ_CHECK(back && (*back)[0]);
    FUZZ_CHECK(fuzz::streamOf(*(*back)[0]) == stream);
    return 0;
}
