#pragma once
// An invisible autopilot marker: ship-control orders place it at a destination
// and give it to a ship as its target; the ship steers toward it. It goes as
// soon as its ship no longer targets it. With a followed object it sits at that
// object's position taken as an offset from the player's ship.
#include <cstdint>
#include <memory>
#include <string>

#include "objects/ParticleBase.h"

class Ship;

class DestPoint : public ParticleBase {
public:
    DestPoint(const std::string& textureName, Ship* ship);

    static std::shared_ptr<DestPoint> Get(const std::string& textureName, Ship* ship);
    void UpdateParams(Ship* ship);
    void Update(double dt) override;
    void Destroy() override;

    std::weak_ptr<Ship> _parent;
    std::weak_ptr<GameObject> _target;
    int32_t SpotX = 0;
    int32_t SpotY = 0;
    // A miner's work at this marker: mining time toward the next unit of ore,
    // units taken from the current asteroid, where the player was when the
    // asteroid was chosen. Cleared each time the marker is handed out.
    double timer = 0;
    int32_t counter = 0;
    int32_t _targetShiftX = 0;
    int32_t _targetShiftY = 0;

    static ParticleCache<DestPoint> cache;
};
