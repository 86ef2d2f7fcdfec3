#pragma once
// Common ground of the pooled blast effects (asteroid burst, torpedo blast,
// shock ring): put on an object's position, they wait out a delay, then grow
// from nothing and fade out. They only keep the object they were put on.
#include <memory>
#include <string>

#include "objects/ParticleBase.h"

class ExplosionBasePartical : public ParticleBase {
public:
    ExplosionBasePartical(const std::string& textureName, GameObject* obj);

    std::weak_ptr<GameObject> _parent;
    double _direction;
    double _speed;
    double _delay = 0;
    double lifeTime = 0;

protected:
    // Takes up the object, heading and delay of a new blast and puts the image on top.
    void bindBlast(GameObject* obj, double direction, double delay);
    // Shrinks the image to nothing, moves to the object (when there is one) and
    // restarts the life at opacity `alpha`.
    void restartAt(const GameObject* obj, double alpha);
    // Counts the delay down by `dt`; true while it still runs.
    bool stillDelayed(double dt);
    // The reference to the object dropped, before returning to a pool.
    void dropRefs();
};
