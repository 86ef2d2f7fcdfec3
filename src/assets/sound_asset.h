#pragma once
// The game's sound effects and music: every recording of the sounds folder,
// each under its file name without extension ("snd_click").
#include "engine/assets/AssetCatalogue.h"

class sound_asset {
public:
    // Built from the application's sounds folder on each call (the folder is
    // the package's list of recordings); empty (logged) when it is missing.
    static engine::AssetCatalogue catalogue();
};
