/*
 * Registers steps, number probes and one place with ScenarioHooks, through which a scenario drives
 * a landing and reads its state. A step returns an empty text on success and otherwise the reason
 * it could not run. Surface steps mostly find their target through liveSurface, and those in space
 * through landableIndex. Counts of surface notices sit in one shared object that the marking step,
 * its probes and the bus listener hold together.
 */
#include "universe/Landing/LandingScenarioSteps.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <cmath>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "engine/Convert.h"
#include "engine/app/Application.h"
#include "engine/app/ScenarioHooks.h"
#include "engine/display/Stage.h"
#include "engine/events/Bus.h"
#include "system/Events.h"
#include "data/ButtonNames.h"
#include "engine/input/TouchProcessor.h"
#include "data/PlanetType.h"
#include "objects/Ships/Ship.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Save.h"
#include "system/chances/PlanetConfig.h"
#include "system/Save/Module.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"
#include "system/Fitting/Modules.h"
#include "system/modules/VehicleHangar.h"
#include "render/CanvasButton.h"
#include "objects/GameObject.h"
#include "universe/Landing/PlanetCarsManager.h"
#include "universe/Landing/PlanetSurfaceManager.h"
#include "universe/Landing/PlanetUI.h"
#include "universe/Landing/UniversePlanet.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Universe.h"

namespace {

using engine::ScenarioHooks;
using Args = std::vector<std::string>;

// A non-null result guarantees a CAR_MANAGER, so callers use it unchecked. The UI and the rover's
// body are not covered and are tested where they are needed.
UniversePlanet* liveSurface() {
    UniversePlanet* p = UniversePlanet::getInstance();
    return p && !p->destroyed() && p->CAR_MANAGER ? p : nullptr;
}

// The index fits both systemObjects and bodyObject. A result of 0 or more also proves that the
// universe and its planet manager exist, which is why callers go through them without asking
// again.
int32_t landableIndex() {
    Universe* u = Universe::getInstance();
    if (!u || !u->planetManager) return -1;
    const auto& all = u->planetManager->systemObjects;
    for (size_t i = 0; i < all.size(); ++i) {
        const PlanetType* t = all[i] ? all[i]->type : nullptr;
        if ((t == PlanetType::planetRocky || t == PlanetType::planetIcy || t == PlanetType::planetHighMetal ||
             t == PlanetType::planetMetalRich) && u->planetManager->bodyObject(i))
            return static_cast<int32_t>(i);
    }
    return -1;
}

// Only queues the touch, at the point where the object's own origin falls on the stage; the effect
// comes when the queue is processed.
std::string touchAt(engine::DisplayObject* object, engine::TouchPhase phase, int id) {
    auto* app = engine::Application::current();
    if (!app || !object || !object->stage()) return "not on the stage";
    const engine::Point at = object->localToGlobal(engine::Point{0, 0});
    app->touches().enqueue(id, phase, at.x, at.y);
    return "";
}

// The position in this list is the index handed to the surface UI, so the order must match the
// UI's buttons.
const char* const kButtons[] = {"TAKEOFF", "RIGHT", "LEFT", "ENGINES", "MINING", "MOTOR_MODE"};

std::string surfaceButton(const Args& args) {
    UniversePlanet* p = liveSurface();
    if (!p || !p->UI) return "no surface";
    if (args.size() < 2) return "surface-button needs down|up|tap and a button (TAKEOFF, RIGHT, LEFT, ENGINES, MINING, MOTOR_MODE)";
    for (int i = 0; i < 6; ++i) {
        if (args[1] != kButtons[i]) continue;
        CanvasButton* b = p->UI->button(i);
        // Each button has its own touch id, RIGHT for example 9301. A later "up" therefore ends
        // the touch its "down" began, and several buttons can be held at once.
        const int id = 9300 + i;
        if (args[0] == "down") return touchAt(b, engine::TouchPhase::Began, id);
        if (args[0] == "up") return touchAt(b, engine::TouchPhase::Ended, id);
        // Any first word other than "down" or "up" is treated as a tap. The end is queued only if
        // the beginning was.
        const std::string why = touchAt(b, engine::TouchPhase::Began, id);
        return why.empty() ? touchAt(b, engine::TouchPhase::Ended, id) : why;
    }
    return "no surface button " + args[1];
}

// Notices of the surface heard on the button channel since `notices-mark`.
// The counts live as long as the steps that read them or the listener that
// adds to them.
struct NoticeCounts : std::enable_shared_from_this<NoticeCounts> {
    int landed = 0, minedDone = 0, miningEnd = 0, left = 0;
};

// Searching backwards from position 0 can match only at the start, so the rest of a long text is
// not scanned.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// notices-mark: count the surface's notices (landing, mined material, take-off) from now on.
std::string landScnNoticesMark(NoticeCounts& notices, const Args&) {
    // Only the address matters: it is the same on each call and identifies the listener to the
    // bus.
    static const int owner = 0;
    auto& bus = engine::Bus::get();
    notices.landed = notices.minedDone = notices.miningEnd = notices.left = 0;
    // Removes the listener of an earlier mark first; otherwise a second mark would count each
    // notice twice.
    bus.removeEventListener(Events::BUTTON_END_TOUCH, &owner);
    // The listener holds its own share of the counts, so they stay alive even if the bus keeps it
    // longer than the steps exist.
    bus.addEventListener(Events::BUTTON_END_TOUCH, &owner, [counts = notices.shared_from_this()](engine::Event& e) {
        // The pointer form of any_cast gives null for another payload type instead of throwing, so
        // such events are passed over.
        const auto* s = std::any_cast<std::string>(&e.data());
        if (!s) return;
        NoticeCounts& n = *counts;
        // Landing and mining notices carry more text after a fixed beginning and are matched by
        // prefix; the other two must match in full.
        if (startsWith(*s, ButtonNames::BUTTON_LAND_ON_PLANET_)) ++n.landed;
        else if (startsWith(*s, ButtonNames::BUTTON_PLANET_MINING_DONE_)) ++n.minedDone;
        else if (*s == ButtonNames::BUTTON_PLANET_MINING_END) ++n.miningEnd;
        else if (*s == ButtonNames::BUTTON_LEAVE_PLANET) ++n.left;
    });
    return "";
}

std::optional<double> landScnNoticeLanded(NoticeCounts& notices) { return notices.landed; }

std::optional<double> landScnNoticeMined(NoticeCounts& notices) { return notices.minedDone; }

std::optional<double> landScnNoticeMiningEnd(NoticeCounts& notices) { return notices.miningEnd; }

std::optional<double> landScnNoticeLeft(NoticeCounts& notices) { return notices.left; }

// fit-rover: the player ship gets a rover hangar when it has none.
std::string landScnFitRover(const Args&) {
    Ship* ship = ShipsManager::player_ship.get();
    if (!ship || !ship->modules) return "no player ship";
    Modules& m = *ship->modules;
    // A ship that already has a rover counts as success, so the step can be repeated.
    if (m.GetModulesIndexByCategory(&ModuleSubType::PlanetaryVehicle) >= 0) return "";
    const BaseModule* hangar = VehicleHangar::VehicleHangarTwo;
    int32_t at = m.AddToRandomSlot(hangar);
    // No free slot takes it: it replaces the first fitted module whose slot does.
    for (int32_t i = 0; at < 0 && i < m.size(); ++i) {
        std::shared_ptr<Module> old = m.ModulesBlocks[static_cast<size_t>(i)];
        // The ship keeps what it flies and lives by: only a weapon, military or optional module gives way.
        const BaseModule* kind = old ? old->Type() : nullptr;
        if (!kind || kind->type == &ModuleType::MainModule || kind->type == &ModuleType::External) continue;
        // The slot has to be empty before the hangar can be tried again. If it still does not fit,
        // the old module goes back before the next one is tried, so at most one module is lost.
        m.ModulesBlocks[static_cast<size_t>(i)] = nullptr;
        at = m.AddToRandomSlot(hangar);
        if (at < 0) m.ModulesBlocks[static_cast<size_t>(i)] = old;
    }
    if (at < 0) return "no slot takes a rover";
    m.CheckModules();
    return "";
}

// approach-landable [DIST]: the ship stops beside the first rocky, icy or metal body of the system.
std::string landScnApproachLandable(const Args& args) {
    Ship* ship = ShipsManager::player_ship.get();
    const int32_t i = landableIndex();
    if (!ship || i < 0) return "no player ship or no landable body here";
    auto body = Universe::getInstance()->planetManager->bodyObject(static_cast<size_t>(i));
    // Without an argument the ship stops 150 to the right of the body's centre. A given distance
    // must be a number, since std::stod throws on anything else.
    ship->setPosition(body->x() + (args.empty() ? 150 : std::stod(args[0])), body->y());
    // Cleared so that the ship does not drift away from the spot.
    ship->speedX = ship->speedY = ship->speed = 0;
    return "";
}

// tap-landable: a touch on that body (its menu opens with the landing button).
std::string landScnTapLandable(const Args&) {
    const int32_t i = landableIndex();
    if (i < 0) return "no landable body here";
    auto body = Universe::getInstance()->planetManager->bodyObject(static_cast<size_t>(i));
    // Both phases use the same id and so form one touch.
    const std::string why = touchAt(body.get(), engine::TouchPhase::Began, 9290);
    return why.empty() ? touchAt(body.get(), engine::TouchPhase::Ended, 9290) : why;
}

// landable-type rocky|icy|metalrich|highmetal: the first landable body of the system becomes that type.
std::string landScnLandableType(const Args& args) {
    const int32_t i = landableIndex();
    if (i < 0 || args.empty()) return "landable-type needs a type and a landable body";
    // An unknown word falls through to rocky. The four types are the ones landableIndex accepts,
    // so the body remains landable for later steps.
    const PlanetType* t = args[0] == "icy"         ? PlanetType::planetIcy
                          : args[0] == "metalrich" ? PlanetType::planetMetalRich
                          : args[0] == "highmetal" ? PlanetType::planetHighMetal
                                                   : PlanetType::planetRocky;
    Universe::getInstance()->planetManager->systemObjects[static_cast<size_t>(i)]->type = t;
    return "";
}

// surface-deposit: a deposit under the rover (the scanner shows where they are; driving there takes long).
std::string landScnSurfaceDeposit(const Args&) {
    UniversePlanet* p = liveSurface();
    if (!p) return "no surface";
    p->SURFACE_MANAGER->ResourcesCurrent[14] = 1;
    return "";
}

// surface-drop HEIGHT: the rover turned on its roof and lifted by HEIGHT world units.
std::string landScnSurfaceDrop(const Args& args) {
    UniversePlanet* p = liveSurface();
    b2World* w = UniversePlanet::world();
    if (!p || !w || !p->CAR_MANAGER->car) return "no surface";
    const double lift = args.empty() ? 3 : std::stod(args[0]);
    // Copied before the loop, because the centre moves as soon as the hull itself is turned.
    const b2Vec2 c = p->CAR_MANAGER->car->GetWorldCenter();
    for (b2Body* b = w->GetBodyList(); b; b = b->GetNext()) {
        // Leaves the fixed ground alone, as well as bodies without a shape.
        if (b->GetType() != b2_dynamicBody || b->GetFixtureList() == nullptr) continue;
        const b2Vec2 d = b->GetPosition() - c;
        // The hull and its wheels are moved at whatever distance; other bodies only when they are
        // close.
        bool roverPart = b == p->CAR_MANAGER->car;
        for (b2Body* wheel : p->CAR_MANAGER->wheels) roverPart = roverPart || b == wheel;
        if (!roverPart && d.Length() > 3) continue;   // the axles sit within the hull's reach; rocks further off stay
        // A half turn about the hull's centre, then a lift towards smaller y. A part at offset (1,
        // 0.5) with a lift of 3 ends at (-1, -3.5) from the old centre. The parts turn as one
        // rigid group, so their joints are not pulled apart.
        b->SetTransform(b2Vec2(c.x - d.x, static_cast<float>(c.y - d.y - lift)),
                        b->GetAngle() + static_cast<float>(M_PI));
        // With both speeds at zero the rover falls from rest, and the impact depends on the height
        // rather than on earlier motion.
        b->SetLinearVelocity(b2Vec2(0, 0));
        b->SetAngularVelocity(0);
    }
    return "";
}

// Gives the index, where 0 is a valid body and -1 means none.
std::optional<double> landScnLandableBody() { return landableIndex(); }

// Always has a value, so a scenario can wait for 0 as well as for 1; the rover probes below have
// none without a surface.
std::optional<double> landScnSurface() { return liveSurface() ? 1 : 0; }

std::optional<double> landScnRoverHull() {
    UniversePlanet* p = liveSurface();
    return p ? std::optional<double>(p->CAR_MANAGER->hull) : std::nullopt;
}

std::optional<double> landScnRoverX() {
    UniversePlanet* p = liveSurface();
    // The centre of mass in physics units times 15: an x of 4 reads as 60.
    return p && p->CAR_MANAGER->car ? std::optional<double>(p->CAR_MANAGER->car->GetWorldCenter().x * 15)
                                    : std::nullopt;
}

// rover_max_speed: the rover's top speed, 15 in the motor's high mode, 5 in its low one.
std::optional<double> landScnRoverMaxSpeed() {
    UniversePlanet* p = liveSurface();
    return p ? std::optional<double>(p->CAR_MANAGER->maxSpeed) : std::nullopt;
}

std::optional<double> landScnRoverFuel() {
    UniversePlanet* p = liveSurface();
    return p ? std::optional<double>(p->CAR_MANAGER->fuel) : std::nullopt;
}

std::optional<double> landScnDrilling() {
    UniversePlanet* p = liveSurface();
    return p ? std::optional<double>(p->startMining ? 1 : 0) : std::nullopt;
}

std::optional<double> landScnSurfaceBodies() {
    // Asks the physics world itself rather than liveSurface, so it answers as long as a world
    // exists.
    b2World* w = UniversePlanet::world();
    return w ? std::optional<double>(w->GetBodyCount()) : std::nullopt;
}

std::optional<double> landScnSurfaceJoints() {
    b2World* w = UniversePlanet::world();
    return w ? std::optional<double>(w->GetJointCount()) : std::nullopt;
}

std::optional<double> landScnMaterialsTotal() {
    if (!Save::current || !Save::current->_extra) return std::nullopt;
    const auto& m = Save::current->_extra->materials;
    // The start value 0.0 makes the sum a double; a plain 0 would cut it to an integer at each
    // addition.
    return static_cast<double>(std::accumulate(m.begin(), m.end(), 0.0));
}

std::optional<double> landScnWorldPaused() {
    Universe* u = Universe::getInstance();
    return u ? std::optional<double>(u->pause() ? 1 : 0) : std::nullopt;
}

// landable: where the first rocky, icy or metal body of the system is drawn (its centre).
std::string landScnLandable(const Args&, double& x, double& y) {
    const int32_t i = landableIndex();
    if (i < 0) return "no landable body here";
    auto body = Universe::getInstance()->planetManager->bodyObject(static_cast<size_t>(i));
    // The position is wanted in stage coordinates, so a body off the stage is refused. The two
    // outputs are written only on success.
    if (!body || !body->stage()) return "the landable body is not on the stage";
    const engine::Point at = body->localToGlobal(engine::Point{0, 0});
    x = at.x;
    y = at.y;
    return "";
}

} // namespace

void LandingScenarioSteps::install() {
    // The counts of one scenario run, shared by its steps.
    auto notices = std::make_shared<NoticeCounts>();
    ScenarioHooks::addProbes({
        {"landable_body", landScnLandableBody},
        {"surface", landScnSurface},
        {"rover_hull", landScnRoverHull},
        {"rover_x", landScnRoverX},
        {"rover_max_speed", landScnRoverMaxSpeed},
        {"rover_fuel", landScnRoverFuel},
        {"drilling", landScnDrilling},
        {"surface_bodies", landScnSurfaceBodies},
        {"surface_joints", landScnSurfaceJoints},
        {"materials_total", landScnMaterialsTotal},
        {"world_paused", landScnWorldPaused},
    });
    // These probes get the same object that notices-mark resets below, so they read what its
    // listener counted.
    ScenarioHooks::addProbes(notices, {
        {"notice_landed", landScnNoticeLanded},
        {"notice_mined", landScnNoticeMined},
        {"notice_mining_end", landScnNoticeMiningEnd},
        {"notice_left", landScnNoticeLeft},
    });
    ScenarioHooks::addActions({
        {"surface-button", surfaceButton},
        {"fit-rover", landScnFitRover},
        {"approach-landable", landScnApproachLandable},
        {"tap-landable", landScnTapLandable},
        {"landable-type", landScnLandableType},
        {"surface-deposit", landScnSurfaceDeposit},
        {"surface-drop", landScnSurfaceDrop},
    });
    ScenarioHooks::addActions(notices, {
        {"notices-mark", landScnNoticesMark},
    });
    ScenarioHooks::addPlaces({
        {"landable", landScnLandable},
    });
}
