#pragma once
// Builds the bodies of a star system from the shared seeded generator: the
// stars of the central group, planets and asteroid belts on free orbits, and
// up to three further star groups far from the centre. The caller seeds and
// rewinds Rndm first; the same seed always gives the same list.
#include <cstdint>
#include <memory>
#include <vector>

class PlanetConfig;
class PlanetType;
class StarConfig;
class StarGroup;

class StarSystemGenerator {
public:
    using Bodies = std::vector<std::shared_ptr<PlanetConfig>>;

    // companions: nullptr for random companions, else a list read group by
    // group (null entries end a group) that the call consumes: pass a copy.
    static Bodies Generate(std::shared_ptr<StarConfig> star, std::vector<const PlanetType*>* companions,
                           int32_t depth = 0, int32_t maxBodies = -1);
    // Whether the stream has already been drawn from before the system is
    // generated: the star-system manager looks the system up in the planets
    // database first, and that lookup draws the main star's record and a
    // starting angle from the fresh stream whether or not a row is found.
    enum Start { FreshStream, AfterDatabaseLookup };
    // A whole system from its seed: seed, rewind, (the lookup's two draws),
    // pick the main star's record, generate. The one way the game and the
    // tools build a system the planets database does not describe.
    static Bodies GenerateSystem(const PlanetType* starType, uint32_t seed,
                                 const std::vector<const PlanetType*>* companions, Start start = FreshStream);

    static void init();
    // Sort order of bodies by inner orbit.
    static int32_t zort(const PlanetConfig& a, const PlanetConfig& b);

    static std::unique_ptr<StarGroup> planets;
    static bool inited;
    static double warpOutRadius;
};
