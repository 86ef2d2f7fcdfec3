#include "engine/io/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <csignal>
#include <sys/file.h>
#include <unistd.h>

#include "engine/io/Folders.h"

namespace engine {

namespace {
// " (process 4242)" when the lock file names its holder.
std::string holderOf(int fd) {
    char buf[32] = {};
    const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    if (n <= 0) return {};
    std::string_view text(buf, static_cast<size_t>(n));
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string_view::npos) return {};
    // A holder that could not write the file leaves the last writer's id in
    // it: only a process that is still there is named.
    const std::string pid(text);
    if (::kill(static_cast<pid_t>(std::stol(pid)), 0) != 0 && errno != EPERM) return {};
    return " (process " + pid + ")";
}
} // namespace

FolderLock::~FolderLock() { release(); }

void FolderLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);   // drops the lock
    fd_ = -1;
}

FolderLock::Result FolderLock::acquire(const std::string& folder) {
    release();
    const std::string path = Folders::join(folder, fileName);
    bool writable = true;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    const int openError = fd < 0 ? errno : 0;
    if (fd < 0 && openError != ENOENT) {
        // Read-only: still a lock between games, though it cannot name its holder.
        writable = false;
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    }
    if (fd < 0) return {Answer::Unavailable, "cannot make the lock file " + path + ": " + std::strerror(openError)};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        const std::string holder = holderOf(fd);
        ::close(fd);
        if (why == EWOULDBLOCK)
            return {Answer::Busy, "another Orvandel" + holder + " is already using the data folder " + folder};
        return {Answer::Unavailable, "cannot lock " + path + ": " + std::strerror(why)};
    }
    fd_ = fd;
    if (!writable)
        return {Answer::Taken, "the lock file " + path + " cannot be written (" + std::strerror(openError) +
                                   "); it is held without naming this game"};
    // Who holds it, for the next one that asks.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()))
        return {Answer::Taken, "the process id cannot be written into " + path + ": " + std::strerror(errno)};
    return {Answer::Taken, {}};
}

} // namespace engine
