#pragma once
// Common ground of the projectiles that fly straight at constant speed (cannon
// shell, pulse-laser bolt, railgun slug): aimed once at launch, they test their
// one target every frame and end on a hit or after 45 star-system units. The
// static helpers are the launch and hit-radius rules the straight-flying
// projectiles share.
#include <cstdint>
#include <memory>
#include <string>

#include "objects/ParticleBase.h"

class DamageType;

class StraightBulletParticle : public ParticleBase {
public:
    StraightBulletParticle(const std::string& textureName, GameObject* firer);

    std::weak_ptr<GameObject> _parent;
    std::weak_ptr<GameObject> _target;
    double _damage;
    double _direction;
    double _speed;
    int32_t maxDistanceLs = 45;
    double distanceDone = 0;
    double _shiftX = 0;
    double _shiftY = 0;
    double _widthKoef = 1;
    int32_t collisionRadius = 900;

    // Launch point of a shell fired by `firer` with the two offsets (the second
    // offset enters x with a plus sign).
    static void launchPoint(const GameObject* firer, double shiftX, double shiftY, double& x, double& y);
    // Heading from the firer at the target: a random point of the square of side
    // `spread` around it; else, when `leadAllowed` and the target is slow enough,
    // the point its motion leads to; else the target itself.
    static double aimHeading(const GameObject* firer, const GameObject* target, double spread, double lead,
                             bool leadAllowed);
    // Squared hit radius: a ship's whole squared radius (divided by 1.5 when
    // fired with spread), else 2025.
    int32_t hitRadius(const GameObject* target, double spread) const;
    // Squared distance from (x, y) to the target.
    static double distSq(double x, double y, const GameObject* target);

protected:
    // Takes up a new shot and places it at the launch point, aimed at the
    // target. Without firer or target it logs `who`'s error and is set to fly
    // nowhere and end; then it returns false.
    bool launch(GameObject* firer, GameObject* target, double speed, double damage, double shiftX, double shiftY,
                double widthKoef, double spread, double lead, bool leadAllowed, const char* who);
    // Turns and stretches the image along the heading.
    void orientImage();
    // The one target while it is still drawn, else null. Only that target is
    // ever tested: a shot flies through every other ship in its way, and one
    // whose target has gone (or was never a ship) flies on to its range.
    std::shared_ptr<GameObject> liveTarget() const;
    // A ship target within the hit radius, `d2` being its squared distance.
    bool withinHit(double d2, const GameObject* target) const;
    // Deals the damage to the target, with the firer (if still there) as attacker.
    void strike(GameObject* target, const DamageType* kind);
    // A shield flash facing the shot when the shield is up, else the hull impact sound.
    void shieldFlashOrSound(GameObject* target);
    // Moves on along the heading and ends past the range (or on a NaN distance).
    void flyOn(double dt);
    // A shot handed out again by its pool: alive, with no distance flown.
    void rearm();
    // The references to other objects dropped, before returning to a pool.
    void dropRefs();
};
