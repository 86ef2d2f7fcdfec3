#pragma once
// Keeps a data folder to one running game: the lock file "orvandel.lock" in
// the folder is held locked (an advisory lock the system drops when the
// process ends, however it ends) for as long as the FolderLock lives. A second
// game on the same folder cannot take it and is told who holds it.
//
// The lock is taken on a descriptor opened for reading when the file cannot be
// written (a read-only folder, a lock file of another user, a folder in its
// place): a game that cannot write cannot spoil another's writes, but two
// such games still keep to one at a time.
#include <string>

namespace engine {

class FolderLock {
public:
    static constexpr const char* fileName = "orvandel.lock";

    enum class Answer {
        Taken,        // this process holds the folder
        Busy,         // another live process holds it
        Unavailable   // no lock file could be opened or made: nobody can hold it
    };
    struct Result {
        Answer answer = Answer::Unavailable;
        // Busy: who holds it ("another Orvandel (process 4242) is already using
        // the data folder ..."); Unavailable: why there is no lock file; Taken:
        // empty, or why the holder's process id could not be written into it.
        std::string reason;
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock of the existing folder `folder`.
    Result acquire(const std::string& folder);
    bool held() const { return fd_ >= 0; }
    void release();

private:
    int fd_ = -1;
};

} // namespace engine
