/*
 * Builds a wreck part around one atlas image, counts the living instances in _count, and undoes
 * both when the part is destroyed.
 */
#include "objects/Particles/ParticleShipBase.h"

#include "engine/Convert.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "base/GameAtlases.h"

int32_t ParticleShipBase::_count = 0;

namespace {
std::shared_ptr<engine::Texture> firstShipTexture(const std::shared_ptr<engine::TextureAtlas>& atlas, const std::string& name) {
    if (!atlas) return nullptr;
    // A name may match several textures; the first is taken, and no match gives null.
    auto list = atlas->getTextures(name);
    return list.empty() ? nullptr : list.front();
}
} // namespace

ParticleShipBase::ParticleShipBase(const std::string& textureName, double x, double y, double imgX, double imgY)
    : GameObject(engine::toInt32(x), engine::toInt32(y)) {
    auto img = std::make_shared<engine::Image>(FindTexture(textureName));
    img->setPosition(imgX, imgY);
    _img = addChild(img);
    _count = engine::wrapAdd(_count, 1);
}

std::shared_ptr<engine::Texture> ParticleShipBase::FindTexture(const std::string& name) {
    // The order decides which atlas wins when both hold the name.
    if (auto t = firstShipTexture(GameAtlases::VECTOR_SPRITES, name)) return t;
    if (auto t = firstShipTexture(GameAtlases::VECTOR_SPRITES_SHIPS3, name)) return t;
    return firstShipTexture(GameAtlases::VECTOR_SPRITES, "SpaceStar");
}

void ParticleShipBase::Destroy() {
    if (_img) {
        // The image is disposed here, so the raw pointer is cleared right after and cannot be used
        // again.
        removeChild(_img, true);
        _img = nullptr;
    }
    _count = engine::wrapSub(_count, 1);
    GameObject::Destroy();
}
