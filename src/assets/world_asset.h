#pragma once
// Star images, displacement maps and the on-screen keyboard skin.
#include "engine/assets/AssetCatalogue.h"

class world_asset {
public:
    // Every item under its name, as the asset manager queues it.
    static const engine::AssetCatalogue& catalogue();
};
