#include "engine/io/Folders.h"

#include "engine/Log.h"
#include "engine/io/AtomicFile.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pwd.h>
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
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = exists(path) ? "cannot open " + path : path + " does not exist";
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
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
