/*
 * Pairs the picture with its XML, in a table built on the first call.
 */
#include "assets/galaxyMap2.h"

const engine::AssetCatalogue& galaxyMap2::catalogue() {
    static const engine::AssetCatalogue c{"galaxyMap2", {
        {"galaxyMapColor", "galaxy/galaxyMapColor.png"},
        {"galaxyMapColor_atlas", "galaxy/galaxyMapColor_atlas.xml"},
    }};
    return c;
}
