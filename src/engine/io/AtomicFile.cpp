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
    const std::string temp = tempPrefixFor(path) + "." + std::to_string(::getpid()) + "." +
                             std::to_string(g_writes.fetch_add(1) + 1);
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

namespace {
// "NAME.tmp" (the older single name) or "NAME.tmp.PID.N".
bool isTemporaryName(const std::string& name) {
    const size_t at = name.rfind(".tmp");
    if (at == std::string::npos || at == 0) return false;
    const std::string rest = name.substr(at + 4);
    if (rest.empty()) return true;
    size_t dots = 0;
    for (size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '.') {
            if (i + 1 == rest.size() || (i > 0 && rest[i - 1] == '.')) return false;
            ++dots;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return rest.front() == '.' && dots == 2;
}
} // namespace

std::vector<std::string> AtomicFile::removeLeftovers(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> removed;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return removed;
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        const std::string name = it->path().filename().string();
        if (!isTemporaryName(name) || !it->is_regular_file(ec)) continue;
        if (fs::remove(it->path(), ec)) removed.push_back(name);
    }
    return removed;
}

} // namespace engine
