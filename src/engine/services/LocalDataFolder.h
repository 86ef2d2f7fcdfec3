#pragma once
// The game's data folder on this machine: $ORVANDEL_DATA_DIR when set, else
// $XDG_DATA_HOME/orvandel, else ~/.local/share/orvandel. Folders are made on
// first use.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class LocalDataFolder {
public:
    // The data folder (made when missing); empty when it cannot be made.
    static std::string path();
    // A folder under the data folder (made when missing).
    static std::string sub(const std::string& name);

    // Writes a whole file through a temporary file and a rename, so that a
    // reader sees the old or the new content, never half of one.
    static bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);
    static std::optional<std::vector<uint8_t>> readFile(const std::string& path);
};

} // namespace engine
