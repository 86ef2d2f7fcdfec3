/*
 * Lists a particle configuration and a PNG texture, built once and then shared.
 */
#include "assets/particalSystemAssets.h"

const engine::AssetCatalogue& particalSystemAssets::catalogue() {
    static const engine::AssetCatalogue c{"particalSystemAssets", {
        {"starConfig", "atlases/starConfig.pex"},
        {"Particle", "atlases/Particle.png"},
    }};
    return c;
}
