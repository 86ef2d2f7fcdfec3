/*
 * Steers the NPC ships of the current system, fills the system with them and carries out spawn,
 * control and fighter-launch orders. UpdateNPC walks the manager's shipsNPC list once per pass,
 * swaps dead ships for new ones through ReplaceRemoved and hands a living ship to the rule for its
 * behaviour. The rules talk to the rest of the game mainly by writing targetObject and AttackMode,
 * and an empty target is what makes most of them choose again. New ships come from
 * NpcFactory::MakeSingleNPC, which also registers them, so the list can grow while a caller is
 * still at work. MakeNPC clears that list and populates it, while the order handlers find ships by
 * Name, which therefore acts as their key.
 */
#include "universe/Managers/NpcShips.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <vector>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/MathConstants.h"
#include "engine/Random.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "objects/GameObject.h"
#include "data/DamageType.h"
#include "objects/Particles/DestPoint.h"
#include "objects/ParticleBase.h"
#include "objects/Planets/AsteroidSpace.h"
#include "data/PlanetType.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "data/ShipLevel.h"
#include "data/ShipMercMode.h"
#include "data/ShipSlaveAction.h"
#include "system/ShipType.h"
#include "objects/Stations/StationBase.h"
#include "render/SpaceParticalsSystem.h"
#include "base/screen.h"
#include "base/GameGlobals.h"
#include "base/globalSettings.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "engine/sound/SoundGroup.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "system/MathE.h"
#include "system/Missions/MissionTask.h"
#include "system/Missions/MissionTaskType.h"
#include "system/Missions/ShipControl.h"
#include "system/Missions/ShipSpawn.h"
#include "system/NameGenerator.h"
#include "base/Rndm.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Module.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/QuestSaveData.h"
#include "system/Save/QuestsSave.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "data/SystemSafety.h"
#include "system/chances/PlanetConfig.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/Fitting/Modules.h"
#include "system/modules/BaseModule.h"
#include "data/ArrowTarget.h"
#include "data/ButtonNames.h"
#include "data/CharacterType.h"
#include "universe/Managers/GalaxyMapView.h"
#include "universe/Managers/FleetManager.h"
#include "universe/Managers/NpcFactory.h"
#include "universe/Managers/ParticalsManager.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/Managers/ShipsManagerFace.h"
#include "objects/Ships/ShipsWorld.h"
#include "assets/RoutePoint.h"
#include "base/WorldProgress.h"
#include "universe/Managers/ManagersWorld.h"

namespace {

using NpcRuleEnd = NpcShips::RuleEnd;

// A weak handle that was assigned at some time (it may have expired since).
template <class T> bool npcWasSet(const std::weak_ptr<T>& w) {
    // An expired handle still owns its control block, so it orders differently from an empty one.
    // Testing expired() or lock() would not tell a lost object from one that was never assigned,
    // and UpdateMiner and ReplaceRemoved depend on that difference.
    const std::weak_ptr<T> empty;
    return w.owner_before(empty) || empty.owner_before(w);
}

// Falls back to High, so the result is never null and callers can read _CopsCount or compare
// addresses without a check.
const SystemSafety* npcSecurity(const ShipsManagerFace& manager) {
    return manager.systemSecurity() ? manager.systemSecurity() : &SystemSafety::High;
}

bool npcLive(const std::shared_ptr<Ship>& s) { return s && !s->killMe; }

// A ship without an engine image counts as silent in the loudness sums.
double npcFlame(const engine::Image* img) { return img ? img->alpha() : 0.0; }

PlanetManager* npcPlanets() {
    ManagersWorld* u = ManagersWorld::_world;
    return u ? u->planetManager : nullptr;
}

ParticalsManager* npcParticles() {
    ManagersWorld* u = ManagersWorld::_world;
    return u ? u->particalManager : nullptr;
}

// Auto-answer counts as switched on while no settings are loaded.
bool npcAutoAnswer() {
    return !GameGlobals::save_settings || GameGlobals::save_settings->_settings.gameplay_autoAttackAnswer;
}

void npcSendArrow(Ship& ship) {
    auto arrow = std::make_shared<ArrowTarget>();
    arrow->arrowObject = ParticleBase::weakOf(&ship);
    arrow->arrowX = ship.x();
    arrow->arrowY = ship.y();
    arrow->arrowText = ship.Name;
    engine::Bus::get().dispatchEventWith(Events::SET_ARROW_TO_OBJECT, true, arrow);
}

// Keeps an attacker from being listed twice. Expired entries lock to null and so cannot match the
// attacker. A holder without info is left alone.
void npcAddMassLock(Ship& holder, Ship& attacker) {
    if (!holder.info) return;
    auto& list = holder.info->MASS_LOCK;
    for (const auto& w : list)
        if (w.lock().get() == &attacker) return;
    list.push_back(attacker.weakSelf());
}

// The player's ship turns on `ship`; false when it has no weapon group to use.
bool npcPlayerAnswers(Ship& player, Ship& ship) {
    player.AttackMode = true;
    if (player.modules && player.modules->AttackModeWeaponGroup == 0 && !player.modules->SwitchWeaponsGroup(false)) {
        player.AttackMode = false;
        return false;
    }
    // Set again after the group switch, so the mode is on whatever SwitchWeaponsGroup did to the
    // flag.
    player.AttackMode = true;
    player.behaivor = &NPCType::Trader;
    player.setTarget(&ship);
    return true;
}

// Gives null both without a particle manager and when the created object is not a DestPoint, so
// callers must check the result.
std::shared_ptr<DestPoint> npcMakeMarker(Ship& ship) {
    ParticalsManager* pm = npcParticles();
    if (!pm) return nullptr;
    auto marker = std::dynamic_pointer_cast<DestPoint>(pm->AddDestPoint(&ship));
    return marker;
}

// Nearest live ship among indexes 0..n-1 that passes `pick`; first of equals wins.
template <class Pick>
std::shared_ptr<Ship> npcNearest(const std::vector<std::shared_ptr<Ship>>& list, int32_t n, const Ship& from,
                                 Pick pick) {
    double best = std::numeric_limits<double>::max();
    std::shared_ptr<Ship> found;
    // Bounded by the caller's count as well as the real size: ships added behind index n during a
    // pass are not candidates, and a list that has shrunk is not overrun.
    const int32_t end = std::min<int32_t>(n, static_cast<int32_t>(list.size()));
    for (int32_t i = 0; i < end; ++i) {
        const auto& c = list[static_cast<size_t>(i)];
        if (!npcLive(c) || c.get() == &from || !pick(*c)) continue;
        const double d = GameObject::Distance(&from, c.get());
        if (d < best) {
            best = d;
            found = c;
        }
    }
    return found;
}

// An ally may be redirected while it has no target or merely follows the player; a fight with
// another ship is left to finish. allySide and allyIndex belong to the pass in UpdateNPC and hand
// out formation places in list order.
void npcAllyRule(ShipsManagerFace& manager, Ship& s, int32_t n, int32_t& allySide, double& allyIndex) {
    Ship* player = ShipsWorld::player_ship.get();
    GameObject* target = s.target();
    if (player && player->info && (!target || target == player)) {
        // An Enemy qualifies at once, but a Pirate must already be attacking the player, so allies
        // do not start fights with idle pirates.
        auto hostile = npcNearest(manager.shipsNPC, n, s, [&](const Ship& c) {
            return c.behaivor == &NPCType::Enemy ||
                   (c.behaivor == &NPCType::Pirate && c.target() == player && c.AttackMode);
        });
        if (hostile) {
            s.targetObject = hostile;
            s.AttackMode = true;
        } else if (!target) {
            s.targetObject = ShipsWorld::player_ship;
            s.AttackMode = false;
        }
    }
    // The side written to successive allies runs 1, -1, 2, -2, 3: the sign flips after each ally,
    // and the size grows when it turns positive again. AllyID simply counts 0, 1, 2.
    s.AllyID = engine::toInt32(allyIndex);
    s.AllyIDside = allySide;
    allySide = -allySide;
    if (allySide > 0) allySide += 1;
    allyIndex += 1;
}

// Like the ally rule, this leaves a mercenary alone when it is engaged with something other than
// the player.
void npcMercenaryRule(ShipsManagerFace& manager, Ship& s, int32_t n) {
    Ship* player = ShipsWorld::player_ship.get();
    GameObject* target = s.target();
    if (!player || !player->info || (target && target != player)) return;
    const bool attackMode =
        Save::current && Save::current->_extra &&
        static_cast<int64_t>(Save::current->_extra->fleetMode) == static_cast<int64_t>(ShipMercMode::Attack.id);
    auto c = npcNearest(manager.shipsNPC, n, s, [&](const Ship& c) {
        // Ships attacking the player or this mercenary are answered in any fleet mode. The
        // player's own target is joined only in Attack mode, and not if that target itself follows
        // the player, which keeps the wing from firing on its own members.
        if (c.AttackMode && (c.target() == player || c.target() == &s)) return true;
        return player->target() == &c && player->AttackMode && !(c.behaivor && c.behaivor->FollowPlayer) &&
               attackMode;
    });
    if (c) {
        s.targetObject = c;
        s.AttackMode = true;
    } else if (!target) {
        s.targetObject = ShipsWorld::player_ship;
        s.AttackMode = false;
    }
}

void npcEnemyRule(ShipsManagerFace& manager, Ship& s, int32_t n) {
    // Counted before the early return, because an enemy that already has a target must still hold
    // back the no-enemy event in UpdateNPC.
    manager.enemiesCount += 1;
    if (s.target()) return;
    int32_t escorts = 0;
    const int32_t end = std::min<int32_t>(n, static_cast<int32_t>(manager.shipsNPC.size()));
    for (int32_t i = 0; i < end; ++i) {
        const auto& c = manager.shipsNPC[static_cast<size_t>(i)];
        if (npcLive(c) && c->behaivor && c->behaivor->FollowPlayer) ++escorts;
    }
    auto nearest = npcNearest(manager.shipsNPC, n, s,
                              [](const Ship& c) { return c.behaivor && c.behaivor->FollowPlayer; });
    // The player takes one share among the possible victims: with 3 escorts the chance passed is 1
    // / 4, with none it is 1. When no escort is found the player is the target whatever the draw
    // says.
    const bool forPlayer = Rndm::boolean(1.0 / (escorts + 1));
    if (nearest && !forPlayer) {
        s.targetObject = nearest;
        s.AttackMode = true;
        // The chosen escort turns on its attacker if it was idle or just following the player. An
        // escort already fighting someone else keeps its target.
        GameObject* et = nearest->target();
        if (!et || et == ShipsWorld::player_ship.get()) {
            nearest->setTarget(&s);
            nearest->AttackMode = true;
        }
    } else {
        s.targetObject = ShipsWorld::player_ship;
        s.AttackMode = true;
    }
}

// Finds something to do for a ship without a target whose behaviour has no rule of its own. The
// result matters to UpdateNPC: NextShip skips the Angler count at the end of the loop body, Tail
// allows it.
NpcRuleEnd npcIdleRule(ShipsManagerFace& manager, Ship& s) {
    s.AttackMode = false;
    // A ship with AFK time left idles with its engines off and makes no other choice in this pass.
    if (s.AFKTime > 0) {
        s.LeftEngineOn = s.RightEngineOn = false;
        return NpcRuleEnd::NextShip;
    }
    const NPCType* b = s.behaivor;
    const SystemSafety* security = npcSecurity(manager);
    // In a Conflict system pirates and police look for each other across the whole list regardless
    // of distance, before any thought of travelling or leaving.
    if (security == &SystemSafety::Conflict && (b == &NPCType::Pirate || b == &NPCType::LawForces)) {
        const NPCType* foe = b == &NPCType::Pirate ? &NPCType::LawForces : &NPCType::Pirate;
        std::vector<std::shared_ptr<Ship>> foes;
        for (const auto& c : manager.shipsNPC)
            if (c && c->behaivor == foe) foes.push_back(c);
        if (!foes.empty()) {
            // The clamp keeps the index inside the list even if the draw returns its upper bound;
            // the other random picks below use the same form.
            const int32_t k = std::clamp(Rndm::integer(0, static_cast<double>(foes.size())), 0,
                                         static_cast<int32_t>(foes.size()) - 1);
            s.targetObject = foes[static_cast<size_t>(k)];
            s.AttackMode = true;
            return NpcRuleEnd::NextShip;
        }
    }
    s.LeftEngineOn = s.RightEngineOn = true;
    // Gets a standing patrol ship moving. Without speed it would stop at the check for 5 below and
    // never receive a destination.
    if (s.speed == 0 && (b == &NPCType::LawForces || b == &NPCType::Pirate)) s.EnginesBoost();
    Ship* player = ShipsWorld::player_ship.get();
    if (b == &NPCType::Angler) {
        s.LeftEngineOn = s.RightEngineOn = false;
        // An Angler drifts with its engines off until the camera-distance value rises above -5. It
        // then becomes an Enemy for good, and later passes run it through the enemy rule.
        if (s.distanceFromCam > -5 && player) {
            if (SoundLite* snd = SoundLite::get()) snd->playOrContinue_effect(EffectsSound::swarm, 0);
            s.behaivor = &NPCType::Enemy;
            s.targetObject = ShipsWorld::player_ship;
            s.AttackMode = true;
            if (player->info) player->info->MASS_LOCK.push_back(s.weakSelf());
        }
    }
    // Slow ships go no further, so choosing a destination or warping out is left to ships already
    // under way.
    if (s.speed <= 5) return NpcRuleEnd::Tail;
    // Read again because an Angler may have turned into an Enemy a few lines above.
    b = s.behaivor;

    // Half of the draws let a ship leave, but a trader stays while the player targets it with a
    // working cargo scanner, so it does not vanish in the middle of a scan.
    bool leaveRoll = Rndm::boolean(0.5);
    if ((b == &NPCType::Trader || b == &NPCType::TraderNoWeapons) && player && player->info &&
        player->info->scannerCargoDist > 0 && player->target() == &s)
        leaveRoll = false;

    if (b == &NPCType::Automaton || b == &NPCType::Zentarks) {
        // Most passes send these ships to a random body. On the remaining draws, or with fewer
        // than two bodies, the target stays empty and the choice is made again in the next pass.
        // They return here and so never reach the warp-out code.
        if (!Rndm::boolean(0.1)) {
            std::vector<std::shared_ptr<GameObject>> bodies;
            if (PlanetManager* pm = npcPlanets())
                for (const auto& cfg : pm->systemObjects)
                    if (cfg)
                        if (auto o = cfg->obj.lock()) bodies.push_back(o);
            if (bodies.size() > 1) {
                const int32_t k = std::clamp(Rndm::integer(0, static_cast<double>(bodies.size())), 0,
                                             static_cast<int32_t>(bodies.size()) - 1);
                s.targetObject = bodies[static_cast<size_t>(k)];
            }
        }
        return NpcRuleEnd::NextShip;
    }
    if (s.slaveShipMode) {
        s.AttackMode = false;
        // If the master is gone the lock yields null, the target stays empty and the ship comes
        // back to this rule in the next pass.
        s.targetObject = s.MasterShip.lock();
        return NpcRuleEnd::NextShip;
    }
    // Police do not leave by this roll, pirates draw their own 1 in 4, and the rest use the roll
    // made above. A ship with an entry in its MASS_LOCK list is held back whatever the roll.
    bool leave = leaveRoll;
    if (b == &NPCType::LawForces) leave = false;
    else if (b == &NPCType::Pirate) leave = Rndm::boolean(0.25);
    if (leave && s.info && s.info->MASS_LOCK.empty()) {
        manager.WarpOut(&s);
        return NpcRuleEnd::Tail;
    }
    const auto& stations = manager.stations;
    const int32_t count = static_cast<int32_t>(stations.size());
    if (count > 1) {
        // The nearest station is found so that it can be left out of the draw, which makes the
        // ship cross the system instead of returning to where it already is.
        int32_t nearest = 0;
        double best = std::numeric_limits<double>::max();
        for (int32_t i = 0; i < count; ++i) {
            const auto& st = stations[static_cast<size_t>(i)];
            if (!st) continue;
            const double dx = s.x() - st->x(), dy = s.y() - st->y();
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d < best) {
                best = d;
                nearest = i;
            }
        }
        // Redraws until the index differs from the nearest one. This ends because there are at
        // least two stations here; calling it with one would loop forever.
        int32_t k = nearest;
        while (k == nearest) k = std::clamp(Rndm::integer(0, count), 0, count - 1);
        s.targetObject = stations[static_cast<size_t>(k)];
        return NpcRuleEnd::Tail;
    }
    if (count == 1) {
        const auto& st = stations.front();
        if (st && (b == &NPCType::LawForces || b == &NPCType::Pirate)) {
            const double dx = s.x() - st->x(), dy = s.y() - st->y();
            // With a single station, patrol ships commute between it and the first body of the
            // system. Beyond 50 units they head for the station, nearer than that for the body. At
            // a scale of 100, a distance of 6000 counts as 60 and means the station.
            if (std::sqrt(dx * dx + dy * dy) / screen::systemScale > 50) {
                s.targetObject = st;
            } else if (PlanetManager* pm = npcPlanets(); pm && !pm->systemObjects.empty()) {
                const auto& first = pm->systemObjects.front();
                s.targetObject = first ? first->obj.lock() : nullptr;
            } else {
                manager.WarpOut(&s);
            }
        } else {
            // Ships other than police and pirates have no second place to go in a system with one
            // station, so they leave.
            manager.WarpOut(&s);
        }
        return NpcRuleEnd::Tail;
    }
    manager.WarpOut(&s);
    return NpcRuleEnd::Tail;
}

// Both bounds are exclusive.
bool npcInBox(double v, double lo, double hi) { return v > lo && v < hi; }

// The argument is the share of draws that fail: with 90, only draws above 0.9 pass, about one in
// ten, and with 0 nearly all do.
bool npcChance(int32_t percent) { return engine::Random::next() * 100 > percent; }

}  // namespace

// ------------------------------------------------------------------ the pass

void NpcShips::UpdateNPC(ShipsManagerFace& manager, double step) {
    // Rebuilt from zero on each pass, partly by npcEnemyRule and partly by the Angler check at the
    // end of the loop body.
    manager.enemiesCount = 0;
    double loudness = 0;
    auto& list = manager.shipsNPC;
    // Fixed at the start, so ships appended during the pass wait for the next one. With 5 ships
    // and a dead one at index 2, the erase lowers n to 4, and a replacement landing at index 4 is
    // not visited yet.
    int32_t n = static_cast<int32_t>(list.size());
    int32_t i = 0;
    int32_t allySide = 1;
    double allyIndex = 0;
    while (i < n && i < static_cast<int32_t>(list.size())) {
        // A copied shared_ptr, not a reference: the rules may create or remove ships, which can
        // reallocate the list or drop its own hold on this one.
        std::shared_ptr<Ship> s = list[static_cast<size_t>(i)];
        if (!s) {
            ++i;
            continue;
        }
        if (s->killMe) {
            // The index is not advanced, because the erase has moved the following ship into this
            // position.
            ReplaceRemoved(manager, i, n);
            continue;
        }
        const double flame = std::max(npcFlame(s->ship_img_engineLeft), npcFlame(s->ship_img_engineRight));
        // The loudest ship wins rather than the sum. A flame of 0.8 at a camera value of 1.5 gives
        // 0.8 / 2 * 1.5 = 0.6, and the result is capped at 1.
        loudness = std::max(loudness, std::min(1.0, flame / 2 * s->distanceFromCam));
        // Must come before the rules: several of them return early for a ship that has a target,
        // so a dead one would keep it busy with nothing.
        if (GameObject* t = s->target(); t && t->killMe) s->targetObject.reset();

        RuleEnd end = RuleEnd::Tail;
        const NPCType* b = s->behaivor;
        // The first match wins. The void rules leave the end at Tail, and the idle rule runs only
        // for the remaining behaviours, and only without a target.
        if (b == &NPCType::Miner) end = UpdateMiner(manager, *s, step);
        else if (b == &NPCType::Ally) npcAllyRule(manager, *s, n, allySide, allyIndex);
        else if (b == &NPCType::Mercenary) npcMercenaryRule(manager, *s, n);
        else if (b == &NPCType::Enemy) npcEnemyRule(manager, *s, n);
        else if (b == &NPCType::AllyAFK) s->Freeze = true;
        else if (!s->target()) end = npcIdleRule(manager, *s);

        // Reads the ship's behaviour again instead of using b, since the idle rule may just have
        // made an Angler an Enemy. Such a ship is counted by the enemy rule from the next pass on.
        if (end == RuleEnd::Tail && s->behaivor == &NPCType::Angler) manager.enemiesCount += 1;
        ++i;
    }

    // Sent on the change from some enemies to none, so it goes out once: counts of 2, 0, 0 raise
    // it at the first 0 only.
    if (manager.enemiesCountPrev > 0 && manager.enemiesCount == 0)
        engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true,
                                             std::string(ButtonNames::BUTTON_NO_ENEMY));
    manager.enemiesCountPrev = manager.enemiesCount;
    // The volume is set on every 31st pass, from the loudness of that pass alone. The player's
    // flame is not halved as the NPCs' is, and the divisor holds the result to about 0.43 at most.
    manager.soundUpdateCounter += 1;
    if (manager.soundUpdateCounter > 30) {
        double playerLoud = 0;
        if (Ship* p = ShipsWorld::player_ship.get())
            playerLoud = std::min(1.0, std::max(npcFlame(p->ship_img_engineLeft), npcFlame(p->ship_img_engineRight)) *
                                           p->distanceFromCam);
        if (SoundLite* snd = SoundLite::get(); snd && snd->engineGroup)
            snd->engineGroup->setVolume(std::max(loudness, playerLoud) / 2.3);
        manager.soundUpdateCounter = 0;
    }
}

// Runs a miner through its cycle: fly to a marker in a belt, tie the marker to an asteroid, mine
// it, then either look for another or turn trader when the hold is full. The state lives in the
// DestPoint marker, not in the ship, so changing the ship's target abandons the work.
NpcShips::RuleEnd NpcShips::UpdateMiner(ShipsManagerFace& manager, Ship& ship, double step) {
    GameObject* target = ship.target();
    const double scale = screen::systemScale;
    if (!target) {
        std::vector<std::shared_ptr<PlanetConfig>> belts;
        if (PlanetManager* pm = npcPlanets())
            for (const auto& c : pm->systemObjects)
                if (c && c->type == PlanetType::Asteroids && c->group == 0) belts.push_back(c);
        // Takes at least two eligible belts; otherwise the miner becomes a Trader, and the idle
        // rule finds it a destination in the next pass.
        if (belts.size() > 1) {
            const int32_t k = std::clamp(Rndm::integer(0, static_cast<double>(belts.size())), 0,
                                         static_cast<int32_t>(belts.size()) - 1);
            const auto& c = belts[static_cast<size_t>(k)];
            // The middle of the belt: an orbit from 100 to 200 gives a radius of 150. It is in map
            // units, hence the multiplication by the system scale further down.
            const double r = c->orbitFrom + 0.5 * (c->orbitTo - c->orbitFrom);
            const double a = engine::Random::next() * 2 * kPi;
            auto m = npcMakeMarker(ship);
            if (!m) {
                engine::Log::warning("NpcShips: no particle manager; the miner waits for a marker");
                // The target is still empty here, so the next pass tries again.
                return RuleEnd::NextShip;
            }
            ship.targetObject = m;
            const double x = r * std::cos(a) * scale, y = r * std::sin(a) * scale;
            m->setPosition(x, y);
            // Remembers the marker's home point, to which it returns when its asteroid is lost.
            m->SpotX = engine::toInt32(x);
            m->SpotY = engine::toInt32(y);
            return RuleEnd::NextShip;
        }
        ship.behaivor = &NPCType::Trader;
        return RuleEnd::Tail;
    }
    auto* m = dynamic_cast<DestPoint*>(target);
    // A miner sent to something other than a marker is left to fly there.
    if (!m) return RuleEnd::Tail;
    DestPoint& mark = *m;

    // Tells a marker whose asteroid has vanished or been hidden from one that never had any. The
    // handle is cleared as well, so that the search below can run again once the ship is back near
    // the home point.
    if (npcWasSet(m->_target)) {
        auto ast = m->_target.lock();
        if (!ast || !ast->visible()) {
            m->_target.reset();
            m->setPosition(m->SpotX, m->SpotY);
            return RuleEnd::NextShip;
        }
    }
    if (!ship.visible()) return RuleEnd::Tail;
    const double dist = GameObject::Distance(&ship, m);
    const double a = MathE::CalcAngle(ship.x(), m->x(), ship.y(), m->y());
    // Rotation 0 faces along -pi/2, so a quarter turn is taken off before comparing headings;
    // onFightersMake uses the same shift for its velocities.
    const double off = MathE::TwoAngles2(ship.rotation() - kPi / 2, a);
    Ship* player = ShipsWorld::player_ship.get();
    const bool hasAsteroid = static_cast<bool>(m->_target.lock());

    if (dist / scale < 10 && !hasAsteroid && player) {
        // The search works in coordinates relative to the player, so without a player no asteroid
        // can be chosen. The player's position at this moment is stored as the shift that belongs
        // to that choice.
        AsteroidSpace* ast = SpaceParticalsSystem::GetNearestAsteroid(ship.x() - player->x(), ship.y() - player->y());
        if (!ast) return RuleEnd::NextShip;
        m->_target = ParticleBase::weakOf(ast);
        mark._targetShiftX = engine::toInt32(player->x());
        mark._targetShiftY = engine::toInt32(player->y());
        return RuleEnd::Tail;
    }
    // Mining needs the ship within 10 units and pointing less than 60 degrees off the rock. The
    // timer stands still while either fails, but keeps what it has gathered.
    if (dist / scale < 10 && off < kPi / 3 && hasAsteroid) {
        mark.timer += step;
        if (ParticalsManager* pm = npcParticles()) {
            pm->AddMiningLaser(&ship, m->x(), m->y(), 0, 0, 0, 1.2 * manager.baseBulletScale);
            if (SoundLite* snd = SoundLite::get())
                snd->playOrContinue_effect_with_distance(ship.x(), ship.y(), EffectsSound::rockMining, 0);
            if (auto smoke = pm->AddSimpleSmokeToPos(m->x(), m->y())) {
                // Blows the smoke from the rock back towards the ship, spread by up to 15 degrees
                // to either side.
                const double angle = a + kPi + (30 * kPi / 180) * (engine::Random::next() - 0.5);
                smoke->speedX = std::cos(angle);
                smoke->speedY = std::sin(angle);
            }
        }
        // One yield each time the gathered step passes 8. The rest above 8 is dropped, not carried
        // over.
        if (mark.timer > 8) {
            mark.counter += 1;
            mark.timer = 0;
            // Without a current belt or a cargo hold nothing is gained, yet the yield still counts
            // towards moving on to another asteroid.
            if (const auto& belt = PlanetManager::currentAsteroidBelt; belt && ship.info && ship.info->cargo) {
                if (const GoodsType* g = GoodsType::GetRandomGoods(belt->_prop_Materials))
                    ship.info->cargo->AddCargoByName(g->_typeName, 1);
                // A full hold ends the mining career: the ship heads for a random station, or has
                // its target cleared if there are none, and about 3 in 10 become armed-type
                // Trader, the others TraderNoWeapons.
                if (ship.info->cargo->cargoTotal() >= ship.info->fullCargo()) {
                    const auto& stations = manager.stations;
                    if (!stations.empty()) {
                        const int32_t k = std::clamp(Rndm::integer(0, static_cast<double>(stations.size())), 0,
                                                     static_cast<int32_t>(stations.size()) - 1);
                        ship.targetObject = stations[static_cast<size_t>(k)];
                    } else {
                        ship.targetObject.reset();
                    }
                    ship.behaivor = engine::Random::next() > 0.7 ? &NPCType::Trader : &NPCType::TraderNoWeapons;
                    return RuleEnd::NextShip;
                }
            }
            // After the second yield the asteroid is released, and a later pass picks the nearest
            // one afresh.
            if (mark.counter > 1) {
                m->_target.reset();
                mark.counter = 0;
            }
        }
        return RuleEnd::Tail;
    }
    return RuleEnd::Tail;
}

// Erases the dead ship and decides whether others take its place. The caller's n goes down by one
// with the erase, which keeps its loop bound in step with the ships it has yet to visit.
void NpcShips::ReplaceRemoved(ShipsManagerFace& manager, int32_t index, int32_t& n) {
    auto& list = manager.shipsNPC;
    if (index < 0 || index >= static_cast<int32_t>(list.size())) return;
    int32_t fighters = 0, allies = 0, mercenaries = 0;
    const int32_t end = std::min<int32_t>(n, static_cast<int32_t>(list.size()));
    for (int32_t i = 0; i < end; ++i) {
        const auto& c = list[static_cast<size_t>(i)];
        if (!npcLive(c)) continue;
        // Tests whether a master was ever assigned, so fighters and escorts whose leader has died
        // are still kept out of the traffic sum.
        if (npcWasSet(c->MasterShip)) ++fighters;
        if (c->behaivor == &NPCType::Ally || c->behaivor == &NPCType::AllyAFK) ++allies;
        else if (c->behaivor == &NPCType::Mercenary) ++mercenaries;
    }
    std::shared_ptr<Ship> s = list[static_cast<size_t>(index)];
    list.erase(list.begin() + index);
    n -= 1;
    // Ships that served a master are not replaced, and neither is anything in a system without
    // stations.
    if (!s || npcWasSet(s->MasterShip) || manager.stations.empty()) return;

    const SystemSafety* security = npcSecurity(manager);
    // Starts as the dead ship itself, which then serves just for the behaviour check below. Lost
    // police are replaced first, and that new ship is already in the list when its size is read.
    std::shared_ptr<Ship> p = s;
    if (s->behaivor == &NPCType::LawForces)
        p = NpcFactory::MakeSingleNPC(manager, true, security, nullptr, &NPCType::LawForces, nullptr, nullptr, -1);
    std::shared_ptr<Ship> q;
    const int32_t stationCount = static_cast<int32_t>(manager.stations.size());
    // A pirate lost in a Conflict system is replaced by a pirate. Otherwise a random ship is added
    // while traffic is at or below two per station: with 3 stations, 12 ships left, 4 police, 1
    // fighter, 1 mercenary and 1 ally, 6 >= 5 holds and one is made.
    if (p && p->behaivor == &NPCType::Pirate && security == &SystemSafety::Conflict) {
        q = NpcFactory::MakeSingleNPC(manager, true, security, nullptr, &NPCType::Pirate, nullptr, nullptr, -1);
    } else if (2 * stationCount >= static_cast<int32_t>(list.size()) - security->_CopsCount - fighters -
                                       mercenaries - allies) {
        q = NpcFactory::MakeSingleNPC(manager, true, security, nullptr, nullptr, nullptr, nullptr, -1);
    } else {
        q = p;
    }
    // The comparison with s keeps the dead ship from getting a destination, and miners are left
    // without one so that UpdateMiner can give them a marker.
    if (q && q != s && q->behaivor != &NPCType::Miner && stationCount > 0) {
        // The rounded draw can pass the end and is cut to the last station. With 3 stations, 0.1
        // gives floor(0.9) = 0, and 0.9 gives floor(4.1) = 4, cut to 2.
        const int32_t k =
            std::clamp(std::min(engine::toInt32(std::floor(Rndm::random() * (stationCount + 1) + 0.5)),
                                stationCount - 1),
                       0, stationCount - 1);
        q->targetObject = manager.stations[static_cast<size_t>(k)];
    }
}

// ------------------------------------------------------------ population

void NpcShips::DestroyNPC(ShipsManagerFace& manager) {
    // Entries are emptied rather than erased, so the list keeps its length. UpdateNPC steps over
    // the null entries and MakeNPC clears them.
    auto& list = manager.shipsNPC;
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        if (!list[i]) continue;
        manager.RemoveObject(list[i].get());
        list[i].reset();
    }
}

// Clearing the list does not take the old ships out of the manager; that is done by DestroyNPC. An
// exception ends the filling early but is logged here, and the ships made so far remain.
void NpcShips::MakeNPC(ShipsManagerFace& manager) {
    try {
        manager.fighterIndex = 1;
        manager.shipsNPC.clear();
        const SystemSafety* security = npcSecurity(manager);
        const int32_t stationCount = static_cast<int32_t>(manager.stations.size());

        // Traffic.
        bool traffic = security != &SystemSafety::Only && security != &SystemSafety::NoOne;
        // The player's own station keeps traffic away from its system until it is repaired.
        if (const auto& save = Save::current; save && save->_ownStation && !save->_ownStation->_systemName.empty() &&
                                              ShipsWorld::currSystem == save->_ownStation->_systemName &&
                                              !save->_ownStation->isRepaired())
            traffic = false;
        if (traffic)
            for (int32_t i = 0; i < 2 * stationCount; ++i)
                NpcFactory::MakeSingleNPC(manager, false, security, nullptr, nullptr, nullptr, nullptr, -1);

        // Police.
        auto& cops = manager.copShipTypes();
        // Filled on first use and kept by the manager, so a list that already has entries is used
        // as it is.
        if (cops.empty())
            cops = {ShipType::CHASER, ShipType::SCORPION, ShipType::VERTEX, ShipType::KLA8M,
                    ShipType::WASP,   ShipType::AVANT,    ShipType::VIKING, ShipType::ZEUS};
        // Police need a station to guard; a system without one gets none, whatever its _CopsCount.
        if (stationCount > 0) {
            for (int32_t i = 0; i < security->_CopsCount; ++i) {
                const int32_t k = std::clamp(Rndm::integer(0, static_cast<double>(cops.size())), 0,
                                             static_cast<int32_t>(cops.size()) - 1);
                NpcFactory::MakeSingleNPC(manager, false, security, cops[static_cast<size_t>(k)], &NPCType::LawForces,
                                          &ShipLevel::Level5, nullptr, -1);
            }
            // Adds one large ship to either side in about 3 of 10 Conflict systems. The idle rule
            // then has both sides seek each other out.
            if (security == &SystemSafety::Conflict && Rndm::integer(0, 10) < 3) {
                NpcFactory::MakeSingleNPC(manager, false, security, ShipType::HYPERION, &NPCType::LawForces,
                                          &ShipLevel::Level5, nullptr, -1);
                NpcFactory::MakeSingleNPC(manager, false, security, ShipType::TITAN, &NPCType::Pirate,
                                          &ShipLevel::Level5, nullptr, -1);
            }
        }

        // Place-bound specials.
        PlanetManager* pm = npcPlanets();
        // True when some body has a type _id below that of StarM_RedDwarf, so the result hangs on
        // the order of those ids.
        auto hasNonStar = [&] {
            if (!pm || !PlanetType::StarM_RedDwarf) return false;
            return std::any_of(pm->systemObjects.begin(), pm->systemObjects.end(), [](const auto& c) {
                return c && c->type && c->type->_id < PlanetType::StarM_RedDwarf->_id;
            });
        };
        const RoutePoint* here = GalaxyMapView::_view ? GalaxyMapView::_view->currentPoint().get() : nullptr;
        if (pm && here) {
            // The two sector boxes do not overlap, so at most one of these specials appears. A
            // failed chance here still runs the second test, which cannot match from this
            // position.
            if (npcInBox(here->secXf, 1022.25, 1023.82) && npcInBox(here->secYf, 1598.25, 1599.53) &&
                npcChance(globalSettings::automatonChance)) {
                if (hasNonStar() && security == &SystemSafety::Anarchy) {
                    // Once quest 100009 is completed the ship appears as an Enemy; before that, or
                    // without a save, it just wanders.
                    bool done = false;
                    if (Save::current && Save::current->_quests)
                        if (auto q = Save::current->_quests->FindQuestSaveData(100009)) done = q->isCompleted;
                    NpcFactory::MakeSingleNPC(manager, false, security, ShipType::AUTOMATON,
                                              done ? &NPCType::Enemy : &NPCType::Automaton, &ShipLevel::Level1,
                                              nullptr, -1);
                }
            } else if (npcInBox(here->secXf, 977.74, 979.01) && npcInBox(here->secYf, 1437.44, 1438.72) &&
                       npcChance(globalSettings::zentarksChance)) {
                if (hasNonStar())
                    NpcFactory::MakeSingleNPC(manager, false, security, ShipType::SARF_SCOUT, &NPCType::Automaton,
                                              &ShipLevel::Level1, nullptr, -1);
            }
        }

        // Anglers: at a world of a lawless system without stations, or on the story's route.
        if (pm && security == &SystemSafety::Anarchy && stationCount == 0) {
            // The first match in list order is used, not the nearest.
            std::shared_ptr<PlanetConfig> world;
            for (const auto& c : pm->systemObjects)
                if (c && (c->type == PlanetType::planetAmmonia || c->type == PlanetType::planetEarth)) {
                    world = c;
                    break;
                }
            if (world && npcChance(globalSettings::anglersChance)) {
                auto a = NpcFactory::MakeSingleNPC(manager, false, security, ShipType::ANGLER_MOTHER, &NPCType::Angler,
                                                   &ShipLevel::Level1, nullptr, -1);
                if (a) {
                    // Places the ship 25 to 50 units short of the world on both axes: for x_real =
                    // 1000 it lands between 950 and 975.
                    const double x = world->x_real - 50 + 25 * engine::Random::next();
                    const double y = world->y_real - 50 + 25 * engine::Random::next();
                    a->setPosition(x, y);
                }
            }
        } else if (GalaxyMapView::_view && GalaxyMapView::_view->plannedRoute().size() >= 2) {
            const int32_t savedStep =
                Save::current && Save::current->_progress ? Save::current->_progress->storyQuestID : -1;
            // Either the running story step or the saved one may be past 62; a missing save counts
            // as -1 and decides nothing.
            const bool pastStep = WorldProgress::mainStoryID > 62 || savedStep > 62;
            // Entry 1 of the route, which exists because the branch requires at least two points.
            const auto& next = GalaxyMapView::_view->plannedRoute()[1];
            if (pastStep && next && (next->name == "Eta Serpentis" || next->name == "58 Ophiuchi") &&
                npcChance(globalSettings::anglersChance)) {
                auto a = NpcFactory::MakeSingleNPC(manager, false, security, ShipType::ANGLER_MOTHER, &NPCType::Angler,
                                                   &ShipLevel::Level1, nullptr, -1);
                if (a && !manager.shipsNPC.empty()) {
                    const int32_t k = std::clamp(Rndm::integer(0, static_cast<double>(manager.shipsNPC.size())), 0,
                                                 static_cast<int32_t>(manager.shipsNPC.size()) - 1);
                    a->targetObject = manager.shipsNPC[static_cast<size_t>(k)];
                }
            }
        }
    } catch (const std::exception& e) {
        engine::Log::error(std::string("NpcShips::MakeNPC: population ended early: ") + e.what());
    }
}

// ----------------------------------------------------------------- orders

void NpcShips::onSpawnShip(ShipsManagerFace& manager, ShipSpawn& spawn) {
    // Must precede the factory call, whose draws follow the seed. 0 leaves the generator as it is.
    // An order rejected below for its name has still reseeded it.
    if (spawn.seed != 0) {
        Rndm::seed(spawn.seed);
        Rndm::reset();
    }
    // A name already in the list means the order was carried out before, so repeating it makes no
    // second ship.
    for (const auto& s : manager.shipsNPC)
        if (s && s->Name == spawn.Name) return;
    auto ship = NpcFactory::MakeSingleNPC(manager, false, npcSecurity(manager), spawn.shipModel, spawn.shipBehaivor,
                                          spawn.shipLevel, nullptr, -1);
    if (!ship) return;
    // Story ships start with an empty hold. Types and counts are parallel lists and have to be
    // cleared together.
    if (spawn.storySpawn && ship->info && ship->info->cargo) {
        ship->info->cargo->cargoType.clear();
        ship->info->cargo->cargoCount.clear();
    }
    Ship* player = ShipsWorld::player_ship.get();
    // Copies the player's motion, so the new ship does not drop behind at once when the player is
    // flying.
    if (player) {
        ship->speedX = player->speedX;
        ship->speedY = player->speedY;
        ship->speed = player->speed;
    }
    if (spawn.charType) ship->charType = spawn.charType;
    // A point of 0, 0 means none was given. One non-zero coordinate is enough, and the values are
    // map units, scaled here to world positions.
    if (spawn.spawnX != 0 || spawn.spawnY != 0) {
        ship->setPosition(spawn.spawnX * screen::systemScale, spawn.spawnY * screen::systemScale);
    } else {
        // The distance is cut to a whole number, and below 1 it becomes half the longer screen
        // side: 0.9 turns into 0 and then, on a 1920 by 1080 screen, into 960.
        int32_t d = engine::toInt32(spawn.distanceFromPlayer);
        if (d < 1) d = engine::toInt32(std::max(screen::width, screen::height) * 0.5);
        const double a = 2 * kPi * engine::Random::next();
        const double px = player ? player->x() : 0, py = player ? player->y() : 0;
        ship->setPosition(px + d * std::cos(a), py + d * std::sin(a));
    }
    if (spawn.warpEffect) {
        if (ParticalsManager* pm = npcParticles()) pm->AddWarpEffect(ship.get(), 0);
        ship->setScale(0);
        ship->WarpOutScale = true;
    }
    // Drops any target from the making of the ship, so its own rule chooses one in the next pass.
    ship->targetObject.reset();
    if (player) ship->setRotation(player->rotation());
    if (spawn.color != 0 && ship->_img_color) {
        // The low 24 bits carry the colour; the opacity comes from its own field.
        ship->_img_color->setColor(spawn.color & 0xFFFFFF);
        ship->_img_color->setAlpha(spawn.colorAlpha);
    }
    ship->Name = spawn.Name;
    if (ship->info) {
        // hull and shield are fractions of the maximum, so 0.5 of 400 sets 200. The maxima come
        // from the fitting, which the factory has finished by now.
        ship->info->Hull(ship->info->HullMax * spawn.hull);
        ship->info->Shield(ship->info->ShieldMax * spawn.shield);
    }
    if (spawn.linkRequest) spawn.shipLink = ship;
}

// Makes the ordered ship, then calls itself once per escort with a task built on the stack.
// Positions, links and hostility are settled in the same code for leader and escorts.
void NpcShips::onSpawnPirateRequest(ShipsManagerFace& manager, MissionTask& task) {
    // Cleared before the name check, so a repeated request ends with an empty link list instead of
    // old ships.
    if (task.linkRequest) task.link.clear();
    for (const auto& s : manager.shipsNPC)
        if (s && s->Name == task.shipName) return;
    int32_t d = task.distance != 0 ? task.distance : engine::toInt32(std::max(screen::width, screen::height) * 0.5);
    const double a = 2 * kPi * engine::Random::next();
    // NoPoint marks a task without a fixed position. Such a ship warps in around the player, while
    // one with a fixed point is simply there.
    const bool fixedPoint = task.straightX != MissionTask::NoPoint;
    auto ship = NpcFactory::MakeSingleNPC(manager, !fixedPoint, npcSecurity(manager), task.shipType, task.shipBehavior,
                                          task.shipLevel, task.cargoType, task.cargoAmount);
    if (!ship) return;
    Ship* player = ShipsWorld::player_ship.get();

    // An unlinked enemy goes for the player, or on half of the draws for the nearest fleet ship if
    // there is one. Linked ships are left without this target for the requester to direct.
    if (task.shipBehavior == &NPCType::Enemy && !task.linkRequest) {
        ship->targetObject = ShipsWorld::player_ship;
        if (!FleetManager::fleet.empty()) {
            auto nearest = FleetManager::GetNearestFleetShip();
            if (nearest && engine::Random::next() > 0.5) ship->targetObject = nearest;
        }
    }
    ship->AttackMode = true;
    const double px = player ? player->x() : 0, py = player ? player->y() : 0;
    if (player) {
        ship->speedX = player->speedX;
        ship->speedY = player->speedY;
        ship->speed = player->speed;
    }
    ship->setPosition(px + d * std::cos(a), py + d * std::sin(a));
    if (task.wantCargo) ship->wantTargetCargo = true;
    // Comes after the general switch to attack, since a caravan has to travel peacefully.
    if (task.isCaravan) ship->AttackMode = false;
    // Overrides the random place around the player that was set just above.
    if (fixedPoint) {
        ship->setPosition(task.straightX, task.straightY);
        ship->speed = 0;
    }
    if (task.color != 0) ship->SetColor(task.color);
    if (player) ship->setRotation(player->rotation());
    ship->Name = task.shipName;
    if (task.charType) ship->charType = task.charType;
    if (ship->modules && ship->info) {
        const int32_t h = ship->modules->GetModulesIndexByCategory(&ModuleSubType::Hull);
        // Damage is written to the hull module as a fraction of the maximum: 0.6 of 500 leaves
        // 300.
        if (Module* hull = ship->modules->at(h)) hull->integrity = ship->info->HullMax * task.shipHull;
    }
    ship->isCaravan = task.isCaravan;

    if (task.supportShips >= 1) {
        // Escort hulls depend on a caravan's cargo: 45 or more and 30 or more have their own
        // lists, so 32 takes the second. The draw below is clamped to 0..3, so every list must
        // hold four entries.
        std::vector<const ShipType*> hulls = {ShipType::VERTEX, ShipType::ATOM, ShipType::ION, ShipType::CHASER};
        if (task.isCaravan) {
            if (task.cargoAmount >= 45)
                hulls = {ShipType::PANGOLINMK2, ShipType::SCORPION, ShipType::VALKIRIA, ShipType::WASP};
            else if (task.cargoAmount >= 30)
                hulls = {ShipType::VERTEX, ShipType::PANGOLINMK2, ShipType::HAWK, ShipType::CHASER};
        }
        for (int32_t i = 0; i < task.supportShips; ++i) {
            MissionTask e;
            e.shipHull = 1;
            // A fresh name matters, because the recursive call returns without a ship when the
            // name is already in use.
            e.shipName = NameGenerator::GetName();
            // Ends the recursion: escorts bring no escorts of their own.
            e.supportShips = 0;
            e.delaySec = 0;
            e.TaskType = &MissionTaskType::SpawnPirate;
            // Caravans ask for links even if the caller did not, since the new escort is reached
            // through the link to give it its master. A linked escort also skips the attack on the
            // player.
            e.linkRequest = task.linkRequest || task.isCaravan;
            e.shipType = hulls[static_cast<size_t>(std::clamp(Rndm::integer(0, 4), 0, 3))];
            e.shipLevel = &ShipLevel::Level2;
            e.straightX = task.straightX;
            e.straightY = task.straightY;
            e.shipBehavior = task.shipBehavior;
            if (task.wantCargo) e.wantCargo = true;
            // The scatter of up to 150 is applied to fixed points alone. Added to NoPoint it would
            // turn the marker into what looks like a real coordinate.
            if (fixedPoint) {
                e.straightX += Rndm::integer(-150, 150);
                e.straightY += Rndm::integer(-150, 150);
            }
            onSpawnPirateRequest(manager, e);
            if (task.isCaravan && !e.link.empty() && e.link.front()) {
                // With a master set, ReplaceRemoved treats the escort as a follower and does not
                // replace it after its death.
                e.link.front()->hasMasterShip = true;
                e.link.front()->MasterShip = ship;
            }
            if (task.linkRequest && !e.link.empty()) task.link.insert(task.link.end(), e.link.begin(), e.link.end());
        }
    }

    player = ShipsWorld::player_ship.get();
    if (!player || !player->info || player->killMe) return;
    if (task.linkRequest) {
        // The leader goes in front of the escorts collected above, so the first link is the ship
        // that was asked for.
        task.link.insert(task.link.begin(), ship);
        return;
    }
    // Unlinked escorts have already passed through here in their own calls, so the leader comes
    // last and is the target the player ends up with.
    if (task.shipBehavior == &NPCType::Enemy || task.shipBehavior == &NPCType::Pirate) {
        player->info->MASS_LOCK.push_back(ship->weakSelf());
        if (npcAutoAnswer() && npcPlayerAnswers(*player, *ship)) npcSendArrow(*ship);
    }
}

// Looks the ship up by name, with "player" reserved for the player's ship, and returns without
// effect if it is not found.
void NpcShips::onShipControl(ShipsManagerFace& manager, const ShipControl& control) {
    std::shared_ptr<Ship> ship;
    if (control.ShipName == "player") {
        ship = ShipsWorld::player_ship;
    } else {
        for (const auto& s : manager.shipsNPC)
            if (s && s->Name == control.ShipName) {
                ship = s;
                break;
            }
    }
    if (!ship) return;
    // Any order wakes a frozen ship, though one that stays AllyAFK is frozen again by the next
    // UpdateNPC.
    ship->Freeze = false;
    if (control.Destroy) {
        if (ship->info) ship->info->Hull(0);
        // The ship stays in the list for now; UpdateNPC sees the flag on its next pass and removes
        // it.
        ship->killMe = true;
        return;
    }
    Ship* player = ShipsWorld::player_ship.get();
    if (control.shipBehavior == &NPCType::Miner) {
        if (auto m = npcMakeMarker(*ship)) {
            ship->targetObject = m;
            // Without a player the miner works around its own position. Another name than "self"
            // or "player" leaves the marker where it was created. The spot must be set with the
            // position, since UpdateMiner moves the marker back to it.
            if (control.SetTarget == "self" || !player) {
                m->setPosition(ship->x(), ship->y());
                m->SpotX = engine::toInt32(ship->x());
                m->SpotY = engine::toInt32(ship->y());
            } else if (control.SetTarget == "player") {
                m->setPosition(player->x(), player->y());
                m->SpotX = engine::toInt32(player->x());
                m->SpotY = engine::toInt32(player->y());
            }
        }
    } else {
        // Names are searched among ships, then bodies, then stations, and the first match wins. A
        // name found nowhere clears the ship's target.
        std::shared_ptr<GameObject> target;
        if (control.SetTarget == "player") {
            target = ShipsWorld::player_ship;
        } else {
            for (const auto& s : manager.shipsNPC)
                if (s && s->Name == control.SetTarget) {
                    target = s;
                    break;
                }
            if (!target)
                if (PlanetManager* pm = npcPlanets())
                    for (const auto& c : pm->systemObjects) {
                        auto o = c ? c->obj.lock() : nullptr;
                        if (o && o->Name == control.SetTarget) {
                            target = o;
                            break;
                        }
                    }
            if (!target)
                for (const auto& st : manager.stations)
                    if (st && st->Name == control.SetTarget) {
                        target = st;
                        break;
                    }
        }
        ship->targetObject = target;
        // Only another ship can be attacked. For a body or station the cast gives null and the
        // order just sets the destination.
        auto targetShip = std::dynamic_pointer_cast<Ship>(target);
        if (targetShip && control.Attack) {
            ship->AttackMode = true;
            if (!targetShip->killMe) {
                // A single point of damage that names the ordered ship as its source, followed by
                // the mass lock on the victim.
                targetShip->AddDamage(1, &DamageType::Kinetic, ship.get(), 0);
                npcAddMassLock(*targetShip, *ship);
                // The player answers a ship sent against it (only when the order is an attack).
                if (targetShip.get() == player && player && npcAutoAnswer() && npcPlayerAnswers(*player, *ship)) {
                    // The player's answer makes the lock mutual and returns the same token hit.
                    npcAddMassLock(*ship, *player);
                    ship->AddDamage(1, &DamageType::Kinetic, player, 0);
                    npcSendArrow(*ship);
                }
            }
        }
    }
    // Null keeps the present behaviour.
    if (control.shipBehavior) ship->behaivor = control.shipBehavior;
}

// Turns the whole stock of the carrier's hangar into fighter ships around it and leaves the hangar
// empty.
void NpcShips::onFightersMake(ShipsManagerFace& manager, const std::shared_ptr<Ship>& carrier) {
    if (!carrier || carrier->killMe || !carrier->modules) return;
    const int32_t h = carrier->modules->GetModulesIndexByCategory(&ModuleSubType::FighterHangar);
    Module* hangar = carrier->modules->at(h);
    if (h < 0 || !hangar) return;
    int32_t n = hangar->totalAmmo;
    // A hangar never holds more than a few wings; a corrupt count must not flood the system.
    constexpr int32_t kMaxFighters = 32;
    if (n > kMaxFighters) {
        engine::Log::warning("NpcShips: fighter count " + std::to_string(n) + " capped at " +
                          std::to_string(kMaxFighters));
        n = kMaxFighters;
    }
    const double r = carrier->rotation();
    const bool playerSide =
        carrier.get() == ShipsWorld::player_ship.get() || (carrier->behaivor && carrier->behaivor->FollowPlayer);
    for (int32_t i = 0; i < n; ++i) {
        const ShipType* hull = ShipType::THORN;
        // The carrier's type decides before the hangar's grade. Grades other than E, D and C keep
        // the THORN set above.
        if (carrier->type == ShipType::ANGLER_MOTHER) {
            hull = ShipType::ANGLER_B;
        } else if (hangar->Type()) {
            const ModuleGrade* g = hangar->Type()->grade;
            if (g == &ModuleGrade::GradeE) hull = ShipType::ROGUE;
            else if (g == &ModuleGrade::GradeD) hull = ShipType::THORN;
            else if (g == &ModuleGrade::GradeC) hull = ShipType::VERTEX_F;
        }
        auto f = NpcFactory::MakeSingleNPC(manager, false, npcSecurity(manager), hull, &NPCType::Fighter,
                                           &ShipLevel::Level1, nullptr, -1);
        if (!f) continue;
        // Fighters of the player's side keep the Fighter behaviour they were made with. The others
        // take on police, Angler or Enemy behaviour, which decides the rule UpdateNPC runs for
        // them.
        if (playerSide) {
            f->charType = &CharacterType::Pirate1;
        } else if (carrier->behaivor == &NPCType::LawForces) {
            f->behaivor = &NPCType::LawForces;
            f->charType = &CharacterType::PoliceForces;
        } else if (carrier->behaivor == &NPCType::Angler) {
            f->behaivor = &NPCType::Angler;
            f->charType = &CharacterType::Assistant;
        } else {
            f->behaivor = &NPCType::Enemy;
            f->charType = &CharacterType::Pirate4;
        }
        f->setPosition(carrier->x(), carrier->y());
        // Spreads the wing over a quarter turn centred on the carrier's heading: three fighters
        // leave at -45, 0 and +45 degrees. A single one flies straight ahead, which also avoids
        // dividing by n - 1 = 0.
        const double fr = n == 1 ? r : r - kPi / 4 + i * (kPi / 2) / (n - 1);
        f->setRotation(fr);
        // Slightly slower than the carrier, but at least 1, so fighters also move away from a
        // standing one.
        const double v = std::max(carrier->speed * 0.9, 1.0);
        f->speedX = v * std::cos(fr - kPi / 2);
        f->speedY = v * std::sin(fr - kPi / 2);
        f->slaveShipMode = &ShipSlaveAction::Attack;
        f->targetObject = carrier;
        // Both directions of the bond are set: the fighter finds its carrier here, and the carrier
        // lists it in SlaveShips. ReplaceRemoved relies on this handle to leave lost fighters
        // unreplaced.
        f->MasterShip = carrier;
        if (carrier->_img_color) f->SetColor(carrier->_img_color->color());
        carrier->SlaveShips.push_back(f);
    }
    // Emptied so that a second order launches nothing, and the carrier's ammo totals are
    // recalculated to match.
    hangar->totalAmmo = 0;
    if (carrier->info) carrier->info->RecalcAmmo();
}
