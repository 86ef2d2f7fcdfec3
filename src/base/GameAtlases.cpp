/*
 * Gives the shared asset manager, atlas pointers and scales their storage and starting values. The
 * manager is made during static initialisation, while the atlas pointers start null and stay so
 * until assigned.
 */
#include "base/GameAtlases.h"

#include "engine/assets/AssetManager.h"
#include "engine/textures/TextureAtlas.h"

std::shared_ptr<engine::AssetManager> GameAtlases::AM = std::make_shared<engine::AssetManager>(1.0);
// Null until assigned, so a reader must not dereference one earlier. Assigning a new atlas here
// leaves any copied pointer holding the old one.
std::shared_ptr<engine::TextureAtlas> GameAtlases::MAIN_SPRITES, GameAtlases::DISPLACEMENT_SPRITES,
    GameAtlases::HELP_SPRITES;
std::shared_ptr<engine::TextureAtlas> GameAtlases::VECTOR_SPRITES, GameAtlases::VECTOR_SPRITES_SHIPS,
    GameAtlases::VECTOR_SPRITES_SHIPS2, GameAtlases::VECTOR_SPRITES_SHIPS3, GameAtlases::VECTOR_SPRITES_SHIPS4,
    GameAtlases::VECTOR_SPRITES_SHIPS_LIGHT, GameAtlases::VECTOR_SPRITES_SHIPS2_LIGHT,
    GameAtlases::VECTOR_SPRITES_SHIPS3_LIGHT, GameAtlases::VECTOR_SPRITES_SHIPS4_LIGHT,
    GameAtlases::VECTOR_SPRITES_CHARS, GameAtlases::VECTOR_SPRITES_STATIONS, GameAtlases::VECTOR_SPRITES_PLANETS,
    GameAtlases::VECTOR_SYSTEM_MAP, GameAtlases::VECTOR_SPRITES_ANOMALIES, GameAtlases::VECTOR_INTERFACE,
    GameAtlases::VECTOR_SPRITES_LANDING;
double GameAtlases::VECTOR_SPRITES_STATIONS_scale = 1;
double GameAtlases::AtlasShips1ScaleKoef = 0.8;
double GameAtlases::AtlasShips2ScaleKoef = 0.48;
double GameAtlases::AtlasShips3ScaleKoef = 0.8;
double GameAtlases::AtlasShips4ScaleKoef = 0.8;
