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
    // What the star-system manager does for a system the planets database does
    // not describe: seed, rewind, pick the main star's record, generate.
    static Bodies GenerateSystem(const PlanetType* starType, uint32_t seed,
                                 const std::vector<const PlanetType*>* companions);

    static void init();
    // Sort order of bodies by inner orbit.
    static int32_t zort(const PlanetConfig& a, const PlanetConfig& b);

    static std::unique_ptr<StarGroup> planets;
    static bool inited;
    static double warpOutRadius;
};
