#pragma once
// Where the player's ship may enter a star system: off every star's disc and
// out of its full heat. A star heats a ship by how deep it is in the star's
// zone: 1 within the disc, falling off to 0 about 556 units past it (the ships
// manager's rule, StarHeat); the ship warms fastest (the most a
// star can give) wherever the heat is above one half.
//
// A ship that enters with no place given comes in 500 units from the
// system's centre at the arrival's angle, its nose and its drift pointing
// away from the centre. That place is kept where it is clear: at least those
// 500 units from every star's centre, where no star heats it above one half,
// and with nothing ahead on its way out that would. Otherwise the arrival
// moves to the nearest clear angle on the same circle (stepping round it both
// ways from the arrival's angle), and only when no angle of the circle is
// clear, outward to the first circle that has one. No draw is taken.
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

    // The heat the star gives a ship at (x, y), 0 to 1.
    static double Heat(const Star& star, double x, double y);
    // The stars among the bodies of a system (bodies marked for removal left out).
    static Stars Of(const std::vector<std::shared_ptr<GameObject>>& bodies);
    // Whether an arrival is clear of every star (see the top of this file).
    static bool Clear(const Stars& stars, const Arrival& arrival);
    // The arrival at `angle`, kept where it is clear, else the nearest clear one.
    static Arrival Place(const Stars& stars, double angle);
};
