/*
 * Picks the folder for pictures from the environment, else from the program's own location through
 * /proc/self/exe, else the temporary folder when that link cannot be read.
 */
#include "support/ShotPath.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace test_support {

std::string shotDir() {
    namespace fs = std::filesystem;
    const char* d = std::getenv("ORVANDEL_SHOT_DIR");
    fs::path dir;
    // A variable set to an empty string counts as unset.
    if (d && *d) {
        dir = d;
    } else {
        std::error_code ec;
        const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        dir = (ec ? fs::temp_directory_path(ec) : exe.parent_path()) / "shots";
    }
    std::error_code ec;
    // The error code keeps a failure from throwing; the path is returned either way.
    fs::create_directories(dir, ec);
    return dir.string();
}

std::string shotPath(const std::string& name) { return shotDir() + "/" + name; }

} // namespace test_support
