#pragma once
// The stars-and-stations mod: a file of new stars (or new places, security
// levels and star types for stars that exist), planets and stations, merged
// into the galaxy databases. Every value is type-checked; entries that cannot
// be used are skipped and counted, never a crash. Market kinds of the new
// stations follow the weekday they are loaded on.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

class StationsStarsMod {
public:
    struct Report {
        int32_t starsAdded = 0, starsChanged = 0, planetsAdded = 0, stationsAdded = 0, skipped = 0;
    };
    // Merges the parsed file into the databases. A null or non-object value adds nothing.
    // `weekday` is the day of the week of the local date, 0 = Sunday; the
    // first form takes it from the device clock (the engine's wall clock).
    static Report Load(const nlohmann::json& mod);
    static Report Load(const nlohmann::json& mod, int32_t weekday);
};
