#pragma once
// What may stand where the game expects one of its files and is no plain file
// of a size such a file may have: a named pipe (a read of it waits for a
// writer for ever), a link to a device (a read of /dev/zero never ends), a
// link to nothing or to itself, a sparse file whose size stands for a damaged
// one. Each comes with the words the game's reason holds for it.
#include <string>
#include <vector>

namespace testing_support {

struct OddFile {
    const char* what;
    void (*make)(const std::string& path);
    const char* reason;
};

const std::vector<OddFile>& oddFiles();

// What stands at a path, in words that change when anything of it does: its
// kind and mode, size, owner and link (a test's check that the game left a
// file of the player alone).
std::string standing(const std::string& path);

} // namespace testing_support
