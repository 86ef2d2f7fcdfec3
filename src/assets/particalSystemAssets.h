#pragma once
// The particle system of a star's image and its particle texture.
#include "engine/assets/AssetCatalogue.h"

class particalSystemAssets {
public:
    // Every item under its name, as the asset manager queues it.
    static const engine::AssetCatalogue& catalogue();
};
