/*
 * Replaces whole files by way of a numbered sibling file, and recognises the names of such
 * siblings afterwards. The write runs in a fixed order: create the folder, fill the temporary
 * file, sync it, close it, rename it over the target, sync the folder. Naming and parsing share
 * one mark, so a change to the name format has to be made on both sides. The write counter and the
 * interrupt setting are shared by the whole process.
 */
#include "engine/io/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace engine {

namespace {
std::optional<size_t> g_interruptAfter;
// Numbers the writes of this process, for their temporary names.
std::atomic<uint64_t> g_writes{0};

constexpr std::string_view kTemporaryMark = ".tmp.";

std::string errnoText() { return std::strerror(errno); }

// Empty text is refused, so a name such as "a.tmp..7", with nothing where the process number
// belongs, is not taken for a temporary one.
bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}
} // namespace

void AtomicFile::setInterruptAfterBytes(std::optional<size_t> count) { g_interruptAfter = count; }

std::string AtomicFile::temporaryName(const std::string& path, long process, uint64_t write) {
    return path + std::string(kTemporaryMark) + std::to_string(process) + "." + std::to_string(write);
}

bool AtomicFile::isTemporaryName(std::string_view name) {
    // NAME ".tmp." PROCESS "." WRITE, with a name before it and digits after.
    const size_t lastDot = name.rfind('.');
    if (lastDot == std::string_view::npos || !allDigits(name.substr(lastDot + 1))) return false;
    const std::string_view head = name.substr(0, lastDot);
    // Searched from the right, so a target whose own name contains the mark still parses: in
    // "a.tmp.1.tmp.42.7" the process is 42.
    const size_t mark = head.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0) return false;
    return allDigits(head.substr(mark + kTemporaryMark.size()));
}

long AtomicFile::writerOf(std::string_view name) {
    if (!isTemporaryName(name)) return -1;
    const std::string_view head = name.substr(0, name.rfind('.'));
    const std::string_view digits = head.substr(head.rfind(kTemporaryMark) + kTemporaryMark.size());
    // Nine digits also keep the sum below 1,000,000,000, which fits a 32-bit long.
    if (digits.size() > 9) return -1;   // no process of ours has a number that long
    long process = 0;
    for (char c : digits) process = process * 10 + (c - '0');
    return process;
}

IoResult<void> AtomicFile::write(const std::string& path, std::span<const uint8_t> bytes) {
    namespace fs = std::filesystem;
    fs::path target(path);
    fs::path folder = target.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) return IoFailure{"cannot create folder " + folder.string() + ": " + ec.message()};
    }
    // The temporary file shares the target's folder because rename cannot move a file across file
    // systems.
    const std::string temp = temporaryName(path, static_cast<long>(::getpid()), g_writes.fetch_add(1) + 1);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return IoFailure{"cannot create " + temp + ": " + errnoText()};
    // Used once the descriptor is closed and before the rename has succeeded, while the temporary
    // file is still ours to remove.
    auto abandon = [&](const std::string& message) {
        ::unlink(temp.c_str());
        return IoFailure{message};
    };

    size_t limit = bytes.size();
    // A limit equal to or above the data size changes nothing: with 10 bytes to write, 9
    // interrupts and 10 does not.
    const bool interrupted = g_interruptAfter && *g_interruptAfter < bytes.size();
    if (interrupted) limit = *g_interruptAfter;
    size_t done = 0;
    while (done < limit) {
        // The system may take fewer bytes than offered, so each round continues from what has been
        // accepted so far.
        ssize_t n = ::write(fd, bytes.data() + done, limit - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            // The message is built before close, which may overwrite errno.
            std::string message = "cannot write " + temp + ": " + errnoText();
            ::close(fd);
            return abandon(message);
        }
        done += static_cast<size_t>(n);
    }
    if (interrupted) {
        // As if the process died here: the temporary file stays, half written.
        ::close(fd);
        return IoFailure{"write of " + path + " interrupted (test hook)"};
    }
    // Synced before the rename; otherwise a crash could leave the target's name on contents that
    // never reached the disk.
    if (::fsync(fd) != 0) {
        std::string message = "cannot sync " + temp + ": " + errnoText();
        ::close(fd);
        return abandon(message);
    }
    if (::close(fd) != 0) return abandon("cannot close " + temp + ": " + errnoText());
    if (::rename(temp.c_str(), path.c_str()) != 0) return abandon("cannot replace " + path + ": " + errnoText());
    // Make the rename itself durable. A file system that cannot sync a folder
    // (EINVAL) keeps its renames as it keeps everything else.
    const std::string dir = folder.empty() ? std::string(".") : folder.string();
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // By now the target holds the new bytes and the temporary name is gone, so the failures from
    // here on have nothing to abandon.
    if (dfd < 0) return IoFailure{path + " is written, but its folder cannot be opened to sync it: " + errnoText()};
    const bool synced = ::fsync(dfd) == 0 || errno == EINVAL;
    const std::string why = synced ? std::string() : errnoText();
    ::close(dfd);
    if (!synced) return IoFailure{path + " is written, but its folder cannot be synced: " + why};
    return {};
}

} // namespace engine
