#pragma once
// One kind of star-system event: its type name, the place where random
// generation may produce it, and its reputation and credits bonus (carried,
// not read by the event manager). A closed set of fifteen values compared by
// identity; AllTypes is the order the generator walks.
#include <array>
#include <cstdint>
#include <string>

class StarSystemEventPlace;

class StarSystemEventType {
public:
    static const StarSystemEventType Shipwreck;
    static const StarSystemEventType PirateActivity;
    static const StarSystemEventType PirateVsNPC;
    static const StarSystemEventType NPCRefueling;
    static const StarSystemEventType NPCRepair;
    static const StarSystemEventType AnglerVsNPC;
    static const StarSystemEventType PirateVsLaw;
    static const StarSystemEventType PirateMission;
    static const StarSystemEventType Arena;
    static const StarSystemEventType ZentarksVsAngler;
    static const StarSystemEventType PirateStationAttack;
    static const StarSystemEventType NPCKillContract;  // type name "NPCKillContrcat"
    static const StarSystemEventType Intimidate;
    static const StarSystemEventType Caravan;
    static const StarSystemEventType AlienBugsSpawn;
    static const std::array<const StarSystemEventType*, 15> AllTypes;

    std::string Name() const { return _typeName; }

    const char* const _typeName;
    const StarSystemEventPlace* const _place;
    const int32_t _reputationBonus;
    const int32_t _creditsBonus;

    StarSystemEventType(const StarSystemEventType&) = delete;
    StarSystemEventType& operator=(const StarSystemEventType&) = delete;

private:
    constexpr StarSystemEventType(const char* name, const StarSystemEventPlace* place, int32_t reputation,
                                  int32_t credits)
        : _typeName(name), _place(place), _reputationBonus(reputation), _creditsBonus(credits) {}
};
