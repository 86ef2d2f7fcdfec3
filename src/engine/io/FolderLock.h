#pragma once
// Keeps a data folder to one running game: the lock file "orvandel.lock" in
// the folder is held locked (an advisory lock the system drops when the
// process ends, however it ends) for as long as the FolderLock lives. A second
// game on the same folder cannot take it and is told who holds it.
#include <string>

namespace engine {

class FolderLock {
public:
    static constexpr const char* fileName = "orvandel.lock";

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock of `folder` (made when missing). False when another
    // process (or another FolderLock) holds it, or the lock file cannot be
    // made; `error` then says which, with the holder's process id when known.
    bool acquire(const std::string& folder, std::string* error = nullptr);
    bool held() const { return fd_ >= 0; }
    // What the game does first at start-up: takes the lock of the data
    // folder and, once it holds it, removes the temporary files that a killed
    // write left there and in its sub-folders (logged). False, with `error`
    // for the player, when another game holds the folder.
    bool claimDataFolder(std::string* error = nullptr);
    void release();

private:
    int fd_ = -1;
};

} // namespace engine
