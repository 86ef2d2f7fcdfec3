/*
 * Checks loaded language files and mod atlases, and reports each unusable one to the asset manager
 * with the reason. An empty reason means the file can be used.
 */
#include "root/UnfitAssets.h"

#include <nlohmann/json.hpp>

#include "base/lang.h"
#include "engine/assets/AssetManager.h"
#include "engine/textures/TextureAtlas.h"
#include "system/VectorToRaster/DynamicAtlas.h"
#include "system/VectorToRaster/VectorSheet.h"

void UnfitAssets::refuseLanguageFiles(engine::AssetManager& am) {
    // The names the language list reads (Game::languageCodes).
    for (const std::string& name : am.getObjectNames()) {
        // The text may stand anywhere in the name, not only at its start.
        if (name.find("lang_") == std::string::npos) continue;
        // Until one of that name can be used, or none is left.
        while (const nlohmann::json* file = am.getObject(name)) {
            // The loop moves on only because a refusal changes what getObject gives for this name.
            const std::string why = lang::cannotUse(*file);
            if (why.empty()) break;
            am.refuseObject(name, why);
        }
    }
}

void UnfitAssets::refuseModAtlases(engine::AssetManager& am, const std::vector<Sheet>& sheets) {
    for (const Sheet& sheet : sheets) {
        auto atlas = am.getTextureAtlas(sheet.atlas);
        // Without an atlas of this name there is nothing to refuse, and the drawings are not
        // loaded.
        if (!atlas) continue;
        const auto drawings = VectorSheet::load(sheet.sheetClass);
        const std::string why = atlas->cannotStandFor(DynamicAtlas::regionNames(*drawings));
        if (!why.empty()) am.refuseTextureAtlas(sheet.atlas, why);
    }
}
