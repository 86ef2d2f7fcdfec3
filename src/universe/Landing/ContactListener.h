#pragma once
// Listens to the surface physics world's solved contacts: a hard hit of the
// rover's hull on the ground reports CAR_SMASH with the impulse, and every
// wheel's latest ground impulse is kept for the dust it throws.
#include <box2d/b2_world_callbacks.h>

class ContactListener : public b2ContactListener {
public:
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    static double wheel1Contact, wheel2Contact, wheel3Contact;
};
