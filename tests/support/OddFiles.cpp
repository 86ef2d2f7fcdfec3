/*
 * Holds a table of makers, each putting one odd entry at the path it is given, and sums up in a
 * string what stands at a path, without following links.
 */
#include "support/OddFiles.h"

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace testing_support {

const std::vector<OddFile>& oddFiles() {
    namespace fs = std::filesystem;
    // Built on the first call and shared afterwards; the makers capture nothing, which lets them
    // convert to plain function pointers.
    static const std::vector<OddFile> files = {
        {"a named pipe", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }, "it is a named pipe, not a file"},
        {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         "it is a device, not a file"},
        {"a link to nothing", [](const std::string& p) { fs::create_symlink(p + ".gone", p); },
         "it is a link to nothing (No such file or directory)"},
        {"a link to itself", [](const std::string& p) { fs::create_symlink(p, p); },
         "Too many levels of symbolic links"},
        {"a sparse 200 GB file",
         [](const std::string& p) {
             // resize_file needs an existing file; the temporary stream closes at the end of this
             // statement, before the stretch.
             std::ofstream(p).put('x');
             // The shift is done in uintmax_t because 200 * 2^30 overflows an int.
             fs::resize_file(p, uintmax_t(200) << 30);   // none of it on the disk
         },
         "it is 200 GB, more than such a file may be"},
    };
    return files;
}

} // namespace testing_support

namespace testing_support {

std::string standing(const std::string& path) {
    struct stat link {};
    // lstat describes the link itself, so a link to nothing still has a description. Any failure,
    // not just a missing entry, gives "nothing".
    if (::lstat(path.c_str(), &link) != 0) return "nothing";
    // The mode is in decimal: a plain file with rights 0644, 12 bytes long and owned by user 1000,
    // gives "33188 12 1000".
    std::string out = std::to_string(link.st_mode) + " " + std::to_string(link.st_size) + " " +
                      std::to_string(link.st_uid);
    std::error_code ec;
    if (S_ISLNK(link.st_mode)) out += " -> " + std::filesystem::read_symlink(path, ec).string();
    return out;
}

} // namespace testing_support
