#include "engine/io/Folders.h"

#include "engine/Log.h"
#include "engine/io/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef ORVANDEL_SOURCE_DIR
#define ORVANDEL_SOURCE_DIR ""
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {
std::string envOrEmpty(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string homeFolder() {
    std::string home = envOrEmpty("HOME");
    if (!home.empty()) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

std::string executableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return ".";
    return exe.parent_path().string();
}

std::string subFolder(const char* name) {
    std::string path = Folders::join(Folders::dataFolder(), name);
    Folders::createDirectories(path);
    return path;
}
} // namespace

std::string Folders::join(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    std::string out(folder);
    if (out.back() != '/') out += '/';
    while (!name.empty() && name.front() == '/') name.remove_prefix(1);
    out += name;
    return out;
}

std::string Folders::applicationFolder() {
    std::string fromEnv = envOrEmpty("ORVANDEL_ASSETS_DIR");
    if (!fromEnv.empty()) return fromEnv;
    std::string source = ORVANDEL_SOURCE_DIR;
    if (!source.empty()) {
        std::string assets = join(source, "assets");
        if (isDirectory(assets)) return assets;
    }
    return join(executableFolder(), "assets");
}

std::string Folders::dataFolder() {
    std::string path = envOrEmpty("ORVANDEL_DATA_DIR");
    if (path.empty()) {
        std::string xdg = envOrEmpty("XDG_DATA_HOME");
        path = !xdg.empty() ? join(xdg, "orvandel") : join(homeFolder(), ".local/share/orvandel");
    }
    createDirectories(path);
    return path;
}

std::string Folders::documentsFolder() { return subFolder("documents"); }
std::string Folders::storageFolder() { return subFolder("storage"); }
std::string Folders::externalFilesFolder() { return subFolder("external"); }
std::string Folders::storesFolder() { return subFolder("stores"); }

bool Folders::exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Folders::isDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Folders::createDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) {
        Log::errorOnce("Folders: cannot create folder " + path + ": " + ec.message());
        return false;
    }
    return true;
}

std::vector<std::string> Folders::list(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return names;
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::vector<uint8_t>> Folders::readBytes(const std::string& path, std::string* error) {
    // Plain system calls: a stream's buffer iterator throws on a failing
    // read whatever the stream's mask, and a read error must come back as
    // an answer the caller can report, never as an exception.
    auto failed = [&](const std::string& what) -> std::optional<std::vector<uint8_t>> {
        if (error) *error = what;
        return std::nullopt;
    };
    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT) return failed(path + " does not exist");
        return failed("cannot open " + path + ": " + std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int why = errno;
        ::close(fd);
        return failed("cannot read " + path + ": " + std::strerror(why));
    }
    if (S_ISDIR(info.st_mode)) {
        ::close(fd);
        return failed("cannot read " + path + ": " + std::strerror(EISDIR));
    }
    std::vector<uint8_t> bytes;
    if (S_ISREG(info.st_mode) && info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
    uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int why = errno;
            ::close(fd);
            return failed("cannot read " + path + ": " + std::strerror(why));
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return bytes;
}

std::optional<std::string> Folders::readText(const std::string& path, std::string* error) {
    auto bytes = readBytes(path, error);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Folders::writeBytes(const std::string& path, std::span<const uint8_t> bytes) {
    std::string error;
    if (!AtomicFile::write(path, bytes, &error)) {
        Log::error("Folders: " + error);
        return false;
    }
    return true;
}

bool Folders::writeText(const std::string& path, std::string_view text) {
    return writeBytes(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

} // namespace engine
