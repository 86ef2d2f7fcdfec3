/*
 * Gives pooled objects a single child image, with the texture lookup and the picture helpers that
 * work on it. The constructor finds the texture and adds the image; once Destroy has removed it,
 * the helpers do nothing or return 0, because they check _img first.
 */
#include "objects/ParticleBase.h"

#include <cmath>

#include "engine/Convert.h"
#include "engine/Random.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "base/GameAtlases.h"

int32_t ParticleBase::_count = 0;

namespace {
std::shared_ptr<engine::Texture> firstOf(const std::shared_ptr<engine::TextureAtlas>& atlas, const std::string& name) {
    if (!atlas) return nullptr;
    auto list = atlas->getTextures(name);
    return list.empty() ? nullptr : list.front();
}
} // namespace

ParticleBase::ParticleBase(const std::string& textureName, double x, double y, double imgX, double imgY)
    : GameObject(engine::toInt32(x), engine::toInt32(y)) {
    addTag(TagPooled);
    auto img = std::make_shared<engine::Image>(FindTexture(textureName));
    img->setPosition(imgX, imgY);
    _img = addChild(img);
    _count = engine::wrapAdd(_count, 1);
}

std::shared_ptr<engine::Texture> ParticleBase::FindTexture(const std::string& name) {
    // The first atlas that knows the name wins; an unknown name falls back to SpaceStar, and the
    // result is null if that is not found either.
    if (auto t = firstOf(GameAtlases::VECTOR_SPRITES, name)) return t;
    if (auto t = firstOf(GameAtlases::VECTOR_SPRITES_STATIONS, name)) return t;
    if (auto t = firstOf(GameAtlases::VECTOR_SPRITES_ANOMALIES, name)) return t;
    return firstOf(GameAtlases::VECTOR_SPRITES, "SpaceStar");
}

std::shared_ptr<engine::Texture> ParticleBase::FindSpriteTexture(const std::string& name) {
    return firstOf(GameAtlases::VECTOR_SPRITES, name);
}

void ParticleBase::Destroy() {
    if (_img) {
        removeChild(_img, true);
        _img = nullptr;
    }
    _count = engine::wrapSub(_count, 1);
    GameObject::Destroy();
}

// Measures the texture, not the scaled image, so a pivot taken from it does not depend on
// imgScale.
double ParticleBase::imgWidth() const {
    return (_img && _img->texture()) ? _img->texture()->width() : 0.0;
}

double ParticleBase::imgHeight() const {
    return (_img && _img->texture()) ? _img->texture()->height() : 0.0;
}

void ParticleBase::imgPivot(double px, double py) {
    if (!_img) return;
    _img->setPivotX(px);
    _img->setPivotY(py);
}

void ParticleBase::imgPivotCentre() { imgPivot(imgWidth() / 2, imgHeight() / 2); }

void ParticleBase::imgScale(double s) {
    if (_img) _img->setScale(s);
}

void ParticleBase::imgTint(uint32_t argb) {
    // Drops the alpha byte: 0x80FF0000 tints with 0xFF0000.
    if (_img) _img->setColor(argb & 0xFFFFFFu);
}

std::weak_ptr<GameObject> ParticleBase::weakOf(GameObject* obj) {
    if (!obj) return {};
    auto p = obj->weak_from_this().lock();
    // An object that no shared_ptr owns gives an empty result.
    if (!p) return {};
    return std::static_pointer_cast<GameObject>(p);
}

double ParticleBase::rnd() { return engine::Random::next(); }

double ParticleBase::triangle(double peak, double liveTime, double maxTime) {
    if (!(maxTime > 0)) return 0;
    // Rises from 0 to peak at half of maxTime, then falls back: peak 1 and maxTime 2 give 0.5 at
    // 0.5 and 1 at 1. Past maxTime a positive peak turns negative.
    return peak * (1 - std::fabs(liveTime / (maxTime * 0.5) - 1));
}
