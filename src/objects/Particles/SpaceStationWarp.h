#pragma once
// The show around a station that prepares to jump: black and violet clouds
// and a lightning bolt with thunder every three seconds, for fifteen seconds.
// Built anew for each request, disposed at its end.
#include "objects/ParticleBase.h"

class SpaceStationWarp : public ParticleBase {
public:
    SpaceStationWarp(GameObject* station, ParticleWorld& world);
    void Update(double dt) override;
    void Destroy() override;

    std::weak_ptr<GameObject> _parent;
    double radius = 0;
    double smokeBlackTimer = 2;
    double smokeVioletTimer = 0;
    double lightingTimer = 0;
    double aliveTime = 0;
};
