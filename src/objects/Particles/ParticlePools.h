#pragma once
// Every pool of the pooled world objects, named one by one: what a change of
// star system empties, what a world that ends makes forget it, and what the
// benchmarks and tests count. A new pooled class is added to the list in
// ParticlePools.cpp (a test holds the list to the classes that keep a pool).
#include <cstddef>
#include <string>
#include <vector>

class ParticlePools {
public:
    // Empties every pool but those of the classes named in `keep` (the way
    // point marker's, the drones'...): the idle instances are dropped.
    static void clear(const std::vector<std::string>& keep = {});
    // Idle instances in all pools.
    static size_t count();
    // Makes every idle instance forget the world it lived in: run by the
    // world's particle manager as it ends, so that no pool holds a reference to
    // a world that is gone (the next Get hands the instance its new world).
    static void unlink();
    // The classes whose pools are listed.
    static std::vector<std::string> names();
};
