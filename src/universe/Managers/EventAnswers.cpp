/*
 * Turns a button pressed on an event dialog into what happens to that event's ships, the player
 * and the save. onDialogButtonEnd walks the system's events, picks those whose dialog is open and
 * not declined, and hands the code to the block for the event's kind. The block reaches the ships
 * through the links EventApproach stored when it spawned them, and most outcomes go through
 * anCloseOut. The returned Flow decides whether the walk goes on to the next event or stops.
 * dialog_active is the state both sides share: while it stays set and the event is not declined,
 * the event can still take an answer.
 */
#include "universe/Managers/EventAnswers.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/events/Bus.h"
#include "data/DamageType.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "objects/ui/EventPoint.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Events.h"
#include "system/Missions/DialogText.h"
#include "base/Rndm.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Module.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/Save.h"
#include "system/Save/ShipData.h"
#include "system/SystemEvents/StarSystemEvent.h"
#include "system/SystemEvents/StarSystemEventPlace.h"
#include "system/SystemEvents/StarSystemEventType.h"
#include "system/modules/ModuleSubType.h"
#include "system/Fitting/Modules.h"
#include "data/CharacterType.h"
#include "universe/Managers/EventApproach.h"
#include "universe/Managers/EventManagerFace.h"
#include "universe/Managers/ParticalsManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Managers/ManagersWorld.h"

namespace {

using ET = StarSystemEventType;
using Flow = EventAnswers::Flow;
using AP = EventApproach;

// A ship that is null, marked to be killed or without its info counts as gone. The blocks below
// rely on this test before they use `info` or call ship methods without another null check.
bool anGone(const Ship* s) { return !s || s->killMe || !s->info; }

// Only the first ship of a side is looked at.
bool anSideGone(const StarSystemEvent::ShipList& list) {
    // The size is tested first, so an empty list counts as gone and index 0 is not asked for.
    // Support ships that outlive their leader do not keep the side alive here.
    return StarSystemEvent::Size(list) < 1 || anGone(StarSystemEvent::At(list, 0));
}

// Ends the event and takes its marker away. dialog_active is left as it is, so a caller that has
// not cleared it yet must do so itself.
void anCloseOut(EventManagerFace& m, StarSystemEvent& ev) {
    ev.ended = true;
    m.RemoveMarker(ev);
}

// Does nothing when there is no save or the save has no extra data, so the blocks can change karma
// without testing for either.
void anKarma(int32_t change) {
    if (Save* s = Save::current.get(); s && s->_extra) s->_extra->AddKarma(change, "");
}

// Shows one line without answer options, which makes it a spoken reply and not a new question.
// `key` is a text key, looked up by AP::Text, and not the text itself.
void anSpeak(const CharacterType* character, const std::string& name, const std::string& key, int32_t seconds) {
    AP::ShowLines({AP::Line(character, name, AP::Text(key), seconds)});
}

// Each ship of a side: first-attack flag set, target cleared, attack mode off, released.
void anStandDown(const StarSystemEvent::ShipList& list) {
    // Clearing Freeze undoes what EventApproach set on the ships at spawn time; without it a band
    // that was talked down would stay frozen. Null entries are skipped, so losing one ship does
    // not stop the others from being released.
    const size_t n = StarSystemEvent::Size(list);
    for (size_t j = 0; j < n; ++j) {
        Ship* s = StarSystemEvent::At(list, j);
        if (!s) continue;
        s->wasFirstAttackedMessage = true;
        s->targetObject.reset();
        s->AttackMode = false;
        s->Freeze = false;
    }
}

// Each ship of a side becomes the player's target and takes a token hit; the
// first also mass-locks the player's ship and arms it. `before` runs first on each.
template <typename Before>
void anAttackSetUp(const StarSystemEvent::ShipList& list, Before before) {
    // Without a player ship nothing happens, though the caller still goes on to close the event.
    // setTarget runs for each ship in turn, so for a band of three the player is pointed last at
    // the third, while ArmPlayerAgainst gets the first.
    Ship* player = ShipsManager::player_ship.get();
    if (!player) return;
    const size_t n = StarSystemEvent::Size(list);
    for (size_t j = 0; j < n; ++j) {
        Ship* p = StarSystemEvent::At(list, j);
        if (!p) continue;
        // Runs ahead of the hit, so a behaviour set here is already in place when the ship takes
        // damage from the player.
        before(*p);
        player->setTarget(p);
        p->wasFirstAttackedMessage = true;
        p->AddDamage(2, &DamageType::Kinetic, player, 0);
        if (j == 0) AP::ArmPlayerAgainst(*player, *p);
    }
}

// The plain form for sides whose behaviour needs no change before the hit.
void anAttackSetUp(const StarSystemEvent::ShipList& list) {
    anAttackSetUp(list, [](Ship&) {});
}

// The codes that belong to events. A new answer code has to be added here as well as in its block,
// or onDialogButtonEnd returns before the block is reached.
bool anIsAnswer(int32_t id) { return id == 99997 || id == 99998 || id == 99996 || id == 99995; }

} // namespace

// 99997 lets the pirates go and 99998 starts the fight, matching the options built by
// apDialogPirates. dialog_active is cleared first, so each way out leaves the dialog closed. A
// side that is already gone also stops the walk, so no later event takes this press.
Flow EventAnswers::PirateActivity(EventManagerFace& m, int32_t i, StarSystemEvent& ev, int32_t id) {
    ev.dialog_active = false;
    if (anSideGone(ev.pirateLink)) {
        anCloseOut(m, ev);
        return Flow::Return;
    }
    if (id == 99997) {
        m.ChangeMassBehaivor(i, &NPCType::Pirate, &NPCType::Pirate, false);
        anStandDown(ev.pirateLink);
    } else if (id == 99998) {
        const int32_t v = Rndm::integer(0, 3);
        // The clamp keeps the text suffix between 1 and 3 whatever the draw returns: 0 gives
        // Ev_PirateAgro1, and both 2 and 3 give Ev_PirateAgro3.
        anSpeak(ev.Pirate_char, ev.namePirate, "Ev_PirateAgro" + std::to_string(std::clamp(v, 0, 2) + 1), 2);
        anAttackSetUp(ev.pirateLink);
        ev.checkForReward = true;
    }
    anCloseOut(m, ev);
    return Flow::Next;
}

// 99996 pays the pirates off; 99995 and 99997 both lead to the fight and differ only in the reply
// spoken. The codes are the ones apDialogStation offers.
Flow EventAnswers::PirateStationAttack(EventManagerFace& m, int32_t i, StarSystemEvent& ev, int32_t id) {
    ev.dialog_active = false;
    if (anSideGone(ev.pirateLink)) {
        anCloseOut(m, ev);
        return Flow::Return;
    }
    Save* save = Save::current.get();
    if (id == 99996) {
        m.ChangeMassBehaivor(i, &NPCType::Trader, &NPCType::Trader, false);
        anStandDown(ev.pirateLink);
        OwnStationData* own = save ? save->_ownStation.get() : nullptr;
        // The station's guards drop their targets too, otherwise they could keep fighting a band
        // that has just been paid and told to stand down.
        if (own)
            for (size_t k = 0; k < own->_guards.size(); ++k)
                if (own->_guards[k] && own->_guards[k]->shipLink) own->_guards[k]->shipLink->targetObject.reset();
        // The same formula as the sum named in apDialogStation, so the two must change together. A
        // trader level of 2 gives (2 + 1) * 200000 = 600000. The level is widened to 64 bits
        // before the multiplication, so a high level does not overflow.
        const int64_t want = (static_cast<int64_t>(own ? own->_level_traders : 0) + 1) * 200000;
        if (save && save->_cargo)
            save->_cargo->balance -= static_cast<uint32_t>(std::min<int64_t>(save->_cargo->balance, want));
        const int32_t v = Rndm::integer(0, 3);
        anSpeak(ev.Pirate_char, ev.namePirate, "OwnStationEndPirate" + std::to_string(std::clamp(v, 0, 2) + 1), 5);
        if (SoundLite* sound = SoundLite::get()) sound->play_effect(EffectsSound::missionCompleted, 0);
    } else if (id == 99995 || id == 99997) {
        std::string key = "OwnStationAngryPirate1";
        if (id == 99997) key = Rndm::integer(0, 2) == 0 ? "OwnStationAngryPirate2" : "OwnStationAngryPirate3";
        anSpeak(ev.Pirate_char, ev.namePirate, key, 2);
        anAttackSetUp(ev.pirateLink);
        ev.checkForReward = true;
    }
    anCloseOut(m, ev);
    return Flow::Next;
}

Flow EventAnswers::Arena(EventManagerFace& m, int32_t i, StarSystemEvent& ev, int32_t id) {
    ev.dialog_active = false;
    if (anSideGone(ev.pirateLink)) {
        anCloseOut(m, ev);
        return Flow::Return;
    }
    if (id == 99997) {
        m.ChangeMassBehaivor(i, &NPCType::Trader, &NPCType::Trader, false);
        anStandDown(ev.pirateLink);
    } else if (id == 99998) {
        Rndm::integer(0, 3);
        // apSpawnArena creates the opponents as Trader, so they are turned into Enemy here, before
        // the first hit.
        anAttackSetUp(ev.pirateLink, [](Ship& b) { b.behaivor = &NPCType::Enemy; });
        ev.checkForReward = true;
    }
    anCloseOut(m, ev);
    return Flow::Next;
}

// Helps the stranded ship or records the refusal. The reward is paid on the spot, so
// checkForReward is not touched. Unlike the other blocks it leaves dialog_active set on a refusal
// and relies on `declined` to keep later answers away.
Flow EventAnswers::Stranded(EventManagerFace& m, int32_t, StarSystemEvent& ev, int32_t id) {
    if (anSideGone(ev.npcLink)) {
        ev.ended = true;
        ev.dialog_active = false;
        m.RemoveMarker(ev);
        return Flow::Return;
    }
    if (id == 99997) {
        // Declined: the request stays answered while the player stays near
        // (it comes again once the player has gone 100 units off and is back)
        // and takes no answer meant for another event meanwhile.
        ev.declined = true;
        return Flow::Next;
    }
    Ship* ship = StarSystemEvent::At(ev.npcLink, 0);
    if (!ship || ship->killMe) {
        anCloseOut(m, ev);
        return Flow::Return;
    }
    Ship* player = ShipsManager::player_ship.get();
    if (!player || !player->info) {
        ev.dialog_active = false;
        return Flow::Next;
    }
    // Undoes what apSpawnStranded did: the huge AFKTime is dropped and the module at index 1 gets
    // its full integrity back. CheckModules has to follow the change so that the module set is
    // evaluated with the restored value.
    ship->AFKTime = 0;
    if (ship->modules) {
        if (Module* power = ship->modules->at(1)) power->integrity = power->integrityMax;
        ship->modules->CheckModules();
    }
    const int32_t v = Rndm::integer(0, 3);
    anSpeak(ev.NPC_char, ev.nameNPC, "Ev_Help" + std::to_string(std::clamp(v, 0, 2) + 1), 2);
    ev.ended = true;
    // The base is the draw times 10000, and the place adds to it. In deep space, draws of 2 and 3
    // give 20000 + 300000 = 320000; near space adds a flat 100000, and elsewhere only the base is
    // paid.
    int64_t reward = Rndm::integer(1, 3) * 10000;
    if (ev.place == &StarSystemEventPlace::DeepSpace)
        reward += Rndm::integer(2, 4) * 100000;
    else if (ev.place == &StarSystemEventPlace::NearSpace)
        reward += 100000;
    m.addBalance(reward);
    const std::vector<const CraftMaterial*>* materials = nullptr;
    if (ev.type == &ET::NPCRefueling) {
        // apDialogStranded checked the amount when it asked, but fuel may have been used before
        // the answer came, so the result is held at zero. The repair ammunition below is treated
        // the same way.
        player->info->Fuel(std::max(0.0, player->info->Fuel() - ev.param1));
        player->info->recalc(false, true);
        materials = &CraftMaterial::fromRefuel;
    } else {
        const int32_t k = player->modules ? player->modules->GetModulesIndexByCategory(&ModuleSubType::RepairModule) : -1;
        // A repair module in the first slot gives its stock too.
        if (Module* rm = k >= 0 && player->modules ? player->modules->at(k) : nullptr)
            rm->totalAmmo = std::max(0, rm->totalAmmo - ev.param1);
        if (!ship->killMe && ship->info) {
            ship->info->Hull(ship->info->HullMax);
            if (ship->modules) ship->modules->CheckModules();
            materials = &CraftMaterial::fromRepair;
        }
    }
    // Copied while the ship is known to be there; the rescue message at the end then needs only
    // the text and not the ship pointer.
    const std::string shipName = ship->Name;
    if (materials)
        if (ManagersWorld* u = ManagersWorld::_world; u && u->particalManager)
            for (const CraftMaterial* mat : *materials)
                if (mat) u->particalManager->AddMaterialCargo(ship, ship->x(), ship->y(), mat->_typeName, 1);
    anCloseOut(m, ev);
    ev.dialog_active = false;
    m.showRewardToast(0, "", static_cast<int32_t>(reward));
    anKarma(1);
    engine::Bus::get().dispatchEventWith(Events::NPC_RECUE_COMPLETE, true, shipName);
    m.sendHelperStep();
    return Flow::Next;
}

// Settles a fight between two sides: 99997 leaves the victim to its fate and costs 1 karma,
// otherwise the player attacks the first ship in pirateLink. That list holds the angler mother for
// AnglerVsNPC, which is why one block serves both kinds.
Flow EventAnswers::Versus(EventManagerFace& m, int32_t, StarSystemEvent& ev, int32_t id) {
    const bool angler = ev.type == &ET::AnglerVsNPC;
    if (angler) ev.dialog_active = false;
    if (anSideGone(ev.pirateLink) || anSideGone(ev.npcLink)) {
        anCloseOut(m, ev);
        ev.dialog_active = false;
        return Flow::Return;
    }
    if (id == 99997) {
        anCloseOut(m, ev);
        ev.dialog_active = false;
        anKarma(-1);
        return Flow::Return;
    }
    Ship* player = ShipsManager::player_ship.get();
    Ship* p = StarSystemEvent::At(ev.pirateLink, 0);
    if (!player || !player->info) {
        ev.dialog_active = false;
        return Flow::Next;
    }
    if (!angler) {
        const int32_t v = Rndm::integer(0, 3);
        anSpeak(ev.Pirate_char, ev.namePirate, "Ev_PirateAgro" + std::to_string(std::clamp(v, 0, 2) + 1), 2);
    }
    player->setTarget(p);
    // A draw above 0.5 makes the attacker turn on the player at once. Otherwise the player is
    // armed and aimed at it, but it gets no hit and no new target here.
    if (engine::Random::next() > 0.5) {
        if (!angler) p->wasFirstAttackedMessage = true;
        p->AddDamage(2, &DamageType::Kinetic, player, 0);
        p->setTarget(player);
    }
    // Together with ArmPlayerAgainst, which puts the attacker on the player's list, this makes the
    // mass lock mutual. The angler gets no entry for the player.
    if (!angler && p->info) p->info->MASS_LOCK.push_back(player->weakSelf());
    AP::ArmPlayerAgainst(*player, *p);
    anCloseOut(m, ev);
    ev.dialog_active = false;
    ev.checkForReward = true;
    return Flow::Next;
}

// 99997 sides with the police, 99998 with the pirates, and 99996 walks away for 2 karma. The pair
// Enemy, Ally passed for the police is how apSpawnLawSide sets up pirates and guards; joining the
// pirates passes the pair swapped.
Flow EventAnswers::Law(EventManagerFace& m, int32_t i, StarSystemEvent& ev, int32_t id) {
    if (m.checkBotsDead(i, nullptr)) {
        anCloseOut(m, ev);
        ev.dialog_active = false;
        return Flow::Return;
    }
    if (id == 99996) {
        anCloseOut(m, ev);
        ev.dialog_active = false;
        anKarma(-2);
        m.ChangeMassBehaivor(i, &NPCType::Enemy, &NPCType::LawForces, false);
        return Flow::Return;
    }
    if (id == 99997) {
        anSpeak(&CharacterType::PoliceForces, CharacterType::PoliceForces.Name(), "Ev_PvLaw1_6", 2);
        m.ChangeMassBehaivor(i, &NPCType::Enemy, &NPCType::Ally, false);
    } else if (id == 99998) {
        anSpeak(ev.Pirate_char, ev.namePirate, "Ev_PvLaw1_7", 2);
        m.ChangeMassBehaivor(i, &NPCType::Ally, &NPCType::Enemy, false);
    } else {
        // An answer the law event does not offer (the station assault's) leaves
        // it waiting: its own dialog is still to be answered, or is offered
        // again once the player has gone 100 units off and is back.
        return Flow::Next;
    }
    anCloseOut(m, ev);
    ev.dialog_active = false;
    ev.checkForReward = true;
    return Flow::Next;
}

// Works on npcLink, because the target of a contract or an intimidation is spawned there. `mark`
// is true only for Intimidate, so checkForReward ends up false for a kill contract on each path
// that assigns it.
Flow EventAnswers::Target(EventManagerFace& m, int32_t i, StarSystemEvent& ev, int32_t id) {
    const bool mark = ev.type == &ET::Intimidate;
    ev.dialog_active = false;
    if (anSideGone(ev.npcLink)) {
        ev.ended = true;
        ev.checkForReward = mark;
        m.RemoveMarker(ev);
        return Flow::Return;
    }
    if (id == 99997) {
        m.ChangeMassBehaivor(i, &NPCType::Trader, &NPCType::Trader, false);
        anStandDown(ev.npcLink);
        ev.checkForReward = mark;
    } else if (id == 99998) {
        const int32_t v = Rndm::integer(0, 3);
        // The replies start at 4 because Ev_NpcActAnsw1 to 3 are the option texts in
        // apDialogTarget. Draws of 0, 1 and 2 give the suffixes 4, 5 and 6.
        anSpeak(ev.NPC_char, ev.nameNPC, "Ev_NpcActAnsw" + std::to_string(std::clamp(v, 0, 2) + 4), 2);
        anAttackSetUp(ev.npcLink);
        ev.checkForReward = mark;
    }
    anCloseOut(m, ev);
    return Flow::Next;
}

void EventAnswers::onDialogButtonEnd(EventManagerFace& m, int32_t id) {
    if (!m.systemEvents()) return;
    const size_t len = m.systemEvents()->size();
    // The answers may change the list while it is walked, so the index is held under both the
    // starting length and the current one. Events added meanwhile beyond the old length do not see
    // this press.
    for (size_t i = 0; i < len && i < m.systemEvents()->size(); ++i) {
        // Holds a reference of its own, so the event outlives its block even if the list lets go
        // of it in between.
        std::shared_ptr<StarSystemEvent> keep = (*m.systemEvents())[i];
        // A declined request waits for the player to leave, not for an answer.
        if (!keep || !keep->dialog_active || keep->declined) continue;
        if (!anIsAnswer(id)) return;
        StarSystemEvent& ev = *keep;
        const ET* t = ev.type;
        const auto index = static_cast<int32_t>(i);
        Flow flow = Flow::Next;
        try {
            if (t == &ET::PirateActivity) flow = PirateActivity(m, index, ev, id);
            else if (t == &ET::PirateStationAttack) flow = PirateStationAttack(m, index, ev, id);
            else if (t == &ET::Arena) flow = Arena(m, index, ev, id);
            else if (t == &ET::NPCRefueling || t == &ET::NPCRepair) flow = Stranded(m, index, ev, id);
            else if (t == &ET::PirateVsNPC || t == &ET::AnglerVsNPC) flow = Versus(m, index, ev, id);
            else if (t == &ET::PirateVsLaw) flow = Law(m, index, ev, id);
            else if (t == &ET::Intimidate || t == &ET::NPCKillContract) flow = Target(m, index, ev, id);
        } catch (const std::exception& e) {
            // A failed answer is logged and its dialog closed, so the same event does not catch
            // the next press. `flow` is still Next, so the walk goes on.
            engine::Log::error(std::string("EventAnswers: the answer to an event failed: ") + e.what());
            ev.dialog_active = false;
        }
        if (flow == Flow::Return) return;
    }
}
