/*
 * Builds random star-system events and gives access to the ships attached to them. Generate
 * filters the kinds by place, draws one, then fills in only the hulls, names and danger that this
 * kind uses, and finally the portraits. The kind and the portraits come from engine::Random, the
 * details from Rndm. Position, marker and ship lists are left at their defaults for the caller to
 * fill.
 */
#include "system/SystemEvents/StarSystemEvent.h"

#include <cmath>

#include "engine/Convert.h"
#include "engine/Random.h"
#include "data/NPCType.h"
#include "system/ShipType.h"
#include "system/NameGenerator.h"
#include "base/Rndm.h"
#include "system/SystemEvents/StarSystemEventPlace.h"
#include "system/SystemEvents/StarSystemEventType.h"
#include "data/CharacterType.h"

namespace {

// One unseeded draw picks one of four portraits, a quarter each.
const CharacterType* eventQuarterPick(const CharacterType& a, const CharacterType& b, const CharacterType& c,
                                      const CharacterType& d) {
    const double r = engine::Random::next();
    if (r <= 0.25) return &a;
    if (r <= 0.5) return &b;
    if (r <= 0.75) return &c;
    return &d;
}

} // namespace

// Keeps the order of AllTypes, so reordering that table changes which kind a given draw selects in
// Generate. A DeepSpace system gets five candidates: the three AnySpace kinds and its own two.
std::vector<const StarSystemEventType*> StarSystemEvent::Candidates(const StarSystemEventPlace* place) {
    std::vector<const StarSystemEventType*> out;
    for (const StarSystemEventType* t : StarSystemEventType::AllTypes)
        if (t->_place == place || t->_place == &StarSystemEventPlace::AnySpace) out.push_back(t);
    return out;
}

// Rarer hulls count as less dangerous: rare 1 gives 9 / 3 + 1 = 4, rare 5 gives 2.67 and so 2,
// rare 10 gives 1. With no hull the result is also 1.
int32_t StarSystemEvent::PirateDanger(const ShipType* pirate) {
    if (!pirate) return 1;
    return engine::toInt32((10 - pirate->rare) / 3.0 + 1);
}

std::shared_ptr<StarSystemEvent> StarSystemEvent::Generate(const StarSystemEventPlace* place) {
    using T = StarSystemEventType;
    auto ev = std::make_shared<StarSystemEvent>();
    const auto candidates = Candidates(place);
    if (candidates.empty()) return nullptr;
    // The small subtraction keeps a draw of exactly 1 inside the list, and the check below lifts
    // the -1 that a draw of 0 gives. With five candidates, 0.5 becomes 2.4999 and picks index 2.
    int32_t index = engine::toInt32(std::floor(engine::Random::next() * candidates.size() - 0.0001));
    if (index < 0) index = 0;
    const T* type = candidates[static_cast<size_t>(index)];
    ev->type = type;
    if (type == &T::Shipwreck) {
        ev->dangerousLevel = Rndm::integer(0, 4);
    } else if (type == &T::NPCRefueling || type == &T::NPCRepair) {
        ev->shipNPC = ShipType::GetRandom(&NPCType::Explorer);
        ev->nameNPC = NameGenerator::GetName();
        ev->dangerousLevel = Rndm::integer(0, 2);
        ev->param1 = type == &T::NPCRefueling ? Rndm::integer(2, 5) : Rndm::integer(50, 300);
    } else if (type == &T::AnglerVsNPC) {
        ev->shipNPC = ShipType::GetRandom(&NPCType::Explorer);
        ev->nameNPC = NameGenerator::GetName();
        ev->dangerousLevel = Rndm::integer(4, 6);
    } else if (type == &T::ZentarksVsAngler) {
        ev->shipNPC = ShipType::SARF_SCOUT;
        ev->dangerousLevel = Rndm::integer(2, 5);
    } else if (type == &T::PirateVsNPC) {
        ev->shipNPC = ShipType::GetRandom(&NPCType::Miner);
        ev->nameNPC = NameGenerator::GetName();
        ev->shipPirate = ShipType::GetRandom(&NPCType::Pirate);
        ev->namePirate = NameGenerator::GetName();
        // The danger follows from the hull, so the hull has to be drawn first.
        ev->dangerousLevel = PirateDanger(ev->shipPirate);
    } else if (type == &T::PirateVsLaw) {
        ev->shipNPC = ShipType::GetRandom(&NPCType::Miner);
        ev->nameNPC = CharacterType::PoliceForces.Name();
        ev->shipPirate = ShipType::GetRandom(&NPCType::Pirate);
        ev->namePirate = NameGenerator::GetName();
        ev->dangerousLevel = Rndm::integer(4, 6);
    } else if (type == &T::PirateActivity) {
        ev->shipPirate = ShipType::GetRandom(&NPCType::Pirate);
        ev->namePirate = NameGenerator::GetName();
        ev->shipPirateSupport = Rndm::integer(2, 5);
        // Having at least one support ship raises the hull's danger by one.
        ev->dangerousLevel = PirateDanger(ev->shipPirate) + (ev->shipPirateSupport >= 1 ? 1 : 0);
    }
    using C = CharacterType;
    // Both portraits are drawn for every kind, then the sides that must show no character are
    // reset to None, so the number of engine::Random draws doesn't depend on the kind.
    ev->Pirate_char = eventQuarterPick(C::Pirate1, C::Pirate2, C::Pirate3, C::Pirate4);
    ev->NPC_char = eventQuarterPick(C::Tourist1, C::Tourist2, C::Tourist3, C::Tourist4);
    if (type == &T::ZentarksVsAngler) {
        ev->Pirate_char = &C::None;
        ev->NPC_char = &C::None;
    } else if (type == &T::AnglerVsNPC) {
        ev->Pirate_char = &C::None;
    }
    ev->place = place;
    return ev;
}

// The lock is released on return, so the caller gets a borrowed pointer that lasts only while the
// ship's owner keeps it.
Ship* StarSystemEvent::At(const ShipList& list, size_t index) {
    if (!list || index >= list->size()) return nullptr;
    return (*list)[index].lock().get();
}
