/*
 * Names an image and its XML in one table that all callers share.
 */
#include "assets/menuExtraAsset.h"

const engine::AssetCatalogue& menuExtraAsset::catalogue() {
    static const engine::AssetCatalogue c{"menuExtraAsset", {
        {"menuImages", "atlases/menuImages.png"},
        {"menuImages_atlas", "atlases/menuImages.xml"},
    }};
    return c;
}
