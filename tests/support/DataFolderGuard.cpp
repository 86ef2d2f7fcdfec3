/*
 * Compares the folder the game would use now with the default one recorded at construction, and
 * ends the process before a test could start on it. The constructor also records the placing
 * variables in the order of kPlacing, and the end of each test is checked against that record by
 * index.
 */
#include "support/DataFolderGuard.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/io/Folders.h"
#include "support/ScopedEnv.h"

namespace testing_support {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> envValue(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
}

// The folder a path names, written one way: absolute, its links resolved as
// far as it stands, "." and ".." gone, no doubled or trailing "/".
fs::path written(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(path, ec);
    if (ec) p = path;
    // weakly_canonical resolves the part that exists and appends the rest, so a folder not made
    // yet can still be compared.
    const fs::path resolved = fs::weakly_canonical(p, ec);
    // A trailing "/" leaves an empty file name, so "/a/b/" steps to its parent "/a/b"; the root
    // has no relative part and ends the loop.
    p = (ec ? p : resolved).lexically_normal();
    while (!p.has_filename() && p.has_relative_path()) p = p.parent_path();
    return p;
}

} // namespace

DataFolderGuard::DataFolderGuard() : players_(defaultDataFolder()) {
    for (const char* name : kPlacing) kept_.push_back(envValue(name));
}

std::string DataFolderGuard::defaultDataFolder() {
    // Unset for this call only: the result is made before the destructor puts the variable back.
    const ScopedEnv none("ORVANDEL_DATA_DIR", nullptr);
    return engine::Folders::dataFolder();
}

bool DataFolderGuard::sameFolder(const std::string& a, const std::string& b) {
    std::error_code ec;
    // False may also mean that a folder does not exist, so the written forms then decide.
    if (fs::equivalent(a, b, ec) && !ec) return true;
    return written(a) == written(b);
}

bool DataFolderGuard::safe() const { return !sameFolder(engine::Folders::dataFolder(), players_); }

void DataFolderGuard::OnTestStart(const ::testing::TestInfo& test) {
    if (safe()) return;
    std::fprintf(stderr, "%s.%s: refused: the data folder is the player's own (%s)\n", test.test_suite_name(),
                 test.name(), players_.c_str());
    std::fflush(stderr);
    // _Exit runs no destructors or exit handlers and need not flush streams, hence the flush
    // before it.
    std::_Exit(3);
}

void DataFolderGuard::OnTestEnd(const ::testing::TestInfo&) {
    for (size_t i = 0; i < kept_.size(); ++i) {
        // An unset variable and an empty one count as different here.
        if (envValue(kPlacing[i]) == kept_[i]) continue;
        ADD_FAILURE() << "the test left " << kPlacing[i] << " changed: set it through a ScopedEnv";
        if (kept_[i]) setenv(kPlacing[i], kept_[i]->c_str(), 1);
        else unsetenv(kPlacing[i]);
    }
}

} // namespace testing_support
