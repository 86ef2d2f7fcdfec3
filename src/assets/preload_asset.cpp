/*
 * Lists three images, each followed by its XML under the same name plus "_atlas"; the table is
 * built once and shared.
 */
#include "assets/preload_asset.h"

const engine::AssetCatalogue& preload_asset::catalogue() {
    static const engine::AssetCatalogue c{"preload_asset", {
        {"main", "atlases/main.png"},
        {"main_atlas", "atlases/main.xml"},
        {"zorvek", "atlases/zorvek.png"},
        {"zorvek_atlas", "atlases/zorvek.xml"},
        {"secondLogo", "atlases/secondLogo.png"},
        {"secondLogo_atlas", "atlases/secondLogo.xml"},
    }};
    return c;
}
