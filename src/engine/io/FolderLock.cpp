#include "engine/io/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <vector>
#include <sys/file.h>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Folders.h"

namespace engine {

FolderLock::~FolderLock() { release(); }

void FolderLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);   // drops the lock
    fd_ = -1;
}

bool FolderLock::acquire(const std::string& folder, std::string* error) {
    release();
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    Folders::createDirectories(folder);
    const std::string path = Folders::join(folder, fileName);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot make the lock file " + path + ": " + std::strerror(errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        std::string holder;
        char buf[32] = {};
        const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
        if (n > 0) {
            std::string_view text(buf, static_cast<size_t>(n));
            while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
            if (!text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos)
                holder = " (process " + std::string(text) + ")";
        }
        ::close(fd);
        if (why == EWOULDBLOCK)
            return fail("another Orvandel" + holder + " is already using the data folder " + folder);
        return fail("cannot lock " + path + ": " + std::strerror(why));
    }
    // Who holds it, for the next one that asks.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
        const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
        (void)written;
    }
    fd_ = fd;
    return true;
}

bool FolderLock::claimDataFolder(std::string* error) {
    const std::string data = Folders::dataFolder();
    if (!acquire(data, error)) return false;
    std::vector<std::string> folders{data};
    for (const std::string& name : Folders::list(data)) {
        const std::string sub = Folders::join(data, name);
        if (Folders::isDirectory(sub)) folders.push_back(sub);
    }
    for (const std::string& folder : folders)
        for (const std::string& name : AtomicFile::removeLeftovers(folder))
            Log::warning("start-up: removed " + Folders::join(folder, name) + ", left by a write that never ended");
    return true;
}

} // namespace engine
