#include "engine/io/CheckedFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace engine {

namespace {
// "a named pipe": what stands where a file was expected.
std::string kindWords(mode_t mode) {
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "no plain file";
}

// "200 GB", "3 MB", "512 bytes".
std::string sizeWords(uint64_t bytes) {
    constexpr uint64_t kMb = uint64_t(1) << 20, kGb = uint64_t(1) << 30;
    if (bytes >= kGb) return std::to_string(bytes / kGb) + " GB";
    if (bytes >= kMb) return std::to_string(bytes / kMb) + " MB";
    return std::to_string(bytes) + " bytes";
}
IoFailure tooLargeFailure(const std::string& path, uint64_t size, size_t maxBytes) {
    return IoFailure{"cannot read " + path + ": it is " + sizeWords(size) + ", more than such a file may be (" +
                     sizeWords(maxBytes) + ")"};
}

// Why nothing can be opened at the path (`why`: the system's error).
IoFailure cannotOpen(const std::string& path, int why) {
    struct stat link {};
    const bool stands = ::lstat(path.c_str(), &link) == 0;
    if (why == ENOENT && !stands) return IoFailure{path + " does not exist", true};
    // The player sees a file there: what is missing is what it leads to.
    if (why == ENOENT && S_ISLNK(link.st_mode))
        return IoFailure{"cannot open " + path + ": it is a link to nothing (" + std::strerror(why) + ")"};
    return IoFailure{"cannot open " + path + ": " + std::strerror(why)};
}

// Why what `info` tells of is no file of at most `maxBytes`; empty when it is one.
std::string notAFile(const std::string& path, const struct stat& info, size_t maxBytes) {
    if (S_ISDIR(info.st_mode)) return "cannot read " + path + ": " + std::strerror(EISDIR);
    if (!S_ISREG(info.st_mode)) return "cannot read " + path + ": it is " + kindWords(info.st_mode) + ", not a file";
    if (info.st_size < 0 || static_cast<uint64_t>(info.st_size) > maxBytes)
        return tooLargeFailure(path, static_cast<uint64_t>(std::max<off_t>(info.st_size, 0)), maxBytes).reason;
    return {};
}
} // namespace

IoResult<uint64_t> CheckedFile::check(const std::string& path, size_t maxBytes) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return cannotOpen(path, errno);
    if (std::string why = notAFile(path, info, maxBytes); !why.empty()) return IoFailure{why};
    return static_cast<uint64_t>(info.st_size);
}

CheckedFile::CheckedFile(int fd, std::string path, uint64_t size, size_t maxBytes)
    : fd_(fd), path_(std::move(path)), size_(size), maxBytes_(maxBytes) {}

CheckedFile::CheckedFile(CheckedFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)), size_(other.size_),
      maxBytes_(other.maxBytes_) {}

CheckedFile& CheckedFile::operator=(CheckedFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
        size_ = other.size_;
        maxBytes_ = other.maxBytes_;
    }
    return *this;
}

CheckedFile::~CheckedFile() {
    if (fd_ >= 0) ::close(fd_);
}

IoFailure CheckedFile::tooLarge(uint64_t size) const { return tooLargeFailure(path_, size, maxBytes_); }

IoResult<CheckedFile> CheckedFile::open(const std::string& path, size_t maxBytes) {
    // Opened without blocking, so that a named pipe in a file's place is
    // refused at once instead of waiting for a writer.
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return cannotOpen(path, errno);
    // Owned from here: every refusal below closes it.
    CheckedFile file(fd, path, 0, maxBytes);
    struct stat info {};
    if (::fstat(fd, &info) != 0) return IoFailure{"cannot read " + path + ": " + std::strerror(errno)};
    if (std::string why = notAFile(path, info, maxBytes); !why.empty()) return IoFailure{why};
    file.size_ = static_cast<uint64_t>(info.st_size);
    return IoResult<CheckedFile>(std::move(file));
}

IoResult<size_t> CheckedFile::readAt(uint64_t offset, void* into, size_t len) const {
    for (;;) {
        const ssize_t n = ::pread(fd_, into, len, static_cast<off_t>(offset));
        if (n >= 0) return static_cast<size_t>(n);
        if (errno != EINTR) return IoFailure{"cannot read " + path_ + ": " + std::strerror(errno)};
    }
}

IoResult<std::vector<uint8_t>> CheckedFile::readAll() const {
    // Plain system calls: a stream's buffer iterator throws on a failing
    // read whatever the stream's mask, and a read error must come back as
    // an answer the caller can report, never as an exception.
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(size_));
    uint8_t chunk[65536];
    for (;;) {
        auto n = readAt(bytes.size(), chunk, sizeof chunk);
        if (!n) return IoFailure{n.reason()};
        if (*n == 0) break;
        // A file that grows while it is read (or one that reports no size, as
        // the system's own files do) still stops at the bound.
        if (bytes.size() + *n > maxBytes_) return tooLarge(bytes.size() + *n);
        bytes.insert(bytes.end(), chunk, chunk + *n);
    }
    return bytes;
}

} // namespace engine
