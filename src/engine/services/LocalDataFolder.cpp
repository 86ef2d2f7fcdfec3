#include "engine/services/LocalDataFolder.h"

#include "engine/io/Folders.h"

namespace engine {

// The services keep their files where every other part of the engine does.
std::string LocalDataFolder::path() { return Folders::dataFolder(); }

IoResult<void> LocalDataFolder::writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    return Folders::writeBytes(path, bytes);
}

IoResult<std::vector<uint8_t>> LocalDataFolder::readFile(const std::string& path) {
    return Folders::readBytes(path, Folders::kMaxStoreBytes);
}

} // namespace engine
