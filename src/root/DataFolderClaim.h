#pragma once
// What the game does first with the player's data folder, before it reads the
// settings: makes the folder and its own sub-folders, takes the folder's lock
// and clears what killed writes left behind.
//
// Only another live holder of the folder's lock stops the start, whatever its
// program is called. A folder the game may
// read but not write (a read-only mount, a folder of another user, or only
// its stores/ folder of games and settings) still starts, with every game and
// setting readable: the log says why and the player is told which folder
// cannot be written and that nothing will be saved. A lock that cannot be
// taken at all (FolderLock) is skipped, and the player is told that a second
// game on the folder would not be kept out.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/io/FolderLock.h"
#include "engine/io/Folders.h"

class DataFolderClaim {
public:
    // The game's log is also kept in the folder, in this file (the run
    // before's as "orvandel.log.1"), while the claim holds the folder.
    static constexpr const char* kLogFile = "orvandel.log";
    static constexpr size_t kLogBytes = size_t(4) << 20;

    DataFolderClaim() = default;
    ~DataFolderClaim();
    DataFolderClaim(const DataFolderClaim&) = delete;
    DataFolderClaim& operator=(const DataFolderClaim&) = delete;

    // False when another game holds the folder; refusal() says so, for the player.
    bool claim();
    const std::string& refusal() const { return refusal_; }
    // The folder is there and the game can write it.
    bool writable() const { return writable_; }
    bool locked() const { return lock_.held(); }

    // A folder the game's own writes go to, where a start removes the
    // temporary files those writes leave when they are killed, and who else
    // may be writing there meanwhile.
    struct Written {
        std::string path;
        engine::Folders::Writers writers = engine::Folders::Writers::None;
    };
    static std::vector<Written> writtenFolders();

private:
    engine::FolderLock lock_;
    std::string refusal_;
    bool writable_ = false;
    bool logging_ = false;
};
