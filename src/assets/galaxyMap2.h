#pragma once
// The coloured picture of the galaxy shown on the galaxy map.
#include "engine/assets/AssetCatalogue.h"

class galaxyMap2 {
public:
    // Every item under its name, as the asset manager queues it.
    static const engine::AssetCatalogue& catalogue();
};
