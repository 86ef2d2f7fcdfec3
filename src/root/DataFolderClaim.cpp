#include "root/DataFolderClaim.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/app/PlayerNotices.h"
#include "engine/io/Folders.h"
#include "ui/screens/MainMenuScreen.h"

namespace {
// Empty when the game can write into `folder`, else the system's reason.
std::string cannotWrite(const std::string& folder) {
    if (::access(folder.c_str(), W_OK) == 0) return {};
    return std::strerror(errno);
}

// `folder`: the data folder, or the one of its folders that holds the
// games and settings (stores/), named as the one that cannot be written.
void tellNotSaved(const std::string& folder, const std::string& why) {
    const bool stores = folder == engine::Folders::storesFolder();
    engine::Log::warning(std::string("start-up: ") + (stores ? "the folder of games and settings " : "the data folder ") +
                         folder + " cannot be written (" + why + "); games and settings are read but not saved");
    engine::PlayerNotices::add(stores ? "NoticeStoresReadOnly" : "NoticeDataReadOnly", folder + ": " + why);
}
} // namespace

std::vector<DataFolderClaim::Written> DataFolderClaim::writtenFolders() {
    using engine::Folders;
    return {{Folders::dataFolder()},           // the stand-in game services' own file
            {Folders::cloudFolder()},          // their cloud snapshots
            {Folders::storesFolder()},         // save slots and settings
            {Folders::externalFilesFolder()},  // backup files
            // drawn vector sheets kept between runs, where they are kept: a
            // folder of their own is shared with the other games started on it
            {Folders::sheetsFolder(), Folders::sheetsShared() ? Folders::Writers::Others : Folders::Writers::None},
            {MainMenuScreen::TexturesFolder()}};  // texture export
}

DataFolderClaim::~DataFolderClaim() {
    if (logging_) engine::Log::stopCopy();
}

bool DataFolderClaim::claim() {
    using engine::Folders;
    refusal_.clear();
    writable_ = false;
    if (logging_) engine::Log::stopCopy();
    logging_ = false;
    lock_.release();
    const std::string data = Folders::dataFolder();
    if (auto made = Folders::createDirectories(data); !made) {
        // No folder and none can be made: no other game is using it either.
        tellNotSaved(data, made.reason());
        return true;
    }
    const engine::FolderLock::Result lock = lock_.acquire(data);
    if (lock.answer == engine::FolderLock::Answer::Busy) {
        // A holder not named as this game is still one: a copy of it under
        // another name (a second install, a versioned copy) is the usual one.
        const std::string other = lock.holderProgram.empty() ? "the other game" : "'" + lock.holderProgram + "'";
        refusal_ = "Orvandel cannot start: " + lock.reason + ". Close " + other + " first.";
        engine::Log::error("start-up: " + lock.reason);
        return false;
    }
    std::string unwritable = data;
    std::string why = cannotWrite(data);
    if (why.empty() && Folders::isDirectory(Folders::storesFolder())) {
        unwritable = Folders::storesFolder();
        why = cannotWrite(unwritable);
    }
    writable_ = why.empty();
    // Only the holder of the lock writes the log and takes another writer's files away.
    if (writable_ && lock_.held()) {
        const std::string log = engine::Log::copyToFile(Folders::join(data, kLogFile), kLogBytes);
        logging_ = log.empty();
        if (!logging_) engine::Log::warning("start-up: the log is not kept in the data folder: " + log);
    }
    if (lock.answer == engine::FolderLock::Answer::Unavailable) {
        // Nothing keeps a second game out: the player hears it, in this game
        // and in any other started on the folder.
        engine::Log::warning("start-up: " + lock.reason + "; the data folder is used without a lock");
        engine::PlayerNotices::add("NoticeDataUnlocked", lock.reason);
    } else if (!lock.reason.empty()) {
        engine::Log::warning("start-up: " + lock.reason);
    }
    if (!writable_) {
        tellNotSaved(unwritable, why);
        return true;
    }
    for (const std::string& sub : {Folders::documentsFolder(), Folders::storageFolder(),
                                   Folders::externalFilesFolder(), Folders::storesFolder()})
        if (auto made = Folders::createDirectories(sub); !made) engine::Log::warning("start-up: " + made.reason());
    if (!lock_.held()) return true;
    for (const Written& folder : writtenFolders()) {
        const Folders::Sweep sweep = Folders::removeLeftovers(folder.path, folder.writers);
        for (const std::string& name : sweep.removed)
            engine::Log::warning("start-up: removed " + Folders::join(folder.path, name) +
                                 ", left by a write that never ended");
        if (!sweep.reason.empty()) engine::Log::warning("start-up: " + sweep.reason);
    }
    return true;
}
