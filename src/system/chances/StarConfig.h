#pragma once
// One spectral record of the star-type table: a star type with its surface
// temperature, luminosity (solar units) and magnitude. The table is read once
// from the "StarTypes" data; a generated star takes its figures from a random
// record of its type.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class PlanetType;

class StarConfig {
public:
    const PlanetType* starType = nullptr;
    double temperature = 0;
    double luminosity = 0;
    double magnitude = 0;
    std::string subclass;
    std::string subType;

    // One slot per record of the table in file order; empty slots for codes
    // that name no star type.
    static std::vector<std::shared_ptr<StarConfig>> typeDB;
    static bool loaded;

    // Loads the table from the asset "StarTypes" of the game's asset manager
    // (only when not loaded yet).
    static void init();
    // Loads the table from a parsed object; `source` names the file in messages.
    static void initFrom(const nlohmann::json& root, const std::string& source);
    // The star type a spectral code names; nullptr when none. Fills subclass/subType.
    static const PlanetType* typeOfCode(const std::string& code, std::string* subclass = nullptr,
                                        std::string* subType = nullptr);

    // A random record of that type (exactly one draw). A star type with no
    // record is warned of once when the table is read, and gets a fixed
    // sun-like record of its type (a new one each time): never an empty pick.
    static std::shared_ptr<StarConfig> getRandomStar(const PlanetType* type);
    // The first record of the type with that subclass; else getRandomStar(type).
    static std::shared_ptr<StarConfig> getStar(const PlanetType* type, const std::string& subclass);

    // Forgets the table (tests).
    static void reset();
};
