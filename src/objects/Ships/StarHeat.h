#pragma once
// How a star heats a ship: the heat at a place (1 within the star's disc,
// falling off to 0 about 556 units past its edge, as the ships manager's
// nearest-star step takes it), the most heat a ship sheds while it rests
// (wherever the heat stays at or below it, the ship cools back to its base
// temperature; above it, it warms until it overheats), and how far from a
// star's centre a heat reaches.
//
// A ship at rest takes min(4, 8 x its heat factor x the heat) degrees a
// second from the star and sheds its hull's cooling (times its cooling
// bonus) once a second: an Ion (heat factor 1, cooling 1.7) sheds a heat of
// 0.2125, which a star gives about 438 units past its disc's edge.
class BaseShip;

class StarHeat {
public:
    // One star: its centre and its disc's diameter, in world units.
    struct Disc {
        double x = 0;
        double y = 0;
        double size = 0;
    };

    // The heat the star gives a ship at (x, y), 0 to 1.
    static double At(const Disc& star, double x, double y);
    // The degrees a second a heat outside a disc gives the ship at rest
    // beyond what it sheds (0 or below: it cools back to its base).
    static double WarmingAtRest(const BaseShip& ship, double heat);
    // The most heat the ship sheds at rest, 0 to 1 (1: no heat outside a
    // disc warms it).
    static double ShedAtRest(const BaseShip& ship);
    // The distance from the star's centre within which its heat is above
    // `heat` (the disc's radius for 1 and above, the heat's whole reach for 0
    // and below).
    static double Reach(const Disc& star, double heat);
};
