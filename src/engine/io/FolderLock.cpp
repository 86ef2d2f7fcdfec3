#include "engine/io/FolderLock.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

#include "engine/io/Folders.h"

namespace engine {

namespace {
constexpr size_t kMaxLockTableBytes = size_t(4) << 20;

std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

// A process id written as digits alone; 0 for anything else.
long pidIn(std::string_view text) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string_view::npos) return 0;
    return std::stol(std::string(text));
}

// The process that holds a lock taken with flock on the file open as `fd`,
// as the system's table of locks names it; 0 when it does not.
long holderInTheSystemsTable(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return 0;
    auto table = Folders::readText("/proc/locks", kMaxLockTableBytes);
    if (!table) return 0;
    char file[64];
    std::snprintf(file, sizeof file, "%02x:%02x:%llu", ::major(info.st_dev), ::minor(info.st_dev),
                  static_cast<unsigned long long>(info.st_ino));
    // "1: FLOCK  ADVISORY  WRITE 4242 fe:00:10954050 0 EOF"; a waiter's line has "->" after the number.
    std::istringstream lines(*table);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.size() < 6 || w[1] == "->" || w[1] != "FLOCK" || w[5] != file) continue;
        if (const long pid = pidIn(w[4])) return pid;
    }
    return 0;
}

// The file name of the process's program ("orvandel"): its program file's,
// else the first word it was started with (readable for another user's
// process too, whose program file is not). Empty when neither can be read.
// Not its command name: the game starts itself again through
// /proc/self/exe, and every such program's command name is "exe".
std::string programOf(const std::string& process) {
    std::error_code ec;
    std::string exe = std::filesystem::read_symlink("/proc/" + process + "/exe", ec).string();
    if (ec) {
        const std::string line = Folders::readText("/proc/" + process + "/cmdline", 64 * 1024).value_or({});
        exe = line.substr(0, line.find('\0'));
    }
    const std::string_view gone = " (deleted)";   // the program was rebuilt while it ran
    if (exe.size() > gone.size() && exe.compare(exe.size() - gone.size(), gone.size(), gone) == 0)
        exe.resize(exe.size() - gone.size());
    return std::filesystem::path(exe).filename().string();
}

struct Holder {
    long pid = 0;          // 0: nobody can tell
    bool game = false;     // its program is named as this game's
    std::string program;   // the file name of its program (empty when it cannot be read)
};

// Who holds the lock on `fd`. The system's table of locks names a live holder
// whatever its program is called (a second install, a versioned or renamed
// copy of the game). Only where the system cannot tell is the lock file's
// process id taken, and it counts only while that process is alive and is
// this game: a holder that could not write the file leaves an earlier game's
// id in it, and that id may be another program's by now. The lock is held all
// the same: the holder is then nobody that can be named.
Holder holderOf(int fd, const std::string& lockFile) {
    Holder h;
    h.pid = holderInTheSystemsTable(fd);
    const bool fromSystem = h.pid != 0;
    if (!fromSystem) h.pid = pidIn(trimmed(Folders::readText(lockFile, 64).value_or({})));
    if (!h.pid) return {};
    if (::kill(static_cast<pid_t>(h.pid), 0) != 0 && errno != EPERM) return {};   // gone
    h.program = programOf(std::to_string(h.pid));
    h.game = !h.program.empty() && h.program == programOf("self");
    if (!fromSystem && !h.game) return {};
    return h;
}

// "another Orvandel (process 4242)", "'orvandel-1.6' (process 4242)": the
// holder as the player can find it.
std::string holderWords(const Holder& h) {
    if (!h.pid) return "another Orvandel";
    const std::string id = "process " + std::to_string(h.pid);
    if (h.game) return "another Orvandel (" + id + ")";
    if (h.program.empty()) return "another program (" + id + ")";
    return "'" + h.program + "' (" + id + ")";
}

// What one try at a lock came to.
struct Attempt {
    enum Kind { Locked, Held, Failed } kind = Failed;
    std::string words;
    std::string program;   // Held by a program not named as this game: its name
};

Attempt lockOn(int fd, const std::string& what, const std::string& lockFile, const std::string& folder) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return {Attempt::Locked, {}, {}};
    const int why = errno;
    if (why != EWOULDBLOCK) return {Attempt::Failed, "cannot lock " + what + ": " + std::strerror(why), {}};
    const Holder h = holderOf(fd, lockFile);
    return {Attempt::Held, holderWords(h) + " is already using the data folder " + folder,
            h.game ? std::string() : h.program};
}

// The lock on fd taken (fd kept in `held`), or fd closed and why noted; when
// another process holds it, what says so.
std::optional<Attempt> lockInto(int fd, int& held, const std::string& what, const std::string& lockFile,
                                const std::string& folder, std::vector<std::string>& notes) {
    Attempt a = lockOn(fd, what, lockFile, folder);
    if (a.kind == Attempt::Locked) {
        held = fd;
        return std::nullopt;
    }
    ::close(fd);
    if (a.kind == Attempt::Held) return a;
    notes.push_back(a.words);
    return std::nullopt;
}

std::string joined(const std::vector<std::string>& notes) {
    std::string out;
    for (const std::string& n : notes) out += (out.empty() ? "" : "; ") + n;
    return out;
}
} // namespace

FolderLock::~FolderLock() { release(); }

void FolderLock::release() {
    for (int* fd : {&fileFd_, &folderFd_}) {
        if (*fd >= 0) ::close(*fd);   // drops the lock
        *fd = -1;
    }
}

FolderLock::Result FolderLock::acquire(const std::string& folder) {
    release();
    std::vector<std::string> notes;   // what of the two could not be had
    const std::string path = Folders::join(folder, fileName);

    // The folder's own lock.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        notes.push_back("cannot open the data folder " + folder + ": " + std::strerror(errno));
    } else if (auto busy = lockInto(dir, folderFd_, "the data folder " + folder, path, folder, notes)) {
        return {Answer::Busy, busy->words, busy->program};
    }

    // The lock file. Never through a link: a link to nothing would make its
    // target, a link to a device would open it.
    constexpr int kOpen = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    bool writable = true;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kOpen, 0644);
    const int openError = fd < 0 ? errno : 0;
    if (fd < 0 && openError != ENOENT) {
        // Read-only: still a lock between games, though it cannot name its holder.
        writable = false;
        fd = ::open(path.c_str(), O_RDONLY | kOpen);
    }
    struct stat info {};
    if (fd < 0) {
        notes.push_back("cannot open the lock file " + path + ": " + std::strerror(openError));
    } else if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        notes.push_back("the lock file " + path + " cannot be written (it is " +
                        (S_ISDIR(info.st_mode) ? "a folder" : "no plain file") + ")");
    } else if (auto busy = lockInto(fd, fileFd_, "the lock file " + path, path, folder, notes)) {
        release();   // the folder's own lock, when it was had
        return {Answer::Busy, busy->words, busy->program};
    }
    if (!held()) return {Answer::Unavailable, joined(notes), {}};

    // Who holds it, for the next one that asks.
    if (fileFd_ >= 0 && !writable) {
        notes.push_back("the lock file " + path + " cannot be written (" + std::strerror(openError) +
                        "); it is held without naming this game");
    } else if (fileFd_ >= 0) {
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fileFd_, 0) != 0 ||
            ::pwrite(fileFd_, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()))
            notes.push_back("the process id cannot be written into " + path + ": " + std::strerror(errno));
    }
    return {Answer::Taken, joined(notes), {}};
}

} // namespace engine
