/*
 * Carries a jump gate from its construction image through to the jump itself. SetState chooses the
 * image and starts a pixelate effect; Update then runs the timers, refines that effect, emits
 * sparks once the gate is ready and tests the player's ship with CanJump before calling Jump. Jump
 * plans the route through the hooks, announces the warp on the bus and moves the ship to the
 * arrival gate. The image size kept by SetState sets both the spread of the sparks and the jump
 * range.
 */
#include "objects/Stations/Gates.h"

#include <cmath>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/input/TouchEvent.h"
#include "engine/textures/TextureAtlas.h"
#include "objects/Ships/Ship.h"
#include "objects/ParticleFactory.h"
#include "objects/Ships/ShipInfo.h"
#include "objects/Ships/ShipsWorld.h"
#include "base/PixelateFilter.h"
#include "base/GameAtlases.h"
#include "base/lang.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "system/EventData/ROUTE_Data.h"
#include "system/Events.h"
#include "system/MathE.h"
#include "data/MessageInfo.h"
#include "data/TextColor.h"
#include "assets/RoutePoint.h"
#include "base/EmptyTable.h"

namespace {
std::shared_ptr<engine::Texture> stationTexture(const char* name) {
    if (!GameAtlases::VECTOR_SPRITES_STATIONS) return nullptr;
    auto list = GameAtlases::VECTOR_SPRITES_STATIONS->getTextures(name);
    return list.empty() ? nullptr : list.front();
}
} // namespace

Gates::Gates(const std::string& currentSystem_, const JumpHooks* hooks)
    : GameObject(0, 0), jumpHooks_(&orEmpty(hooks)) {
    addTag(TagGates);
    gatesID = -1;
    destination.clear();
    filterMaxTime = 2;
    currentSystem = currentSystem_;
    setScale(0.8);
    addEventListener(engine::EventType::TOUCH, this, [this](engine::Event& e) { onTouch(e); });
    // currState starts true, so this always builds the construction image.
    SetState(false, false, "");
}

Gates::~Gates() = default;

void Gates::SetState(bool ready, bool repaired, const std::string& destination_) {
    // Both values are stored before the early return, so a gate that is already ready can gain its
    // far side or a new destination without rebuilding the image or restarting the effect.
    repairedSecondSide = repaired;
    destination = destination_;
    if (ready == currState) return;
    currState = ready;
    if (image) {
        removeChild(image, true);
        image = nullptr;
    }
    auto img = std::make_shared<engine::Image>(stationTexture(ready ? "WarpGatesReady" : "WarpGatesBuild"));
    image = addChild(img);
    image->setPivotX(image->width() / 2);
    image->setPivotY(image->height() / 2);
    thisWidth = image->width();
    thisHeight = image->height();
    image->setFilter(std::make_shared<PixelateFilter>(8, 8));
    filterTime = filterMaxTime;
}

void Gates::emitSpark() {
    ParticleFactory* factory = ShipsWorld::_instance ? ShipsWorld::_instance->particles : nullptr;
    if (!factory) return;
    // With a width of 200 and a draw of 0.75 the spark lands 25 units from the centre, along the
    // gate's own rotation.
    const double c = thisWidth * (-0.25 + 0.5 * engine::Random::next());
    factory->AddGateParticle(this, x() + c * std::cos(rotation()), y() + c * std::sin(rotation()));
}

// Does not look at currState: Update returns early for a gate that is not ready, so another caller
// has to check that itself.
bool Gates::CanJump(const Ship& ship) const {
    if (!repairedSecondSide || antiWarpDelay > 0) return false;
    if (!visible()) return false;
    const double dx = x() - ship.x();
    const double dy = y() - ship.y();
    // Compares squares to spare a root: the ship must be within half the image height, so a height
    // of 200 gives a reach of 100. The negated form also refuses a NaN.
    if (!(dx * dx + dy * dy < thisHeight * thisHeight * 0.25)) return false;
    const double speedMax = ship.info ? ship.info->SpeedMax : 0;
    if (!(ship.speed > 0.3 * speedMax)) return false;
    return std::fabs(MathE::TwoAnglesSign(ship.rotation(), rotation())) < angleDiffToWarp;
}

void Gates::Update(double dt) {
    if (antiWarpDelay > 0) antiWarpDelay -= dt;
    if (filterTime > 0) {
        filterTime -= dt;
        if (image) {
            if (auto* filter = dynamic_cast<PixelateFilter*>(image->filter().get())) {
                // The value falls from 6 at the start through 3.5 halfway to 1 at the end, so the
                // picture sharpens in steps before the filter is dropped.
                const int32_t size = engine::toInt32(filterTime / filterMaxTime * 5 + 1);
                filter->setSizeX(size);
                filter->setSizeY(size);
            }
            if (filterTime < 0) image->setFilter(nullptr);
        }
    }
    if (!currState) return;
    lastPart += dt;
    if (lastPart > 0.08) {
        // Taking off 0.1 leaves the counter near -0.02, so the next spark needs about another 0.1
        // seconds; a long frame still emits one spark per update.
        lastPart -= 0.1;
        emitSpark();
    }
    Ship* player = ShipsWorld::player_ship.get();
    if (!player || !CanJump(*player)) return;
    Jump(*player);
}

bool Gates::Jump(Ship& ship) {
    auto& bus = engine::Bus::get();
    // Hold the ship: the system rebuild inside WARPED may drop other references.
    auto keep = ship.weak_from_this().lock();
    bus.dispatchEventWith(Events::SHOW_MESSAGE, true,
                          MessageInfo(lang::textOr("WarpTo", "WarpTo") + destination, 2, &TextColor::Blue, "warp"));
    std::vector<std::shared_ptr<RoutePoint>> route;
    if (jumpHooks_->planRoute)
        route = jumpHooks_->planRoute(destination);
    else
        engine::Log::errorOnce("Gates::Jump: no galaxy map; the jump is not made");
    if (route.empty()) return false;
    plannedFirstName_ = route.front() ? route.front()->name : std::string();
    // Set before the events go out and counted down by Update, it keeps this gate from jumping a
    // ship again for 5 seconds. A jump without a route returns above and leaves the delay as it
    // was.
    antiWarpDelay = 5;
    // These pointers are borrowed from route, which has to stay alive while ROUTE_CHANGED is
    // handled.
    std::vector<RoutePoint*> raw;
    for (auto& p : route) raw.push_back(p.get());
    bus.dispatchEventWith(Events::ROUTE_CHANGED, true, ROUTE_Data(raw));
    bus.dispatchEventWith(Events::WARPED, true);
    if (SoundLite* sound = SoundLite::get()) {
        sound->play_effect(EffectsSound::warpOut, 0);
        sound->stop_effect(EffectsSound::hyperspace);
        sound->play_effect(EffectsSound::warpStop, 0);
    }
    bus.dispatchEventWith(Events::WAPR_END, true);
    bus.dispatchEventWith(Events::BUTTON_END_TOUCH, true, std::string("BUTTON_ACTION_WARP_END"));
    // The name and the gate are asked for after WARPED, since before it the hooks would still
    // answer for the system being left.
    const std::string first =
        jumpHooks_->routeFirstName ? jumpHooks_->routeFirstName(plannedFirstName_) : plannedFirstName_;
    bus.dispatchEventWith(Events::BUTTON_END_TOUCH, true, std::string("BUTTON_ACTION_WARP_END_SYSTEM_") + first);
    if (GameObject* gate = jumpHooks_->currentGate ? jumpHooks_->currentGate() : nullptr)
        ship.setPosition(gate->x(), gate->y());
    // A rotation of 0 gives a heading of minus a quarter turn, hence a speed of (0, -5).
    const double heading = ship.rotation() - 3.141592653589793 / 2;
    ship.speedX = 5 * std::cos(heading);
    ship.speedY = 5 * std::sin(heading);
    return true;
}

void Gates::onTouch(engine::Event& event) {
    auto* touch = dynamic_cast<engine::TouchEvent*>(&event);
    if (!touch) return;
    auto touches = touch->getTouches(this);
    if (touches.size() != 1 || touches[0]->phase != engine::TouchPhase::Ended) return;
    engine::Bus::get().dispatchEventWith(Events::GATES_SELECTED, true, gatesID);
}

void Gates::Destroy() {
    if (image) {
        removeChild(image, true);
        image = nullptr;
    }
    removeEventListener(engine::EventType::TOUCH, this);
    GameObject::Destroy();
}
