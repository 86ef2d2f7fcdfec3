#pragma once
// Keeps a data folder to one running game. Two advisory locks, which the
// system drops when the process ends, however it ends, are held for as long
// as the FolderLock lives:
// - the folder's own, taken on the folder itself, which any game that may read
//   the folder can take: a lock file of another user, or one that is no file,
//   does not let a second game in;
// - the lock file "orvandel.lock" in the folder, which names the holder's
//   process id for the next game that asks (and which earlier versions of the
//   game lock alone).
// A second game cannot take them and is told who holds them.
//
// Who holds a lock is asked of the system (/proc/locks): a live holder keeps
// the folder whatever its program is called (a second install, a versioned or
// renamed copy of the game), and is named to the player. Only when the system
// cannot tell is the lock file's process id taken, and it names the holder
// only while that process is alive and is this game (the id may be a stale
// one that another program has by now); the lock is held all the same.
// Unavailable only when no lock could be taken at all.
#include <string>

namespace engine {

class FolderLock {
public:
    static constexpr const char* fileName = "orvandel.lock";

    enum class Answer {
        Taken,        // this process holds the folder
        Busy,         // another live process holds it
        Unavailable   // no lock could be taken: another game would not be kept out
    };
    struct Result {
        Answer answer = Answer::Unavailable;
        // Busy: who holds it ("another Orvandel (process 4242) is already using
        // the data folder ...", "'orvandel-1.6' (process 4242) is ..."); Unavailable:
        // why no lock could be taken; Taken: empty, or what of the two locks
        // could not be had, or why the holder's process id could not be
        // written into the lock file.
        std::string reason;
        // Busy: the holder's program when it is not named as this game
        // ("orvandel-1.6"); else empty.
        std::string holderProgram;
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the locks of the existing folder `folder`.
    Result acquire(const std::string& folder);
    bool held() const { return folderFd_ >= 0 || fileFd_ >= 0; }
    void release();

private:
    int folderFd_ = -1;
    int fileFd_ = -1;
};

} // namespace engine
