/*
 * Finds the parsed JSON of one galaxy table, first in the asset manager, then as a file in the
 * data folder. When both fail, the log gets an error, the player gets a notice and the caller gets
 * nullptr, so the handle must be tested before use.
 */
#include "assets/GalaxyDataFile.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/app/PlayerNotices.h"
#include "engine/assets/AssetManager.h"
#include "engine/io/Folders.h"
#include "engine/io/JsonFile.h"
#include "base/GameAtlases.h"

std::shared_ptr<const nlohmann::json> GalaxyDataFile::get(const std::string& name) {
    // The handle made here shares no ownership, so it dangles once release() drops the object;
    // finish reading the table first.
    if (GameAtlases::AM) {
        // The manager keeps its object: the handle does not own it.
        if (const nlohmann::json* j = GameAtlases::AM->getObject(name))
            return std::shared_ptr<const nlohmann::json>(std::shared_ptr<const nlohmann::json>(), j);
    }
    const std::string path = engine::Folders::join(engine::Folders::join(engine::Folders::applicationFolder(), "data"),
                                                   name + ".json");
    if (!engine::Folders::exists(path)) {
        engine::Log::error("galaxy data \"" + name + "\": not loaded and no file " + path);
        engine::PlayerNotices::add("NoticeDataMissing", name);
        return nullptr;
    }
    // Here the handle owns the JSON, which lives until its last copy goes.
    auto j = std::make_shared<nlohmann::json>();
    if (auto loaded = engine::JsonFile::load(path, *j); !loaded) {
        engine::Log::error("galaxy data \"" + name + "\": " + loaded.reason());
        engine::PlayerNotices::add("NoticeDataDamaged", name);
        return nullptr;
    }
    return j;
}

void GalaxyDataFile::release(const std::string& name) {
    if (GameAtlases::AM) GameAtlases::AM->removeObject(name);
}
