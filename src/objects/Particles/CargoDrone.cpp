/*
 * Steers a drone through a round trip whose leg follows from the load: with _cargoCount at 0 it
 * heads for the box, above 0 for the ship. Update wraps UpdateStep so that an exception ends the
 * trip instead of leaving the frame loop. UpdateStep flies, collects and, back at the ship, calls
 * Dock, which unloads and finishes through Kill. Kill clears both references, so calling it again
 * from Destroy does not give back a second charge.
 */
#include "objects/Particles/CargoDrone.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "objects/Particles/ParticleServices.h"
#include "base/screen.h"
#include "base/lang.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "system/MathE.h"
#include "data/MessageInfo.h"
#include "data/TextColor.h"

ParticleCache<CargoDrone> CargoDrone::cache{"CargoDrone"};

namespace {
// A key absent from the dictionary still sends the message, with empty text.
void showDroneError(const char* key) {
    auto it = lang::dic.find(key);
    std::string text = it != lang::dic.end() ? it->second : std::string();
    engine::Bus::get().dispatchEventWith(Events::SHOW_MESSAGE, true,
                                         std::make_shared<MessageInfo>(text, 2, &TextColor::Red, "droneError"));
}
} // namespace

CargoDrone::CargoDrone(double speed, const std::string& textureName, GameObject* ship, GameObject* box, bool lost,
                       ParticleServices& services)
    : ParticleBase(textureName, ship ? ship->x() : 0.0, ship ? ship->y() : 0.0, 0, 0) {
    services_ = &services;
    imgPivotCentre();
    if (_img) _img->setTouchable(false);
    setTouchable(false);
    UpdateParams(speed, ship, box, lost);
}

std::shared_ptr<CargoDrone> CargoDrone::Get(const std::string& textureName, double speed, GameObject* ship,
                                            GameObject* box, bool lost, ParticleServices& services) {
    auto d = popFromPool<CargoDrone>(cache);
    if (!d) return std::make_shared<CargoDrone>(speed, textureName, ship, box, lost, services);
    d->services_ = &services;
    if (ship) d->setPosition(ship->x(), ship->y());
    d->setVisible(true);
    d->UpdateParams(speed, ship, box, lost);
    d->killMe = false;
    // The load must be emptied for a new trip: a leftover count would make UpdateStep skip the box
    // and head straight for the ship.
    d->_cargoType.clear();
    d->_cargoCount = 0;
    d->_isMaterial = false;
    return d;
}

void CargoDrone::UpdateParams(double speed, GameObject* ship, GameObject* box, bool lost) {
    _parent.set(ship);
    _target.set(box);
    _speed = speed;
    // Each trip starts from rest; UpdateStep builds the speed up.
    _speedCurr = 0;
    _needBrakeAtEnd = lost;
}

void CargoDrone::Update(double dt) {
    if (killMe) return;
    try {
        UpdateStep(dt);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("CargoDrone: ") + e.what());
        Kill();
    } catch (...) {
        engine::Log::error("CargoDrone: update failed");
        Kill();
    }
}

void CargoDrone::UpdateStep(double dt) {
    auto& world = *services_;
    GameObject* box = _target.get();
    GameObject* ship = _parent.get();
    GameObject* dest = nullptr;
    bool outbound = false;
    // A box that dies before pickup leaves the count at 0, so neither leg applies and the drone
    // ends. The same happens when the ship is lost on the way back.
    if (box && !box->killMe && _cargoCount == 0) {
        dest = box;
        outbound = true;
    } else if (ship && !ship->killMe && _cargoCount > 0) {
        dest = ship;
    } else {
        Kill();
        return;
    }

    double phi = MathE::CalcAngle(x(), dest->x(), y(), dest->y());
    if (_img) _img->setRotation(phi + std::numbers::pi / 2);
    double scale = screen::systemScale > 0 ? screen::systemScale : 1.0;
    // Distance in whole star-system units. From 6 units up the drone gains its full speed in about
    // a second. Nearer, the speed depends on distance alone: n = 5 gives 0.5 + 0.5 = full speed, n
    // = 2 gives 0.7 and n = 0 gives half.
    double n = std::floor(GameObject::Distance(this, dest) / scale);
    if (n > 5) {
        if (_speedCurr < _speed) _speedCurr += _speed * dt;
    } else {
        _speedCurr = _speed * 0.5 + _speed * n / 10;
    }
    setX(x() + _speedCurr * std::cos(phi) * dt * screen::calc_fps);
    setY(y() + _speedCurr * std::sin(phi) * dt * screen::calc_fps);

    if (outbound && world.isCargoBox(dest)) world.setDroneSended(dest, true);

    double dx = dest->x() - x();
    double dy = dest->y() - y();
    if (dx * dx + dy * dy < _contactDistance * _contactDistance) {
        if (outbound) {
            // A count of 1 is set before the content is known, because a count above 0 is what
            // selects the return leg. If the box yields nothing, the type stays empty and Dock
            // unloads nothing.
            _cargoCount = 1;
            std::string type;
            int32_t count = 0;
            bool material = false;
            if (world.cargoBoxContent(dest, type, count, material)) {
                _isMaterial = material;
                _cargoCount = count > 0 ? count : 1;
                _cargoType = type;
                dest->killMe = true;
                world.setDroneSended(dest, false);
            }
            _target.reset();
        } else {
            Dock(dest);
            return;
        }
    }

    smokeTime += dt;
    if (smokeTime > 0.05 && visible()) {
        // Keeps a remainder below 0.03 s instead of restarting at zero: 0.07 becomes 7 mod 3 = 1,
        // so about 0.01.
        smokeTime = std::fmod(smokeTime * 100, 3) / 100;
        if (world.particlesQuality() >= 2) world.AddWhiteSmokeTrace(this, _img ? _img->rotation() : 0.0, 0);
    }
    // The limit covers both legs together, so a drone that cannot reach its goal still ends.
    if (timeAlive > maxTimeAlive)
        Kill();
    else
        timeAlive += dt;
}

void CargoDrone::Dock(GameObject* ship) {
    auto& world = *services_;
    if (!world.isShip(ship)) {
        Kill();
        return;
    }
    bool back = !_needBrakeAtEnd;
    int32_t free = world.freeCargo(ship);
    // One unit is set aside for the drone itself, which is stored as a good further down.
    if (back) free -= 1;
    bool isPlayer = ship == world.playerShip();
    if (!_cargoType.empty()) {
        if (_isMaterial) {
            // The whole content of a material box is credited, not a single unit.
            if (isPlayer) world.addMaterialByName(_cargoType, _cargoCount);
        } else {
            // With 5 units free, a returning drone and a load of 7, free is 4 here, so 4 go into
            // the hold and 3 into a new box at the drone's position. The outer max covers a full
            // hold, where free is -1: nothing is loaded and the whole content goes into the box.
            int32_t load = std::max(std::min(_cargoCount, free), 0);
            int32_t rest = std::max(_cargoCount - load, 0);
            world.addCargoByName(ship, _cargoType, load);
            if (rest >= 1) world.AddCargoBox(this, x(), y(), _cargoType, rest);
        }
        if (isPlayer)
            engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true,
                                                 std::string("BUTTON_COLLECT_CARGO_") + _cargoType);
    }
    // Read again because unloading may have used up space since the first reading.
    free = world.freeCargo(ship);
    if (world.hasDroneController(ship)) {
        if (back && free > 0)
            world.addDroneGood(ship);
        else if (free < 1)
            showDroneError("DroneErrorNoSpace");
        else
            showDroneError("DroneErrorDamaged");
    }
    world.PlaySound(x(), y(), EffectsSound::cargoSound);
    Kill();
}

// The charge is returned while _parent is still set, and a dead ship gets none. A box that was not
// collected loses its drone mark. The lines after the catch run even if a world call throws, so
// the drone ends anyway.
void CargoDrone::Kill() {
    try {
        auto& world = *services_;
        GameObject* ship = _parent.get();
        if (ship && !ship->killMe) world.returnDroneCharge(ship);
        killMe = true;
        // Zeroed for the next trip, since neither Get nor UpdateParams does it.
        timeAlive = 0;
        GameObject* box = _target.get();
        if (box && !box->killMe && world.isCargoBox(box)) world.setDroneSended(box, false);
    } catch (...) {
        engine::Log::error("CargoDrone: ending the trip failed");
    }
    killMe = true;
    _target.reset();
    _parent.reset();
}

void CargoDrone::Destroy() {
    Kill();
    returnToPool<CargoDrone>(cache);
}
