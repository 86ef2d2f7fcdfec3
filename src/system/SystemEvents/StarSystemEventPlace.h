#pragma once
// Where in the galaxy a kind of star-system event can happen, and how likely
// events are in a system of that place. A closed set of five values compared
// by identity; a system is always one of the first three.
#include <array>
#include <string>

class StarSystemEventPlace {
public:
    static const StarSystemEventPlace DeepSpace;
    static const StarSystemEventPlace NearSpace;
    static const StarSystemEventPlace HabitableBubble;
    static const StarSystemEventPlace AnySpace;  // kinds that may happen in any of the three
    static const StarSystemEventPlace HandMade;  // kinds that only other parts of the game create
    // Every place in creation order.
    static const std::array<const StarSystemEventPlace*, 5> AllTypes;

    std::string Name() const { return _typeName; }

    const char* const _typeName;
    // Scale of the chance of each of the up to three events of a system of this place.
    const double _eventChance;

    StarSystemEventPlace(const StarSystemEventPlace&) = delete;
    StarSystemEventPlace& operator=(const StarSystemEventPlace&) = delete;

private:
    constexpr StarSystemEventPlace(const char* name, double chance) : _typeName(name), _eventChance(chance) {}
};
