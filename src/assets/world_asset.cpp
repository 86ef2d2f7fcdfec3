/*
 * Lists three image and XML pairs, the XML under the image's name plus "_atlas"; the table is
 * built on the first call and shared.
 */
#include "assets/world_asset.h"

const engine::AssetCatalogue& world_asset::catalogue() {
    static const engine::AssetCatalogue c{"world_asset", {
        {"Stars", "atlases/Stars.png"},
        {"Stars_atlas", "atlases/Stars.xml"},
        {"displacmentTextures", "atlases/displacmentTextures.png"},
        {"displacmentTextures_atlas", "atlases/displacmentTextures.xml"},
        {"keyboard", "atlases/keyboard.png"},
        {"keyboard_atlas", "atlases/keyboard.xml"},
    }};
    return c;
}
