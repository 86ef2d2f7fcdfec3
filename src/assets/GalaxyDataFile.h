#pragma once
// Where the galaxy tables come from: the parsed object of that name in the
// game's asset manager, or, when the manager has none (tools, tests, a game
// started without the queue), the file data/<name>.json of the application
// folder, parsed once and kept until released.
#include <string>

#include <nlohmann/json_fwd.hpp>

class GalaxyDataFile {
public:
    // nullptr, with an error naming the file, when neither source has it.
    static const nlohmann::json* get(const std::string& name);
    // Drops the object from the asset manager and from the local cache.
    static void release(const std::string& name);
    static void reset();
};
