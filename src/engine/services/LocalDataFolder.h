#pragma once
// The game's data folder on this machine: $ORVANDEL_DATA_DIR when set, else
// $XDG_DATA_HOME/orvandel, else ~/.local/share/orvandel (Folders). A write
// makes the folders it writes into.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/IoResult.h"

namespace engine {

class LocalDataFolder {
public:
    static std::string path();

    // Writes a whole file through a temporary file and a rename, so that a
    // reader sees the old or the new content, never half of one.
    static IoResult<void> writeFile(const std::string& path, const std::vector<uint8_t>& bytes);
    // A file of the services (at most a store's size).
    static IoResult<std::vector<uint8_t>> readFile(const std::string& path);
};

} // namespace engine
