/*
 * Builds the fixed set of achievements once and publishes each through a static pointer. The
 * function-local table owns the objects and remembers their order; filling it assigns the pointers
 * and then closes the constructor. A start-up constant forces this, and all() goes through the
 * same table, so whichever comes first does the work.
 */
#include "system/Save/Achievement.h"

#include <memory>
#include <stdexcept>

bool Achievement::_enumCreated = false;

// The flag is tested before the name is stored, so a late construction throws without leaving an
// object behind.
Achievement::Achievement(std::string name) {
    if (_enumCreated) throw std::logic_error("The enum is already created.");
    _typeName = std::move(name);
}

namespace {
// Each object has its own heap allocation, so the published pointers stay valid while the vectors
// grow and when the finished table is moved out of the lambda.
struct Table {
    std::vector<std::unique_ptr<Achievement>> owned;
    std::vector<const Achievement*> order;
    const Achievement* make(const char* id) {
        owned.push_back(std::make_unique<Achievement>(id));
        order.push_back(owned.back().get());
        return owned.back().get();
    }
};

// The static local runs its initialiser on the first call only. Calls made from another file's
// start-up code therefore also find a filled table.
Table& table() {
    static Table t = [] {
        Table tb;
        Achievement::SeeYouAgain = tb.make("ach_see_you_again");
        Achievement::NewSpaceship = tb.make("ach_new_spaceship");
        Achievement::BountyHunter = tb.make("ach_bounty_hunter");
        Achievement::Courier = tb.make("ach_courier");
        Achievement::AnExperiencedMiner = tb.make("ach_hauler_and_miner");
        // A separate object from AnExperiencedMiner although the identifier is equal: the pointers
        // differ, the names do not, and all() lists both.
        Achievement::TheTransporter = tb.make("ach_hauler_and_miner");
        Achievement::GreatExplorer = tb.make("ach_great_explorer");
        Achievement::ExcellentFighter = tb.make("ach_excellent_fighter");
        Achievement::GalacticMerchant = tb.make("ach_galactic_merchant");
        Achievement::TheEmpireAppreciatesYou = tb.make("ach_empire_appreciates_you");
        Achievement::PillarOfTheAlliance = tb.make("ach_pillar_of_the_alliance");
        Achievement::FederationElite = tb.make("ach_federation_elite");
        Achievement::AlmostLikeHome = tb.make("ach_almost_like_home");
        Achievement::ThereCouldBeLifeHere = tb.make("ach_there_could_be_life_here");
        Achievement::FlightToDistantStars = tb.make("ach_flight_to_distant_stars");
        Achievement::NewWorld = tb.make("ach_new_world");
        Achievement::AbsolutePrime = tb.make("ach_absolute_prime");
        Achievement::CompleteIndependence = tb.make("ach_complete_independence");
        Achievement::ItExists = tb.make("ach_it_exists");
        Achievement::MassiveAndDangerous = tb.make("ach_massive_and_dangerous");
        Achievement::AmazingStar = tb.make("ach_amazing_star");
        Achievement::ThereSafetyInNumbers = tb.make("ach_safety_in_numbers");
        Achievement::SwarmHunter = tb.make("ach_swarm_hunter");
        Achievement::AlienTech = tb.make("ach_alien_tech");
        Achievement::RiskyRefueling = tb.make("ach_risky_refueling");
        Achievement::Lawbreaker = tb.make("ach_lawbreaker");
        Achievement::HeavyCargo = tb.make("ach_heavy_cargo");
        Achievement::Collector = tb.make("ach_collector");
        // Set after the last make(); any make() placed below it would throw.
        Achievement::_enumCreated = true;
        return tb;
    }();
    return t;
}

// The constants exist from start-up on, like the rest of the enumerations.
const bool kMade = (table(), true);
} // namespace

// Defined without initialisers on purpose of order: they are zeroed before any start-up code runs,
// and nothing resets them after kMade has filled them.
const Achievement *Achievement::SeeYouAgain, *Achievement::NewSpaceship, *Achievement::BountyHunter,
    *Achievement::Courier, *Achievement::AnExperiencedMiner, *Achievement::TheTransporter, *Achievement::GreatExplorer,
    *Achievement::ExcellentFighter, *Achievement::GalacticMerchant, *Achievement::TheEmpireAppreciatesYou,
    *Achievement::PillarOfTheAlliance, *Achievement::FederationElite, *Achievement::AlmostLikeHome,
    *Achievement::ThereCouldBeLifeHere, *Achievement::FlightToDistantStars, *Achievement::NewWorld,
    *Achievement::AbsolutePrime, *Achievement::CompleteIndependence, *Achievement::ItExists,
    *Achievement::MassiveAndDangerous, *Achievement::AmazingStar, *Achievement::ThereSafetyInNumbers,
    *Achievement::SwarmHunter, *Achievement::AlienTech, *Achievement::RiskyRefueling, *Achievement::Lawbreaker,
    *Achievement::HeavyCargo, *Achievement::Collector;

const std::vector<const Achievement*>& Achievement::all() { return table().order; }
