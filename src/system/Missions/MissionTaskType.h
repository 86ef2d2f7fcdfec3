/*
 * Keeps the set of kinds closed through a private constructor and deleted copying, so the address
 * of a static member is enough to identify a kind.
 */
#pragma once
// The kinds of timed mission task. A closed set compared by identity;
// AllTypes lists them in declaration order.
#include <array>
#include <string>

class MissionTaskType {
public:
    static const MissionTaskType SpawnPirate;
    static const MissionTaskType SpawnLawShips;
    static const MissionTaskType SpawnCargo;
    static const MissionTaskType SpawnRescueCapsule;
    static const MissionTaskType ShowDialog;
    static const MissionTaskType SpawnBugsHunt;
    static const MissionTaskType SpawnMurderTarget;
    static const MissionTaskType SpawnIntimidateTarget;
    static const MissionTaskType SpawnCaravan;
    static const MissionTaskType SpawnTravelerForRescue;
    static const std::array<const MissionTaskType*, 10> AllTypes;

    std::string Name() const { return _name; }

    // A copy would have its own address and so match none of the kinds, even with the same name.
    MissionTaskType(const MissionTaskType&) = delete;
    MissionTaskType& operator=(const MissionTaskType&) = delete;

private:
    // Stores the pointer, not the text, so the argument must live as long as the kind; a string
    // literal does.
    constexpr explicit MissionTaskType(const char* name) : _name(name) {}
    const char* const _name;
};
