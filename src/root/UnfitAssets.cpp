#include "root/UnfitAssets.h"

#include "engine/assets/AssetManager.h"
#include "engine/textures/TextureAtlas.h"
#include "system/VectorToRaster/DynamicAtlas.h"
#include "system/VectorToRaster/VectorSheet.h"

void UnfitAssets::refuseModAtlases(engine::AssetManager& am, const std::vector<Sheet>& sheets) {
    for (const Sheet& sheet : sheets) {
        auto atlas = am.getTextureAtlas(sheet.atlas);
        if (!atlas) continue;
        const auto drawings = VectorSheet::load(sheet.sheetClass);
        const std::string why = atlas->cannotStandFor(DynamicAtlas::regionNames(*drawings));
        if (!why.empty()) am.refuseTextureAtlas(sheet.atlas, why);
    }
}
