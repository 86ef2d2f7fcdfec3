#include "universe/Managers/ShipsManager.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/Clock.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/MathConstants.h"
#include "engine/Random.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/geom/Point.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchEvent.h"
#include "objects/Particles/CargoBox.h"
#include "objects/Particles/DamageType.h"
#include "objects/Particles/ParticleBase.h"
#include "objects/Particles/ShipPartParticle.h"
#include "objects/Planets/AsteroidSpace.h"
#include "objects/Planets/PlanetNew.h"
#include "objects/Planets/PlanetSputAst.h"
#include "objects/Planets/PlanetType.h"
#include "objects/Ships/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "objects/Ships/ShipLevel.h"
#include "objects/Ships/ShipPurposeType.h"
#include "objects/Ships/ShipTarget.h"
#include "objects/Ships/ShipType.h"
#include "objects/Stations/StationBase.h"
#include "render/Render.h"
#include "render/screen.h"
#include "base/GameGlobals.h"
#include "system/Save/GameServicesState.h"
#include "base/globalSettings.h"
#include "base/lang.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "system/EventData/BG_Data.h"
#include "system/EventData/MiningInfo.h"
#include "system/EventData/ROUTE_Data.h"
#include "system/Events.h"
#include "system/Goods/GoodsType.h"
#include "system/Goods/MarketSource.h"
#include "system/MathE.h"
#include "system/Missions/MissionTask.h"
#include "system/Missions/ShipControl.h"
#include "system/Missions/ShipSpawn.h"
#include "system/Rndm.h"
#include "system/Save/Achievement.h"
#include "system/Save/CargoData.h"
#include "system/Save/CloudAchievements.h"
#include "system/Save/Module.h"
#include "system/Save/PlayerInfo.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "system/Save/ShipData.h"
#include "system/StickControl.h"
#include "system/SystemSafety.h"
#include "system/modules/BaseModule.h"
#include "system/modules/DeepSpaceDrive.h"
#include "system/modules/FuelScoop.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/Modules.h"
#include "ui/ArrowTarget.h"
#include "ui/MessageInfo.h"
#include "ui/TextColor.h"
#include "universe/GalaxyMap.h"
#include "universe/Managers/ParticalsManager.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/RoutePoint.h"
#include "universe/Universe.h"

// The NPC, factory and weapon halves of the manager.
#include "universe/Managers/NpcFactory.h"
#include "universe/Managers/NpcShips.h"
#include "universe/Managers/ShipGuns.h"

bool ShipsManager::initialized = false;
std::shared_ptr<Ship> ShipsManager::player_ship;
std::shared_ptr<ShipTarget> ShipsManager::hiddenTarget;
const SystemSafety* ShipsManager::security = &SystemSafety::High;
std::string ShipsManager::currSystem;
PlayerControls ShipsManager::controls;
double ShipsManager::neutronCharging = 0;
double ShipsManager::neutronChargingPrev = 0;
double ShipsManager::playerWarpSize = 1;
bool ShipsManager::warpIn = false;
bool ShipsManager::warpOut = false;
bool ShipsManager::jumpOut = false;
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
double ShipsManager::currentTime = 0;
ShipsManager* ShipsManager::_instance = nullptr;

namespace {

// --- small shared helpers (prefixed: the library is built in unity batches) ---

engine::EventDispatcher& shipsMgrBus() { return engine::Bus::get(); }

std::string shipsMgrText(const std::string& key) { return lang::textOr(key, std::string()); }

void shipsMgrNotice(const std::string& action) {
    shipsMgrBus().dispatchEventWith(Events::BUTTON_END_TOUCH, true, action);
}

void shipsMgrMessage(const std::string& text, double duration, const TextColor* color, const std::string& type) {
    shipsMgrBus().dispatchEventWith(Events::SHOW_MESSAGE, true,
                                    std::make_shared<MessageInfo>(text, duration, color, type));
}

void shipsMgrResend(const std::shared_ptr<MessageInfo>& message) {
    shipsMgrBus().dispatchEventWith(Events::SHOW_MESSAGE, true, message);
}

void shipsMgrPlay(const EffectsSound& effect, int32_t loops = 0) {
    if (SoundLite* s = SoundLite::get()) s->play_effect(effect, loops);
}

void shipsMgrContinue(const EffectsSound& effect, int32_t loops) {
    if (SoundLite* s = SoundLite::get()) s->playOrContinue_effect(effect, loops);
}

void shipsMgrStop(const EffectsSound& effect) {
    if (SoundLite* s = SoundLite::get()) s->stop_effect(effect);
}

// A refusal of the warp: red message of the key, then the error sound.
void shipsMgrWarpRefusal(const std::string& key) {
    shipsMgrMessage(shipsMgrText(key), 2.0, &TextColor::Red, "warp");
    shipsMgrPlay(EffectsSound::error, 0);
}

double shipsMgrUnseeded() { return engine::Random::next(); }

ParticalsManager* shipsMgrParticles() {
    Universe* u = Universe::getInstance();
    return u ? u->particalManager : nullptr;
}

// Payloads arrive as the record, a shared pointer to it, or a plain pointer.
template <class T>
const T* shipsMgrPayload(const std::any& a) {
    if (!a.has_value()) return nullptr;
    if (auto p = std::any_cast<T>(&a)) return p;
    if (auto p = std::any_cast<std::shared_ptr<T>>(&a)) return p->get();
    if (auto p = std::any_cast<std::shared_ptr<const T>>(&a)) return p->get();
    if (auto p = std::any_cast<T*>(&a)) return *p;
    if (auto p = std::any_cast<const T*>(&a)) return *p;
    return nullptr;
}

template <class T>
std::shared_ptr<T> shipsMgrSharedPayload(const std::any& a) {
    if (auto p = std::any_cast<std::shared_ptr<T>>(&a)) return *p;
    return nullptr;
}

const SettingsData2* shipsMgrSettings2() {
    return GameGlobals::save_settings ? &GameGlobals::save_settings->_settings2 : nullptr;
}

double shipsMgrGameDynamic() {
    const SettingsData2* s = shipsMgrSettings2();
    return s ? s->game_dynamic : 1.0;
}

// The colour word of a ship's paint: low 24 bits the colour, high byte alpha × 256
// (an alpha of 1 wraps to a high byte of 0).
uint32_t shipsMgrColorWord(uint32_t color, double alpha) {
    const int32_t top = engine::shl(engine::toInt32(alpha * 256), 24);
    return static_cast<uint32_t>(static_cast<int32_t>(color & 0xFFFFFFu) + top);
}

void shipsMgrApplyColorWord(Ship& ship, uint32_t word) {
    ship.SetColor(word);
    const uint32_t top = word >> 24;
    if (top != 0 && ship._img_color) ship._img_color->setAlpha(top / 256.0);
}

// The value of fitted slots 8 and up and the type's default equipment, with
// 32-bit truncation after each step.
int32_t shipsMgrValue(const ShipType& type, const std::vector<std::shared_ptr<Module>>& slots) {
    int32_t v = engine::toInt32(static_cast<double>(type.baseCost) * 0.8);
    for (size_t i = 8; i < slots.size(); ++i) {
        const Module* m = slots[i].get();
        if (!m || !m->Type()) continue;
        v = engine::toInt32(static_cast<double>(v) + m->Type()->cost() * 0.7);
    }
    for (const auto* list : {&type.weaponsDefault, &type.optionalDefault, &type.externalDefault})
        for (const BaseModule* e : *list)
            if (e) v = engine::toInt32(static_cast<double>(v) - e->cost());
    return v;
}

// A fresh module's stock of an entry: the catalogue's full ammunition, or what
// a new module of the entry holds when the catalogue gives none (charge weapons).
int32_t shipsMgrFullStock(const BaseModule& entry) {
    if (entry.fullAmmo > 0) return entry.fullAmmo;
    auto fresh = Module::setModule(&entry);
    return fresh ? fresh->totalAmmo : 0;
}

// Replaces the player's ship: the start point, the old ship's listeners off and
// the old ship marked for removal.
std::pair<double, double> shipsMgrRetireOldShip() {
    double x = 0;
    double y = engine::toInt32(screen::height * 0.5);
    if (auto old = ShipsManager::player_ship) {
        x = engine::toInt32(old->x());
        y = engine::toInt32(old->y());
        old->removeEventListeners();
        old->killMe = true;
    }
    return {x, y};
}

// The save's current-ship record follows the live ship's slots after a fitting.
void shipsMgrKeepRecordSlots() {
    Ship* p = ShipsManager::player_ship.get();
    Save* save = Save::current.get();
    if (p && p->modules && save && save->_shipCurrent) save->_shipCurrent->TakeSlots(p->modules->ModulesBlocks);
}

void shipsMgrApplyLevelFit(Ship& ship) {
    NpcFactory::ApplyShipModulesByLevel(ship);
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction and teardown

ShipsManager::ShipsManager(Render* render) : VisualManager(render) {
    _instance = this;
    hiddenTarget = std::make_shared<ShipTarget>();
    VisualManager::AddObject(hiddenTarget);
    currentTime = 0;
    ShipInfo::playerInfo = [] {
        Ship* p = ShipsManager::player_ship.get();
        return p ? static_cast<const ShipInfo*>(p->info.get()) : nullptr;
    };
    ShipInfo::playerType = [] {
        Ship* p = ShipsManager::player_ship.get();
        return p ? p->type : nullptr;
    };
    ShipInfo::neutronCharging = [] { return ShipsManager::neutronCharging; };
    // The world's own manager brings the player's ship in at once.
    if (Universe::getInstance()) MakeStartPlayerShip();
    addListeners();
}

ShipsManager::~ShipsManager() {
    removeListeners();
    if (_instance == this) _instance = nullptr;
}

void ShipsManager::MakeStartPlayerShip() {
    Save* save = Save::current.get();
    if (save && save->_shipCurrent && !save->_shipCurrent->Modules.empty()) {
        LoadShip(false);
    } else {
        // A new game, or a save whose current ship names only its type.
        const ShipType* type = nullptr;
        if (save && save->_shipCurrent) type = ShipType::GetTypeByName(save->_shipCurrent->Type);
        if (!type) type = ShipType::ION;
        if (MakeStartShip(type)) shipsMgrKeepRecordSlots();
    }
    Ship* p = player_ship.get();
    if (p && !p->killMe && p->modules) {
        const int32_t i = p->modules->GetModulesIndexByCategory(&ModuleSubType::CargoDroneController);
        if (i > 0) {
            if (Module* m = p->modules->at(i); m && m->Type()) m->ammo = m->Type()->fullAmmo;
        }
    }
    onPlayerShipSpawnReq();
}

void ShipsManager::addListeners() {
    if (listening_) return;
    listening_ = true;
    auto& bus = shipsMgrBus();
    bus.addEventListener(Events::PLANETS_CREATED, this, [this](engine::Event& e) {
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

void ShipsManager::AddShip(const std::shared_ptr<Ship>& ship) {
    if (!ship) return;
    AddObject(ship);
    if (ship != player_ship) shipsNPC.push_back(ship);
}

std::vector<std::shared_ptr<Ship>> ShipsManager::AllShips() const {
    std::vector<std::shared_ptr<Ship>> all;
    if (player_ship && !player_ship->killMe) all.push_back(player_ship);
    for (const auto& s : shipsNPC)
        if (s && !s->killMe && s != player_ship) all.push_back(s);
    return all;
}

std::shared_ptr<Ship> ShipsManager::GetShipByName(const std::string& name) const {
    if (player_ship && player_ship->Name == name) return player_ship;
    for (const auto& s : shipsNPC)
        if (s && s->Name == name) return s;
    return nullptr;
}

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
    DestroyNPC();
}

void ShipsManager::onStationsChanged(const std::vector<std::shared_ptr<StationBase>>& list) {
    stations = list;
    MakeNPC();
    initialized = true;
    GalaxyMap* map = GalaxyMap::_instance;
    if (map && map->route.size() > 1 && map->route[1]) {
        shipsMgrNotice("BUTTON_ACTION_WARP_IN_SYSTEM_" + map->route[1]->name);
        shipsMgrNotice("BUTTON_ACTION_WARP_BEGIN");
    }
}

void ShipsManager::onMiningBegin(const MiningInfo& info) {
    MiningObject.reset();
    if (info.TargetAsteroid)
        MiningObject = std::dynamic_pointer_cast<AsteroidSpace>(info.TargetAsteroid->shared_from_this());
    isMiningActive = true;
}

void ShipsManager::onMiningEnd(const MiningInfo&) {
    isMiningActive = false;
    MiningObject.reset();
    const double now = Save::current && Save::current->_progress ? Save::current->_progress->timeSpentInGame : 0;
    if (lastMiningTime > 0 && now - lastMiningTime < 40) miningTime += now - lastMiningTime;
    lastMiningTime = now;
}

void ShipsManager::bgColorChanged(const BG_Data& data) {
    nearStars.clear();
    for (PlanetSputAst* s : data.StarsInGroup) {
        if (!s) continue;
        nearStars.push_back(std::dynamic_pointer_cast<PlanetSputAst>(s->shared_from_this()));
    }
    hasNearStars = true;
}

void ShipsManager::onLighting() {
    Ship* p = player_ship.get();
    if (!p || !p->rendered || p->killMe) return;
    p->AddDamage(1, &DamageType::Thermo, nullptr, 60);
    if (!p->modules) return;
    const int32_t n = p->modules->size();
    const int32_t k = Rndm::integer(1, n);
    if (Module* m = p->modules->at(k)) {
        m->integrity -= m->integrityMax / Rndm::integer(20, 40);
        if (m->integrity < 0) m->integrity = 0;
    }
    Render::SHAKE = 3;
}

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

bool ShipsManager::MakeStartShip(const ShipType* type) {
    if (!MakePlayerShip(type) || !player_ship->modules || !FuelScoop::SecondE) return false;
    player_ship->modules->AddToRandomSlot(FuelScoop::SecondE);
    return true;
}

std::shared_ptr<Ship> ShipsManager::MakePlayerShip(const ShipType* type) {
    if (!type) {
        engine::Log::error("ShipsManager::MakePlayerShip: no hull type");
        return nullptr;
    }
    const auto [x, y] = shipsMgrRetireOldShip();
    auto p = std::make_shared<Ship>(type, true);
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
    if (save && save->_cargo && p->info) p->info->cargo = save->_cargo;
    p->depth = Universe::depthShips;
    p->Level = &ShipLevel::Level1;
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
        const int32_t k = std::clamp(Rndm::integer(0, n), 0, n - 1);
        color = (*type->colors)[static_cast<size_t>(k)];
    }
    p->SetColor(color);
    if (p->modules) p->modules->TurnOnOffWeapons(false);
    if (save) {
        auto record = std::make_shared<ShipData>();
        record->Station = "";
        const double alpha = p->_img_color ? p->_img_color->alpha() : 0.7;
        record->color = shipsMgrColorWord(p->_img_color ? p->_img_color->color() : color, alpha);
        if (p->modules) record->TakeSlots(p->modules->ModulesBlocks);
        record->Type = type->_typeName;
        save->_shipCurrent = record;
    }
    return p;
}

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
        if (MakeStartShip(type ? type : ShipType::ION)) shipsMgrKeepRecordSlots();
        return;
    }
    const auto [x, y] = shipsMgrRetireOldShip();
    auto p = std::make_shared<Ship>(type, true);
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
    if (p->info && save->_cargo) p->info->cargo = save->_cargo;
    p->depth = Universe::depthShips;
    if (p->modules) {
        const size_t slots = p->modules->ModulesBlocks.size();
        std::vector<std::shared_ptr<Module>> saved = r->Modules;
        if (saved.size() != slots) {
            engine::Log::warning("ShipsManager::LoadShip: the saved ship has " + std::to_string(saved.size()) +
                                 " slots, its type " + std::to_string(slots) + "; the list was fitted to the type");
            saved.resize(slots);
        }
        r->TakeSlots(saved);
        p->modules->ModulesBlocks = saved;
        const int32_t h = p->modules->GetModulesIndexByCategory(&ModuleSubType::Hull);
        if (Module* hull = p->modules->at(h); hull && hull->integrity <= 0) hull->integrity = type->hull;
    }
    shipsMgrApplyColorWord(*p, r->color);
    if (p->info) p->info->recalc(true, true);
    p->autoPilotAccuracy = 0.13;
    p->Name = "player";
    if (full && p->modules && p->info) {
        const int32_t n = p->modules->size();
        for (int32_t i = 0; i < n; ++i) {
            Module* m = p->modules->at(i);
            if (!m) continue;
            m->integrity = m->integrityMax;
            if (i == 0) m->integrity = p->info->HullMax;
            if (!m->Type()) continue;
            const int32_t f = shipsMgrFullStock(*m->Type());
            if (m->totalAmmo > f) m->totalAmmo = f;
            if (m->totalAmmo < f) {
                m->ammo = m->ammoPack;
                m->totalAmmo = f;
            }
        }
    }
    if (p->modules) p->modules->CheckModules();
}

void ShipsManager::onPlayerShipSpawnReq(std::optional<std::pair<double, double>> at) {
    std::shared_ptr<Ship> p = player_ship;
    if (!p) return;
    // Already placed (on the display, or listed in a world without a scene).
    if (p->rendered) return;
    if (std::any_of(obj.begin(), obj.end(), [&](const auto& o) { return o.get() == p.get(); })) return;
    p->setRotation(2 * kPi * shipsMgrUnseeded());
    if (!at) {
        const double a = p->rotation() - kPi / 2;
        p->setPosition(std::cos(a) * 500, std::sin(a) * 500);
        p->speedX = std::cos(a) * 2;
        p->speedY = std::sin(a) * 2;
    } else {
        p->setPosition(at->first, at->second);
    }
    AddObject(p);
    p->autoPilotAccuracy = 0.13;
    p->Name = "player";
    p->removeEventListeners();
    p->addEventListener(engine::EventType::TOUCH, nullptr,
                        [](engine::Event& e) { ShipsManager::OnPlayerShipTouch(e); });
    if (RENDER) RENDER->CAMERA_OBJECT = p;
}

void ShipsManager::OnPlayerShipTouch(engine::Event& event) {
    auto* te = dynamic_cast<engine::TouchEvent*>(&event);
    if (!te || te->touches().empty()) return;
    if (te->touches().front().phase == engine::TouchPhase::Ended) shipsMgrNotice("BUTTON_ACTION_SHOW_SHIP_MENU");
}

int32_t ShipsManager::CalcCurrShipCost(const Ship* ship) {
    if (!ship || !ship->type) return 0;
    static const std::vector<std::shared_ptr<Module>> none;
    return shipsMgrValue(*ship->type, ship->modules ? ship->modules->ModulesBlocks : none);
}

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
    currentTime += dt;
    updateCounterAmmo += dt;
    updateCounterPos += dt;
    updateCounterOvercharge += 1;
    Ship* p = player_ship.get();
    if (!p || !p->info) return;
    if (!updatePlayerControl(dt)) return;
    if (updateCounterPos > 0.1) positionNotice();
    if (updateCounterAmmo > 0.5) ammoStep();
    p = player_ship.get();
    if (!p || !p->info) return;
    p->info->Speed = p->speed;
    if (Save::current && Save::current->_player) Save::current->_player->canSave = !(p->info->Temperature > 100);
    CheckAttack();
    if (LifeSupportActivated) lifeSupportCountdown(dt);
    deltaTimeSkipSum += dt;
    if (deltaTimeSkipSum < 0.3) return;
    const double step = deltaTimeSkipSum;
    deltaTimeSkipSum = 0;
    lowRatePass(step);
}

bool ShipsManager::updatePlayerControl(double dt) {
    Ship* p = player_ship.get();
    if (p->behaivor == &NPCType::Player) {
        if (p->AFKTime <= 0) {
            const SettingsData2* s = shipsMgrSettings2();
            const bool stick = s ? s->stickControl : true;
            // A turn to the left is the right engine's push, and the other
            // way round; both together drive the ship ahead.
            if (!stick) {
                p->LeftEngineOn = controls.turnRight;
                p->RightEngineOn = controls.turnLeft;
            } else if (controls.stickR == 0) {
                // The stick is centred: the engines stop, unless keys hold them
                // (no engine areas are shown in stick mode, so only keys can).
                p->LeftEngineOn = controls.turnRight;
                p->RightEngineOn = controls.turnLeft;
            }
        }
        if (jumpOut) {
            warpRequest();
        } else if (warpIn) {
            warpInStep(dt);
        } else if (warpOut && p->modules && p->modules->isDSDOn()) {
            if (!warpPrepare(dt)) return false;
        }
    } else if (controls.turnLeft || controls.turnRight || controls.stickR > 0) {
        p->behaivor = &NPCType::Player;
        if (dynamic_cast<CargoBox*>(p->target())) p->setTarget(nullptr);
    }
    return true;
}

void ShipsManager::positionNotice() {
    updateCounterPos = 0;
    Ship* p = player_ship.get();
    shipsMgrBus().dispatchEventWith(Events::SHIP_POSITION, true, engine::Point(p->x(), p->y()));
    if (prevPlayerSpeed != 0 && p->speed == 0) shipsMgrNotice("BUTTON_PLAYER_SHIP_STOP");
    prevPlayerSpeed = p->speed;
}

void ShipsManager::ammoStep() {
    updateCounterAmmo = 0;
    Ship* p = player_ship.get();
    if (p && !p->killMe && p->info && p->AttackMode) UpdateAmmo(p, currentTime);
    const size_t n = shipsNPC.size();
    for (size_t i = 0; i < n && i < shipsNPC.size(); ++i) {
        Ship* s = shipsNPC[i].get();
        if (s && s->AttackMode && !s->killMe && s->info) UpdateAmmo(s, currentTime);
    }
}

void ShipsManager::lowRatePass(double step) {
    Ship* p = player_ship.get();
    if (warpIn) {
        if (p && p->info) {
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
// Warp

void ShipsManager::onRouteChanged(const ROUTE_Data* data) {
    if (!data) {
        route.clear();
        jumpAngle = 0;
        return;
    }
    // Keep the galaxy map's own points where the sender gave them; copy others.
    const Route* mapRoute = GalaxyMap::_instance ? &GalaxyMap::_instance->route : nullptr;
    route.clear();
    for (RoutePoint* raw : data->route) {
        std::shared_ptr<RoutePoint> shared;
        if (raw && mapRoute) {
            for (const auto& q : *mapRoute)
                if (q.get() == raw) shared = q;
        }
        if (!shared && raw) shared = raw->Clone();
        route.push_back(shared);
    }
    if (route.size() < 2 || !route[0] || !route[1]) return;
    jumpAngle = MathE::CalcAngle(route[0]->secXf, route[1]->secXf, route[0]->secYf, route[1]->secYf);
    if (route.back()) shipsMgrNotice("BUTTON_SCREEN_ACTION_ROUTE_SYSTEM_" + route.back()->name);
}

void ShipsManager::warpRequest() {
    Ship* p = player_ship.get();
    Module* drive = p->modules ? p->modules->at(4) : nullptr;
    const auto* driveEntry = drive ? dynamic_cast<const DeepSpaceDrive*>(drive->Type()) : nullptr;
    if (driveEntry) {
        const double boot = std::isnan(driveEntry->bootTime) ? 0 : driveEntry->bootTime;
        int32_t t = engine::toInt32(boot * (1 + drive->upgrade.bootTime));
        if (t < 1) t = 1;
        if (t > 6) t = 6;
        screen::warpTimeSec = t;
    }
    const bool routeOk = route.size() >= 2 && route[0] && route[1] && route[1]->star;
    if (!routeOk) {
        shipsMgrWarpRefusal("WarpRouteError");
    } else if (std::fabs(p->speedX) > 1 || std::fabs(p->speedY) > 1) {
        shipsMgrWarpRefusal("WarpSpeedError");
    } else if (!driveEntry || !p->modules->isDSDOn()) {
        shipsMgrWarpRefusal("WarpOffError");
    } else {
        warpOut = true;
        const PlanetType* star = route[1]->star;
        std::string msg = shipsMgrText("WarpTo") + star->Name();
        if (star->fuel) msg += " (" + shipsMgrText("ScoopableStar") + ")";
        warpMessage->msg = msg;
    }
    if (warpOut) {
        bool fightersOut = false;
        for (const auto& w : p->SlaveShips)
            if (w.lock()) fightersOut = true;
        if (fightersOut) shipsMgrWarpRefusal("FightersWarpError");
    }
    warpPrepareTimeTarget = globalSettings::warpPrepareTimeNormal;
    if (p->info && p->type && p->info->MASS_LOCK_maxWeight >= p->type->mass)
        warpPrepareTimeTarget = globalSettings::warpPrepareTimeBattle;
    jumpOut = false;
}

bool ShipsManager::warpPrepare(double dt) {
    Ship* p = player_ship.get();
    ShipInfo& info = *p->info;
    // 1. Fuel.
    if (info.FuelJump == 0 || info.Fuel() < info.FuelJump || info.Fuel() <= 0) {
        warpOut = false;
        shipsMgrPlay(EffectsSound::error, 0);
        shipsMgrMessage(shipsMgrText("WarpFuelError"), 2.0, &TextColor::Red, "warp");
        return false;
    }
    // 2. Turning toward the jump heading, with the spin it still has.
    const double diff = MathE::TwoAnglesSign(jumpAngle + kPi / 2, p->rotation());
    const double a = info.Rotation * (1 + info.AccelerationBonus);
    const double t = a != 0 ? std::fabs(p->rotationInert / a) : 0;
    const double s = p->rotationInert < 0 ? -1 : 1;
    const double predicted = diff + p->rotationInert * t + s * a * t * t / 2;
    if (std::fabs(predicted) > kPi / 180) {
        if (predicted > 0)
            p->RightEngineOn = true;
        else
            p->LeftEngineOn = true;
        shipsMgrResend(warpMessage);
        return true;
    }
    // 3. Aligned: the countdown runs while the ship moves.
    if (p->speed < 1) {
        warpPrepareTime = 0;
        shipsMgrResend(warpMessage);
    } else {
        if (std::floor(warpPrepareTime + dt) > std::floor(warpPrepareTime)) {
            shipsMgrPlay(EffectsSound::countDownBeep, 0);
            info.Temperature += 2;
        }
        warpPrepareTime += dt;
    }
    // 4. The countdown text, about ten times a second.
    updateCounterWarp += 1;
    if (updateCounterWarp > screen::calc_fps / 10 && warpPrepareTime != 0) {
        updateCounterWarp = 0;
        char buf[48];
        std::snprintf(buf, sizeof buf, "%.3f", warpPrepareTimeTarget - warpPrepareTime);
        warpMessage->msg = buf;
        shipsMgrResend(warpMessage);
    }
    // 5-6.
    if (warpPrepareTime > warpPrepareTimeTarget - 1.5 && !warpOutSound) {
        shipsMgrPlay(EffectsSound::warpIn, 0);
        warpOutSound = true;
    }
    if (p->speed < info.SpeedMax) {
        p->LeftEngineOn = true;
        p->RightEngineOn = true;
    }
    // 7.
    if (warpPrepareTime <= warpPrepareTimeTarget) return true;
    // 8. A worn drive may fail at the last moment.
    Module* drive = p->modules ? p->modules->at(4) : nullptr;
    if (drive) {
        const double ip = drive->integrityPercent();
        if (ip < 0.9 && shipsMgrUnseeded() > ip) {
            StopWarp(false);
            return true;
        }
    }
    // 9. The jump.
    warpMessage->msg = "0.000";
    shipsMgrResend(warpMessage);
    double fuel = info.Fuel() - info.FuelJump;
    if (fuel < 0) fuel = 0;
    info.Fuel(fuel);
    shipsMgrPlay(EffectsSound::hyperspace, 0);
    p->setScaleY(Ship::shipBaseScale);
    warpOut = false;
    warpIn = true;
    switch (p->type ? p->type->shipSize() : 0) {
        case 1: playerWarpSize = 0.3; break;
        case 2: playerWarpSize = 0.4; break;
        case 3: playerWarpSize = 0.5; break;
        case 4: playerWarpSize = 0.7; break;
        case 5: playerWarpSize = 0.9; break;
        default: playerWarpSize = 0.5; break;
    }
    inWarpTime = 0;
    if (!p->SlaveShips.empty()) {
        const auto fighters = p->SlaveShips;
        for (const auto& w : fighters) {
            auto f = w.lock();
            if (!f || f->killMe) continue;
            f->MasterShip.reset();
            f->AddDamage(1000000, &DamageType::Explosion, f.get(), 0);
        }
        p->SlaveShips.clear();
    }
    auto wearDrive = [&] {
        if (!drive) return;
        drive->integrity -= drive->integrityMax / 100;
        if (drive->integrity < 0) drive->integrity = 1;
    };
    if (neutronCharging > 1) {
        wearDrive();
        if (GameServicesState::CloudAchives && Achievement::RiskyRefueling) GameServicesState::CloudAchives->Unlock(Achievement::RiskyRefueling);
        info.recalc(false, false);
    } else if (route.size() >= 2 && route[0] && route[1]) {
        const double dx = route[1]->secXf - route[0]->secXf;
        const double dy = route[1]->secYf - route[0]->secYf;
        if (std::sqrt(dx * dx + dy * dy) > info.JumpMaxFullFuel / GalaxyMap::yearsInPixel) {
            wearDrive();
            info.recalc(false, false);
        }
    }
    neutronCharging = 0;
    const double theta = p->rotation() + p->rotationBase;
    p->setPosition(-std::cos(theta) * 500000 * screen::systemScale, -std::sin(theta) * 500000 * screen::systemScale);
    const double len = std::hypot(p->speedX, p->speedY);
    if (len > 0) {
        p->speedX = p->speedX / len * 120;
        p->speedY = p->speedY / len * 120;
    } else {
        p->speedX = std::cos(theta) * 120;
        p->speedY = std::sin(theta) * 120;
    }
    p->speed = 120;
    shipsMgrBus().dispatchEventWith(Events::WARPED, true);
    return false;
}

void ShipsManager::warpInStep(double dt) {
    Ship* p = player_ship.get();
    inWarpTime += dt;
    if (inWarpTime > screen::warpTimeSec) {
        warpIn = false;
        warpOutSound = false;
        const double a = MathE::CalcAngle(0, p->speedX, 0, p->speedY);
        const double r = PlanetManager::warpOutDist + 150;
        p->setPosition(-r * std::cos(a), -r * std::sin(a));
        p->speedX = 2 * std::cos(a);
        p->speedY = 2 * std::sin(a);
        p->speed = 2;
        shipsMgrPlay(EffectsSound::warpOut, 0);
        shipsMgrStop(EffectsSound::hyperspace);
        shipsMgrPlay(EffectsSound::warpStop, 0);
        shipsMgrBus().dispatchEventWith(Events::WAPR_END, true);
        shipsMgrNotice("BUTTON_ACTION_WARP_END");
        std::string entered;
        if (GalaxyMap* map = GalaxyMap::_instance; map && !map->route.empty() && map->route[0])
            entered = map->route[0]->name;
        shipsMgrNotice("BUTTON_ACTION_WARP_END_SYSTEM_" + entered);
        inWarpTime = 0;
    }
    if (Ship* q = player_ship.get()) {
        q->LeftEngineOn = true;
        q->RightEngineOn = true;
    }
    Render::SHAKE = 6;
}

void ShipsManager::StopWarp(bool damage) {
    Ship* p = player_ship.get();
    if (!p || p->killMe || !p->info) return;
    warpOut = false;
    warpOutSound = false;
    if (!(p->speed > 2)) return;
    shipsMgrStop(EffectsSound::warpPrepare);
    shipsMgrPlay(EffectsSound::warpStop, 0);
    shipsMgrStop(EffectsSound::warpIn);
    warpMessage->msg = shipsMgrText("EmergencyStopMsg");
    shipsMgrResend(warpMessage);
    if (damage && !p->killMe && p->rendered && p->modules) {
        const int32_t i = p->modules->GetModulesIndexByCategory(&ModuleSubType::DeepSpaceDrive);
        if (i > 0) {
            if (Module* m = p->modules->at(i)) m->integrity -= m->integrityMax / 100;
        }
    }
}

void ShipsManager::WarpOut(GameObject* obj) {
    if (!obj) return;
    if (dynamic_cast<Ship*>(obj)) shipsMgrNotice("BUTTON_ACTION_SHIP_WARPED_" + obj->Name);
    if (ParticalsManager* pm = shipsMgrParticles()) pm->AddWarpEffect(obj, 0);
    obj->killMe = true;
}

void ShipsManager::WarpTeleport(GameObject* obj, int32_t x, int32_t y) {
    if (!obj) return;
    obj->setPosition(x, y);
    obj->setRotation(MathE::CalcAngle(0, x, 0, y) - kPi / 2);
    obj->setScale(0);
    if (auto* ship = dynamic_cast<Ship*>(obj)) ship->WarpOutScale = true;
    if (ParticalsManager* pm = shipsMgrParticles()) pm->AddWarpEffect(obj, 0);
}

// ---------------------------------------------------------------------------
// Target scans

void ShipsManager::targetScans(double step) {
    Ship* p = player_ship.get();
    if (!p || p->killMe || !p->info) return;
    Ship* t = p->targetShip();
    if (!t || t->killMe || !t->info) return;
    const int32_t d = GameObject::Distance(t, p);
    const ShipInfo& mine = *p->info;
    ShipInfo& theirs = *t->info;
    // Crime scan.
    if (mine.scannerPirateDist > 0 && mine.scannerPirateDist > d && !t->pirateScanned) {
        theirs.scannerPirateTime += step;
        shipsMgrPlay(EffectsSound::scanningModule, 0);
        if (theirs.scannerPirateTime < 5) {
            const int32_t pct = engine::toInt32(std::floor(theirs.scannerPirateTime / 5 * 100));
            shipsMgrMessage(shipsMgrText("Checking\xD0\xA1rimes") + std::to_string(pct) + "%", 1.0,
                            &TextColor::BlueLight, "scnPrt");
        } else {
            shipsMgrPlay(EffectsSound::infoSound, 0);
            theirs.scannerPirateTime = 0;
            t->pirateScanned = true;
            shipsMgrMessage(shipsMgrText("Checking\xD0\xA1rimes") + "100%", 3.0, &TextColor::Green, "scnPrt");
            if (shipsMgrUnseeded() < 0.4 && t->behaivor == &NPCType::Pirate) {
                t->setTarget(p);
                t->AttackMode = true;
            } else if (shipsMgrUnseeded() < 0.5 && t->behaivor == &NPCType::Trader && t->type &&
                       t->type->shipPurpose == &ShipPurposeType::Combat) {
                t->behaivor = &NPCType::Pirate;
            }
        }
    } else {
        theirs.scannerPirateTime = 0;
    }
    // Cargo scan.
    if (mine.scannerCargoDist > 0 && mine.scannerCargoDist > d && t->cargoScanned.empty()) {
        theirs.scannerCargoTime += step;
        shipsMgrPlay(EffectsSound::scanningModule, 0);
        if (theirs.scannerCargoTime < 5) {
            const int32_t pct = engine::toInt32(std::floor(theirs.scannerCargoTime / 5 * 100));
            shipsMgrMessage(shipsMgrText("CargoScan") + std::to_string(pct) + "%", 1.0, &TextColor::BlueLight,
                            "scnCrg");
        } else {
            theirs.scannerCargoTime = 0;
            shipsMgrPlay(EffectsSound::infoSound, 0);
            std::string result;
            if (const CargoData* c = theirs.cargo.get()) {
                const std::vector<MarketSource> list = c->GetCargoList();
                if (!list.empty()) result = list.front().goods->Name() + " " + std::to_string(list.front().cargo);
            }
            // A hold that reads as nothing is marked with the empty text, so it is not scanned again.
            if (result.empty()) result = shipsMgrText("CargoEmpty");
            if (result.empty()) result = "-";
            t->cargoScanned = result;
            shipsMgrMessage(shipsMgrText("CargoScan") + "100% (" + t->cargoScanned + ")", 4.0, &TextColor::Green,
                            "scnCrg");
        }
    } else {
        theirs.scannerCargoTime = 0;
    }
}

// ---------------------------------------------------------------------------
// The nearest star: heat, overcharge, gravity, burn, scooping, overheat

void ShipsManager::nearestStarStep(double step) {
    Ship* p = player_ship.get();
    if (!p || !p->info || !hasNearStars) return;
    ShipInfo& info = *p->info;
    // Nearest star of the group (the first of equals wins).
    std::shared_ptr<PlanetSputAst> star;
    double best = std::numeric_limits<double>::max();
    const size_t n = nearStars.size();
    for (size_t i = 0; i < n; ++i) {
        auto s = nearStars[i].lock();
        if (!s) continue;
        const double dx = s->x() - p->x();
        const double dy = s->y() - p->y();
        const double d2 = dx * dx + dy * dy;
        if (d2 < best) {
            best = d2;
            star = s;
        }
    }
    if (!star || !star->planet || !star->planet->planetType) return;
    const PlanetNew& body = *star->planet;
    const int32_t id = body.planetType->_id;
    const bool compact = id >= PlanetType::StarN_Burster->_id && id <= PlanetType::BlackHole->_id;
    const double bearing = MathE::CalcAngle(p->x(), star->x(), p->y(), star->y());
    bool beam = false;
    if (compact && id <= PlanetType::StarN_XRay->_id) {
        const double width = body.neutronAngleDelta + kPi / 18;
        beam = MathE::TwoAngles2(bearing, body.neutronBaseAngle) < width ||
               MathE::TwoAngles2(bearing, body.neutronBaseAngle + kPi) < width;
    }
    // Heat: 1 within the body, falling to 0 about 556 units outside it.
    const double half = body.planetSize / 2.0;
    double D = best - half * half;
    if (D < 0) D = 0;
    const double r = std::sqrt(D);
    const double heat = (r / 20) * 0.036 >= 1 ? 0 : 1 - (r / 20) * 0.036;
    bool scoopable = false;
    if (heat <= 0) {
        shipsMgrStop(EffectsSound::star);
    } else {
        double rise = std::min(4.0, info.TemperatureIncrease * heat * 8);
        if (heat == 1 && p->speed < 2) rise += 3 / std::max(p->speed, 1.0);
        info.Temperature += rise * step;
        Render::SHAKE = 4 * heat;
        shipsMgrContinue(EffectsSound::star, 19999);
        scoopable = heat > 0.15 && body.planetType->fuel;
    }
    const bool scoopFlag = scoopable && info.Fuel() < info.FuelMax();
    p->forcePush = false;
    if (compact && heat > 0) {
        if (beam) {
            neutronCharging += step / 6;
            if (neutronChargingPrev < 1 && neutronCharging >= 1) shipsMgrBus().dispatchEventWith(Events::RECALC_JUMP, true);
            neutronChargingPrev = neutronCharging;
            if (updateCounterOvercharge > screen::calc_fps / 10) {
                updateCounterOvercharge = 0;
                const int32_t pct = engine::toInt32(std::floor(std::min(1.0, neutronCharging) * 100));
                overMessage->msg = shipsMgrText("Overcharge") + std::to_string(pct) + "%";
                shipsMgrResend(overMessage);
            }
        }
        if (heat > 0.2) {
            // Gravity: pull toward the body and spin, harder on a helpless ship.
            const double gd = shipsMgrGameDynamic();
            double pull = info.Acceleration * gd * std::min(5 * heat, 1.0);
            const double spin = step * heat;
            p->rotationInert += spin * gd;
            const bool helpless = heat < 1 ? (!p->LeftEngineOn && !p->RightEngineOn)
                                           : !(p->LeftEngineOn && p->RightEngineOn);
            if (helpless) {
                pull += info.Acceleration;
                p->rotationInert += spin * gd;
            }
            const double cap = p->rotationInertMax * 1.5 * gd;
            if (p->rotationInert > cap) p->rotationInert = cap;
            double force = pull;
            if (!beam && heat < 0.6) force = pull / 1.8;
            if (beam && heat < 0.7) force = pull / 2;
            p->speedX += force * std::cos(bearing) * step;
            p->speedY += force * std::sin(bearing) * step;
            p->forcePush = true;
            shipsMgrMessage(shipsMgrText("BlackHoleForceAlert"), 1.0, &TextColor::Red, "gravity");
            // Burn: a slow ship deep in the zone loses 1 % of its hull a second.
            if (heat > 0.5 && p->speed < 2) {
                std::shared_ptr<ParticleBase> part;
                if (shipsMgrUnseeded() < 0.2) {
                    if (ParticalsManager* pm = shipsMgrParticles()) part = pm->AddTempShipPart(p, 1, 1.0);
                }
                info.Hull(info.Hull() - info.HullMax / 100 * step);
                if (auto* fragment = dynamic_cast<ShipPartParticle*>(part.get())) fragment->_direction = bearing;
            }
        }
    }
    // Fuel scooping.
    const bool scoopOn = info.FuelScoopIndex >= 0 && p->modules && p->modules->isOnModule(info.FuelScoopIndex);
    if (!scoopFlag) {
        if (info.FuelScoping > 0) {
            info.FuelScoping -= info.FuelScopingMax * step / 2;
            if (info.FuelScoping <= 0) {
                shipsMgrStop(EffectsSound::fuelScoop);
                info.FuelScoping = 0;
                shipsMgrBus().dispatchEventWith(Events::RECALC_JUMP, true);
            }
        }
    } else {
        if (info.FuelScoping < info.FuelScopingMax && scoopOn) {
            if (info.FuelScoping == 0) {
                shipsMgrPlay(EffectsSound::fuelScoopOpen, 0);
                shipsMgrPlay(EffectsSound::fuelScoop, 9999999);
            }
            info.FuelScoping += info.FuelScopingMax * step / 10;
            const double cap = info.FuelScopingMax * std::min(heat / 0.32, 1.0);
            if (info.FuelScoping > cap) info.FuelScoping = cap;
        }
        if (info.FuelScoping > 0 && scoopOn) {
            if (ParticalsManager* pm = shipsMgrParticles()) pm->AddSpark(body.planetType->color, p, star.get());
        }
    }
    if (info.FuelScoping > 0 && scoopOn) info.Fuel(std::min(info.FuelMax(), info.Fuel() + info.FuelScoping * step));
    // Overheat.
    if (info.Temperature > 100) {
        double hull = info.Hull() - info.HullMax * 0.003 * step * std::floor((info.Temperature - 50) / 50);
        if (hull < 0) hull = 0;
        info.Hull(hull);
        if (Module* h = p->modules ? p->modules->at(0) : nullptr) h->integrity = hull;
    }
}

// ---------------------------------------------------------------------------
// The player's target, life support, boost and figures

void ShipsManager::playerTargetAndLifeSupport() {
    Ship* p = player_ship.get();
    if (p) {
        // Target check.
        if (Ship* t = p->targetShip(); t && t->killMe) p->setTarget(nullptr);
        if (controls.fire) {
            validationLastTime = engine::Clock::getTimer();
            const bool valid = p->targetShip() && CheckValidTarget();
            if (!valid) {
                // Automatic choice: the nearest hostile ship within the weapon cone.
                double bestD = 9999999;
                Ship* best = nullptr;
                const double reach = 30 * screen::systemScale;
                const double bow = p->rotation() + p->rotationBase;
                for (size_t i = 0; i < shipsNPC.size(); ++i) {
                    Ship* s = shipsNPC[i].get();
                    if (!s || s->killMe) continue;
                    const bool hostileKind = s->behaivor == &NPCType::Pirate || s->behaivor == &NPCType::Enemy;
                    if (!hostileKind && s->target() != p) continue;
                    if (s->behaivor && s->behaivor->FollowPlayer) continue;
                    if (Ship* m = s->master()) {
                        const bool hostileMaster = m->behaivor == &NPCType::Pirate || m->behaivor == &NPCType::Enemy;
                        if (!hostileMaster && s->target() != p && m->target() != p) continue;
                        if (m == p) continue;
                    }
                    const double dx = p->x() - s->x();
                    const double dy = p->y() - s->y();
                    const double d2 = dx * dx + dy * dy;
                    if (d2 > reach * reach) continue;
                    const double toShip = MathE::CalcAngle(p->x(), s->x(), p->y(), s->y());
                    if (!(MathE::TwoAngles2(toShip, bow) < (p->info ? p->info->weaponAngle : 0))) continue;
                    if (d2 < bestD) {
                        bestD = d2;
                        best = s;
                    }
                }
                if (best) {
                    p->setTarget(best);
                    auto arrow = std::make_shared<ArrowTarget>();
                    arrow->arrowObject = Find(best);
                    arrow->arrowX = best->x();
                    arrow->arrowY = best->y();
                    arrow->arrowText = best->Name;
                    shipsMgrBus().dispatchEventWith(Events::SET_ARROW_TO_OBJECT, true, arrow);
                } else {
                    p->setTarget(nullptr);
                }
            }
        }
        // Emergency life support.
        p = player_ship.get();
        if (p && p->info && p->modules) {
            const double hull = p->info->Hull();
            const bool emergency = hull > 0 && (hull < p->info->HullMax / 3 || !p->modules->isOnModule(5));
            if (!emergency) {
                LifeSupportActivated = false;
            } else {
                LifeSupportActivated = true;
                Module* life = p->modules->at(5);
                const int32_t air = life ? life->totalAmmo : 0;
                shipsMgrMessage(shipsMgrText("LifeSupportMessage") + std::to_string(air) + "s", 1.0,
                                &TextColor::BlueLight, "life");
                shipsMgrContinue(EffectsSound::damagedShip2, 0);
                // Out of air: the ship is lost; nobody is credited with the kill.
                if (air <= 0) p->AddDamage(10000, &DamageType::Explosion, nullptr, 0);
                Ship* q = player_ship.get();
                if (!q || q->killMe || !q->visible() || !q->info || q->info->Hull() <= 0) LifeSupportActivated = false;
            }
        }
        // Boost.
        if (controls.boost && player_ship) {
            player_ship->EnginesBoost();
            controls.boost = false;
        }
    }
    if (Ship* q = player_ship.get(); q && q->info)
        shipsMgrBus().dispatchEventWith(Events::SHIP_INFO, true, q->info);
}

void ShipsManager::lifeSupportCountdown(double dt) {
    lifeSupportFrameSkip += dt;
    if (lifeSupportFrameSkip <= 1) return;
    lifeSupportFrameSkip = std::fmod(lifeSupportFrameSkip, 1.0);
    Ship* p = player_ship.get();
    Module* life = p && p->modules ? p->modules->at(5) : nullptr;
    if (!life) return;
    life->totalAmmo -= 1;
    const double ip = life->integrityPercent();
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
    if (task) NpcShips::onSpawnPirateRequest(*this, *task);
}

void ShipsManager::onSpawnShip(const std::shared_ptr<ShipSpawn>& order) {
    if (order) NpcShips::onSpawnShip(*this, *order);
}

void ShipsManager::onShipControl(const std::shared_ptr<ShipControl>& order) {
    if (order) NpcShips::onShipControl(*this, *order);
}

std::shared_ptr<Ship> ShipsManager::MakeSingleNPC(bool warpIn, const SystemSafety* security, const ShipType* type,
                                                  const NPCType* behaviour, const ShipLevel* level,
                                                  const GoodsType* goods, int32_t count) {
    return NpcFactory::MakeSingleNPC(*this, warpIn, security, type, behaviour, level, goods, count);
}

void ShipsManager::ApplyShipModulesByLevel(Ship* ship) {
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
    initialized = false;
    player_ship.reset();
    hiddenTarget.reset();
    security = &SystemSafety::High;
    currSystem.clear();
    controls.turnLeft = controls.turnRight = controls.brake = controls.boost = false;
    neutronCharging = neutronChargingPrev = 0;
    playerWarpSize = 1;
    warpIn = warpOut = jumpOut = false;
    lastMiningTime = miningTime = 0;
    copsShips.clear();
    warpOutSound = false;
    warpMessage = std::make_shared<MessageInfo>("WARP TIME: 0.000", 2, &TextColor::BlueLight, "warpTime");
    overMessage = std::make_shared<MessageInfo>("-", 3, &TextColor::BlueLight, "overch");
    inWarpTime = 0;
    needCheckValid = false;
    currentTime = 0;
    _instance = nullptr;
}
