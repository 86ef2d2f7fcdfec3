#pragma once
// The game's own recordings that cannot be played: a file of the package the
// start-up could not read, one that would not decode, one the sound manager
// plays and the package lacks. They are found once every recording has been
// decoded (after the title) and told to the player once, in words that name
// each file: they play as silence, and reinstalling the game mends them.
#include <map>
#include <string>
#include <vector>

namespace engine {
class AssetManager;
}

class PackagedSoundCheck {
public:
    // `folder`: the application's sounds folder; `names`: the recordings the
    // sound manager plays (a file of the folder each, NAME.ogg).
    PackagedSoundCheck(std::string folder, std::vector<std::string> names);
    PackagedSoundCheck() = default;

    // A file the start-up skipped, and why; those outside the folder are not the check's.
    void noteSkipped(const std::string& path, const std::string& reason);
    // True once every recording of the folder that the manager holds is
    // decoded or has failed to (a recording of the player's in its place is not the check's).
    bool settled(const engine::AssetManager& am) const;
    // Each recording that cannot be played, as "sounds/NAME.ogg: why", in name order.
    std::vector<std::string> unplayable(const engine::AssetManager& am) const;
    // The player's notice of them (in the player's language): what happened
    // and what mends it, then a line for each file; empty when every one plays.
    std::string notice(const engine::AssetManager& am) const;

private:
    std::string fileOf(const std::string& name) const;
    // The file as the notice names it: below the application folder.
    std::string shownName(const std::string& path) const;
    std::string folder_;
    std::vector<std::string> names_;
    std::map<std::string, std::string> skipped_;   // path -> why
};
