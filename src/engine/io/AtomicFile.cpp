#include "engine/io/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace engine {

namespace {
std::optional<size_t> g_interruptAfter;

bool fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

std::string errnoText() { return std::strerror(errno); }
} // namespace

void AtomicFile::setInterruptAfterBytes(std::optional<size_t> count) { g_interruptAfter = count; }

bool AtomicFile::write(const std::string& path, std::span<const uint8_t> bytes, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target(path);
    fs::path folder = target.parent_path();
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) return fail(error, "cannot create folder " + folder.string() + ": " + ec.message());
    }
    const std::string temp = tempPathFor(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(error, "cannot create " + temp + ": " + errnoText());

    size_t limit = bytes.size();
    const bool interrupted = g_interruptAfter && *g_interruptAfter < bytes.size();
    if (interrupted) limit = *g_interruptAfter;
    size_t done = 0;
    while (done < limit) {
        ssize_t n = ::write(fd, bytes.data() + done, limit - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string message = "cannot write " + temp + ": " + errnoText();
            ::close(fd);
            ::unlink(temp.c_str());
            return fail(error, message);
        }
        done += static_cast<size_t>(n);
    }
    if (interrupted) {
        // As if the process died here: the temporary file stays, half written.
        ::close(fd);
        return fail(error, "write of " + path + " interrupted (test hook)");
    }
    if (::fsync(fd) != 0) {
        std::string message = "cannot sync " + temp + ": " + errnoText();
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(error, message);
    }
    if (::close(fd) != 0) {
        std::string message = "cannot close " + temp + ": " + errnoText();
        ::unlink(temp.c_str());
        return fail(error, message);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        std::string message = "cannot replace " + path + ": " + errnoText();
        ::unlink(temp.c_str());
        return fail(error, message);
    }
    // Make the rename itself durable.
    std::string dir = folder.empty() ? std::string(".") : folder.string();
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

} // namespace engine
