/*
 * Runs the ships of a star system: it holds the player's ship and the NPC list and steps them
 * frame by frame. Bus events feed it: new bodies clear the NPCs and may settle where the player's
 * ship arrives, and new stations bring NPCs in. Update goes from the player's controls and warp to
 * the weapons on a normal frame, and on summed time to slower work such as reloads, target choice,
 * life support and the NPC pass. Weapon and NPC work is forwarded to ShipGuns, NpcShips and
 * NpcFactory. Part of the state is static, so it outlives a single manager until reset puts it
 * back.
 */
#include "universe/Managers/ShipsManager.h"

#include "universe/Managers/ShipsManagerParts.h"

#include <utility>

#include "objects/Ships/ShipServices.h"
#include "universe/Managers/StarClearance.h"

bool ShipsManager::initialized = false;
const SystemSafety* ShipsManager::security = &SystemSafety::High;
double ShipsManager::neutronChargingPrev = 0;
double ShipsManager::playerWarpSize = 1;
bool ShipsManager::warpIn = false;
bool ShipsManager::warpOut = false;
bool ShipsManager::jumpOut = false;
// The save's timeSpentInGame when mining last ended. 0 stands for no earlier end, so the first one
// adds nothing to miningTime.
double ShipsManager::lastMiningTime = 0;
double ShipsManager::miningTime = 0;
std::vector<const ShipType*> ShipsManager::copsShips;
bool ShipsManager::warpOutSound = false;
std::shared_ptr<MessageInfo> ShipsManager::warpMessage =
    std::make_shared<MessageInfo>("WARP TIME: 0.000", 2, &TextColor::BlueLight, "warpTime");
std::shared_ptr<MessageInfo> ShipsManager::overMessage =
    std::make_shared<MessageInfo>("-", 3, &TextColor::BlueLight, "overch");
double ShipsManager::inWarpTime = 0;
bool ShipsManager::needCheckValid = false;


// ---------------------------------------------------------------------------
// Construction and teardown

ShipsManager::ShipsManager(Render* render, std::shared_ptr<const ShipServices> services)
    : VisualManager(render), services_(services ? std::move(services) : ShipServices::defaults()) {
    // Set before the start ship is made, because MakePlayerShip and LoadShip find their services
    // through _instance.
    _instance = this;
    hiddenTarget = std::make_shared<ShipTarget>();
    // The hidden target goes on the object list but not into shipsNPC, so AllShips and the target
    // choice do not see it.
    VisualManager::AddObject(hiddenTarget);
    currentTime = 0;
    // The world's own manager brings the player's ship in at once.
    if (ManagersWorld::_world) MakeStartPlayerShip();
    // Registered last, so events sent while the start ship is being made do not reach this
    // manager's handlers.
    addListeners();
}

// The bus handlers capture this, so they must be gone before the object is. _instance is cleared
// only if it still points here: when a newer manager has taken over, destroying the old one leaves
// the newer one standing.
ShipsManager::~ShipsManager() {
    removeListeners();
    if (_instance == this) _instance = nullptr;
}

// Rebuilds the saved ship when its record has modules, otherwise makes a start ship of the
// recorded type, or ION when there is no record or its type name is unknown. The ship is then put
// into the world by onPlayerShipSpawnReq, which does nothing if no ship came out of this.
void ShipsManager::MakeStartPlayerShip() {
    Save* save = Save::current.get();
    if (save && save->_shipCurrent && !save->_shipCurrent->Modules.empty()) {
        LoadShip(false);
    } else {
        // A new game, or a save whose current ship names only its type.
        const ShipType* type = nullptr;
        if (save && save->_shipCurrent) type = ShipType::GetTypeByName(save->_shipCurrent->Type);
        if (!type) type = ShipType::ION;
        // Recorded again here because MakePlayerShip saves the ship before MakeStartShip adds the
        // fuel scoop.
        if (MakeStartShip(type)) shipsMgrRecordPlayerShip();
    }
    Ship* p = player_ship.get();
    if (p && !p->killMe && p->modules) {
        // The drone controller starts with its type's full ammo, whatever the save held. Index 0
        // is not accepted as a find; LoadShip treats that slot as the hull.
        const int32_t i = p->modules->GetModulesIndexByCategory(&ModuleSubType::CargoDroneController);
        if (i > 0) {
            if (Module* m = p->modules->at(i); m && m->Type()) m->ammo = m->Type()->fullAmmo;
        }
    }
    onPlayerShipSpawnReq();
}

// Calling this twice is harmless because of listening_. Each handler is registered with this as
// its owner, which lets removeListeners drop them all in one call. A payload of the wrong type is
// treated by kind: body and station lists become empty lists, spawn and control orders are logged
// and dropped, and mining, colour and fighter events are ignored silently.
void ShipsManager::addListeners() {
    if (listening_) return;
    listening_ = true;
    auto& bus = shipsMgrBus();
    bus.addEventListener(Events::PLANETS_CREATED, this, [this](engine::Event& e) {
        // An event without a list still runs the handler, so the old NPCs are cleared and the
        // system counts as known, with no bodies.
        if (auto* list = shipsMgrPayload<std::vector<std::shared_ptr<GameObject>>>(e.data()))
            onPlanetsCreated(*list);
        else
            onPlanetsCreated({});
    });
    bus.addEventListener(Events::STATIONS_CHANGED, this, [this](engine::Event& e) {
        if (auto* list = shipsMgrPayload<std::vector<std::shared_ptr<StationBase>>>(e.data()))
            onStationsChanged(*list);
        else
            onStationsChanged({});
    });
    // The handler gets the pointer as it is, so it must cope with null when the event carries no
    // ROUTE_Data.
    bus.addEventListener(Events::ROUTE_CHANGED, this,
                         [this](engine::Event& e) { onRouteChanged(shipsMgrPayload<ROUTE_Data>(e.data())); });
    bus.addEventListener(Events::SPAWN_PIRATE, this, [this](engine::Event& e) {
        if (auto task = shipsMgrSharedPayload<MissionTask>(e.data()))
            onSpawnPirateRequest(task);
        else
            engine::Log::errorOnce("ShipsManager: SPAWN_PIRATE without a mission task; ignored");
    });
    bus.addEventListener(Events::SPAWN_SHIP, this, [this](engine::Event& e) {
        if (auto order = shipsMgrSharedPayload<ShipSpawn>(e.data()))
            onSpawnShip(order);
        else
            engine::Log::errorOnce("ShipsManager: SPAWN_SHIP without a spawn order; ignored");
    });
    bus.addEventListener(Events::CONTROL_SHIP, this, [this](engine::Event& e) {
        if (auto order = shipsMgrSharedPayload<ShipControl>(e.data()))
            onShipControl(order);
        else
            engine::Log::errorOnce("ShipsManager: CONTROL_SHIP without a control order; ignored");
    });
    bus.addEventListener(Events::MINING_BEGIN, this, [this](engine::Event& e) {
        if (auto* info = shipsMgrPayload<MiningInfo>(e.data())) onMiningBegin(*info);
    });
    bus.addEventListener(Events::MINING_END, this, [this](engine::Event& e) {
        if (auto* info = shipsMgrPayload<MiningInfo>(e.data())) onMiningEnd(*info);
    });
    // The place may come as a Point or as a pair of doubles. With neither, the ship takes the
    // default arrival place.
    bus.addEventListener(Events::SPAWN_PLAYER_SHIP, this, [this](engine::Event& e) {
        if (auto* pt = shipsMgrPayload<engine::Point>(e.data()))
            onPlayerShipSpawnReq(std::make_pair(pt->x, pt->y));
        else if (auto* pr = shipsMgrPayload<std::pair<double, double>>(e.data()))
            onPlayerShipSpawnReq(*pr);
        else
            onPlayerShipSpawnReq();
    });
    bus.addEventListener(Events::BG_COLOR_CHANGED, this, [this](engine::Event& e) {
        if (auto* d = shipsMgrPayload<BG_Data>(e.data())) bgColorChanged(*d);
    });
    bus.addEventListener(Events::LIGHTING_FLASH, this, [this](engine::Event&) { onLighting(); });
    bus.addEventListener(Events::MAKE_FIGHTERS, this, [this](engine::Event& e) {
        if (auto carrier = shipsMgrSharedPayload<Ship>(e.data())) onFightersMake(carrier);
    });
}

void ShipsManager::removeListeners() {
    if (!listening_) return;
    listening_ = false;
    shipsMgrBus().removeListenersOf(this);
}

// Listeners go first, so no event reaches a manager that is half torn down. killMe is set on the
// hidden target and on the ship before their pointers are dropped, because others may still hold
// them and can then tell that they are gone.
void ShipsManager::Destroy() {
    if (player_ship) player_ship->removeEventListener(engine::EventType::TOUCH, nullptr);
    removeListeners();
    if (hiddenTarget) hiddenTarget->killMe = true;
    hiddenTarget = nullptr;
    VisualManager::Destroy();
    if (player_ship) player_ship->killMe = true;
    player_ship = nullptr;
}

// ---------------------------------------------------------------------------
// The list

void ShipsManager::AddObject(std::shared_ptr<GameObject> object) {
    if (!object) {
        engine::Log::error("ShipsManager: a null object was not added");
        return;
    }
    VisualManager::AddObject(std::move(object));
}

void ShipsManager::RemoveObject(GameObject* object) { VisualManager::RemoveObject(object); }

// The object list takes the ship in either case, while shipsNPC takes it only if it is not the
// player's, so player_ship must be set before the player's ship is passed here. shipsNPC is not
// checked for duplicates.
void ShipsManager::AddShip(const std::shared_ptr<Ship>& ship) {
    if (!ship) return;
    AddObject(ship);
    if (ship != player_ship) shipsNPC.push_back(ship);
}

// Living ships only, the player's first. The result is a separate list that shares ownership, so a
// caller may add or remove ships while walking it.
std::vector<std::shared_ptr<Ship>> ShipsManager::AllShips() const {
    std::vector<std::shared_ptr<Ship>> all;
    if (player_ship && !player_ship->killMe) all.push_back(player_ship);
    for (const auto& s : shipsNPC)
        if (s && !s->killMe && s != player_ship) all.push_back(s);
    return all;
}

// The first match wins, starting with the player's ship. Unlike AllShips, this also returns ships
// already marked killMe.
std::shared_ptr<Ship> ShipsManager::GetShipByName(const std::string& name) const {
    if (player_ship && player_ship->Name == name) return player_ship;
    for (const auto& s : shipsNPC)
        if (s && s->Name == name) return s;
    return nullptr;
}

// Turns a raw pointer into the owning one by comparing addresses. The result is null for a ship
// this manager does not hold.
std::shared_ptr<Ship> ShipsManager::Find(const Ship* ship) const {
    if (!ship) return nullptr;
    if (player_ship.get() == ship) return player_ship;
    for (const auto& s : shipsNPC)
        if (s.get() == ship) return s;
    return nullptr;
}

// ---------------------------------------------------------------------------
// Small handlers

void ShipsManager::onPlanetsCreated(const std::vector<std::shared_ptr<GameObject>>& bodies) {
    Planets = bodies;
    // From here on, onPlayerShipSpawnReq can place a ship by the real bodies and leaves no pending
    // arrival behind.
    systemKnown_ = true;
    DestroyNPC();
    // A ship brought in before the system's bodies were known takes its place
    // by the same rule now, unless it has moved since.
    if (!pendingArrival_) return;
    const PendingArrival pending = *pendingArrival_;
    // Used up whether or not the ship still qualifies, so a later list of bodies cannot move it
    // again. The copy above keeps the values for the check below.
    pendingArrival_.reset();
    const std::shared_ptr<Ship> p = pending.ship.lock();
    // Exact comparison of the coordinates works because they were copied from the ship itself
    // right after it was placed. Any movement since then, or another ship in its place, leaves
    // things as they are.
    if (p && p == player_ship && p->x() == pending.x && p->y() == pending.y) placeArrival(*p, pending.rotation);
}

void ShipsManager::onStationsChanged(const std::vector<std::shared_ptr<StationBase>>& list) {
    stations = list;
    MakeNPC();
    initialized = true;
    // A loaded game enters its system over a route of the saved point twice: no
    // warp began, and a story step waiting for one must not see it begin.
    GalaxyMapView* map = GalaxyMapView::_view;
    // For a route A, B the first notice ends in B's name, since entry 1 is used. A route of one
    // entry sends nothing.
    if (map && map->plannedRoute().size() > 1 && map->plannedRoute()[1] && !ManagersWorld::isReload) {
        shipsMgrNotice("BUTTON_ACTION_WARP_IN_SYSTEM_" + map->plannedRoute()[1]->name);
        shipsMgrNotice("BUTTON_ACTION_WARP_BEGIN");
    }
}

void ShipsManager::onMiningBegin(const MiningInfo& info) {
    MiningObject.reset();
    // A target that is not an AsteroidSpace leaves MiningObject empty, yet isMiningActive is still
    // set, so users of the object must test it.
    if (info.TargetAsteroid)
        MiningObject = std::dynamic_pointer_cast<AsteroidSpace>(info.TargetAsteroid->shared_from_this());
    isMiningActive = true;
}

void ShipsManager::onMiningEnd(const MiningInfo&) {
    isMiningActive = false;
    MiningObject.reset();
    const double now = Save::current && Save::current->_progress ? Save::current->_progress->timeSpentInGame : 0;
    // Counts the time between two successive mining ends, and only gaps under 40. Ends at 100, 130
    // and 200 add 30 and then nothing, because the second gap is 70.
    if (lastMiningTime > 0 && now - lastMiningTime < 40) miningTime += now - lastMiningTime;
    lastMiningTime = now;
}

void ShipsManager::bgColorChanged(const BG_Data& data) {
    nearStars.clear();
    for (PlanetSputAst* s : data.StarsInGroup) {
        if (!s) continue;
        nearStars.push_back(std::dynamic_pointer_cast<PlanetSputAst>(s->shared_from_this()));
    }
    // Set even when the list came out empty: it says that the stars were reported, not that there
    // are some.
    hasNearStars = true;
}

void ShipsManager::onLighting() {
    Ship* p = player_ship.get();
    // A ship that is not on the display is not struck.
    if (!p || !p->rendered || p->killMe) return;
    p->AddDamage(1, &DamageType::Thermo, nullptr, 60);
    if (!p->modules) return;
    const int32_t n = p->modules->size();
    // The draw starts at 1, so slot 0 is spared this wear. An empty slot drawn here means that no
    // module suffers.
    const int32_t k = Rndm::integer(1, n);
    if (Module* m = p->modules->at(k)) {
        // The divisor is drawn from 20 to 40, so a strike takes between a twentieth and a fortieth
        // of the full integrity: with a maximum of 100 and a divisor of 25 the module loses 4.
        m->integrity -= m->integrityMax / Rndm::integer(20, 40);
        if (m->integrity < 0) m->integrity = 0;
    }
    Render::SHAKE = 3;
    // A storm's strikes heat the ship and wear its modules with nothing else on
    // the screen to say why: the log names each strike (one line, renewed).
    shipsMgrMessage(shipsMgrText("LightningStrikeMessage"), 3.0, &TextColor::Red, "lightning");
}

// Acts only when the touch ends, so one tap selects once, and only with selectByTap on; missing
// settings count as off. Two events go out: the ship itself, then an arrow carrying its position
// and name.
void ShipsManager::OnShipTouch(engine::Event& event) {
    auto* te = dynamic_cast<engine::TouchEvent*>(&event);
    if (!te || te->touches().empty()) return;
    if (te->touches().front().phase != engine::TouchPhase::Ended) return;
    auto* ship = dynamic_cast<Ship*>(event.currentTarget());
    if (!ship) return;
    const SettingsData2* s = shipsMgrSettings2();
    if (!s || !s->selectByTap) return;
    auto shared = std::dynamic_pointer_cast<Ship>(ship->shared_from_this());
    shipsMgrBus().dispatchEventWith(Events::SHIP_TOUCHED, true, shared);
    auto arrow = std::make_shared<ArrowTarget>();
    arrow->arrowObject = shared;
    arrow->arrowX = ship->x();
    arrow->arrowY = ship->y();
    arrow->arrowText = ship->Name;
    shipsMgrBus().dispatchEventWith(Events::SET_ARROW_TO_OBJECT, true, arrow);
}

// ---------------------------------------------------------------------------
// The player's ship

// The player's ship is made by the standing manager's rules even where no
// manager is at hand: it is handed that manager's services (the shared
// defaults without one).
PlayerControls& ShipsManager::controls() { return services_->controls ? *services_->controls : ownControls_; }

// The cast also yields null when the standing manager is of another kind, and the defaults serve
// then too.
std::shared_ptr<const ShipServices> ShipsManager::standingServices() {
    const auto* standing = dynamic_cast<const ShipsManager*>(_instance);
    return standing ? standing->services_ : ShipServices::defaults();
}

// False does not always mean that no ship was made: if only the modules or the scoop type are
// missing, the new ship is already player_ship.
bool ShipsManager::MakeStartShip(const ShipType* type) {
    if (!MakePlayerShip(type) || !player_ship->modules || !FuelScoop::SecondE) return false;
    player_ship->modules->AddToRandomSlot(FuelScoop::SecondE);
    return true;
}

// Builds a new Level1 ship of this hull, makes it player_ship and writes it to the save as the
// current ship. It does not put the ship into the world; onPlayerShipSpawnReq does that.
std::shared_ptr<Ship> ShipsManager::MakePlayerShip(const ShipType* type) {
    if (!type) {
        engine::Log::error("ShipsManager::MakePlayerShip: no hull type");
        return nullptr;
    }
    // The old ship is retired only after the type check, so a null type leaves the present ship in
    // place. The position returned here becomes the new ship's.
    const auto [x, y] = shipsMgrRetireOldShip();
    auto p = std::make_shared<Ship>(type, true, standingServices());
    player_ship = p;
    p->behaivor = &NPCType::Player;
    p->setScale(Ship::shipBaseScale);
    p->setPosition(x, y);
    p->setRotation(kPi);
    p->AFKTime = 2;
    p->LeftEngineOn = true;
    p->RightEngineOn = true;
    p->setTouchable(true);
    if (p->_img) p->_img->setTouchable(true);
    Save* save = Save::current.get();
    if (save && save->_cargo) p->TakeHold(save->_cargo);
    p->depth = WorldDepths::depthShips;
    p->Level = &ShipLevel::Level1;
    // Fitted before the gauges are filled, so hull, fuel and shield are set to the maxima as they
    // stand after the fit.
    shipsMgrApplyLevelFit(*p);
    if (p->info) {
        p->info->Hull(p->info->HullMax);
        p->info->Fuel(p->info->FuelMax());
        p->info->Shield(p->info->ShieldMax);
    }
    if (p->modules) p->modules->powerEng = 20;
    p->Name = "player";
    // Paint: one draw of the shared generator, whatever the art.
    uint32_t color = 0xFFFFFF;
    if (type->colors && !type->colors->empty()) {
        const auto n = static_cast<int32_t>(type->colors->size());
        // The clamp keeps the index valid should the generator return its upper bound: with 4
        // colours a draw of 4 becomes 3. A type without colours keeps white.
        const int32_t k = std::clamp(Rndm::integer(0, n), 0, n - 1);
        color = (*type->colors)[static_cast<size_t>(k)];
    }
    p->SetColor(color);
    if (p->modules) p->modules->TurnOnOffWeapons(false);
    // Taken last, so the record is made from the finished ship, paint and switched-off weapons
    // included.
    if (save) save->_shipCurrent = p->Save();
    return p;
}

// Rebuilds the player's ship from the save's record; full also repairs and restocks it. With no
// record the present ship stays. With an unknown type or an empty module list a start ship takes
// its place and is recorded.
void ShipsManager::LoadShip(bool full) {
    Save* save = Save::current.get();
    std::shared_ptr<ShipData> r = save ? save->_shipCurrent : nullptr;
    if (!r) {
        engine::Log::error("ShipsManager::LoadShip: the save holds no current ship; nothing was loaded");
        return;
    }
    const ShipType* type = ShipType::GetTypeByName(r->Type);
    if (!type || r->Modules.empty()) {
        // A record this game cannot rebuild: the player gets a start ship of
        // the named type (or the start type) rather than no ship at all.
        if (!type)
            engine::Log::error("ShipsManager::LoadShip: unknown ship type \"" + r->Type +
                               "\"; a start ship replaces it");
        if (MakeStartShip(type ? type : ShipType::ION)) shipsMgrRecordPlayerShip();
        return;
    }
    const auto [x, y] = shipsMgrRetireOldShip();
    auto p = std::make_shared<Ship>(type, true, standingServices());
    player_ship = p;
    p->behaivor = &NPCType::Player;
    p->setScale(Ship::shipBaseScale);
    p->setTouchable(true);
    if (p->_img) p->_img->setTouchable(true);
    p->setPosition(x, y);
    p->AFKTime = 2;
    p->LeftEngineOn = true;
    p->RightEngineOn = true;
    r->Station = "";
    if (save->_cargo) p->TakeHold(save->_cargo);
    p->depth = WorldDepths::depthShips;
    if (p->modules) {
        const size_t slots = p->modules->ModulesBlocks.size();
        std::vector<std::shared_ptr<Module>> saved = r->Modules;
        if (saved.size() != slots) {
            engine::Log::warning("ShipsManager::LoadShip: the saved ship has " + std::to_string(saved.size()) +
                                 " slots, its type " + std::to_string(slots) + "; the list was fitted to the type");
            // Fits the list to the hull at its end: 12 saved slots on a 10-slot type lose the last
            // two, while 8 gain two empty ones. The record receives the fitted list as well, so
            // record and ship agree on the slot count.
            saved.resize(slots);
        }
        r->TakeSlots(saved);
        p->modules->ModulesBlocks = saved;
        const int32_t h = p->modules->GetModulesIndexByCategory(&ModuleSubType::Hull);
        // A hull saved at zero or below would bring back a ship that is already lost, so it gets
        // the type's full hull value.
        if (Module* hull = p->modules->at(h); hull && hull->integrity <= 0) hull->integrity = type->hull;
    }
    shipsMgrApplyColorWord(*p, r->color);
    // Must follow the placing of the modules, because the full branch below reads HullMax from
    // info.
    if (p->info) p->info->recalc(true, true);
    p->autoPilotAccuracy = 0.13;
    p->Name = "player";
    if (full && p->modules && p->info) {
        const int32_t n = p->modules->size();
        for (int32_t i = 0; i < n; ++i) {
            Module* m = p->modules->at(i);
            if (!m) continue;
            m->integrity = m->integrityMax;
            // Slot 0 is the hull and takes the ship's HullMax instead of its own integrityMax,
            // which the line above has just set.
            if (i == 0) m->integrity = p->info->HullMax;
            if (!m->Type()) continue;
            const int32_t f = shipsMgrFullStock(*m->Type());
            // With a full stock of 100, a module holding 120 is cut to 100 and keeps its loaded
            // ammo, while one holding 40 goes to 100 and gets a fresh pack loaded. A module
            // exactly at 100 is not touched.
            if (m->totalAmmo > f) m->totalAmmo = f;
            if (m->totalAmmo < f) {
                m->ammo = m->ammoPack;
                m->totalAmmo = f;
            }
        }
    }
    if (p->modules) p->modules->CheckModules();
}

// Puts player_ship into the world once; a further request for a ship already there returns early.
// A given place keeps the random heading, while the default one goes through placeArrival, which
// also sets the drift.
void ShipsManager::onPlayerShipSpawnReq(std::optional<std::pair<double, double>> at) {
    std::shared_ptr<Ship> p = player_ship;
    if (!p) return;
    // Already placed (on the display, or listed in a world without a scene).
    if (p->rendered) return;
    if (std::any_of(obj.begin(), obj.end(), [&](const auto& o) { return o.get() == p.get(); })) return;
    p->setRotation(2 * kPi * shipsMgrUnseeded());
    pendingArrival_.reset();
    if (!at) {
        // Kept because placeArrival may change the rotation, and a second placing once the bodies
        // are known must start from the same draw.
        const double drawn = p->rotation();
        placeArrival(*p, drawn);
        // The world made for a game continued from the title brings the ship
        // in before its system's bodies exist: they place it when they come.
        if (!systemKnown_) pendingArrival_ = PendingArrival{drawn, p->x(), p->y(), p};
    } else {
        p->setPosition(at->first, at->second);
    }
    AddObject(p);
    p->autoPilotAccuracy = 0.13;
    p->Name = "player";
    // Clears whatever listeners the ship carried, so a touch is answered by just the one handler
    // added next.
    p->removeEventListeners();
    p->addEventListener(engine::EventType::TOUCH, nullptr,
                        [](engine::Event& e) { ShipsManager::OnPlayerShipTouch(e); });
    if (RENDER) RENDER->CAMERA_OBJECT = p;
}

// Position and drift share one angle, a quarter turn less than the rotation. A drawn rotation of
// pi gives the angle pi/2: if that is clear, the ship stands at (0, 500) with speed (0, 2). When
// the angle is unchanged the drawn rotation is set as it is, without the rounding of subtracting
// and adding pi/2.
void ShipsManager::placeArrival(Ship& p, double drawnRotation) {
    // 500 units out at the drawn angle, nose and drift pointing away from the
    // centre; where that lies on a star or in its heat (a companion star on
    // the circle, a giant's reach), the nearest clear angle or circle instead.
    const double drawn = drawnRotation - kPi / 2;
    const StarClearance::Arrival arrival = StarClearance::Place(StarClearance::Of(Planets), drawn);
    const double a = arrival.angle;
    p.setRotation(a != drawn ? a + kPi / 2 : drawnRotation);
    p.setPosition(std::cos(a) * arrival.radius, std::sin(a) * arrival.radius);
    p.speedX = std::cos(a) * 2;
    p.speedY = std::sin(a) * 2;
}

void ShipsManager::OnPlayerShipTouch(engine::Event& event) {
    auto* te = dynamic_cast<engine::TouchEvent*>(&event);
    if (!te || te->touches().empty()) return;
    if (te->touches().front().phase == engine::TouchPhase::Ended) shipsMgrNotice("BUTTON_ACTION_SHOW_SHIP_MENU");
}

// A missing ship or type is worth 0, and a ship without modules is valued with an empty module
// list.
int32_t ShipsManager::CalcCurrShipCost(const Ship* ship) {
    if (!ship || !ship->type) return 0;
    // Being an object of its own, this lets the conditional below yield a reference, so the module
    // list is not copied.
    static const std::vector<std::shared_ptr<Module>> none;
    return shipsMgrValue(*ship->type, ship->modules ? ship->modules->ModulesBlocks : none);
}

// An empty result means that no value can be given, because the record, its type or the type's
// name is missing. That keeps it apart from a real value of 0.
std::optional<ShipsManager::ShipValue> ShipsManager::CalcCurrShipDataCost(const ShipData* data) {
    if (!data) return std::nullopt;
    const ShipType* type = ShipType::GetTypeByName(data->Type);
    if (!type) return std::nullopt;
    const std::optional<std::string> name = type->Name();
    if (!name || name->empty()) return std::nullopt;
    return ShipValue{*name, shipsMgrValue(*type, data->Modules)};
}

// ---------------------------------------------------------------------------
// The frame

void ShipsManager::Update(double dt) {
    VisualManager::Update(dt);
    // The clocks run on even when there is no player ship. The rest of the frame is skipped then,
    // weapons and NPC pass included.
    currentTime += dt;
    updateCounterAmmo += dt;
    updateCounterPos += dt;
    // Counts frames, unlike the counters above, which sum time.
    updateCounterOvercharge += 1;
    Ship* p = player_ship.get();
    if (!p || !p->info) return;
    // False ends the frame here. The time counters keep their sums, so notices and reloads that
    // are due come on the next full frame.
    if (!updatePlayerControl(dt)) return;
    if (updateCounterPos > 0.1) positionNotice();
    if (updateCounterAmmo > 0.5) ammoStep();
    // Read again because the steps above may have replaced or removed the ship.
    p = player_ship.get();
    if (!p || !p->info) return;
    p->info->Speed = p->speed;
    // Saving is blocked above a temperature of 100; at exactly 100 it is still allowed.
    if (Save::current && Save::current->_player) Save::current->_player->canSave = !(p->info->Temperature > 100);
    CheckAttack();
    if (LifeSupportActivated) lifeSupportCountdown(dt);
    deltaTimeSkipSum += dt;
    if (deltaTimeSkipSum < 0.3) return;
    // The slow pass gets the time summed since its last run, not the frame's dt. With frames of
    // 0.016 it runs on the 19th with a step of 0.304, so no time is lost when the sum goes back to
    // zero.
    const double step = deltaTimeSkipSum;
    deltaTimeSkipSum = 0;
    lowRatePass(step);
}

// Expects a player ship, which Update has checked. It returns false only when warpPrepare does.
bool ShipsManager::updatePlayerControl(double dt) {
    Ship* p = player_ship.get();
    if (p->behaivor == &NPCType::Player) {
        // While AFKTime is above zero the controls leave the engines alone. A new ship starts with
        // 2 and both engines on, so it drives ahead by itself at first.
        if (p->AFKTime <= 0) {
            const SettingsData2* s = shipsMgrSettings2();
            // Missing settings count as stick control. With the stick off centre the engines are
            // not touched here.
            const bool stick = s ? s->stickControl : true;
            // A turn to the left is the right engine's push, and the other
            // way round; both together drive the ship ahead.
            if (!stick) {
                p->LeftEngineOn = controls().turnRight;
                p->RightEngineOn = controls().turnLeft;
            } else if (controls().stickR == 0) {
                // The stick is centred: the engines stop, unless keys hold them
                // (no engine areas are shown in stick mode, so only keys can).
                p->LeftEngineOn = controls().turnRight;
                p->RightEngineOn = controls().turnLeft;
            }
        }
        // At most one warp step runs per frame: a jump request goes before an arrival, and an
        // arrival before a departure. The departure also needs the modules to report isDSDOn.
        if (jumpOut) {
            warpRequest();
        } else if (warpIn) {
            warpInStep(dt);
        } else if (warpOut && p->modules && p->modules->isDSDOn()) {
            if (!warpPrepare(dt)) return false;
        }
    } else if (controls().turnLeft || controls().turnRight || controls().stickR > 0) {
        // Steering by hand ends any other behaviour. The engines answer from the next frame,
        // because they are set in the branch above.
        p->behaivor = &NPCType::Player;
        // Only a cargo box is dropped as target; a ship or anything else stays selected.
        if (dynamic_cast<CargoBox*>(p->target())) p->setTarget(nullptr);
    }
    return true;
}

void ShipsManager::positionNotice() {
    updateCounterPos = 0;
    Ship* p = player_ship.get();
    shipsMgrBus().dispatchEventWith(Events::SHIP_POSITION, true, engine::Point(p->x(), p->y()));
    // Sent once, on the change from moving to standing still. Speeds are compared only when this
    // notice runs, so a stop and restart between two runs passes unseen.
    if (prevPlayerSpeed != 0 && p->speed == 0) shipsMgrNotice("BUTTON_PLAYER_SHIP_STOP");
    prevPlayerSpeed = p->speed;
}

void ShipsManager::ammoStep() {
    updateCounterAmmo = 0;
    Ship* p = player_ship.get();
    if (p && !p->killMe && p->info && p->AttackMode) UpdateAmmo(p, currentTime);
    const size_t n = shipsNPC.size();
    // The count is fixed at the start, so ships added by a reload wait for the next tick, and the
    // second test keeps the index valid if the list shrinks.
    for (size_t i = 0; i < n && i < shipsNPC.size(); ++i) {
        Ship* s = shipsNPC[i].get();
        if (s && s->AttackMode && !s->killMe && s->info) UpdateAmmo(s, currentTime);
    }
}

void ShipsManager::lowRatePass(double step) {
    Ship* p = player_ship.get();
    if (warpIn) {
        if (p && p->info) {
            // During the arrival the display shows a random speed that changes with each slow
            // pass. Target choice, life support and the NPC pass all wait until warpIn ends.
            // Update writes the real speed back on the next frame.
            p->info->Speed = std::floor(shipsMgrUnseeded() * 1000);
            shipsMgrBus().dispatchEventWith(Events::SHIP_INFO, true, p->info);
        }
        return;
    }
    targetScans(step);
    nearestStarStep(step);
    playerTargetAndLifeSupport();
    npcPass(step);
}

void ShipsManager::npcPass(double step) {
    NpcShips::UpdateNPC(*this, step);
}

// ---------------------------------------------------------------------------
// The player's target, life support, boost and figures

void ShipsManager::playerTargetAndLifeSupport() {
    Ship* p = player_ship.get();
    if (p) {
        // Target check.
        if (Ship* t = p->targetShip(); t && t->killMe) p->setTarget(nullptr);
        // Targets are checked and chosen only while the player fires; otherwise the chosen target
        // stays unless it is dead.
        if (controls().fire) {
            validationLastTime = engine::Clock::getTimer();
            const bool valid = p->targetShip() && CheckValidTarget();
            if (!valid) {
                // Automatic choice: the nearest hostile ship within the weapon cone.
                double bestD = 9999999;
                Ship* best = nullptr;
                const double reach = 30 * screen::systemScale;
                // The nose points along rotation plus rotationBase, so the cone test must use the
                // sum.
                const double bow = p->rotation() + p->rotationBase;
                for (size_t i = 0; i < shipsNPC.size(); ++i) {
                    Ship* s = shipsNPC[i].get();
                    if (!s || s->killMe) continue;
                    const bool hostileKind = s->behaivor == &NPCType::Pirate || s->behaivor == &NPCType::Enemy;
                    // Pirates and enemies qualify by kind, any other ship only while it has the
                    // player as its target.
                    if (!hostileKind && s->target() != p) continue;
                    if (s->behaivor && s->behaivor->FollowPlayer) continue;
                    if (Ship* m = s->master()) {
                        const bool hostileMaster = m->behaivor == &NPCType::Pirate || m->behaivor == &NPCType::Enemy;
                        // A ship with a master is judged by the master too. A pirate whose master
                        // is of a peaceful kind is passed over unless one of the two targets the
                        // player.
                        if (!hostileMaster && s->target() != p && m->target() != p) continue;
                        // The player's own ships are not chosen, even if one of them targets the
                        // player.
                        if (m == p) continue;
                    }
                    const double dx = p->x() - s->x();
                    const double dy = p->y() - s->y();
                    const double d2 = dx * dx + dy * dy;
                    // Squared distances are compared, which spares the root. Both this limit and
                    // bestD are therefore squares.
                    if (d2 > reach * reach) continue;
                    const double toShip = MathE::CalcAngle(p->x(), s->x(), p->y(), s->y());
                    // Without info the cone is 0 wide and no ship passes.
                    if (!(MathE::TwoAngles2(toShip, bow) < (p->info ? p->info->weaponAngle : 0))) continue;
                    // At equal distance the ship earlier in the list wins.
                    if (d2 < bestD) {
                        bestD = d2;
                        best = s;
                    }
                }
                if (best) {
                    p->setTarget(best);
                    auto arrow = std::make_shared<ArrowTarget>();
                    // The arrow needs an owning pointer, while best is a raw one taken from
                    // shipsNPC; Find supplies it.
                    arrow->arrowObject = Find(best);
                    arrow->arrowX = best->x();
                    arrow->arrowY = best->y();
                    arrow->arrowText = best->Name;
                    shipsMgrBus().dispatchEventWith(Events::SET_ARROW_TO_OBJECT, true, arrow);
                } else {
                    // Nothing in reach: the target that failed the check is dropped as well.
                    p->setTarget(nullptr);
                }
            }
        }
        // Emergency life support.
        p = player_ship.get();
        if (p && p->info && p->modules) {
            const double hull = p->info->Hull();
            // A third of the hull is the limit: with HullMax 300, a hull of 99 is an emergency and
            // 100 is not, unless module 5 is off. A hull at zero does not count, because that ship
            // is already lost.
            const bool emergency = hull > 0 && (hull < p->info->HullMax / 3 || !p->modules->isOnModule(5));
            if (!emergency) {
                LifeSupportActivated = false;
            } else {
                // Update runs the air countdown on every frame while this is set, and this pass
                // shows what is left.
                LifeSupportActivated = true;
                Module* life = p->modules->at(5);
                // An empty slot 5 counts as no air, so the ship is lost in this same pass.
                const int32_t air = life ? life->totalAmmo : 0;
                shipsMgrMessage(shipsMgrText("LifeSupportMessage") + std::to_string(air) + "s", 1.0,
                                &TextColor::BlueLight, "life");
                shipsMgrContinue(EffectsSound::damagedShip2, 0);
                // Out of air: the ship is lost; nobody is credited with the kill.
                if (air <= 0) p->AddDamage(10000, &DamageType::Explosion, nullptr, 0);
                // Read again after the damage above, so that the countdown stops for a ship that
                // has just been lost.
                Ship* q = player_ship.get();
                if (!q || q->killMe || !q->visible() || !q->info || q->info->Hull() <= 0) LifeSupportActivated = false;
            }
        }
        // Boost.
        if (controls().boost && player_ship) {
            player_ship->EnginesBoost();
            // Cleared after use, so one request gives one boost.
            controls().boost = false;
        }
    }
    if (Ship* q = player_ship.get(); q && q->info)
        shipsMgrBus().dispatchEventWith(Events::SHIP_INFO, true, q->info);
}

void ShipsManager::lifeSupportCountdown(double dt) {
    lifeSupportFrameSkip += dt;
    if (lifeSupportFrameSkip <= 1) return;
    // Keeps the fraction: a sum of 1.02 costs one unit of air and leaves 0.02. A frame of several
    // seconds still costs one unit, because the whole seconds are dropped.
    lifeSupportFrameSkip = std::fmod(lifeSupportFrameSkip, 1.0);
    Ship* p = player_ship.get();
    Module* life = p && p->modules ? p->modules->at(5) : nullptr;
    if (!life) return;
    life->totalAmmo -= 1;
    const double ip = life->integrityPercent();
    // Below 80 percent integrity the module leaks, and more often the worse it is: at 0.5 about
    // half of the ticks cost 3 units instead of 1. The stock may pass below zero, which is why the
    // check for no air is not a test for exactly 0.
    if (ip < 0.8 && shipsMgrUnseeded() > ip) {
        life->totalAmmo -= 2;
        shipsMgrMessage(shipsMgrText("ModuleError") +
                            shipsMgrText(std::string("ModuleSubType") + ModuleSubType::LifeSupport._typeName),
                        2.0, &TextColor::Red, "lifeEr");
    }
}

// ---------------------------------------------------------------------------
// NPCs, creation and orders (NpcShips / NpcFactory)

void ShipsManager::DestroyNPC() {
    NpcShips::DestroyNPC(*this);
}

void ShipsManager::MakeNPC() {
    NpcShips::MakeNPC(*this);
}

void ShipsManager::onFightersMake(const std::shared_ptr<Ship>& carrier) {
    NpcShips::onFightersMake(*this, carrier);
}

void ShipsManager::onSpawnPirateRequest(const std::shared_ptr<MissionTask>& task) {
    // An order without content is dropped here, because NpcShips takes it by reference. The two
    // handlers below do the same.
    if (task) NpcShips::onSpawnPirateRequest(*this, *task);
}

void ShipsManager::onSpawnShip(const std::shared_ptr<ShipSpawn>& order) {
    if (order) NpcShips::onSpawnShip(*this, *order);
}

void ShipsManager::onShipControl(const std::shared_ptr<ShipControl>& order) {
    if (order) NpcShips::onShipControl(*this, *order);
}

// The parameters warpIn and security hide the static members of the same names, so the caller's
// values are passed on, not the manager's state.
std::shared_ptr<Ship> ShipsManager::MakeSingleNPC(bool warpIn, const SystemSafety* security, const ShipType* type,
                                                  const NPCType* behaviour, const ShipLevel* level,
                                                  const GoodsType* goods, int32_t count) {
    return NpcFactory::MakeSingleNPC(*this, warpIn, security, type, behaviour, level, goods, count);
}

void ShipsManager::ApplyShipModulesByLevel(Ship* ship) {
    // The same fit that MakePlayerShip gives a new ship.
    if (ship) shipsMgrApplyLevelFit(*ship);
}

const BaseModule* ShipsManager::GetModuleByGrade(const ModuleSubType* subType, const ModuleGrade* grade, int32_t size) {
    return NpcFactory::GetModuleByGrade(subType, grade, size);
}

// ---------------------------------------------------------------------------
// Weapons (ShipGuns)

bool ShipsManager::CheckValidTarget() {
    return ShipGuns::CheckValidTarget();
}

void ShipsManager::UpdateShipGuns(Ship* ship, ParticalsManager* particles, double time) {
    ShipGuns::UpdateShipGuns(*this, ship, particles, time);
}

void ShipsManager::UpdateAmmo(Ship* ship, double time) {
    // Called without the manager, since reloading works on the ship and the time alone;
    // UpdateShipGuns above needs the manager's state as well.
    ShipGuns::UpdateAmmo(ship, time);
}

void ShipsManager::UpdateExternal(Ship* ship, ParticalsManager* particles, double time) {
    ShipGuns::UpdateExternal(ship, particles, time);
}

void ShipsManager::CheckAttack() {
    ShipGuns::CheckAttack(*this);
}

// ---------------------------------------------------------------------------

void ShipsManager::reset() {
    // Returns the shared state to its starting values, for a new game world in the same process.
    // Ships are released, not marked killMe, so Destroy must have run first if others still hold
    // them.
    initialized = false;
    player_ship.reset();
    hiddenTarget.reset();
    security = &SystemSafety::High;
    currSystem.clear();
    neutronChargingPrev = 0;
    playerWarpSize = 1;
    warpIn = warpOut = jumpOut = false;
    lastMiningTime = miningTime = 0;
    copsShips.clear();
    warpOutSound = false;
    // A new object instead of changed text, so a holder of the old message does not see it
    // altered.
    warpMessage = std::make_shared<MessageInfo>("WARP TIME: 0.000", 2, &TextColor::BlueLight, "warpTime");
    overMessage = std::make_shared<MessageInfo>("-", 3, &TextColor::BlueLight, "overch");
    inWarpTime = 0;
    needCheckValid = false;
    currentTime = 0;
    // Until another manager is constructed, standingServices falls back to the default services.
    _instance = nullptr;
}
