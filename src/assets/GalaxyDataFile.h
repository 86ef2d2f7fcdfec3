#pragma once
// Where the galaxy tables come from: the parsed object of that name in the
// game's asset manager, or, when the manager has none (tools, tests, a game
// started without the queue), the file data/<name>.json of the application
// folder, parsed for the caller, who holds it while it reads the table from it.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

class GalaxyDataFile {
public:
    // nullptr, with an error naming the file, when neither source has it. The
    // manager's object stays the manager's (until released); a file's is the caller's.
    static std::shared_ptr<const nlohmann::json> get(const std::string& name);
    // Drops the object from the asset manager.
    static void release(const std::string& name);
};
