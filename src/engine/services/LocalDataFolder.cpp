#include "engine/services/LocalDataFolder.h"

#include "engine/io/Folders.h"

namespace engine {

// The services keep their files where every other part of the engine does.
std::string LocalDataFolder::path() { return Folders::dataFolder(); }

std::string LocalDataFolder::sub(const std::string& name) {
    std::string dir = Folders::join(Folders::dataFolder(), name);
    Folders::createDirectories(dir);
    return dir;
}

bool LocalDataFolder::writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    return Folders::writeBytes(path, bytes);
}

std::optional<std::vector<uint8_t>> LocalDataFolder::readFile(const std::string& path) {
    return Folders::readBytes(path);
}

} // namespace engine
