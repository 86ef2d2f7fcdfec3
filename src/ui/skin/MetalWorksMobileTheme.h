#pragma once
// The theme with its atlas: the image and its description are read from the
// game's assets (atlas texture scale 2) before the base set-up runs.
#include <string>

#include "ui/skin/BaseMetalWorksMobileTheme.h"

class MetalWorksMobileTheme : public BaseMetalWorksMobileTheme {
public:
    // In the application's assets folder (engine::Folders::applicationFolder),
    // where every other asset is found.
    static inline std::string ATLAS_BITMAP = "atlases/theme.png";
    static inline std::string ATLAS_XML = "atlases/theme.xml";

    MetalWorksMobileTheme();

    // The game's one theme: made on first use (one atlas upload for every
    // menu), and put back in force if a newer theme has been made meanwhile.
    static MetalWorksMobileTheme& shared();
    // Frees the shared theme (tests).
    static void releaseShared();

protected:
    void initialize() override;
    void initializeTextureAtlas();
    // Fills the atlas texture again after the GPU context was lost.
    void atlasTexture_onRestore();
};
