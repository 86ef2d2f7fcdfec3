#pragma once
// The game's achievements: each constant carries its identifier on the game
// service. AnExperiencedMiner and TheTransporter share one identifier.
#include <string>
#include <vector>

class Achievement {
public:
    // Only the class's own set-up makes constants; a later call throws
    // std::logic_error("The enum is already created.").
    explicit Achievement(std::string name);

    std::string _typeName;
    static bool _enumCreated;

    static const Achievement *SeeYouAgain, *NewSpaceship, *BountyHunter, *Courier, *AnExperiencedMiner,
        *TheTransporter, *GreatExplorer, *ExcellentFighter, *GalacticMerchant, *TheEmpireAppreciatesYou,
        *PillarOfTheAlliance, *FederationElite, *AlmostLikeHome, *ThereCouldBeLifeHere, *FlightToDistantStars,
        *NewWorld, *AbsolutePrime, *CompleteIndependence, *ItExists, *MassiveAndDangerous, *AmazingStar,
        *ThereSafetyInNumbers, *SwarmHunter, *AlienTech, *RiskyRefueling, *Lawbreaker, *HeavyCargo, *Collector;

    // All constants in their order (made on first use).
    static const std::vector<const Achievement*>& all();
};
