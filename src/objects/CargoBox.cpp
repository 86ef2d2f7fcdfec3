/*
 * Hands out drifting cargo boxes, ages and moves them, and takes them back for reuse. Get draws a
 * box from the pool or builds one; both paths set it up through UpdateParams before it joins
 * Boxes. Update only marks an expired box with killMe, while Destroy unlists it and returns it to
 * the cache.
 */
#include "objects/CargoBox.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/display/Image.h"
#include "base/Rndm.h"

ParticleCache<CargoBox> CargoBox::cache("CargoBox");
std::vector<std::shared_ptr<CargoBox>> CargoBox::Boxes;

CargoBox::CargoBox(const std::string& textureName_, GameObject* parent, double x, double y, const std::string& name,
                   int32_t count, bool isMaterial)
    : ParticleBase(textureName_, x, y, 0, 0) {
    addTag(TagCargoBox);
    aliveTimeMax = 250;
    textureName = textureName_;
    imgPivotCentre();
    UpdateParams(parent, x, y, name, count, isMaterial);
}

std::shared_ptr<CargoBox> CargoBox::Get(const std::string& textureName_, GameObject* parent, double x, double y,
                                        const std::string& name, int32_t count, uint32_t color, bool isMaterial) {
    auto p = popFromPool<CargoBox>(cache);
    if (!p) {
        p = std::make_shared<CargoBox>(textureName_, parent, x, y, name, count, isMaterial);
    } else {
        // A pooled box keeps its last picture, so the image is rebuilt and centred again only when
        // the texture name differs.
        if (p->textureName != textureName_) {
            if (p->_img) {
                p->removeChild(p->_img, true);
                p->_img = nullptr;
            }
            auto img = std::make_shared<engine::Image>(FindSpriteTexture(textureName_));
            img->setPivotX(img->width() / 2);
            img->setPivotY(img->height() / 2);
            p->textureName = textureName_;
            p->_img = p->addChild(img);
        }
        p->setPosition(x, y);
        p->setVisible(true);
        p->UpdateParams(parent, x, y, name, count, isMaterial);
        // UpdateParams leaves these fields alone: with killMe still set Update would return at
        // once, and an old aliveTime would shorten the new life.
        p->killMe = false;
        p->_parent = weakOf(parent);
        p->aliveTime = 0;
        p->_DroneSended = false;
    }
    p->imgTint(color);
    Boxes.push_back(p);
    return p;
}

void CargoBox::UpdateParams(GameObject* parent, double x, double y, const std::string& name, int32_t count,
                            bool isMaterial) {
    _parent = weakOf(parent);
    _isMaterial = isMaterial;
    imgScale(0.38);
    if (parent) {
        // The parent's speed is scaled by 60, then jittered: 0.1 with a draw of 0.75 gives 6 + 4.5
        // - 3 = 7.5.
        speedX = parent->speedX * 60 + 6 * rnd() - 3;
        speedY = parent->speedY * 60 + 6 * rnd() - 3;
    } else {
        speedX = 6 * rnd() - 3;
        speedY = 6 * rnd() - 3;
    }
    // One seeded draw per box: about half of the boxes do not spin.
    const double spin = std::numbers::pi / 5 * rnd();
    rotaionSpeed = spin * Rndm::bit(0.5);
    setPosition(x, y);
    _cargoType = name;
    _cargoCount = count;
}

void CargoBox::Update(double dt) {
    if (killMe) return;
    aliveTime += dt;
    if (aliveTime > aliveTimeMax) killMe = true;
    if (_img) _img->setRotation(_img->rotation() + rotaionSpeed * dt);
    // Either axis above 3 slows both, by about a fifth of their speed per second; otherwise the
    // drift stays constant.
    if (std::fabs(speedX) > 3 || std::fabs(speedY) > 3) {
        speedX -= speedX / 5 * dt;
        speedY -= speedY / 5 * dt;
    }
    setX(x() + speedX * dt);
    setY(y() + speedY * dt);
}

void CargoBox::Destroy() {
    _parent.reset();
    // Boxes may hold the last reference, so this one keeps the box alive until it is back in the
    // pool.
    auto self = std::static_pointer_cast<CargoBox>(shared_from_this());
    Boxes.erase(std::remove(Boxes.begin(), Boxes.end(), self), Boxes.end());
    returnToPool<CargoBox>(cache);
}
