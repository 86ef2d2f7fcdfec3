/*
 * Sorts solved contacts by the category bits of their two fixtures and keeps only those that
 * involve the floor. Hull hits go out as an event, wheel hits into static values that last until
 * the same wheel's next contact.
 */
#include "universe/Landing/ContactListener.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/events/Bus.h"
#include "system/Events.h"
#include "system/PlanetUniverseData/CollisionTypes.h"

double ContactListener::wheel1Contact = 0;
double ContactListener::wheel2Contact = 0;
double ContactListener::wheel3Contact = 0;

void ContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    const uint16_t a = contact->GetFixtureA()->GetFilterData().categoryBits;
    const uint16_t b = contact->GetFixtureB()->GetFilterData().categoryBits;
    auto either = [&](uint16_t bits) { return a == bits || b == bits; };
    if (!either(CollisionTypes::FloorCollisionBits) || !impulse || impulse->count < 1) return;
    // Only the first contact point's impulse counts; an 11 on the hull is reported, a 10 is not.
    const double n = impulse->normalImpulses[0];
    if (either(CollisionTypes::CarBodyCollisionBits)) {
        if (n > 10) engine::Bus::get().dispatchEventWith(Events::CAR_SMASH, true, n);
        return;
    }
    if (either(CollisionTypes::Wheel1CollisionBits)) wheel1Contact = n;
    else if (either(CollisionTypes::Wheel2CollisionBits)) wheel2Contact = n;
    else if (either(CollisionTypes::Wheel3CollisionBits)) wheel3Contact = n;
}
