#pragma once
// What the ships manager's parts (the NPC factory, the NPC pass and orders,
// the guns) work on: the part of the manager's state they share with it and
// the few calls they make on it. The ships manager is the one implementation;
// the parts see only this face, so they include nothing of the manager.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Event;
}
class GameObject;
class PlayerControls;
class Ship;
class ShipServices;
class ShipType;
class StationBase;
class SystemSafety;

class ShipsManagerFace {
public:
    // ------------------------------------------ state the parts share with it
    // The NPC ships of the system in creation order (the player's ship is not in it).
    std::vector<std::shared_ptr<Ship>> shipsNPC;
    std::vector<std::shared_ptr<StationBase>> stations;
    int32_t enemiesCountPrev = 0;
    int32_t enemiesCount = 0;
    int32_t fighterIndex = 0;
    double soundUpdateCounter = 0;
    // The weapon step's scratch and jam recovery.
    bool needResetWeapons = false;
    double needResetWeaponsStartTime = 0;
    double baseBulletScale = 0.8;
    double aimError = 0;
    double aimError_single = 0;
    double aimError_single_default = 100;
    double widthScaleTemp = 0;

    // ------------------------------------------------------ calls on the manager
    // Adds a ship to the list; any ship but the player's also goes into shipsNPC.
    virtual void AddShip(const std::shared_ptr<Ship>& ship) = 0;
    // Marks an object to leave the list.
    virtual void RemoveObject(GameObject* object) = 0;
    // Makes an object leave the system with the warp flash.
    virtual void WarpOut(GameObject* obj) = 0;

    // ------------------------------------------- the manager's shared fields
    // The system's safety (null until the world's first arrival).
    virtual const SystemSafety* systemSecurity() const = 0;
    // The ship types the police fly (filled by the first population).
    virtual std::vector<const ShipType*>& copShipTypes() = 0;
    // Whether the player's ship is warping in or out.
    virtual bool playerWarping() const = 0;
    // Whether the player's target is to be checked again, and the check done.
    virtual bool targetCheckWanted() const = 0;
    virtual void targetChecked() = 0;
    // What a tap on an NPC ship runs.
    using TouchHandler = void (*)(engine::Event&);
    virtual TouchHandler shipTouchHandler() const = 0;
    // What every ship the manager makes is handed (never null).
    virtual const std::shared_ptr<const ShipServices>& shipServices() const = 0;
    // What the player asks of the ship (keys, HUD, stick, pad, scenario steps).
    virtual PlayerControls& controls() = 0;

protected:
    ShipsManagerFace() = default;
    virtual ~ShipsManagerFace() = default;
};
