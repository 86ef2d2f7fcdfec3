/*
 * Moves one sprite in a straight line at its own speed, and holds five textures shared by every
 * instance, which are looked up once and kept until resetTextures drops them.
 */
#include "render/SpacePartical.h"

#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "base/GameAtlases.h"

std::shared_ptr<engine::Texture> SpacePartical::_txtr_partical1, SpacePartical::_txtr_smoke1,
    SpacePartical::_txtr_smoke2, SpacePartical::_txtr_smoke3, SpacePartical::_txtr_warpline;
bool SpacePartical::_txtr_inited = false;

namespace {
// Takes the first texture found under the prefix, or null when the atlas is not loaded or has no
// match.
std::shared_ptr<engine::Texture> firstOf(const std::shared_ptr<engine::TextureAtlas>& atlas, const char* prefix) {
    if (!atlas) return nullptr;
    auto all = atlas->getTextures(prefix);
    return all.empty() ? nullptr : all.front();
}
} // namespace

void SpacePartical::InitTextures() {
    // The flag is set even when a lookup gave null, so a texture missing now is not looked up
    // again until resetTextures.
    if (_txtr_inited) return;
    _txtr_partical1 = firstOf(GameAtlases::VECTOR_SPRITES, "SpaceStar");
    _txtr_smoke1 = firstOf(GameAtlases::VECTOR_SPRITES_STATIONS, "cloud1");
    _txtr_smoke2 = firstOf(GameAtlases::VECTOR_SPRITES_STATIONS, "cloud2");
    _txtr_smoke3 = firstOf(GameAtlases::VECTOR_SPRITES_STATIONS, "cloud3");
    _txtr_warpline = firstOf(GameAtlases::VECTOR_SPRITES, "neutronStarPart");
    _txtr_inited = true;
}

void SpacePartical::resetTextures() {
    _txtr_partical1.reset();
    _txtr_smoke1.reset();
    _txtr_smoke2.reset();
    _txtr_smoke3.reset();
    _txtr_warpline.reset();
    _txtr_inited = false;
}

SpacePartical::SpacePartical(std::shared_ptr<engine::Texture> texture) : GameObject(0, 0) {
    size = 10;
    // The texture argument was evaluated before this call, so whoever passes one of the shared
    // textures must run InitTextures beforehand.
    InitTextures();
    auto img = std::make_shared<engine::Image>(std::move(texture));
    img->setTextureSmoothing(engine::TextureSmoothing::None);
    img->setTouchable(false);
    setTouchable(false);
    _image = addChild(img);
}

SpacePartical::~SpacePartical() = default;

void SpacePartical::Update(double dt) {
    setX(x() + _x_speed * dt);
    setY(y() + _y_speed * dt);
}

void SpacePartical::Destroy() {
    // Holds a reference to this object so that it outlives the removal steps below.
    auto self = weak_from_this().lock();
    if (_image) {
        removeChild(_image, true);
        _image = nullptr;
    }
    GameObject::Destroy();
}
