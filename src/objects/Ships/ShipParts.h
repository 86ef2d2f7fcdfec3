/*
 * Free functions in an unnamed namespace, so a source file that includes this header gets its own
 * copy of them. The senders pack their arguments into an event payload and dispatch it on the
 * shared engine bus. The setting readers go through one pointer and fall back to a fixed default
 * while it is null. asShip and asBox narrow a raw object pointer by its tag, and weakOf and
 * weakShip turn a raw pointer into a handle that can be stored without owning the object. The
 * mass-lock functions work on the list inside the ShipInfo they are given.
 */
#pragma once
// Helpers shared by the files that make up a ship (construction and look,
// piloting, combat, cargo): bus messages, reads of the player's settings,
// weak handles, the mass-lock list and the duller paint of debris.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/GameGlobals.h"
#include "base/lang.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/events/Bus.h"
#include "objects/CargoBox.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "system/Events.h"
#include "system/Missions/DialogText.h"
#include "system/Save/SettingsSave.h"
#include "data/MessageInfo.h"
#include "data/TextColor.h"
#include "objects/Ships/ShipsWorld.h"

class CharacterType;

namespace {

constexpr double PI = 3.141592653589793;

inline engine::EventDispatcher& bus() { return engine::Bus::get(); }

// Looks the key up with find, so a missing text yields an empty string and adds no entry to the
// dictionary.
inline std::string dic(const std::string& key) {
    auto it = lang::dic.find(key);
    return it == lang::dic.end() ? std::string() : it->second;
}

// The address of color is handed on, not its value, so pass a lasting constant such as
// TextColor::Red.
inline void sendMessage(const std::string& text, double duration, const TextColor& color, const std::string& kind) {
    bus().dispatchEventWith(Events::SHOW_MESSAGE, true, std::make_shared<MessageInfo>(text, duration, &color, kind));
}

inline void sendDialog(const std::string& text, int32_t showTime, const CharacterType* character,
                const std::string& name = {}) {
    auto d = std::make_shared<DialogText>();
    d->showTimeSec = showTime;
    d->text = text;
    d->character = character;
    d->Name = name;
    bus().dispatchEventWith(Events::SHOW_DIALOG, true, std::vector<std::shared_ptr<DialogText>>{d});
}

inline void sendButtonEnd(const std::string& action) {
    bus().dispatchEventWith(Events::BUTTON_END_TOUCH, true, action);
}

inline void sendButtonStart(const std::string& action) {
    bus().dispatchEventWith(Events::BUTTON_START_TOUCH, true, action);
}

// Null until settings exist; the readers below test it on each call and then answer with their own
// default, for example assist on, stick control off and particle quality 3.
inline const SettingsSave* settings() { return GameGlobals::save_settings.get(); }

inline bool gameplayAssist() { return settings() ? settings()->_settings.gameplay_assist : true; }
inline bool stickControl() { return settings() ? settings()->_settings2.stickControl : false; }
inline bool autoEnergySetting() { return settings() ? settings()->_settings2.autoEnergy : true; }
inline double particlesQuality() { return settings() ? settings()->_settings.graphics_particles : 3; }
inline bool autoAttackAnswer() { return settings() ? settings()->_settings.gameplay_autoAttackAnswer : true; }
inline bool texturesModsOn() { return settings() ? settings()->_mods.isTexturesOn : false; }

inline Ship* playerShip() { return ShipsWorld::player_ship.get(); }

// The static_cast relies on the tag alone: an object that carries TagShip must really be a Ship.
// Null in gives null out.
inline Ship* asShip(GameObject* o) { return o && o->hasTag(GameObject::TagShip) ? static_cast<Ship*>(o) : nullptr; }

inline double dist(const GameObject* a, const GameObject* b) {
    const double dx = a->x() - b->x();
    const double dy = a->y() - b->y();
    return std::sqrt(dx * dx + dy * dy);
}

// A resistance factor of the hull entry; an entry without one counts as neutral.
inline double koef(double v) { return std::isnan(v) ? 1.0 : v; }

// Works only for an object that a shared_ptr already owns. Otherwise the lock fails and the result
// is an empty handle, the same as for null.
inline std::weak_ptr<GameObject> weakOf(GameObject* obj) {
    if (!obj) return {};
    auto sp = obj->weak_from_this().lock();
    if (!sp) {
        engine::Log::errorOnce("Ship: a target that no list owns was ignored");
        return {};
    }
    return std::static_pointer_cast<GameObject>(sp);
}

inline std::weak_ptr<Ship> weakShip(Ship* s) {
    if (!s) return {};
    auto sp = s->weak_from_this().lock();
    if (!sp) return {};
    return std::static_pointer_cast<Ship>(sp);
}

// An expired entry locks to null, so s must not be null, or it would match an attacker that is
// already gone.
inline bool massLockContains(const ShipInfo& info, const Ship* s) {
    for (const auto& w : info.MASS_LOCK)
        if (w.lock().get() == s) return true;
    return false;
}

// Erases one entry at most and keeps the others in their order.
inline void massLockRemoveFirst(ShipInfo& info, const Ship* s) {
    for (size_t i = 0; i < info.MASS_LOCK.size(); ++i) {
        if (info.MASS_LOCK[i].lock().get() == s) {
            info.MASS_LOCK.erase(info.MASS_LOCK.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

// Neither looks for a duplicate nor touches MASS_LOCK_len; Ship::UpdateAttackers sets that count
// from the list.
inline void massLockPush(ShipInfo& info, Ship* s) { info.MASS_LOCK.push_back(weakShip(s)); }

// HSL helpers for the duller paint of debris.
inline void rgbToHsl(uint32_t rgb, double& h, double& s, double& l) {
    const double r = ((rgb >> 16) & 0xFF) / 255.0, g = ((rgb >> 8) & 0xFF) / 255.0, b = (rgb & 0xFF) / 255.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    l = (mx + mn) / 2;
    // Grey has no hue, and d would be 0 in the divisions below.
    if (mx == mn) {
        h = s = 0;
        return;
    }
    const double d = mx - mn;
    s = l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
    if (mx == r)
        h = (g - b) / d + (g < b ? 6 : 0);
    else if (mx == g)
        h = (b - r) / d + 2;
    else
        h = (r - g) / d + 4;
    // The sector number 0 to 6 becomes a hue from 0 to 1. For 0x804020, l is about 0.31, s is 0.6
    // and h is 0.33 / 6, about 0.056.
    h /= 6;
}

// Inverse of rgbToHsl, with all inputs from 0 to 1. For h = 1/3, s = 1, l = 0.5, q is 1 and p is
// 0, which gives 0x00FF00. The top byte of the result stays 0.
inline uint32_t hslToRgb(double h, double s, double l) {
    auto hue = [](double p, double q, double t) {
        // The callers shift the hue by a third either way, so one wrap brings it back into 0 to 1.
        if (t < 0) t += 1;
        if (t > 1) t -= 1;
        if (t < 1.0 / 6) return p + (q - p) * 6 * t;
        if (t < 0.5) return q;
        if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
        return p;
    };
    double r, g, b;
    if (s == 0) {
        r = g = b = l;
    } else {
        const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
        const double p = 2 * l - q;
        r = hue(p, q, h + 1.0 / 3);
        g = hue(p, q, h);
        b = hue(p, q, h - 1.0 / 3);
    }
    auto c = [](double v) { return engine::toUint32(std::round(std::clamp(v, 0.0, 1.0) * 255)); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

inline CargoBox* asBox(GameObject* o) { return o && o->hasTag(GameObject::TagCargoBox) ? static_cast<CargoBox*>(o) : nullptr; }

}  // namespace
