/*
 * Keeps the events of the current star system: it rolls and places them on arrival, watches their
 * fights, pays for their outcome and drops them on the next system change. Bus notices drive it:
 * ship position goes on to EventApproach and dialog answers to EventAnswers, while system changes,
 * new events and destroyed ships are handled here. The static event list is the shared state;
 * checkForReward on an event opens its end check and is cleared once the outcome is settled.
 * CheckSystemChange has to store the route point before the system change notice comes, because
 * name, security and place are read from it. Update also compares the mining time with two
 * thresholds to send a miner or pirates.
 */
#include "universe/Managers/EventManager.h"
#include "base/EmptyTable.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <limits>

#include "assets/DBs.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/MathConstants.h"
#include "engine/Random.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/geom/Point.h"
#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/ui/Toast.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "data/ShipLevel.h"
#include "objects/Ships/ShipTarget.h"
#include "system/ShipType.h"
#include "objects/Stations/StationBase.h"
#include "data/StationDBItem.h"
#include "data/DamageType.h"
#include "objects/ui/EventPoint.h"
#include "base/screen.h"
#include "base/GameAtlases.h"
#include "base/globalSettings.h"
#include "base/lang.h"
#include "system/Arena/ArenaLevel.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "system/Missions/DailyEvent.h"
#include "system/Missions/DailyTaskType.h"
#include "system/Missions/DialogText.h"
#include "system/Missions/MissionTask.h"
#include "system/Missions/MissionTaskType.h"
#include "system/Missions/ShipControl.h"
#include "system/Missions/ShipSpawn.h"
#include "system/NameGenerator.h"
#include "base/Rndm.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/ShipData.h"
#include "system/SystemEvents/StarSystemEvent.h"
#include "system/SystemEvents/StarSystemEventPlace.h"
#include "system/SystemEvents/StarSystemEventType.h"
#include "system/SystemEvents/SystemRange.h"
#include "data/SystemSafety.h"
#include "system/chances/PlanetConfig.h"
#include "data/ButtonNames.h"
#include "data/CharacterType.h"
#include "data/DialogAnswer.h"
#include "data/GalaxyScale.h"
#include "universe/Managers/EventAnswers.h"
#include "universe/Managers/EventApproach.h"
#include "universe/Managers/ParticalsManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Managers/StationsManager.h"
#include "assets/RoutePoint.h"
#include "universe/Managers/ManagersWorld.h"

// Stays null until the first system change or created event, so methods that can run earlier test
// it. DestroyEvents and onCreateEvent make the list when it is missing.
std::unique_ptr<EventManager::EventList> EventManager::events;
EventManager* EventManager::_instance = nullptr;

namespace {

using EvType = StarSystemEventType;
using EvPlace = StarSystemEventPlace;

engine::EventDispatcher& evBus() { return engine::Bus::get(); }

// Sends the action as if a button of that name had been released, so whatever listens for buttons
// can react to the end of an event.
void evNotice(const std::string& action) { evBus().dispatchEventWith(Events::BUTTON_END_TOUCH, true, action); }

void evDialog(const CharacterType* character, const std::string& name, const std::string& text, int32_t seconds) {
    auto d = std::make_shared<DialogText>();
    d->character = character;
    d->Name = name;
    d->text = text;
    d->showTimeSec = seconds;
    d->options = "";
    evBus().dispatchEventWith(Events::SHOW_DIALOG, true, std::vector<std::shared_ptr<DialogText>>{d});
}

// The key is its own fallback: a text missing from the language table shows up as its key.
std::string evText(const std::string& key) { return lang::textOr(key, key); }

// Gives null while no world exists, so callers test the result before they drop cargo.
ParticalsManager* evParticles() {
    ManagersWorld* u = ManagersWorld::_world;
    return u ? u->particalManager : nullptr;
}

// A ship of an event list counts in the end checks while it is present and not marked.
bool evInPlay(const Ship* s) { return s && !s->killMe; }

// An empty or absent list gives false, which the end checks read as "this side is beaten".
bool evAnyInPlay(const StarSystemEvent::ShipList& list) {
    for (size_t i = 0; i < StarSystemEvent::Size(list); ++i)
        if (evInPlay(StarSystemEvent::At(list, i))) return true;
    return false;
}

} // namespace

// The newest manager becomes _instance. The listeners capture a raw this and are registered under
// it as owner, so they have to be removed before the object goes; Destroy and the destructor both
// do that. hooks_ is a plain pointer to the given hooks, so these must outlive the manager.
EventManager::EventManager(const Hooks* hooks) : place(&EvPlace::AnySpace), hooks_(&orEmpty(hooks)) {
    _instance = this;
    auto& bus = evBus();
    // The pointer form of any_cast gives null for another payload type, so a notice counts only
    // when it carries exactly a shared_ptr<Ship>. The same holds for the listeners below.
    bus.addEventListener(Events::SHIP_DESTROYED, this, [this](engine::Event& e) {
        if (const auto* s = std::any_cast<std::shared_ptr<Ship>>(&e.data()); s && *s) onShipDestroyed(**s);
    });
    // A notice without a planet list still clears the old system's events. With no planets there
    // are no rings, so no rolled event is placed, though the arena request is still made.
    bus.addEventListener(Events::SYSTEM_CHANGED, this, [this](engine::Event& e) {
        if (const auto* planets = std::any_cast<Planets>(&e.data()))
            onSystemChanged(*planets);
        else
            onSystemChanged({});
    });
    bus.addEventListener(Events::SHIP_POSITION, this, [this](engine::Event& e) {
        if (const auto* p = std::any_cast<engine::Point>(&e.data())) EventApproach::SHIP_PositionChanged(*this, p->x, p->y);
    });
    // An answer comes either as a whole DialogAnswer or as the bare step number; both end in the
    // same call.
    bus.addEventListener(Events::DIALOG_BUTTON_END_TOUCH, this, [this](engine::Event& e) {
        if (const auto* a = std::any_cast<DialogAnswer>(&e.data()))
            EventAnswers::onDialogButtonEnd(*this, a->stepID);
        else if (const auto* i = std::any_cast<int32_t>(&e.data()))
            EventAnswers::onDialogButtonEnd(*this, *i);
    });
    bus.addEventListener(Events::CREATE_SYSTEM_EVENT, this, [this](engine::Event& e) {
        if (const auto* ev = std::any_cast<std::shared_ptr<StarSystemEvent>>(&e.data()); ev && *ev)
            onCreateEvent(*ev);
    });
}

EventManager::~EventManager() {
    evBus().removeListenersOf(this);
    // If a newer manager has already taken over _instance, the shared list is now its own and must
    // survive the end of this one.
    if (_instance == this) {
        _instance = nullptr;
        // The events of a world end with it.
        events.reset();
    }
}

void EventManager::Destroy() {
    evBus().removeListenersOf(this);
    ManagerBase::Destroy();
}

void EventManager::resetStatics() {
    events.reset();
    _instance = nullptr;
}

void EventManager::SendHelperStep() {
    evBus().dispatchEventWith(Events::DAILY_TASK_EVENT, true,
                              std::make_shared<DailyEvent>(&DailyTaskType::NPCHelper, 1, ""));
}

// Stricter than evInPlay: the ship also needs its info. The side counts and the behaviour changes
// use this test, the end checks mostly the looser one.
bool EventManager::Live(const Ship* s) { return s && s->info && !s->killMe; }

// Takes the marker off but leaves ev.point set, so the marker object lives on with its event until
// DestroyEvents lets go of it.
void EventManager::RemoveMarker(StarSystemEvent& ev) {
    if (ev.point) RemoveObject(ev.point.get());
}

// ------------------------------------------------------------------ arrival

void EventManager::CheckSystemChange(const RoutePoint& p) { point = p.Clone(); }

// Ends every event of the old system and leaves a fresh, non-null list behind, on which
// onSystemChanged relies. The fields of each event are cleared too, not just the list, because
// others may still hold a shared pointer to it.
void EventManager::DestroyEvents() {
    if (!events) events = std::make_unique<EventList>();
    for (const auto& ev : *events) {
        if (!ev) continue;
        if (ev->point) {
            RemoveObject(ev->point.get());
            ev->point->killMe = true;
        }
        ev->point.reset();
        ev->NPC_char = ev->Pirate_char = nullptr;
        ev->shipPirate = ev->shipNPC = nullptr;
        for (auto* list : {&ev->npcLink, &ev->pirateLink}) {
            if (!*list) continue;
            // The links are weak: a ship already gone fails to lock and is skipped, and a living
            // one is only marked with killMe, not deleted here.
            for (const auto& w : **list)
                if (auto s = w.lock()) s->killMe = true;
            list->reset();
        }
    }
    events = std::make_unique<EventList>();
}

// Stations decide first. Otherwise the system is deep space only when it is farther than the limit
// from both the galaxy start point and the fixed point (973, 1682); being near either one, or
// exactly on a limit, makes it near space.
const StarSystemEventPlace* EventManager::PlaceOf(const RoutePoint& p, bool hasStations) {
    if (hasStations) return &EvPlace::HabitableBubble;
    const double sol = std::sqrt(std::pow(p.secX - GalaxyScale::startX, 2) + std::pow(p.secY - GalaxyScale::startY, 2)) *
                       GalaxyScale::yearsInPixel;
    const double voidDist = std::sqrt(std::pow(p.secX - 973, 2) + std::pow(p.secY - 1682, 2)) * GalaxyScale::yearsInPixel;
    if (sol > globalSettings::distFromSolToDiscover && voidDist > globalSettings::distFromVoidToDiscover)
        return &EvPlace::DeepSpace;
    return &EvPlace::NearSpace;
}

// Builds one entry for each planet group, indexed by group number while filling, so bodies in
// groups 0 and 2 also create an entry for group 1. Entries whose orbitGroupId is -1 are then left
// out, after which an index no longer tells the group number.
std::vector<SystemRange> EventManager::Rings(const Planets& planets) {
    std::vector<SystemRange> rings;
    for (const auto& p : planets) {
        if (!p || p->group < 0) continue;
        while (static_cast<int32_t>(rings.size()) < p->group + 1) rings.emplace_back(0);
        SystemRange& r = rings[static_cast<size_t>(p->group)];
        // A body without a centre object is the centre of its group and gives the ring its middle;
        // if a group has several, the last one counts.
        if (!p->centerObject) {
            r.centerX = p->x_real;
            r.centerY = p->y_real;
        }
        // The body with the highest indexInGroup sets the outer orbit, whatever the order of the
        // list: with indexes 0, 2, 1 the orbit of body 2 stays. On equal indexes the first one is
        // kept.
        if (r.orbitGroupId < p->indexInGroup) {
            r.orbitGroupId = p->indexInGroup;
            r.orbitMax = p->orbitTo * screen::systemScale;
        }
    }
    std::vector<SystemRange> valid;
    for (const auto& r : rings)
        if (r.orbitGroupId != -1) valid.push_back(r);
    return valid;
}

// Tells whether a station or an already placed event lies closer than 100 units. Squared distances
// are compared, so 10000 stands for 100: an offset of (60, 80) gives exactly 10000 and is free,
// (60, 79) gives 9841 and is blocked. The event list must exist when this is called.
bool EventManager::spotBlocked(int32_t x, int32_t y, const std::string& systemName) const {
    for (const auto& st : DBs::GetStations(systemName)) {
        if (!st) continue;
        const double dx = st->x - x, dy = st->y - y;
        if (dx * dx + dy * dy < 10000) return true;
    }
    for (const auto& other : *events) {
        // The cast makes the subtraction and the squares run in double, where large coordinates
        // cannot overflow an int32.
        const double dx = static_cast<double>(other->x) - x, dy = static_cast<double>(other->y) - y;
        if (dx * dx + dy * dy < 10000) return true;
    }
    return false;
}

// The event must have its final position by now. Event coordinates are in scaled units, while X
// and Y of the marker are divided back by systemScale.
void EventManager::makeMarker(StarSystemEvent& ev) {
    ev.point = std::make_shared<EventPoint>(ev.x, ev.y, ev.type, ev.dangerousLevel);
    ev.point->X = engine::toInt32(ev.x / screen::systemScale);
    ev.point->Y = engine::toInt32(ev.y / screen::systemScale);
    AddObject(ev.point);
}

void EventManager::onSystemChanged(const Planets& newPlanets) {
    DestroyEvents();
    // On a reload only the clearing above happens: no new events are rolled, and the mining
    // counters, thresholds and planets keep their values.
    if (ManagersWorld::isReload) return;
    // Mining time restarts at zero on arrival, so the thresholds drawn below count from the entry
    // into this system.
    ShipsManager::lastMiningTime = 0;
    ShipsManager::miningTime = 0;
    planets = newPlanets;
    const std::string systemName = point ? point->name : std::string();
    place = point ? PlaceOf(*point, !DBs::GetStations(systemName).empty()) : &EvPlace::NearSpace;
    // Mining spawn thresholds (unseeded), pirates first.
    const double rp = engine::Random::next();
    const double rm = engine::Random::next();
    const SystemSafety* sec = point ? point->security : nullptr;
    // Each threshold is a random span times 60, later compared with miningTime. In a High security
    // system rp = 0.5 gives (2.5 + 3) * 60 = 330 for pirates, and rm = 0.5 gives 60 for a miner.
    // Pirates tend to come sooner as security falls.
    if (place == &EvPlace::HabitableBubble) {
        if (sec == &SystemSafety::High) {
            nextPirateSpawnTime = (5 * rp + 3) * 60;
            nextMinerSpawnTime = (rm + 0.5) * 60;
        } else if (sec == &SystemSafety::Medium) {
            nextPirateSpawnTime = (4 * rp + 3) * 60;
            nextMinerSpawnTime = (2 * rm + 1) * 60;
        } else if (sec == &SystemSafety::Low) {
            nextPirateSpawnTime = (2 * rp + 2) * 60;
            nextMinerSpawnTime = (2 * rm + 1) * 60;
        } else {
            // Also the branch for a point with no security set.
            nextPirateSpawnTime = (rp + 2) * 60;
            nextMinerSpawnTime = (rm + 0.5) * 60;
        }
    } else if (place == &EvPlace::NearSpace) {
        nextPirateSpawnTime = (rp + 2) * 60;
        nextMinerSpawnTime = (rm + 1) * 60;
    } else {
        // The pirate threshold is put far out of reach of normal mining time, so deep space in
        // practice sends only a miner, at any time up to 3600.
        nextPirateSpawnTime = 600000000;
        nextMinerSpawnTime = rm * 3600;
    }
    const auto rings = Rings(planets);
    const double s = screen::systemScale;
    // One draw serves all three tries, so their results hang together: once try k fails, the later
    // ones fail too. With an event chance of 0.5 and g = 0.2 the products are 0.2, 0.4 and 0.6, so
    // two events are tried. At least one try passes with the full chance, all three with a third
    // of it.
    const double g = Rndm::Float(0, 1);
    for (int32_t k = 1; k <= 3; ++k) {
        if (!(g * k <= place->_eventChance)) continue;
        auto ev = StarSystemEvent::Generate(place);
        if (!ev) continue;
        // A system without a ring to place on gets no event (and takes no placing draws).
        if (rings.empty()) continue;
        for (int32_t attempt = 0; attempt < 8; ++attempt) {
            // The upper bound of the draw equals the number of rings, so the clamp keeps a draw at
            // that bound on the last ring instead of past the end.
            const SystemRange& ring = rings[static_cast<size_t>(
                std::clamp(Rndm::integer(0, static_cast<double>(rings.size())), 0, static_cast<int32_t>(rings.size()) - 1))];
            // The distance starts at 500 scaled units. Its upper limit follows the ring's outer
            // orbit but is held between 1000 and 3000: an orbit of 200 still allows 1000, one of
            // 5000 is cut to 3000.
            const double radius = Rndm::integer(500 * s, std::min(3000 * s, std::max(ring.orbitMax, 1000 * s)));
            const double angle = Rndm::Float(0, (2 * kPi));
            ev->x = engine::toInt32(ring.centerX + radius * std::cos(angle));
            ev->y = engine::toInt32(ring.centerY + radius * std::sin(angle));
            // An accepted event joins the list at once, so spotBlocked keeps the next ones away
            // from it. After eight blocked spots the event is dropped.
            if (!spotBlocked(ev->x, ev->y, systemName)) {
                events->push_back(ev);
                break;
            }
        }
    }
    // The markers are made before the arena request, because that event gets its own marker in
    // onCreateEvent; in the other order this loop would mark it a second time.
    for (const auto& ev : *events) makeMarker(*ev);
    requestArenaEvent();
}

// Asks for an arena event only if the system just entered is the one named by the saved arena
// level and that level has bots. The first bot also fills the single-ship fields, while the whole
// list goes along in bots. No position is set here; onCreateEvent looks for one.
void EventManager::requestArenaEvent() {
    const Save* save = Save::current.get();
    if (!save || !save->_extra || !point) return;
    const ArenaLevel* level = ArenaLevel::At(save->_extra->arenaLVL);
    if (!level || point->name != level->systemName || level->Bots.empty()) return;
    auto ev = std::make_shared<StarSystemEvent>();
    ev->type = &EvType::Arena;
    ev->dangerousLevel = 5;
    ev->shipPirateSupport = 0;
    ev->namePirate = "";
    ev->Pirate_char = &CharacterType::None;
    ev->shipPirate = level->Bots.front().ship;
    ev->Pirate_level = level->Bots.front().level;
    ev->bots = level->Bots;
    evBus().dispatchEventWith(Events::CREATE_SYSTEM_EVENT, true, ev);
}

// Adds an event made elsewhere. A position of (0, 0) means "not placed yet" and starts the search
// below; any other position is taken as given, without a distance check.
void EventManager::onCreateEvent(const std::shared_ptr<StarSystemEvent>& ev) {
    if (!ev) return;
    if (!events) events = std::make_unique<EventList>();
    std::vector<std::shared_ptr<StationBase>> stations;
    // A station source from the hooks goes before the world's stations manager. With neither, the
    // list stays empty and only other events can block a spot.
    if (hooks_->stations) {
        stations = hooks_->stations();
    } else if (ManagersWorld* u = ManagersWorld::_world; u && u->stationsManager) {
        stations = u->stationsManager->stations;
    }
    if (ev->x == 0 && ev->y == 0) {
        const double s = screen::systemScale;
        const int32_t minDist = engine::toInt32(s * 400);
        int32_t maxDist = engine::toInt32(s * 1000);
        // Widens the search to the farthest station whose body belongs to group 0. planetID is
        // used as an index into planets, hence the range test.
        for (const auto& st : stations) {
            if (!st || st->planetID < 0 || static_cast<size_t>(st->planetID) >= planets.size()) continue;
            const auto& body = planets[static_cast<size_t>(st->planetID)];
            if (!body || body->group != 0) continue;
            const int32_t d = engine::toInt32(std::sqrt(st->x() * st->x() + st->y() * st->y()));
            if (d > maxDist) maxDist = d;
        }
        double r = Rndm::integer(minDist, maxDist);
        const double angle = Rndm::Float(0, 2 * kPi);
        bool clear = false;
        // The angle stays fixed and each try, the first included, moves 100 scaled units farther
        // out on the same ray. At scale 1 a start of 400 tests 500 first and 3400 on the thirtieth
        // try.
        for (int32_t tries = 0; tries < 30 && !clear; ++tries) {
            clear = true;
            r = engine::toInt32(r + s * 100);
            ev->x = engine::toInt32(r * std::cos(angle));
            ev->y = engine::toInt32(r * std::sin(angle));
            for (const auto& st : stations) {
                if (!st) continue;
                const double dx = st->x() - ev->x, dy = st->y() - ev->y;
                if (dx * dx + dy * dy < 10000) clear = false;
            }
            for (const auto& other : *events) {
                const double dx = static_cast<double>(other->x) - ev->x, dy = static_cast<double>(other->y) - ev->y;
                if (dx * dx + dy * dy < 10000) clear = false;
            }
        }
        // With no free spot in thirty tries the event is given up before it gets a marker or a
        // place in the list.
        if (!clear) return;
    }
    makeMarker(*ev);
    events->push_back(ev);
}

// ------------------------------------------------------------------ per second

void EventManager::Update(double dt) {
    Ship* player = ShipsManager::player_ship.get();
    if (!player || player->killMe) return;
    if (!events) return;
    // Counts frames, so the checks below run about once a second at the set frame rate. A missing
    // or dead player stops the count, and with it spawns and rewards. The fallback of 60 also
    // keeps the modulo from dividing by zero.
    ++checkCounter;
    const int32_t fps = screen::fps > 0 ? screen::fps : 60;
    if (checkCounter % fps != 0) return;
    ManagerBase::Update(dt);
    CheckMinerSpawn();
    endChecks();
}

// Settles each event whose checkForReward is set. A continue that leaves the flag set means "look
// again next second"; clearing it ends the checks, so an outcome is paid once.
void EventManager::endChecks() {
    Save* save = Save::current.get();
    const size_t n = events->size();
    // Notices and dialogs sent in this loop can reach listeners that change the list, so its size
    // is tested again on every round. Events added meanwhile lie beyond n and wait for the next
    // check.
    for (size_t i = 0; i < n && i < events->size(); ++i) {
        StarSystemEvent& ev = *(*events)[i];
        if (!ev.checkForReward) continue;
        const EvType* t = ev.type;
        // For these types the fight is over when no ship of the pirate list is in play. The other
        // types decide in their own branches below.
        const bool pirateSide = t == &EvType::PirateVsNPC || t == &EvType::AnglerVsNPC || t == &EvType::PirateActivity ||
                                t == &EvType::ZentarksVsAngler || t == &EvType::Arena || t == &EvType::PirateStationAttack;
        if (pirateSide && evAnyInPlay(ev.pirateLink)) continue;
        if (t == &EvType::PirateActivity) {
            const auto stations = point ? DBs::GetStations(point->name) : DBs::Stations{};
            if (!stations.empty() && save && save->_progress && save->_extra) {
                const int32_t r = Rndm::integer(6, 9);
                std::shared_ptr<StationDBItem> station = stations.front();
                // Picks the first station that can take r points and stay below 100, else the
                // first station of the system. With r = 8 a reputation of 91 qualifies and becomes
                // 99, while 92 does not. A system without stations gives no reward, only the
                // closing notice.
                for (const auto& st : stations)
                    if (st && save->_progress->GetStationReputation(st->Name) < 100 - r) {
                        station = st;
                        break;
                    }
                const std::string stName = station ? station->Name : std::string();
                save->_progress->AddStationReputation(stName, r);
                ShowRewardToast(r, stName, 0);
                save->_extra->AddMaterial(static_cast<uint32_t>(CraftMaterial::LegacyFirmware->_id),
                                          CraftMaterial::LegacyFirmware->_typeName, 1);
                save->_extra->AddKarma(2, "");
            }
            evNotice(ButtonNames::BUTTON_EVENT_END_PIRATES);
            ev.checkForReward = false;
        } else if (t == &EvType::PirateStationAttack) {
            evDialog(&CharacterType::Assistant, "", evText("OwnStationFightOver"), 3);
            evNotice(ButtonNames::BUTTON_EVENT_END_OWNSTATION_PIRATES);
            ev.checkForReward = false;
            if (save && save->_ownStation) {
                OwnStationData& own = *save->_ownStation;
                // Guards, experience and damage are parallel lists with one index, and the latter
                // two may be shorter, hence the size tests.
                for (size_t k = 0; k < own._guards.size(); ++k) {
                    if (k < own._guardsExp.size()) own._guardsExp[k] += 0.3;
                    const auto& g = own._guards[k];
                    Ship* live = g ? g->shipLink : nullptr;
                    // What is stored is the share of hull left, not the share lost. A guard
                    // without a live ship keeps its old value.
                    if (live && live->info && live->info->HullMax > 0 && k < own._guardsDamage.size())
                        own._guardsDamage[k] = live->info->Hull() / live->info->HullMax;
                }
                const auto slot = static_cast<size_t>(OwnStationData::_eventTypePirates);
                if (slot < own._eventInProcess.size()) own._eventInProcess[slot] = 0;
                if (slot < own._eventParam.size()) own._eventParam[slot] = 0;
            }
        } else if (t == &EvType::Arena) {
            const uint32_t L = save && save->_extra ? save->_extra->arenaLVL : 0;
            const ArenaLevel* level = ArenaLevel::At(L);
            int64_t reward = level ? level->reward : 0;
            // A reward below zero or above 3000000 is replaced by 100000; exactly 3000000 still
            // counts. Without a level nothing is paid.
            if (reward < 0 || reward > 3000000) reward = 100000;
            AddBalance(reward);
            ShowRewardToast(0, "ARENA", static_cast<int32_t>(reward));
            if (save && save->_extra) {
                // Raised only after the reward was read from the level just won; the lookup of the
                // next level further down depends on the new value.
                save->_extra->arenaLVL += 1;
                const double played = save->_progress ? save->_progress->timeSpentInGame : 0;
                // Length of the battle in whole seconds of play: activated at 1000 and ended at
                // 1090.7 gives 90. A negative result or one over a day is stored as 86400, which
                // also keeps the cast to unsigned in range.
                const double diff = std::floor(played - ev.activatedTime);
                save->_extra->arenaLastBattleTimeSec = diff < 0 || diff > 86400 ? 86400u : static_cast<uint32_t>(diff);
            }
            ev.checkForReward = false;
            // A null result means that the last level was beaten, and the dialog then shows the
            // closing text instead of the next system's name.
            const ArenaLevel* next = ArenaLevel::At(save && save->_extra ? save->_extra->arenaLVL : L + 1);
            evDialog(&CharacterType::Assistant, "",
                     next ? evText("Arena_Done") + next->systemName : evText("Arena_FinishMax"), 3);
            // The arena's next fight stands elsewhere now: the galaxy map marks it anew.
            evBus().dispatchEventWith(Events::MARKET_MAP_FILTER_CHANGE, true);
        } else if (t == &EvType::ZentarksVsAngler) {
            ev.checkForReward = false;
            ev.ended = true;
            RemoveMarker(ev);
            // Each surviving ship of the NPC side leaves one diamond where it stands, so the
            // player gains more the more of them live.
            for (size_t k = 0; k < StarSystemEvent::Size(ev.npcLink); ++k) {
                Ship* s = StarSystemEvent::At(ev.npcLink, k);
                if (evInPlay(s) && evParticles())
                    evParticles()->AddAsteroidCargo(nullptr, s->x(), s->y(), GoodsType::ZentarksDiamond->_typeName, 1,
                                                    0xFFC1E48C);
            }
            evNotice(ButtonNames::BUTTON_EVENT_END_ZENTARKS);
        } else if (t == &EvType::PirateVsNPC || t == &EvType::AnglerVsNPC) {
            const bool angler = t == &EvType::AnglerVsNPC;
            ev.checkForReward = false;
            evNotice(angler ? ButtonNames::BUTTON_EVENT_END_ANGLERvsNPC : ButtonNames::BUTTON_EVENT_END_PIRATEvsNPC);
            Ship* survivor = nullptr;
            for (size_t k = 0; k < StarSystemEvent::Size(ev.npcLink) && !survivor; ++k)
                if (Ship* s = StarSystemEvent::At(ev.npcLink, k); evInPlay(s)) survivor = s;
            // The flag is cleared and the notice sent before this point, so a fight with no
            // survivor ends too, just without credits, materials or karma.
            if (!survivor) continue;
            // The base is the draw times 10000, and the place adds to it. A draw of 7 gives 70000,
            // near space makes it 170000, and deep space with a second draw of 5 makes it 570000.
            double c = Rndm::integer(5, 10) * 10000.0;
            if (ev.place == &EvPlace::DeepSpace)
                c = engine::toInt32(c + Rndm::integer(4, 9) * 100000.0);
            else if (ev.place == &EvPlace::NearSpace)
                c = c + 100000;
            AddBalance(static_cast<int64_t>(c));
            // Every draw other than 0 and 1 falls to the third text, so the upper bound needs no
            // clamp.
            const int32_t v = Rndm::integer(0, 3);
            evDialog(ev.NPC_char, ev.nameNPC, evText(v == 0 ? "Ev_Alive1" : v == 1 ? "Ev_Alive2" : "Ev_Alive3"), 2);
            ShowRewardToast(0, "", static_cast<int32_t>(c));
            const auto& mats = angler ? CraftMaterial::fromNPCvsAngler : CraftMaterial::fromNPCvsPirate;
            if (ParticalsManager* pm = evParticles())
                for (const CraftMaterial* m : mats)
                    if (m) pm->AddMaterialCargo(survivor, survivor->x(), survivor->y(), m->_typeName, 1);
            if (save && save->_extra) save->_extra->AddKarma(angler ? 3 : 1, "");
            SendHelperStep();
        } else if (t == &EvType::AlienBugsSpawn) {
            if (evAnyInPlay(ev.pirateLink)) continue;
            if (point) evBus().dispatchEventWith(Events::EVENT_BUGS_KILLED, true, point->name);
            ev.checkForReward = false;
        } else if (t == &EvType::Intimidate) {
            // The ship named nameNPC is the one to be scared, and any other ship in play is its
            // escort. While an escort lives nothing is decided. After that a hull share of 0.25 is
            // a success, 0.4 keeps the event waiting, and 0, which also stands for a ship that is
            // gone, is a failure.
            double h = 0;
            bool escort = false;
            for (size_t k = 0; k < StarSystemEvent::Size(ev.npcLink); ++k) {
                Ship* s = StarSystemEvent::At(ev.npcLink, k);
                if (!evInPlay(s)) continue;
                if (s->Name == ev.nameNPC) {
                    h = s->info && s->info->HullMax > 0 ? s->info->Hull() / s->info->HullMax : 0;
                } else {
                    escort = true;
                }
            }
            if (!escort && h > 0 && h < 0.3) {
                if (point) evBus().dispatchEventWith(Events::EVENT_NPC_INTIMIDATED_SUCCESS, true, ev.nameNPC);
                ev.checkForReward = false;
                for (size_t k = 0; k < StarSystemEvent::Size(ev.npcLink); ++k) {
                    Ship* s = StarSystemEvent::At(ev.npcLink, k);
                    if (!evInPlay(s)) continue;
                    // The scared ships break off: they leave attack mode and drop their target, so
                    // the fight does not go on after the success dialog.
                    s->wasFirstAttackedMessage = false;
                    s->AttackMode = false;
                    s->targetObject.reset();
                }
                evDialog(ev.NPC_char, ev.nameNPC, evText(Rndm::boolean(0.5) ? "Ev_NpcActAnsw7" : "Ev_NpcActAnsw8"), 3);
            } else if (!escort && h <= 0) {
                if (point) evBus().dispatchEventWith(Events::EVENT_NPC_INTIMIDATED_FAILED, true, ev.nameNPC);
                ev.checkForReward = false;
            }
        } else if (t == &EvType::PirateVsLaw) {
            BotCounts counts;
            checkBotsDead(static_cast<int32_t>(i), &counts);
            // Both sides still have live ships, so the flag stays set and the fight is looked at
            // again next second.
            if (counts.aliveNPC != 0 && counts.alivePirate != 0) continue;
            bool rewarded = false;
            ev.checkForReward = false;
            // The player is paid only if the side he stood with has won: the police pay for beaten
            // pirates with karma +2, the pirates for beaten law ships with karma -2. In the
            // remaining cases the event ends with the notice alone.
            if (counts.alivePirate == 0) {
                if (!counts.isPirateAlly) {
                    const std::vector<const CraftMaterial*> mats{CraftMaterial::LegacyFirmware};
                    AddReward(CharacterType::PoliceForces.Name(), &CharacterType::PoliceForces, "", 200000, 2, &mats);
                    rewarded = true;
                }
            } else if (counts.isPirateAlly) {
                AddReward(ev.namePirate, ev.Pirate_char, "", 200000, -2, &CraftMaterial::fromLawShip);
                rewarded = true;
            }
            // After a paid victory the survivors are calmed: pirates act as traders, law ships as
            // law forces, and all of them lose their target.
            if (rewarded) ChangeMassBehaivor(static_cast<int32_t>(i), &NPCType::Trader, &NPCType::LawForces, true);
            evNotice(ButtonNames::BUTTON_EVENT_END_PIRATEvsLAW);
        }
    }
}

// ------------------------------------------------------------------ shared

bool EventManager::checkBotsDead(int32_t index, BotCounts* counts) const {
    // True when at least one side has no live ship left. A wrong index or a missing NPC list gives
    // false, meaning "not over", and leaves counts untouched.
    if (!events || index < 0 || static_cast<size_t>(index) >= events->size()) return false;
    const auto& ev = (*events)[static_cast<size_t>(index)];
    if (!ev || !ev->npcLink) return false;
    // A missing pirate list counts as an empty one.
    const size_t n = StarSystemEvent::Size(ev->npcLink), p = StarSystemEvent::Size(ev->pirateLink);
    int32_t aliveNPC = 0, alivePirate = 0;
    // If either list is empty no ship is counted at all, so both numbers are 0 and the answer is
    // true, even when the other side still has ships.
    if (n != 0 && p != 0) {
        for (size_t k = 0; k < n; ++k) {
            const Ship* s = StarSystemEvent::At(ev->npcLink, k);
            if (!Live(s)) continue;
            ++aliveNPC;
            if (counts && s->behaivor == &NPCType::Ally) counts->isPirateAlly = false;
        }
        for (size_t k = 0; k < p; ++k) {
            const Ship* s = StarSystemEvent::At(ev->pirateLink, k);
            if (!Live(s)) continue;
            ++alivePirate;
            // Runs after the NPC side, so a living pirate with Ally behaviour has the last word on
            // isPirateAlly. Dead ships do not tell whose ally the player was.
            if (counts && s->behaivor == &NPCType::Ally) counts->isPirateAlly = true;
        }
    }
    if (counts) {
        counts->aliveNPC = aliveNPC;
        counts->alivePirate = alivePirate;
    }
    return aliveNPC == 0 || alivePirate == 0;
}

// Gives each side its new behaviour, for live ships only; note that the pirates' type comes first
// in the arguments. With clear set the ships also forget their target, otherwise they keep the one
// they have.
void EventManager::ChangeMassBehaivor(int32_t index, const NPCType* pirate, const NPCType* npc, bool clear) const {
    if (!events || index < 0 || static_cast<size_t>(index) >= events->size()) return;
    const auto& ev = (*events)[static_cast<size_t>(index)];
    if (!ev) return;
    for (size_t k = 0; k < StarSystemEvent::Size(ev->npcLink); ++k)
        if (Ship* s = StarSystemEvent::At(ev->npcLink, k); Live(s)) {
            s->behaivor = npc;
            if (clear) s->targetObject.reset();
        }
    for (size_t k = 0; k < StarSystemEvent::Size(ev->pirateLink); ++k)
        if (Ship* s = StarSystemEvent::At(ev->pirateLink, k); Live(s)) {
            s->behaivor = pirate;
            if (clear) s->targetObject.reset();
        }
}

void EventManager::AddBalance(int64_t credits) {
    Save* save = Save::current.get();
    if (!save || !save->_cargo) return;
    // The sum is made in 64 bits and then held in the range of the unsigned balance: 100 credits
    // with -250 added end at 0 instead of wrapping to a huge number.
    const int64_t sum = static_cast<int64_t>(save->_cargo->balance) + credits;
    save->_cargo->balance = static_cast<uint32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<uint32_t>::max()));
}

std::shared_ptr<engine::Toast> EventManager::toastSkin() {
    auto toast = std::make_shared<engine::Toast>();
    toast->setGap(0);
    toast->setPadding(1);
    // The first interface texture whose name begins with "bg_white".
    const auto& atlas = GameAtlases::VECTOR_INTERFACE;
    const auto textures = atlas ? atlas->getTextures("bg_white") : std::vector<std::shared_ptr<engine::Texture>>{};
    if (!textures.empty() && textures.front())
        toast->setBackgroundSkin(std::make_shared<engine::Image>(textures.front()));
    else
        engine::Log::errorOnce("EventManager: no interface texture \"bg_white\" for the reward toast");
    return toast;
}

// Only shows a reward; the callers book credits and reputation themselves. Without a current
// manager or a showReward hook nothing is shown, but what was booked stays.
void EventManager::ShowRewardToast(double reputation, const std::string& station, int32_t credits) {
    if (_instance && _instance->hooks_->showReward)
        _instance->hooks_->showReward(evText("Ev_Reward"), reputation, station, credits);
}

void EventManager::AddReward(const std::string& name, const CharacterType* character, const std::string& text,
                             int32_t credits, int32_t karma, const std::vector<const CraftMaterial*>* materials) {
    Ship* player = ShipsManager::player_ship.get();
    // Without a player's ship nothing at all is given, not even credits or karma.
    if (!player) return;
    if (!text.empty() && character && !name.empty()) evDialog(character, name, text, 2);
    // Amounts below 1 are passed over, so this method cannot take credits away.
    if (credits >= 1) {
        AddBalance(credits);
        ShowRewardToast(0, "", credits);
    }
    if (materials)
        if (ParticalsManager* pm = evParticles())
            for (const CraftMaterial* m : *materials)
                if (m) pm->AddMaterialCargo(player, player->x(), player->y(), m->_typeName, 1);
    if (karma != 0)
        if (Save* save = Save::current.get(); save && save->_extra) save->_extra->AddKarma(karma, "");
}

void EventManager::onShipDestroyed(const Ship& ship) {
    CheckShipDestroyed(ship.type ? ship.type->_typeName : std::string(), ship.Name);
}

// Ends a refuelling or repair event when its ship is destroyed. The ship is the first of the
// event's NPC list and must match in both name and type. The first match ends the search, so one
// destroyed ship closes at most one event.
void EventManager::CheckShipDestroyed(const std::string& typeName, const std::string& shipName) {
    if (!events) return;
    const size_t n = events->size();
    for (size_t i = 0; i < n && i < events->size(); ++i) {
        StarSystemEvent& ev = *(*events)[i];
        if (ev.ended) continue;
        if (ev.type != &EvType::NPCRefueling && ev.type != &EvType::NPCRepair) continue;
        if (StarSystemEvent::Size(ev.npcLink) == 0) continue;
        Ship* s = StarSystemEvent::At(ev.npcLink, 0);
        if (!s || s->Name != shipName || !s->type || s->type->_typeName != typeName) continue;
        ev.ended = true;
        RemoveMarker(ev);
        // Losing a ship that carries a bounty for the player costs 3 karma.
        if (s->bountyForPlayer)
            if (Save* save = Save::current.get(); save && save->_extra) save->_extra->AddKarma(-3, "");
        return;
    }
}

// ------------------------------------------------------------------ mining spawns

void EventManager::CheckMinerSpawn() {
    Ship* player = ShipsManager::player_ship.get();
    if (!player || player->killMe) return;
    if (ShipsManager::miningTime > nextMinerSpawnTime) {
        // Multiplies the threshold by 101, for example 90 becomes 9090, so in practice one miner
        // comes per stay in a system. The pirates' threshold further down is set to return.
        nextMinerSpawnTime = nextMinerSpawnTime + nextMinerSpawnTime * 100;
        auto spawn = std::make_shared<ShipSpawn>();
        spawn->Name = NameGenerator::GetName();
        spawn->charType = CharacterType::GetRandomTouristChar();
        spawn->autoLVL = true;
        const auto& colors = ShipType::ION ? ShipType::ION->colors : ShipType::Palette{};
        const int32_t nc = colors ? static_cast<int32_t>(colors->size()) : 0;
        const int32_t ci = Rndm::integer(0, nc);
        // Without a palette the colour is 0; otherwise the clamp keeps a draw equal to the palette
        // size inside it.
        spawn->color = nc > 0 ? (*colors)[static_cast<size_t>(std::clamp(ci, 0, nc - 1))] : 0;
        const auto& miners = ShipType::enumMiners();
        const int32_t mi = Rndm::integer(0, static_cast<double>(miners.size()));
        spawn->shipModel = miners.empty() ? nullptr : miners[static_cast<size_t>(std::clamp<int32_t>(mi, 0, static_cast<int32_t>(miners.size()) - 1))];
        spawn->distanceFromPlayer = 900;
        spawn->shipBehaivor = &NPCType::Miner;
        spawn->warpEffect = true;
        // The miner warps in at the fixed point (1, 1), near the system's centre.
        spawn->spawnX = spawn->spawnY = 1;
        evBus().dispatchEventWith(Events::SPAWN_SHIP, true, spawn);
        // This order finds the miner by its name, so it has to follow the spawn request. It points
        // the miner at the player without an attack.
        auto control = std::make_shared<ShipControl>();
        control->ShipName = spawn->Name;
        control->SetTarget = "player";
        control->shipBehavior = &NPCType::Miner;
        control->Attack = false;
        evBus().dispatchEventWith(Events::CONTROL_SHIP, true, control);
    }
    if (ShipsManager::miningTime > nextPirateSpawnTime) {
        // The next wait is 0.56 to 0.96 of the former threshold, added to the present mining time.
        // With a threshold of 300, mining time 301 and a draw of 0.5 it is 301 + 300 * 0.8 * 0.95
        // = 529. As the threshold itself grows, so do the waits.
        nextPirateSpawnTime =
            ShipsManager::miningTime + nextPirateSpawnTime * 0.8 * (0.7 + 0.5 * engine::Random::next());
        SpawnPirateToMiner();
    }
}

void EventManager::SpawnPirateToMiner() {
    // Fits a pirate group to the cost of the player's ship, requests it, and then gives orders to
    // the ships returned in the task's link. The local shared pointer keeps the player's ship
    // alive while listeners run.
    std::shared_ptr<Ship> player = ShipsManager::player_ship;
    if (!player || player->killMe) return;
    const int64_t pc = player->type ? player->type->baseCost : 0;
    // For ships costing over 300000000 half of the visits are skipped. The caller has already
    // moved the threshold, so the player then has the whole next wait free.
    if (pc > 300000000 && Rndm::Float(0, 1) > 0.5) return;
    auto task = std::make_shared<MissionTask>();
    task->TaskType = &MissionTaskType::SpawnPirate;
    task->shipName = NameGenerator::GetName();
    task->shipLevel = &ShipLevel::Level4;
    task->shipBehavior = &NPCType::Pirate;
    task->shipHull = 1;
    task->delaySec = 0;
    task->supportShips = 0;
    // Asks for the made ships to be put into task->link, which is read right after the dispatch.
    task->linkRequest = true;
    task->wantCargo = true;
    task->distance = 0;
    task->straightX = task->straightY = 1;
    std::vector<const ShipType*> candidates;
    const int64_t kla = ShipType::KLA8M ? ShipType::KLA8M->baseCost : 0;
    // Fitting ships cost more than 30% of the player's ship, at most as much as it, and no more
    // than KLA8M. For a player's ship of 100000000 that means over 30000000 and up to 100000000.
    for (const ShipType* t : ShipType::enumBattle())
        if (t && 0.3 * pc < t->baseCost && t->baseCost <= pc && t->baseCost <= kla) candidates.push_back(t);
    // Reached when the player's ship is too cheap for any battle ship, or so dear that 30% of its
    // cost passes KLA8M. One of five fixed types is then taken, each with a fifth of the chance.
    if (candidates.empty()) {
        const double r = Rndm::Float(0, 1);
        candidates.push_back(r > 0.8 ? ShipType::KLA8M : r > 0.6 ? ShipType::AVANT : r > 0.4 ? ShipType::VALKIRIA
                             : r > 0.2 ? ShipType::ZEUS : ShipType::SCORPION);
    }
    const int32_t pick = Rndm::integer(0, static_cast<double>(candidates.size()));
    task->shipType = candidates[static_cast<size_t>(std::clamp<int32_t>(pick, 0, static_cast<int32_t>(candidates.size()) - 1))];
    if (!task->shipType) return;
    const auto& colors = task->shipType->colors;
    const int32_t nc = colors ? static_cast<int32_t>(colors->size()) : 0;
    const int32_t ci = Rndm::integer(0, nc);
    if (nc > 0) task->color = (*colors)[static_cast<size_t>(std::clamp(ci, 0, nc - 1))];
    std::shared_ptr<GameObject> target = ShipsManager::hiddenTarget;
    const double ratio = task->shipType->baseCost > 0 ? static_cast<double>(pc) / task->shipType->baseCost : 0;
    // Helpers make up for a pirate much cheaper than the player's ship. At 120000000 against
    // 40000000 the ratio is 3 and s is 2, so one or two helpers come with equal chance. Three need
    // a ratio of at least 4, which only a fallback type can have, since fitting ships stay under
    // 3.34.
    if (ratio >= 2 && pc > 50000000) {
        const int32_t s = engine::toInt32(std::floor(ratio)) - 1;
        if (pc <= 300000000)
            task->supportShips = Rndm::Float(0, 1) >= 0.5 ? std::min(2, s) : std::min(1, s);
        else
            task->supportShips = std::min(3, s);
    }
    // In about one case of ten the group goes for the first miner among the NPC ships instead and
    // does not want cargo. If there is no miner, the earlier target stays.
    if (Rndm::Float(0, 1) >= 0.9) {
        if (ManagersWorld* u = ManagersWorld::_world; u && u->shipsManager)
            for (const auto& s : u->shipsManager->shipsNPC)
                if (s && s->behaivor == &NPCType::Miner) {
                    target = s;
                    task->wantCargo = false;
                    break;
                }
    }
    const Hooks* hooks = _instance ? _instance->hooks_ : nullptr;
    if (ManagersWorld::_world && hooks && hooks->sideStoryWaits) {
        // If one of the three side story slots waits for this spawn, the group has to meet the
        // player: the fixed point is dropped for a distance of 200, and the player replaces any
        // target chosen above.
        for (int32_t slot = 1; slot <= 3; ++slot)
            if (hooks->sideStoryWaits(slot, ButtonNames::BUTTON_MINING_PIRATE_SPAWN)) {
                task->straightX = task->straightY = MissionTask::NoPoint;
                task->distance = 200;
                target = player;
                break;
            }
    }
    evBus().dispatchEventWith(Events::SPAWN_PIRATE, true, task);
    // The link is filled while the dispatch runs. If it stays empty there is no one to order, and
    // the closing notice is still sent.
    if (!task->link.empty() && task->link.front()) {
        for (size_t i = 0; i < task->link.size(); ++i) {
            Ship* s = task->link[i].get();
            if (!s) return;  // a gap in the list ends the orders, without the closing notice
            s->scanCargoAnyWay = true;
            // Sets the flag on the helpers only, so the first ship alone keeps the value it was
            // made with.
            if (i > 0) s->wasFirstAttackedMessage = true;
            // With the hidden target the ships only get their goal and stay out of attack mode.
            // With a real one, a miner or the player, they turn into enemies and attack at once.
            if (target.get() == ShipsManager::hiddenTarget.get()) {
                s->AttackMode = false;
                s->targetObject = target;
            } else {
                s->AttackMode = true;
                s->wantTargetCargo = false;
                s->behaivor = &NPCType::Enemy;
                s->targetObject = target;
                s->AddDamage(1, &DamageType::Kinetic, target.get(), 0);
            }
        }
    }
    evNotice(ButtonNames::BUTTON_MINING_PIRATE_SPAWN);
}
