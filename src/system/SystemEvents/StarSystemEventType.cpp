/*
 * Defines the event kinds as compile-time constants, each tied to a place by address.
 * StarSystemEvent::Candidates compares those addresses, so the place column alone decides where
 * random generation can produce a kind: AnySpace rows join the list of every place, the others
 * only that of their own.
 */
#include "system/SystemEvents/StarSystemEventType.h"

#include "system/SystemEvents/StarSystemEventPlace.h"

using P = StarSystemEventPlace;

constinit const StarSystemEventType StarSystemEventType::Shipwreck{"Shipwreck", &P::AnySpace, 0, 0};
constinit const StarSystemEventType StarSystemEventType::PirateActivity{"PirateActivity", &P::HabitableBubble, 5, 0};
constinit const StarSystemEventType StarSystemEventType::PirateVsNPC{"PirateVsNPC", &P::HabitableBubble, 5, 10000};
constinit const StarSystemEventType StarSystemEventType::NPCRefueling{"NPCRefueling", &P::AnySpace, 5, 10000};
constinit const StarSystemEventType StarSystemEventType::NPCRepair{"NPCRepair", &P::AnySpace, 5, 10000};
constinit const StarSystemEventType StarSystemEventType::AnglerVsNPC{"AnglerVsNPC", &P::DeepSpace, 10, 350000};
constinit const StarSystemEventType StarSystemEventType::PirateVsLaw{"PirateVsLaw", &P::HabitableBubble, 0, 0};
// HandMade rows stay out of the draw for a DeepSpace, NearSpace or HabitableBubble system, since
// neither test in Candidates matches them.
constinit const StarSystemEventType StarSystemEventType::PirateMission{"PirateMission", &P::HandMade, 0, 0};
constinit const StarSystemEventType StarSystemEventType::Arena{"Arena", &P::HandMade, 0, 0};
constinit const StarSystemEventType StarSystemEventType::ZentarksVsAngler{"ZentarksVsAngler", &P::DeepSpace, 0, 0};
constinit const StarSystemEventType StarSystemEventType::PirateStationAttack{"PirateStationAttack", &P::HandMade, 0, 0};
constinit const StarSystemEventType StarSystemEventType::NPCKillContract{"NPCKillContrcat", &P::HandMade, 0, 0};
constinit const StarSystemEventType StarSystemEventType::Intimidate{"Intimidate", &P::HandMade, 0, 0};
constinit const StarSystemEventType StarSystemEventType::Caravan{"Caravan", &P::HandMade, 0, 0};
constinit const StarSystemEventType StarSystemEventType::AlienBugsSpawn{"AlienBugsSpawn", &P::HandMade, 0, 0};

// A new kind needs an entry here as well as its definition, and the array size must match the
// list: a size that is too large would leave null entries, which Candidates dereferences.
constinit const std::array<const StarSystemEventType*, 15> StarSystemEventType::AllTypes = {
    &Shipwreck,  &PirateActivity,      &PirateVsNPC,     &NPCRefueling, &NPCRepair,
    &AnglerVsNPC, &PirateVsLaw,        &PirateMission,   &Arena,        &ZentarksVsAngler,
    &PirateStationAttack, &NPCKillContract, &Intimidate, &Caravan,      &AlienBugsSpawn};
