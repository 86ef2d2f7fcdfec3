/*
 * Drifts and turns a space rock and converts mining power into smoke puffs, cargo boxes and a
 * message. Nothing here raises that power: Update only drains it, so mining lasts as long as other
 * code renews it. The calls in the world_ table are tested before use because calling an empty
 * std::function throws. Touches on the picture set or clear a flag and are kept from travelling
 * on.
 */
#include "objects/Planets/AsteroidSpace.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/input/TouchEvent.h"
#include "engine/textures/Texture.h"
#include "base/lang.h"
#include "system/Events.h"
#include "system/EventData/MiningInfo.h"
#include "system/MathE.h"
#include "base/Rndm.h"
#include "base/EmptyTable.h"

const std::vector<std::string> AsteroidSpace::img_names = {"asteroid1", "asteroid2", "asteroid3"};
const std::vector<std::string> AsteroidSpace::img_names_blur = {"asteroid1_blur", "asteroid2_blur",
                                                                "asteroid3_blur"};

AsteroidSpace::AsteroidSpace(bool isBG, const World* world)
    : GameObject(0, 0), isBGSteroid(isBG), world_(&orEmpty(world)) {
    rotationSpeed = engine::Random::next() * 0.1 - 0.05;
    const auto& names = isBGSteroid ? img_names_blur : img_names;
    int32_t i = std::clamp<int32_t>(Rndm::integer(0, 3), 0, 2);
    std::shared_ptr<engine::Texture> tex;
    if (world_->vectorSprite) tex = world_->vectorSprite(names[static_cast<size_t>(i)]);
    if (tex) {
        _image = std::make_shared<engine::Image>(tex);
        addChild(_image);
        _image->setPivotX(tex->width() / 2);
        _image->setPivotY(tex->height() / 2);
    } else {
        engine::Log::errorOnce("AsteroidSpace: no texture \"" + names[static_cast<size_t>(i)] + "\"");
    }
    _x_speed = engine::Random::next() * 0.5 - 0.25;
    _y_speed = engine::Random::next() * 0.5 - 0.25;
    if (isBGSteroid) {
        if (_image) {
            _image->setScale(0.7);
            _image->setTouchable(false);
        }
        setTouchable(false);
        _x_speed *= 0.3;
        _y_speed *= 0.3;
    } else {
        if (_image) {
            _image->setScale(1);
            _image->setTouchable(true);
        }
        addEventListener(engine::EventType::TOUCH, this, [this](engine::Event& e) { onTouch(e); });
        setTouchable(true);
    }
    // Measured after scaling, so a background rock's size includes its 0.7. The radius is half the
    // mean of both sides: 80 by 60 gives 35.
    realWidth = _image ? width() : 0;
    realHeight = _image ? height() : 0;
    realRadius = (realWidth + realHeight) * 0.25;
}

void AsteroidSpace::Update(double dt) {
    if (killMe) return;
    setX(x() + _x_speed * dt);
    setY(y() + _y_speed * dt);
    setRotation(rotation() + rotationSpeed * dt);

    // Counts the time without power. On reaching 1 the end is announced once, since the timer then
    // keeps this branch shut until mining resets it to 0.
    if (miningPower <= 0 && miningPowerAtZeroTime < 1) {
        miningPowerAtZeroTime += dt;
        if (miningPowerAtZeroTime >= 1) {
            miningPower = 0;
            engine::Bus::get().dispatchEventWith(Events::MINING_END, true, MiningInfo(this));
            if (world_->stopMiningSound) world_->stopMiningSound();
        }
        return;
    }
    PlayerShip ship;
    bool hasShip = world_->playerShip && world_->playerShip(ship);
    if (!(miningPower > 0 && hasShip)) return;

    miningPowerAtZeroTime = 0;
    // Power above 1 mines no faster, and power held at 0.5 takes twice as long per item. The drain
    // is 1 per second, so full power is gone after a second unless renewed.
    if (miningPower > 1) miningPower = 1;
    miningTime += miningPower * dt;
    particleTimer += dt;
    miningPower = miningPower - dt > 0 ? miningPower - dt : 0;

    const double sx = ship.x + x(), sy = ship.y + y();
    if (particleTimer > particleSpawnTime) {
        // At most one puff is made per frame: a timer of 0.35 makes one and keeps 0.05.
        particleTimer = std::fmod(particleTimer, particleSpawnTime);
        double a = MathE::CalcAngle(sx, ship.x, sy, ship.y);
        GameObject* puff = world_->AddSimpleSmokeToPos ? world_->AddSimpleSmokeToPos(sx, sy) : nullptr;
        if (puff) {
            // Puffs head for the ship, up to 15 degrees to either side with the default
            // smokeAngleDelta. The speeds are stored because the next cargo box flies the same
            // way.
            angleTemp = a + smokeAngleDelta * (engine::Random::next() - 0.5);
            speedXTemp = smokeBaseSpeed * std::cos(angleTemp);
            speedYTemp = smokeBaseSpeed * std::sin(angleTemp);
            puff->speedX = speedXTemp;
            puff->speedY = speedYTemp;
        }
    }

    if (miningTime > world_->miningOneItemSec && availableMaterials > 0) {
        // The item is used up before the checks below, so it is also spent when no goods are
        // picked or no box appears.
        miningTime = 0;
        availableMaterials -= 1;
        if (!hasShip || ship.killMe) return;
        const std::vector<std::string>* materials =
            world_->currentBeltMaterials ? world_->currentBeltMaterials() : nullptr;
        if (!materials) {
            // The field is gone (the player left it while mining): the item is lost.
            engine::Log::warning("AsteroidSpace: a mined item fell due with no asteroid belt current");
            return;
        }
        std::string goods = world_->GetRandomGoods ? world_->GetRandomGoods(*materials) : std::string();
        if (goods.empty()) return;
        GameObject* box = world_->AddAsteroidCargo ? world_->AddAsteroidCargo(goods, sx, sy, 1, _image ? _image->color() : imageColor) : nullptr;
        if (!box) return;
        // Ten times the speed of the last puff. If no puff has been made yet, both stored speeds
        // are 0 and so are the box's.
        box->speedX = 10 * speedXTemp;
        box->speedY = 10 * speedYTemp;
        std::string display = world_->goodsDisplayName ? world_->goodsDisplayName(goods) : goods;
        // Uses find because operator[] would add an entry for a missing key; the message is then
        // the goods name alone.
        auto it = lang::dic.find("MaterialMinedMessage");
        std::string text = (it != lang::dic.end() ? it->second : std::string()) + display;
        if (world_->showMessage) world_->showMessage(text, 2, "mining" + display);
    }
}

void AsteroidSpace::onTouch(engine::Event& e) {
    auto* te = dynamic_cast<engine::TouchEvent*>(&e);
    if (!te || te->touches().empty()) return;
    const engine::Touch& t = te->touches().front();
    if (!_image || t.target != _image.get()) return;
    // Returning before stopPropagation lets the event travel on to other listeners.
    if (world_->stickControl && world_->stickControl()) return;
    if (t.phase == engine::TouchPhase::Ended)
        touched = false;
    else if (t.phase == engine::TouchPhase::Began)
        touched = true;
    e.stopPropagation();
}

void AsteroidSpace::Destroy() {
    // The touch listener holds a bare this, so it must not outlive the rock.
    removeEventListeners();
    if (_image) {
        removeChild(_image.get(), true);
        _image.reset();
    }
    GameObject::Destroy();
}
