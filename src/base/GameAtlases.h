#pragma once
// The asset manager and the texture atlases every drawing package reads, with
// the scales the ship atlases were rasterised at. The game root fills them at
// start-up; below the root they are read, never made.
#include <memory>

namespace engine {
class AssetManager;
class TextureAtlas;
}

class GameAtlases {
public:
    static std::shared_ptr<engine::AssetManager> AM;
    static std::shared_ptr<engine::TextureAtlas> MAIN_SPRITES, DISPLACEMENT_SPRITES, HELP_SPRITES;
    static std::shared_ptr<engine::TextureAtlas> VECTOR_SPRITES, VECTOR_SPRITES_SHIPS, VECTOR_SPRITES_SHIPS2,
        VECTOR_SPRITES_SHIPS3, VECTOR_SPRITES_SHIPS4, VECTOR_SPRITES_SHIPS_LIGHT, VECTOR_SPRITES_SHIPS2_LIGHT,
        VECTOR_SPRITES_SHIPS3_LIGHT, VECTOR_SPRITES_SHIPS4_LIGHT, VECTOR_SPRITES_CHARS, VECTOR_SPRITES_STATIONS,
        VECTOR_SPRITES_PLANETS, VECTOR_SYSTEM_MAP, VECTOR_SPRITES_ANOMALIES, VECTOR_INTERFACE, VECTOR_SPRITES_LANDING;
    static double VECTOR_SPRITES_STATIONS_scale;
    static double AtlasShips1ScaleKoef, AtlasShips2ScaleKoef, AtlasShips3ScaleKoef, AtlasShips4ScaleKoef;
};
