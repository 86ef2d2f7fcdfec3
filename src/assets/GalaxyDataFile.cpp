#include "assets/GalaxyDataFile.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/app/PlayerNotices.h"
#include "engine/assets/AssetManager.h"
#include "engine/io/Folders.h"
#include "engine/io/JsonFile.h"
#include "base/GameAtlases.h"

namespace {
std::map<std::string, std::shared_ptr<nlohmann::json>>& cache() {
    static std::map<std::string, std::shared_ptr<nlohmann::json>> c;
    return c;
}
} // namespace

const nlohmann::json* GalaxyDataFile::get(const std::string& name) {
    if (GameAtlases::AM) {
        if (const nlohmann::json* j = GameAtlases::AM->getObject(name)) return j;
    }
    auto it = cache().find(name);
    if (it != cache().end()) return it->second.get();
    const std::string path = engine::Folders::join(engine::Folders::join(engine::Folders::applicationFolder(), "data"),
                                                   name + ".json");
    if (!engine::Folders::exists(path)) {
        engine::Log::error("galaxy data \"" + name + "\": not loaded and no file " + path);
        engine::PlayerNotices::add("NoticeDataMissing", name);
        return nullptr;
    }
    auto j = std::make_shared<nlohmann::json>();
    if (!engine::JsonFile::load(path, *j)) {
        engine::Log::error("galaxy data \"" + name + "\": " + path + " is not valid JSON");
        engine::PlayerNotices::add("NoticeDataDamaged", name);
        return nullptr;
    }
    cache()[name] = j;
    return j.get();
}

void GalaxyDataFile::release(const std::string& name) {
    if (GameAtlases::AM) GameAtlases::AM->removeObject(name);
    cache().erase(name);
}

void GalaxyDataFile::reset() { cache().clear(); }
