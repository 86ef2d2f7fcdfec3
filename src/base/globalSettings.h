/*
 * Holds compile-time constants in a class used like a namespace; no object is needed, and a
 * changed value takes effect once the files that include it are rebuilt.
 */
#pragma once
// The game's shared tuning values; constants in effect, read by name.
// (The start ship and its level are kept with the ship-type table.)
#include <cstdint>

class globalSettings {
public:
    static constexpr int32_t shipNPCViewDistance = 300;
    static constexpr int32_t asteroidsRockToIceTemp = 250;
    static constexpr int32_t miningOneItemSec = 1;
    static constexpr int32_t resetWeaponsTimeNPC = 7;
    static constexpr int32_t distFromSolToDiscover = 300;
    static constexpr int32_t distFromVoidToDiscover = 150;
    static constexpr int32_t warpPrepareTimeNormal = 5;
    static constexpr int32_t warpPrepareTimeBattle = 45;
    static constexpr bool damageActive = true;
    static constexpr int32_t automatonChance = 60;
    static constexpr int32_t zentarksChance = 60;
    static constexpr int32_t anglersChance = 92;
    static constexpr int32_t stormChance = 80;
    static constexpr int32_t toFarDistanceForNPC = 300;
    static constexpr int32_t materialCountMax = 50;
    static constexpr bool shipsSelectable = true;
    // Unsigned, unlike the int32_t values above: in mixed arithmetic an int32_t operand is
    // converted, so 10 - marketUpdateSec wraps to a large positive number.
    static constexpr uint32_t marketUpdateSec = 4000;
    static constexpr double minersPercent = 0.2;
    static constexpr double minStationRep = 0;
    static constexpr double nearStationNPC_dist = 40;
    static constexpr double shipAttackDistanceScale = 0.72;
    static constexpr double ScrollMinShift = 10;
    static constexpr double zoomMax = 0.3;
    // Below zero, so the range from zoomMin to zoomMax includes 0 and a value in it can't be used
    // as a divisor unchecked.
    static constexpr double zoomMin = -0.2;
};
