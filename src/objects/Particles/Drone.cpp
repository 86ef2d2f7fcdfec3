/*
 * Drives a scan by one quantity, the angle travelled around the body: progress, orbit radius,
 * drone size, tint and pixel size all derive from it. UpdateParams records the launch geometry and
 * the image's own colour and puts the filter on; Update advances the angle, and on completion
 * restores the image and announces the result. The angle stands still while the body is not
 * rendered, but smoke and progress messages go on.
 */
#include "objects/Particles/Drone.h"

#include <cmath>
#include <memory>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "objects/Particles/ParticleServices.h"
#include "objects/Planets/PlanetNew.h"
#include "objects/Planets/PlanetSputAst.h"
#include "base/PixelateFilter.h"
#include "base/lang.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "system/MathE.h"
#include "data/MessageInfo.h"
#include "data/TextColor.h"

ParticleCache<Drone> Drone::cache{"Drone"};

namespace {
engine::Image* bodyImage(PlanetSputAst* body) {
    if (!body || !body->planet) return nullptr;
    return body->planet->planetImage.get();
}
} // namespace

Drone::Drone(GameObject* ship, PlanetSputAst* body, ParticleServices& services)
    : ParticleBase("drone", ship ? ship->x() : 0.0, ship ? ship->y() : 0.0, 0, 0) {
    services_ = &services;
    if (_img) {
        _img->setScaleX(0.6);
        _img->setScaleY(0.6);
        _img->setTouchable(false);
    }
    imgPivotCentre();
    setTouchable(false);
    UpdateParams(ship, body);
}

std::shared_ptr<Drone> Drone::Get(GameObject* ship, PlanetSputAst* body, ParticleServices& services) {
    auto d = popFromPool<Drone>(cache);
    if (!d) return std::make_shared<Drone>(ship, body, services);
    d->services_ = &services;
    d->UpdateParams(ship, body);
    return d;
}

// The sine swings v between 0 and 120, one pulse per quarter turn. The multiplication copies v
// into all four bytes, and the inverted value is merged with the scan colour. With 0x9999FF, v = 0
// gives white, v = 60 gives DBDBFF in the low three bytes and v = 120 gives 9F9FFF.
uint32_t Drone::ScanTint(uint32_t scanColor, double angleDone) {
    uint32_t v = engine::toUint32(120 - (0.5 * std::sin(4 * angleDone) + 0.5) * 120);
    return scanColor | ~(v * 0x01010101u);
}

PlanetSputAst* Drone::body() const { return dynamic_cast<PlanetSputAst*>(_target.get()); }

void Drone::UpdateParams(GameObject* ship, PlanetSputAst* b) {
    _parent.set(ship);
    _target.set(b);
    percentDone = 0;
    if (ship) setPosition(ship->x(), ship->y());
    setVisible(true);
    killMe = false;
    AngleDistanceDone = 0;
    smokeTime = 0;
    auto* img = bodyImage(b);
    if (!img) engine::Log::error("Drone: the scanned body has no image");
    // Taken before the first tint, because Update writes this value back when the scan ends.
    baseColor = img ? img->color() : 0xFFFFFF;
    getOrbit = true;
    orbitSize = b ? GameObject::Distance(ship ? ship : this, b) : 0;
    // CalcAngle points from the drone to the body; half a turn more gives the drone's angle as
    // seen from the body, so the orbit starts where the drone already is.
    currAngle = b ? MathE::CalcAngle(x(), b->x(), y(), b->y()) + std::numbers::pi : 0;
    orbitSizeEnd = (b && b->planet) ? b->planet->planetSize * 0.5 : 0;
    orbitSizeCurrent = orbitSize;
    if (img) img->setFilter(std::make_shared<PixelateFilter>(8, 8));
}

void Drone::sendProgress() const {
    auto it = lang::dic.find("PlanetScanMessage");
    std::string text = (it != lang::dic.end() ? it->second : std::string()) +
                       std::to_string(engine::toInt32(percentDone * 100)) + "%";
    engine::Bus::get().dispatchEventWith(Events::SHOW_MESSAGE, true,
                                         std::make_shared<MessageInfo>(text, 2, &TextColor::BlueLight, "scan"));
}

void Drone::Update(double dt) {
    if (killMe) return;
    auto& world = *services_;
    PlanetSputAst* b = body();
    if (b && b->rendered) {
        currAngle += angleSpeed * dt;
        AngleDistanceDone += angleSpeed * dt;
        setPosition(b->x() + orbitSizeCurrent * std::cos(currAngle), b->y() + orbitSizeCurrent * std::sin(currAngle));
        setRotation(currAngle);
        auto* img = bodyImage(b);
        if (img) img->setColor(ScanTint(scanColor, AngleDistanceDone) & 0xFFFFFFu);
        double path = 2 * std::numbers::pi * circlesPath;
        percentDone = path > 0 ? AngleDistanceDone / path : 1.0;
        if (img && img->filter()) {
            if (auto* pix = dynamic_cast<PixelateFilter*>(img->filter().get())) {
                // Pixel cells shrink as the scan advances: 21 at the start, 11 halfway and 1 at
                // the end.
                int32_t cell = engine::toInt32((1 - percentDone) * 20 + 1);
                pix->setSizeX(cell);
                pix->setSizeY(cell);
            }
        }
        // Shrinks in step with progress: from 400 down to 50, the radius is 225 halfway. The new
        // radius takes effect at the next update, as the position is already set.
        orbitSizeCurrent = orbitSizeEnd + (orbitSize - orbitSizeEnd) * (1 - percentDone);
        if (_img) {
            _img->setScaleX(0.6 - 0.3 * percentDone);
            _img->setScaleY(0.6 - 0.3 * percentDone);
        }
        // Two circles make a path of 4 pi, which takes about 8 seconds at the default angle speed.
        if (AngleDistanceDone > path) {
            if (img) {
                img->setColor(baseColor & 0xFFFFFFu);
                img->setFilter(nullptr);
            }
            killMe = true;
            world.stop_effect(EffectsSound::scanProcess);
            // Sent here because the cleared target ends this update before the regular progress
            // message below.
            sendProgress();
            // The body travels by shared pointer so the hearer may keep it.
            auto held = std::static_pointer_cast<PlanetSputAst>(ParticleBase::weakOf(b).lock());
            engine::Bus::get().dispatchEventWith(Events::PLANET_SCAN_COMPLETED, true, held);
            // Cleared only after the event has been sent, as the body is needed for it.
            _target.reset();
        }
    }

    GameObject* t = _target.get();
    // A drone whose ship was destroyed meanwhile keeps scanning; only a cleared firer ends it.
    if (!_parent.raw() || !t || t->killMe) {
        killMe = true;
        return;
    }
    smokeTime += dt;
    // The timer paces the progress message as well as the smoke, so the HUD is not sent a new text
    // on every short frame.
    if (smokeTime > 0.05) {
        smokeTime = std::fmod(smokeTime * 100, 3) / 100;
        world.AddBlueSmoke(this, rotation(), 0.3);
        sendProgress();
    }
}

void Drone::Destroy() {
    _target.reset();
    _parent.reset();
    returnToPool<Drone>(cache);
}
