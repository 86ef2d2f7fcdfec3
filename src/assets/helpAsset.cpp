/*
 * Lists the help image and its XML; later calls reuse the table.
 */
#include "assets/helpAsset.h"

const engine::AssetCatalogue& helpAsset::catalogue() {
    static const engine::AssetCatalogue c{"helpAsset", {
        {"help", "atlases/help.png"},
        {"help_atlas", "atlases/help.xml"},
    }};
    return c;
}
