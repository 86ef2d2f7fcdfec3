#pragma once
// What the start-up does not take of the files it loaded, found before the
// title: language files that hold no texts, and texture-mod atlases that
// cannot stand for the game's sheets of their names (a picture of the sheet
// they give but cannot draw, or none of its pictures at all). Each is refused
// in the asset manager, so that it is named with the other files the start-up
// skipped: a player's language file gives way to the game's own of its name,
// and the game draws a refused atlas's sheet itself.
#include <string>
#include <vector>

namespace engine {
class AssetManager;
}

class UnfitAssets {
public:
    // An atlas of the mods folder and the sheet class the game draws it from.
    struct Sheet {
        std::string atlas;
        std::string sheetClass;
    };

    static void refuseLanguageFiles(engine::AssetManager& am);
    // The pictures of each sheet are the shipped sheet's (its drawings' names).
    static void refuseModAtlases(engine::AssetManager& am, const std::vector<Sheet>& sheets);
};
