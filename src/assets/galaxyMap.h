#pragma once
// The black-and-white and colour maps of the galaxy that the star generation reads.
#include "engine/assets/AssetCatalogue.h"

class galaxyMap {
public:
    // Every item under its name, as the asset manager queues it.
    static const engine::AssetCatalogue& catalogue();
};
