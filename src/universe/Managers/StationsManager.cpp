/*
 * Turns the bodies of a newly built system into station and gate objects and keeps them turning.
 * SetSystemName has to come before SYSTEM_CHANGED, because the handler hands the stored name to
 * both build steps. MakeStations must run before MakeGates: it is the step that clears the last
 * system's stations and gate, while MakeGates only adds. A station's stationID is its index in the
 * stations list, and STATIONS_CHANGED goes out once that list is complete, before the gate exists.
 */
#include "engine/MathConstants.h"
#include "universe/Managers/StationsManager.h"

#include <cmath>
#include <numbers>

#include "assets/DBs.h"
#include "base/EmptyTable.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "data/PlanetType.h"
#include "objects/Stations/Gates.h"
#include "objects/Stations/StationBase.h"
#include "data/StationDBItem.h"
#include "objects/Stations/StationOrbital.h"
#include "data/StationType.h"
#include "base/screen.h"
#include "base/lang.h"
#include "system/Events.h"
#include "system/MathE.h"
#include "system/Missions/DialogText.h"
#include "base/Rndm.h"
#include "system/Save/ExtraData2.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/chances/PlanetConfig.h"
#include "data/CharacterType.h"
#include "data/RealStar.h"
#include "universe/Managers/WorldDepths.h"

bool StationsManager::initialized = false;
bool StationsManager::StationClose = false;
StationsManager* StationsManager::_instance = nullptr;

namespace {

constexpr double kStationScale = 0.8;
// A full turn takes 2 * pi / 0.03, about 209 seconds.
constexpr double kTurnSpeed = 0.03;     // radians a second
constexpr double kOwnStationRing = 100; // system units from the centre
constexpr double kGateRing = 300;       // system units from the centre

// Places a station beside its body: the body's position, moved right by half the station's width.
void placeAtBody(StationBase& s, const PlanetConfig& body) {
    s.setX(body.x_real + s.width() * 0.5);
    s.setY(body.y_real);
}

} // namespace

// The hook table is kept by pointer, and a null one is replaced by an empty table, so gateHooks()
// can dereference it without a check.
StationsManager::StationsManager(Render* render, const Gates::JumpHooks* gateHooks)
    : VisualManager(render), gateHooks_(&orEmpty(gateHooks)) {
    _instance = this;
    stationsDB = DBs::STATIONS();
    engine::Bus::get().addEventListener(Events::SYSTEM_CHANGED, this, [this](engine::Event& e) {
        if (const auto* planets = e.dataAs<Bodies>()) {
            onSystemChanged(*planets);
        } else {
            // An empty list still clears the old system. No record's planetID fits it, so no
            // database station is made, but the own station can still take its place on the ring
            // and the gate is still built.
            engine::Log::errorOnce("StationsManager: SYSTEM_CHANGED without the system's bodies; no stations");
            onSystemChanged(Bodies{});
        }
    });
}

StationsManager::~StationsManager() {
    // The listener captures this manager, so it must be gone from the bus before the object is.
    engine::Bus::get().removeEventListener(Events::SYSTEM_CHANGED, this);
    // Only the manager that is still registered clears the pointer; destroying an older one leaves
    // a newer one in place.
    if (_instance == this) _instance = nullptr;
}

void StationsManager::SetSystemName(const std::string& name) { systemName = name; }

void StationsManager::onSystemChanged(const Bodies& planets) {
    MakeStations(systemName, planets);
    MakeGates(systemName);
    initialized = true;
}

// The stored number is a double compared exactly, so 2.5 falls through to the last line just as 7
// does. The result is never null.
const StationType* StationsManager::OwnStationType(double stored) {
    if (stored == 0) return &StationType::OrbitalWhite;
    if (stored == 1) return &StationType::FarmStation;
    if (stored == 2) return &StationType::NovaStation;
    if (stored == 3) return &StationType::OrbitalDark;
    if (stored == 4) return &StationType::StationHighTech;
    if (stored == 5) return &StationType::AsteroidStation;
    return &StationType::OrbitalWhite;
}

// Builds the list from nothing, database stations first and the own station last. With three
// database stations placed, they hold IDs 0 to 2 and the own station gets 3.
void StationsManager::MakeStations(const std::string& name, const Bodies& planets) {
    Destroy();
    stations.clear();
    // The table may have grown (mods) or been loaded after this manager was made.
    stationsDB = DBs::STATIONS();
    // Database stations of this system, beside their bodies.
    for (const auto& r : stationsDB) {
        if (!r || r->system != name) continue;
        // planetID is an index into this system's bodies: with four bodies, 0 to 3 are valid. A
        // record with a negative index, one past the end or one that meets a null body is skipped
        // and uses up no stationID.
        if (r->planetID < 0 || static_cast<size_t>(r->planetID) >= planets.size() ||
            !planets[static_cast<size_t>(r->planetID)])
            continue;
        auto s = std::make_shared<StationOrbital>(r->type ? r->type : &StationType::OrbitalWhite);
        s->setScale(kStationScale);
        placeAtBody(*s, *planets[static_cast<size_t>(r->planetID)]);
        s->planetID = r->planetID;
        s->depth = WorldDepths::depthStations;
        s->Name = r->Name;
        s->stationID = static_cast<int32_t>(stations.size());
        AddObject(s);
        stations.push_back(s);
    }
    // The player's own station.
    OwnStationData* own = Save::current ? Save::current->_ownStation.get() : nullptr;
    // The check for an empty name keeps a station that has no system from matching an entered
    // system whose name is empty too.
    if (own && !own->_systemName.empty() && own->_systemName == name) {
        auto o = std::make_shared<StationOrbital>(OwnStationType(own->_stationType));
        o->setScale(kStationScale);
        int32_t first = -1;
        for (size_t i = 0; i < planets.size(); ++i) {
            // Type ids below StarM_RedDwarf's count as bodies a station can stand beside; the
            // first such body in list order is taken.
            if (planets[i] && planets[i]->type && planets[i]->type->_id < PlanetType::StarM_RedDwarf->_id) {
                first = static_cast<int32_t>(i);
                break;
            }
        }
        if (first >= 0) {
            placeAtBody(*o, *planets[static_cast<size_t>(first)]);
            o->planetID = first;
        } else {
            // Only stars: somewhere on a ring around the centre.
            const double t = Save::current->_progress ? Save::current->_progress->timeSpentInGame : 0;
            // The draw spans a full turn ending at the time played. Folding it by pi and doubling
            // it below still reaches the whole circle: a draw of 4 folds to about 0.86 and gives
            // an angle of about 1.72.
            double a = Rndm::Float(t - 2 * kPi, t);
            a = std::fmod(a, kPi);
            o->setX(screen::systemScale * kOwnStationRing * std::cos(2 * a));
            o->setY(screen::systemScale * kOwnStationRing * std::sin(2 * a));
            o->planetID = 0;
        }
        // The position is written back to the save's station record each time the station is
        // built, whichever branch placed it.
        own->_stationPosX = o->x();
        own->_stationPosY = o->y();
        o->depth = WorldDepths::depthStations;
        o->Name = own->_stationName;
        o->stationID = static_cast<int32_t>(stations.size());
        AddObject(o);
        stations.push_back(o);
        // The flag is set before the dialog is sent, and later builds find it set, so the message
        // is given once for a station record.
        if (!own->MsgStateGet(OwnStationData::msg_isFoundNew)) {
            own->MsgStateSet(OwnStationData::msg_isFoundNew);
            auto line = std::make_shared<DialogText>();
            line->character = &CharacterType::Assistant;
            line->options = "";
            line->text = lang::textOr("OwnStationMsg1", "OwnStationMsg1");
            line->showTimeSec = 20;
            engine::Bus::get().dispatchEventWith(Events::SHOW_DIALOG, true,
                                                 std::vector<std::shared_ptr<DialogText>>{line});
        }
        // Whole units, rounded down: a station at (300, 400) stores 500.
        own->_distanceFromStar = engine::toUint32(std::floor(std::sqrt(o->x() * o->x() + o->y() * o->y())));
    }
    engine::Bus::get().dispatchEventWith(Events::STATIONS_CHANGED, true, stations);
}

void StationsManager::MakeGates(const std::string& name) {
    if (!Save::current || !Save::current->_extra2) return;
    // Tells which end of the gate record this system is. The near and far repair states and the
    // far star's name are all picked by it, so the same record serves from both ends.
    bool first = false;
    const GatesInfo* g = Save::current->_extra2->GateAt(name, &first);
    if (!g) return;
    const bool thisRepaired = first ? g->repaired1 : g->repaired2;
    const bool farRepaired = first ? g->repaired2 : g->repaired1;
    const std::string farName = first ? g->station2 : g->station1;
    const std::shared_ptr<RealStar> h = DBs::GetSystem(name);
    const std::shared_ptr<RealStar> f = DBs::GetSystem(farName);
    // Both stars are needed, since the gate's direction comes from their two positions.
    if (!h || !f) return;
    const double C = MathE::CalcAngle(h->x, f->x, h->y, f->y);
    gate = std::make_shared<Gates>(name, gateHooks_);
    gate->SetState(thisRepaired, farRepaired, f->Name);
    AddObject(gate);
    // The gate stands on its ring at angle -C and is turned to suit. For C = pi / 2 the rotation
    // is 0 and the place is straight along negative y, 300 system units out.
    gate->setRotation(kPi * 0.5 - C);
    gate->setX(std::cos(-C) * screen::systemScale * kGateRing);
    gate->setY(std::sin(-C) * screen::systemScale * kGateRing);
}

void StationsManager::Update(double dt) {
    VisualManager::Update(dt);
    bool close = false;
    for (const auto& s : stations) {
        if (!s) continue;
        s->setRotation(s->rotation() + dt * kTurnSpeed);
        if (s->visible()) close = true;
    }
    StationClose = close;
}

void StationsManager::Destroy() {
    for (const auto& s : stations) {
        if (!s) continue;
        // Others may still hold these stations through shared pointers; the mark tells them the
        // object is going, as dropping the list alone would not.
        s->killMe = true;
        if (s->filter()) s->setFilter(nullptr);
    }
    stations.clear();
    if (gate) {
        gate->killMe = true;
        gate.reset();
    }
    VisualManager::Destroy();
}

// Only the statics are reset; a manager that still exists keeps its stations and its listener.
void StationsManager::resetStatics() {
    initialized = false;
    StationClose = false;
    _instance = nullptr;
}
