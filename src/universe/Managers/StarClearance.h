#pragma once
// Where the player's ship may enter a star system with no place given: off
// every star's disc and out of its strong heat. The heat is the star heat of
// the ships manager (StarHeat): 1 within a disc, falling off to 0 about 556
// units past it; the ship warms fastest (the most a star can give) wherever
// the heat is above one half.
//
// Such a ship comes in 500 units from the system's centre at the arrival's
// angle, its nose and its drift pointing away from the centre. That place is
// kept where it is clear: at least those 500 units from every star's centre,
// where no star heats it above one half, and with nothing ahead on its way
// out that would. Otherwise the arrival moves to the nearest clear angle on
// the same circle (stepping round it both ways from the arrival's angle), and
// only when no angle of the circle is clear, outward in steps of 10 units to
// the first circle that has one. No draw is taken.
//
// The ships manager places a ship this way however it enters (a game
// continued from the title, where the ship comes in before the system's
// bodies exist, or loaded in flight, a respawn with no station), once the
// system's stars are known.
//
// The place is only passed: the ship flies on along its nose for its first two
// seconds whatever the player does and comes to rest some 700 units further
// out, about 1,750 when the player pushes on with both engines for four
// seconds. From a clear place that rest lies where no star gives the ship
// more heat than it sheds at rest (StarHeat::ShedAtRest; 438 units past the
// disc's edge for an Ion), in the systems of several stars and beside the
// largest stars alike.
//
// A lone star at the centre keeps the drawn place exactly when its half heat
// ends inside the 500-unit circle, that is for discs under 831 units across
// (every star but the largest: Sol's is 510). The supergiants and hypergiants
// whose disc is 910 across (Mirfak, Antares, VY Canis Majoris and the other
// giants of the star table) heat the whole circle above one half, their half
// heat reaching 533 units out, so their arrival comes in at the drawn angle on
// the first clear circle, 540 units out.
#include <memory>
#include <vector>

#include "objects/Ships/StarHeat.h"

class GameObject;

class StarClearance {
public:
    // One star of the system: its centre and its disc's diameter, in world units.
    using Star = StarHeat::Disc;
    using Stars = std::vector<Star>;
    // An arrival with no place given: `radius` from the system's centre at
    // `angle` (radians), the nose and the drift pointing along `angle`.
    struct Arrival {
        double angle = 0;
        double radius = 0;
    };

    // The distance from the centre at which a ship enters with no place given.
    static constexpr double kArrivalRadius = 500;

    // The stars among the bodies of a system (bodies marked for removal left out).
    static Stars Of(const std::vector<std::shared_ptr<GameObject>>& bodies);
    // Whether an arrival is clear of every star (see the top of this file).
    static bool Clear(const Stars& stars, const Arrival& arrival);
    // The arrival at `angle`, kept where it is clear, else the nearest clear one.
    static Arrival Place(const Stars& stars, double angle);
};
