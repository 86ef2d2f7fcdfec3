/*
 * Builds the list from what the folder holds, so a new recording needs no code change.
 */
#include "assets/sound_asset.h"

#include "engine/Log.h"
#include "engine/io/Folders.h"

engine::AssetCatalogue sound_asset::catalogue() {
    engine::AssetCatalogue c;
    c.name = "sound_asset";
    const std::string folder = engine::Folders::join(engine::Folders::applicationFolder(), "sounds");
    if (!engine::Folders::isDirectory(folder)) {
        engine::Log::error("sound catalogue: the folder '" + folder + "' is missing");
        return c;
    }
    auto names = engine::Folders::list(folder);
    // A failed listing is logged, then read as an empty list.
    if (!names) engine::Log::error("sound catalogue: " + names.reason());
    for (const std::string& f : names.value_or({})) {
        const std::string ext = ".ogg";
        // The length test skips a file named just ".ogg" and keeps the subtraction from wrapping;
        // "snd_click.ogg" becomes "snd_click".
        if (f.size() <= ext.size() || f.compare(f.size() - ext.size(), ext.size(), ext) != 0) continue;
        c.items.push_back({f.substr(0, f.size() - ext.size()), "sounds/" + f});
    }
    return c;
}
