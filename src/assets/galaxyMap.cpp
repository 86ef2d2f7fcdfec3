/*
 * Names two PNG maps in a table built once, on the first call.
 */
#include "assets/galaxyMap.h"

const engine::AssetCatalogue& galaxyMap::catalogue() {
    static const engine::AssetCatalogue c{"galaxyMap", {
        {"galaxyMapBW_2048", "galaxy/galaxyMapBW_2048.png"},
        {"galaxyMapRGB_2048", "galaxy/galaxyMapRGB_2048.png"},
    }};
    return c;
}
