/*
 * Defines the fifteen ship behaviours as compile-time constants and finds one by its exact type
 * name. Each object exists once, so a pointer from GetTypeByName can be compared directly with
 * &NPCType::Pirate.
 */
#include "data/NPCType.h"

constinit const NPCType NPCType::Player{"Player", 1, false, false};
constinit const NPCType NPCType::TraderNoWeapons{"TraderNoWeapons", 0, false, false};
constinit const NPCType NPCType::Miner{"Miner", 0, false, false};
constinit const NPCType NPCType::Explorer{"Explorer", 0, false, false};
constinit const NPCType NPCType::Trader{"Trader", 0, false, false};
constinit const NPCType NPCType::Pirate{"Pirate", 2, false, false};
constinit const NPCType NPCType::LawForces{"LawForces", 0, false, false};
constinit const NPCType NPCType::Fighter{"Fighter", 1, false, false};
constinit const NPCType NPCType::Enemy{"Enemy", 2, false, false};
// Ally and Mercenary are the only two that follow the player; AllyAFK has the same level 0 but
// stays without that flag.
constinit const NPCType NPCType::Ally{"Ally", 0, true, false};
constinit const NPCType NPCType::AllyAFK{"AllyAFK", 0, false, false};
constinit const NPCType NPCType::Mercenary{"Mercenary", 0, true, true};
constinit const NPCType NPCType::Automaton{"Automaton", 2, false, false};
constinit const NPCType NPCType::Zentarks{"Zentarks", 2, false, false};
constinit const NPCType NPCType::Angler{"Angler", 2, false, false};

// The size is written by hand: a new behaviour needs it raised along with its address.
constinit const std::array<const NPCType*, 15> NPCType::Enum = {
    &Player, &TraderNoWeapons, &Miner, &Explorer, &Trader, &Pirate, &LawForces, &Fighter,
    &Enemy, &Ally, &AllyAFK, &Mercenary, &Automaton, &Zentarks, &Angler};

const NPCType* NPCType::GetTypeByName(const std::string& name) {
    for (const NPCType* t : Enum)
        if (name == t->_typeName) return t;
    return nullptr;
}
