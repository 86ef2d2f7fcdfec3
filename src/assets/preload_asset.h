#pragma once
// Loaded before the logo: the interface atlas, the maker's logo and the second logo.
#include "engine/assets/AssetCatalogue.h"

class preload_asset {
public:
    // Every item under its name, as the asset manager queues it.
    static const engine::AssetCatalogue& catalogue();
};
