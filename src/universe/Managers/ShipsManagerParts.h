#pragma once
// Helpers shared by the files that make up the ships manager (the list and
// the player's ship, warp and scans, the frame): bus messages and sounds,
// reads of the settings, payloads of bus events and the price of a fit.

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
#include "objects/CargoBox.h"
#include "data/DamageType.h"
#include "objects/ParticleBase.h"
#include "objects/Particles/ShipPartParticle.h"
#include "objects/Planets/AsteroidSpace.h"
#include "objects/Planets/PlanetNew.h"
#include "objects/Planets/PlanetSputAst.h"
#include "data/PlanetType.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "data/ShipLevel.h"
#include "data/ShipPurposeType.h"
#include "objects/Ships/ShipTarget.h"
#include "system/ShipType.h"
#include "objects/Stations/StationBase.h"
#include "render/Render.h"
#include "base/screen.h"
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
#include "data/GoodsType.h"
#include "system/Goods/MarketSource.h"
#include "system/MathE.h"
#include "system/Missions/MissionTask.h"
#include "system/Missions/ShipControl.h"
#include "system/Missions/ShipSpawn.h"
#include "base/Rndm.h"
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
#include "data/SystemSafety.h"
#include "system/modules/BaseModule.h"
#include "system/modules/DeepSpaceDrive.h"
#include "system/modules/FuelScoop.h"
#include "system/modules/ModuleSubType.h"
#include "system/Fitting/Modules.h"
#include "data/ArrowTarget.h"
#include "data/MessageInfo.h"
#include "data/TextColor.h"
#include "data/GalaxyScale.h"
#include "universe/Managers/GalaxyMapView.h"
#include "universe/Managers/ParticalsManager.h"
#include "universe/Managers/PlanetManager.h"
#include "assets/RoutePoint.h"
#include "universe/Managers/ManagersWorld.h"
#include "universe/Managers/WorldDepths.h"

// The NPC, factory and weapon halves of the manager.
#include "universe/Managers/NpcFactory.h"
#include "universe/Managers/NpcShips.h"
#include "universe/Managers/ShipGuns.h"

namespace {

// --- small shared helpers (prefixed and inline: the library is built in unity batches) ---

inline engine::EventDispatcher& shipsMgrBus() { return engine::Bus::get(); }

inline std::string shipsMgrText(const std::string& key) { return lang::textOr(key, std::string()); }

inline void shipsMgrNotice(const std::string& action) {
    shipsMgrBus().dispatchEventWith(Events::BUTTON_END_TOUCH, true, action);
}

inline void shipsMgrMessage(const std::string& text, double duration, const TextColor* color, const std::string& type) {
    shipsMgrBus().dispatchEventWith(Events::SHOW_MESSAGE, true,
                                    std::make_shared<MessageInfo>(text, duration, color, type));
}

inline void shipsMgrResend(const std::shared_ptr<MessageInfo>& message) {
    shipsMgrBus().dispatchEventWith(Events::SHOW_MESSAGE, true, message);
}

inline void shipsMgrPlay(const EffectsSound& effect, int32_t loops = 0) {
    if (SoundLite* s = SoundLite::get()) s->play_effect(effect, loops);
}

inline void shipsMgrContinue(const EffectsSound& effect, int32_t loops) {
    if (SoundLite* s = SoundLite::get()) s->playOrContinue_effect(effect, loops);
}

inline void shipsMgrStop(const EffectsSound& effect) {
    if (SoundLite* s = SoundLite::get()) s->stop_effect(effect);
}

// A refusal of the warp: red message of the key, then the error sound.
inline void shipsMgrWarpRefusal(const std::string& key) {
    shipsMgrMessage(shipsMgrText(key), 2.0, &TextColor::Red, "warp");
    shipsMgrPlay(EffectsSound::error, 0);
}

inline double shipsMgrUnseeded() { return engine::Random::next(); }

inline ParticalsManager* shipsMgrParticles() {
    ManagersWorld* u = ManagersWorld::_world;
    return u ? u->particalManager : nullptr;
}

// Payloads arrive as the record, a shared pointer to it, or a plain pointer.
template <class T>
inline const T* shipsMgrPayload(const std::any& a) {
    if (!a.has_value()) return nullptr;
    if (auto p = std::any_cast<T>(&a)) return p;
    if (auto p = std::any_cast<std::shared_ptr<T>>(&a)) return p->get();
    if (auto p = std::any_cast<std::shared_ptr<const T>>(&a)) return p->get();
    if (auto p = std::any_cast<T*>(&a)) return *p;
    if (auto p = std::any_cast<const T*>(&a)) return *p;
    return nullptr;
}

template <class T>
inline std::shared_ptr<T> shipsMgrSharedPayload(const std::any& a) {
    if (auto p = std::any_cast<std::shared_ptr<T>>(&a)) return *p;
    return nullptr;
}

inline const SettingsData2* shipsMgrSettings2() {
    return GameGlobals::save_settings ? &GameGlobals::save_settings->_settings2 : nullptr;
}

inline double shipsMgrGameDynamic() {
    const SettingsData2* s = shipsMgrSettings2();
    return s ? s->game_dynamic : 1.0;
}

inline void shipsMgrApplyColorWord(Ship& ship, uint32_t word) {
    ship.SetColor(word);
    const uint32_t top = word >> 24;
    if (top != 0 && ship._img_color) ship._img_color->setAlpha(top / 256.0);
}

// The value of fitted slots 8 and up and the type's default equipment, with
// 32-bit truncation after each step.
inline int32_t shipsMgrValue(const ShipType& type, const std::vector<std::shared_ptr<Module>>& slots) {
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
inline int32_t shipsMgrFullStock(const BaseModule& entry) {
    if (entry.fullAmmo > 0) return entry.fullAmmo;
    auto fresh = Module::setModule(&entry);
    return fresh ? fresh->totalAmmo : 0;
}

// Replaces the player's ship: the start point, the old ship's listeners off and
// the old ship marked for removal.
inline std::pair<double, double> shipsMgrRetireOldShip() {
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

// After a fitting the save's current-ship record is made anew from the live ship.
inline void shipsMgrRecordPlayerShip() {
    Ship* p = ShipsManager::player_ship.get();
    Save* save = Save::current.get();
    if (p && save) save->_shipCurrent = p->Save();
}

inline void shipsMgrApplyLevelFit(Ship& ship) {
    NpcFactory::ApplyShipModulesByLevel(ship);
}

}  // namespace
