#pragma once
// A homing missile or a torpedo. It waits at its firer for its place in the
// salvo, speeds up to its top speed, steers at its target (a missile weaving
// about the line of sight, a torpedo turning a fixed step per frame), may miss
// by its drawn aim error, wakes the target's missile defence once when it comes
// close, and on a hit deals explosive damage scaled by its aim and asks for an
// explosion.
#include "objects/ParticleBase.h"

class RocketParticle : public ParticleBase {
public:
    RocketParticle(const std::string& textureName, GameObject* firer, GameObject* target, double speed, double damage,
                   double widthKoef, bool sinDir, double aimError, int32_t salvoPlace, bool isTorpedo,
                   ParticleWorld& world);
    static std::shared_ptr<RocketParticle> Get(const std::string& textureName, GameObject* firer, GameObject* target,
                                               double speed, double damage, double widthKoef, bool sinDir,
                                               double aimError, int32_t salvoPlace, bool isTorpedo,
                                               ParticleWorld& world);
    void UpdateParams(GameObject* firer, GameObject* target, double speed, double damage, double widthKoef,
                      bool sinDir, double aimError, int32_t salvoPlace, bool isTorpedo);
    void Update(double dt) override;
    void Destroy() override;

    std::weak_ptr<GameObject> _parent;
    std::weak_ptr<GameObject> _target;
    double _damage;
    double _direction;
    double _speedMax;
    double _speed;
    int32_t maxDistanceLs = 500;
    double maxTime = 12;
    double timeDone = 0;
    double distanceDone = 0;
    bool sinDir = false;
    double _aimError = 0;
    double _aimErrorSelected = 0;
    double _aimDamageKoef = 0;
    bool _isTorpedo = false;
    double _widthKoef = 1;
    double torpedoRotationSpeed = 0.017;
    double collisionRadius = 900;
    bool needInit = true;
    double timeBeforeRun = 0;
    double timeAlive = 0;
    double smokeTime = 0;
    bool checkedDefenceSystem = false;
    bool missed = false;

    static ParticleCache<RocketParticle> cache;

private:
    bool hitLanded(GameObject* target) const;
    void hit(GameObject* target);
    void steer(GameObject* target);
};
