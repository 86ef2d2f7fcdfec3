/*
 * Works out where the game's folders are and does its whole-file reading, writing, listing and
 * sweeping. Environment variables come first in every choice of place, and the other data
 * sub-folders are built by join() on dataFolder(). readText() and writeText() are thin layers over
 * readBytes() and writeBytes(), which leave the work to CheckedFile and AtomicFile. list() and
 * removeLeftovers() both walk a folder through entries(). No state is kept between calls, and
 * failures of the file operations come back as a reason in words.
 */
#include "engine/io/Folders.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/CheckedFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef ORVANDEL_SOURCE_DIR
#define ORVANDEL_SOURCE_DIR ""
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {
// A variable that is unset and one set to nothing look the same to callers, so both fall through
// to the next choice. The null check matters because a std::string must not be built from a null
// pointer.
std::string envOrEmpty(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// HOME wins over the password database. With neither, "." makes the data folder
// "./.local/share/orvandel", relative to the current directory.
std::string homeFolder() {
    std::string home = envOrEmpty("HOME");
    if (!home.empty()) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

// Whether the process `process` is running (this one too): one that cannot be
// signalled for want of rights runs all the same.
bool running(long process) {
    // Must come before kill(), which takes 0 and negative numbers as process groups and would
    // answer for something other than one process.
    if (process <= 0) return false;
    if (process == static_cast<long>(::getpid())) return true;
    // Signal 0 delivers nothing; it only checks that the process exists and may be signalled.
    return ::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
}

// Follows the system's link to the running program, so the answer does not depend on the current
// directory unless the link cannot be read.
std::string executableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return ".";
    return exe.parent_path().string();
}

} // namespace

// Puts exactly one slash at the seam: "/a" or "/a/" with "//b" both give "/a/b". An absolute name
// therefore stays under the folder. With an empty folder the name comes back untouched, its
// leading slashes included.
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
    // Taken as it stands, without a look at whether the folder exists; a wrong value shows up when
    // something is read from it.
    if (!fromEnv.empty()) return fromEnv;
    std::string source = ORVANDEL_SOURCE_DIR;
    if (!source.empty()) {
        std::string assets = join(source, "assets");
        // A program that runs where its source tree is gone falls through to the assets beside the
        // executable.
        if (isDirectory(assets)) return assets;
    }
    return join(executableFolder(), "assets");
}

std::string Folders::dataFolder() {
    std::string path = envOrEmpty("ORVANDEL_DATA_DIR");
    if (!path.empty()) return path;
    std::string xdg = envOrEmpty("XDG_DATA_HOME");
    // XDG_DATA_HOME of "/x" gives "/x/orvandel". ORVANDEL_DATA_DIR above is the data folder itself
    // and gets no sub-folder added.
    return !xdg.empty() ? join(xdg, "orvandel") : join(homeFolder(), ".local/share/orvandel");
}

std::string Folders::documentsFolder() { return join(dataFolder(), "documents"); }
std::string Folders::storageFolder() { return join(dataFolder(), "storage"); }
std::string Folders::externalFilesFolder() { return join(dataFolder(), "external"); }
std::string Folders::storesFolder() { return join(dataFolder(), "stores"); }
std::string Folders::cloudFolder() { return join(dataFolder(), kCloudFolder); }

std::string Folders::sheetsFolder() {
    std::string shared = envOrEmpty("ORVANDEL_SHEETS_DIR");
    return !shared.empty() ? shared : join(dataFolder(), kSheetsFolder);
}

// Must test the same variable as sheetsFolder(), or a shared folder would be swept as if it were
// private.
bool Folders::sheetsShared() { return !envOrEmpty("ORVANDEL_SHEETS_DIR").empty(); }

// The error_code form does not throw on a file system error; false can also mean that the path
// could not be looked at.
bool Folders::exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Folders::stands(const std::string& path) {
    struct stat link {};
    return ::lstat(path.c_str(), &link) == 0;
}

bool Folders::isDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

IoResult<void> Folders::createDirectories(const std::string& path) {
    std::error_code ec;
    // A folder that already exists is no error, so success is judged by ec and not by the returned
    // bool, which is false in that case.
    fs::create_directories(path, ec);
    if (ec) return IoFailure{"cannot create folder " + path + ": " + ec.message()};
    return {};
}

IoResult<std::vector<Folders::Entry>> Folders::entries(const std::string& folder) {
    std::vector<Entry> found;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    // Only a path that is not there counts as missing; one without read rights, or one that is a
    // file, is a plain failure.
    if (ec) return IoFailure{"cannot list " + folder + ": " + ec.message(), ec == std::errc::no_such_file_or_directory};
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) return IoFailure{"cannot list " + folder + ": " + ec.message()};
        Entry e;
        e.name = it->path().filename().string();
        // Kept apart from ec, so that one entry whose status cannot be had is marked Broken and
        // the walk goes on.
        std::error_code kindError;
        const fs::file_status status = fs::status(it->path(), kindError);
        if (kindError) e.kind = Kind::Broken;
        else if (fs::is_regular_file(status)) e.kind = Kind::File;
        else if (fs::is_directory(status)) e.kind = Kind::Folder;
        else e.kind = Kind::Other;
        found.push_back(std::move(e));
    }
    // A failed increment(ec) turns the iterator into the end iterator, and the loop simply stops.
    // Without this check a half-read folder would pass for a complete one.
    if (ec) return IoFailure{"cannot list " + folder + ": " + ec.message()};
    // The system gives entries in no set order. Names compare byte by byte, so "10" comes before
    // "2" and "B" before "a".
    std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return found;
}

IoResult<std::vector<std::string>> Folders::list(const std::string& folder) {
    auto found = entries(folder);
    if (!found) return IoFailure{found.reason(), found.missing()};
    std::vector<std::string> names;
    names.reserve(found->size());
    for (Entry& e : *found) names.push_back(std::move(e.name));
    return names;
}

Folders::Sweep Folders::removeLeftovers(const std::string& folder, Writers writers) {
    Sweep sweep;
    auto found = entries(folder);
    if (!found) {
        // A folder that does not exist has nothing to sweep, which is no failure.
        if (!found.missing()) sweep.reason = found.reason();
        return sweep;
    }
    for (const Entry& e : *found) {
        if (e.kind != Kind::File || !AtomicFile::isTemporaryName(e.name)) continue;
        if (writers == Writers::Others && running(AtomicFile::writerOf(e.name))) continue;   // still being written
        const std::string path = join(folder, e.name);
        if (::unlink(path.c_str()) == 0) {
            sweep.removed.push_back(e.name);
        } else if (errno != ENOENT) {
            if (!sweep.reason.empty()) sweep.reason += "; ";
            sweep.reason += "cannot remove " + path + ": " + std::strerror(errno);
        }
    }
    return sweep;
}

IoResult<std::vector<uint8_t>> Folders::readBytes(const std::string& path, size_t maxBytes) {
    auto file = CheckedFile::open(path, maxBytes);
    if (!file) return IoFailure{file.reason(), file.missing()};
    return file->readAll();
}

IoResult<std::string> Folders::readText(const std::string& path, size_t maxBytes) {
    auto bytes = readBytes(path, maxBytes);
    if (!bytes) return IoFailure{bytes.reason(), bytes.missing()};
    // Bytes are copied unchanged, zero bytes and line ends included; no encoding is checked.
    return std::string(bytes->begin(), bytes->end());
}

IoResult<void> Folders::writeBytes(const std::string& path, std::span<const uint8_t> bytes) {
    return AtomicFile::write(path, bytes);
}

IoResult<void> Folders::writeText(const std::string& path, std::string_view text) {
    return writeBytes(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

} // namespace engine
