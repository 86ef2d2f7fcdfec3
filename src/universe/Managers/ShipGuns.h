#pragma once
// The weapons side of the ships manager: every frame each ship of the system
// aims and fires its weapon modules (arcs, jams, range, stores, weapon power,
// reload timing), and runs its external modules that keep working after they
// were fired (the chaff cloud and the shield cell bank); on the half-second
// tick the weapons are reloaded from their stores or recharged.
//
// The manager's operations of the same names forward here; they work on the
// manager's face (ShipsManagerFace), where the scratch and jam-recovery state
// of the weapon step lives (needResetWeapons, needResetWeaponsStartTime,
// baseBulletScale, aimError, aimError_single, aimError_single_default,
// widthScaleTemp; the manager's static needCheckValid through its check calls).
#include <cstdint>

class ShipsManagerFace;
class Ship;
class ParticalsManager;

class ShipGuns {
public:
    // Weapons and external modules of every ship: the player's first (its guns
    // only while the player attacks when the stick steers), then each NPC ship
    // of manager.shipsNPC (external modules, then guns).
    static void CheckAttack(ShipsManagerFace& manager);

    // One ship's weapon pass at game time `time` (ShipsWorld::currentTime).
    // particles may be null (nothing is spawned, the bookkeeping still runs).
    static void UpdateShipGuns(ShipsManagerFace& manager, Ship* ship, ParticalsManager* particles, double time);

    // Whether the player's target lies within the player ship's weapon range
    // and cone; sets the player ship's validShipTarget, and drops an
    // out-of-reach target when automatic target choice is on.
    static bool CheckValidTarget();

    // The chaff cloud (one puff per 0.1 s until it runs out) and the shield
    // cell bank (one shield tick per second for its duration).
    static void UpdateExternal(Ship* ship, ParticalsManager* particles, double time);

    // Reloads magazines (after 3 s cannon, 8 s fragment cannon, 5 s mines),
    // single shots from the store and charges, once the fire period passed.
    static void UpdateAmmo(Ship* ship, double time);

    // The same operations in the manager-first form the ships manager forwards with.
    static bool CheckValidTarget(ShipsManagerFace&) { return CheckValidTarget(); }
    static void UpdateExternal(ShipsManagerFace&, Ship* ship, ParticalsManager* particles, double time) {
        UpdateExternal(ship, particles, time);
    }
    static void UpdateAmmo(ShipsManagerFace&, Ship* ship, double time) { UpdateAmmo(ship, time); }

    // Barrel offset of weapon k of a group of n weapons of size-class index g.
    static double BarrelShift(int32_t k, int32_t n, int32_t g);
};
