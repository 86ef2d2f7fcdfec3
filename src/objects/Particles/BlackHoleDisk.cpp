/*
 * Shows one slowly turning disk image tied to a planet. It has no pool: Get builds a new object
 * each time and Destroy tears it down for good. The planet is held weakly, so the disk never keeps
 * it alive, and its count of disk parts is lowered when the disk goes.
 */
#include "objects/Particles/BlackHoleDisk.h"

#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "objects/Planets/PlanetNew.h"
#include "base/GameAtlases.h"

BlackHoleDisk::BlackHoleDisk(GameObject* body, double rotSpeed, double rotation, double x, double y, double scale,
                             bool additive, uint32_t colour)
    : GameObject(0, 0) {
    std::shared_ptr<engine::Texture> tex;
    if (GameAtlases::VECTOR_SPRITES_ANOMALIES) {
        auto list = GameAtlases::VECTOR_SPRITES_ANOMALIES->getTextures("blackHole");
        if (!list.empty()) tex = list.front();
    }
    // The image is created even when no texture was found; its size then counts as 0 in
    // UpdateParams.
    _img = addChild(std::make_shared<engine::Image>(tex));
    _img->setTouchable(false);
    UpdateParams(body, rotSpeed, rotation, x, y, scale, additive, colour);
}

std::shared_ptr<BlackHoleDisk> BlackHoleDisk::Get(GameObject* body, double rotSpeed, double rotation, double x,
                                                  double y, double scale, bool additive, uint32_t colour) {
    auto d = std::make_shared<BlackHoleDisk>(body, rotSpeed, rotation, x, y, scale, additive, colour);
    d->UpdateParams(body, rotSpeed, rotation, x, y, scale, additive, colour);
    return d;
}

void BlackHoleDisk::UpdateParams(GameObject* body, double rotSpeed, double rotation, double x, double y, double scale,
                                 bool additive, uint32_t colour) {
    planet.reset();
    // A null body, or one that is not a PlanetNew, leaves planet empty, and Destroy then has no
    // count to lower.
    if (auto p = dynamic_cast<PlanetNew*>(body)) {
        if (auto sp = p->weak_from_this().lock()) planet = std::static_pointer_cast<PlanetNew>(sp);
    }
    setPosition(x, y);
    rot_speed = rotSpeed;
    if (!_img) return;
    _img->setBlendMode(additive ? engine::BlendMode::Add : engine::BlendMode::Normal);
    _img->setScale(1);
    double w = _img->texture() ? _img->texture()->width() : 0, h = _img->texture() ? _img->texture()->height() : 0;
    // The pivot at the centre makes the disk spin in place: a texture 200 wide gets pivot 100.
    _img->setPivotX(w / 2);
    _img->setPivotY(h / 2);
    _img->setRotation(rotation);
    _img->setScale(scale);
    // A colour of 0 leaves the tint as it is, while 0xFF000000 is not 0 and tints the image black.
    if (colour != 0) _img->setColor(colour & 0xFFFFFFu);
}

void BlackHoleDisk::Update(double dt) {
    if (killMe) return;
    // The object turns while the image keeps its starting angle, so the two add up on screen.
    setRotation(this->rotation() + rot_speed * dt);
}

void BlackHoleDisk::Destroy() {
    // Without this reference, leaving the parent could free the object while Destroy is still
    // running.
    auto self = weak_from_this().lock();  // the parent may hold the last reference
    if (auto p = planet.lock()) p->blackHoleDiskParts -= 1;
    // Dropping the reference keeps a second Destroy from lowering the count again.
    planet.reset();
    killMe = true;
    if (_img) {
        removeChild(_img, true);
        _img = nullptr;
    }
    if (parent()) removeFromParent(true);
}
