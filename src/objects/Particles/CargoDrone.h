#pragma once
// A cargo drone: flies from its ship to one cargo box, takes the box's whole
// content, flies back, unloads into the ship's hold (craft materials into the
// player's material store), and docks: its controller gets its charge back and,
// unless the drone is lost on this trip, the drone goes back into the hold as
// one `Drone` good. The leg is not stored: every update derives it from the
// box, the ship and the load. Every end goes through Kill, which gives the
// controller charge back exactly once.
#include <cstdint>
#include <string>

#include "objects/ParticleBase.h"
#include "objects/Particles/WorldRef.h"


class CargoDrone : public ParticleBase {
public:
    CargoDrone(double speed, const std::string& textureName, GameObject* ship, GameObject* box, bool lost,
               ParticleServices& services);
    // speed: pixels per frame at the measured frame rate.
    static std::shared_ptr<CargoDrone> Get(const std::string& textureName, double speed, GameObject* ship,
                                           GameObject* box, bool lost, ParticleServices& services);
    void UpdateParams(double speed, GameObject* ship, GameObject* box, bool lost);
    void Update(double dt) override;
    void Destroy() override;
    // Ends the drone and gives its controller charge back.
    void Kill();

    double maxTimeAlive = 60;
    double timeAlive = 0;
    double smokeTime = 0;
    WorldRef _parent;           // the sending ship
    WorldRef _target;           // the box to collect; empty once collected
    double _speed = 1;
    double _contactDistance = 25;
    std::string _cargoType;
    int32_t _cargoCount = 0;
    bool _isMaterial = false;
    bool _needBrakeAtEnd = false;
    double _speedCurr = 0;

    static ParticleCache<CargoDrone> cache;

private:
    void UpdateStep(double dt);
    void Dock(GameObject* ship);
};
