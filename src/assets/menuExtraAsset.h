#pragma once
// Further menu images (loaded when planet pictures are shown in the menus).
#include "engine/assets/AssetCatalogue.h"

class menuExtraAsset {
public:
    // Every item under its name, as the asset manager queues it.
    static const engine::AssetCatalogue& catalogue();
};
