/*
 * Builds the whole station picture in the constructor, from the first atlas texture listed under
 * the type's name. The base constructor has already made the mesh batch it draws into.
 */
#include "objects/Stations/StationOrbital.h"

#include <memory>
#include <numbers>

#include "engine/display/Image.h"
#include "engine/display/MeshBatch.h"
#include "engine/textures/TextureAtlas.h"
#include "data/StationType.h"
#include "base/GameAtlases.h"

StationOrbital::StationOrbital(const StationType* type_) : type(type_) {
    addTag(TagStation);
    std::shared_ptr<engine::Texture> texture;
    if (type && GameAtlases::VECTOR_SPRITES_STATIONS) {
        auto list = GameAtlases::VECTOR_SPRITES_STATIONS->getTextures(type->Name());
        if (!list.empty()) texture = list.front();
    }
    // Without a type this is 1, so the code after the early return can read the type without a
    // null check.
    const int32_t parts = type ? type->_parts : 1;
    if (parts <= 1) {
        engine::Image img(texture);
        img.setPivotX(img.width() / 2);
        img.setPivotY(img.height() / 2);
        meshBatch->addMesh(img, nullptr, 1);
        return;
    }
    // Always three copies, spaced by a whole turn divided by the part count.
    for (int32_t i = 0; i < 3; ++i) {
        engine::Image img(texture);
        img.setPivotX(img.width() / 2);
        img.setPivotY(type->_partsPivot);
        // With 3 parts the copies stand at 0, 120 and 240 degrees.
        img.setRotation(i * 2 * std::numbers::pi / parts);
        meshBatch->addMesh(img, nullptr, 1);
    }
}
