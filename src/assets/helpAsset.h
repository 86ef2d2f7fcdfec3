#pragma once
// The pictures of the help and tutorial pages, loaded when a page first shows one.
#include "engine/assets/AssetCatalogue.h"

class helpAsset {
public:
    // Every item under its name, as the asset manager queues it.
    static const engine::AssetCatalogue& catalogue();
};
