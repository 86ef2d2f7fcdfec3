#pragma once
// The stars of one star group of a system: the main star and up to two random
// companions drawn from a fixed weighted table.
#include <memory>
#include <vector>

class PlanetType;
class StarConfig;

class StarPairs {
public:
    StarPairs(std::shared_ptr<StarConfig> star, bool addSelf);

    std::vector<std::shared_ptr<StarConfig>> stars;

    static std::vector<const PlanetType*> starBinarySystemList;
    static bool inited;
    static void init();
};
