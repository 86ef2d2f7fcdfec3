#pragma once
// The sound-group kit's entry: named groups, loading of recordings, and the
// per-frame pump that advances fades and delivers completion signals on the
// game thread.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class SoundData;
class SoundGroup;

class SoundKit {
public:
    // The group of a name; asking twice for one name gives the same group.
    static SoundGroup& group(const std::string& name);
    static bool hasGroup(const std::string& name);

    static std::shared_ptr<SoundData> load(const std::string& path);

    // Once per frame, on the game thread: hands out ended playbacks (their
    // completion signals fire here) and advances every fade.
    static void pump();

    // The playable files of a player's music folder and its subfolders (not
    // hidden ones) as (name without folder and extension, path), sorted by path.
    static std::vector<std::pair<std::string, std::string>> musicFiles(const std::string& folder);

    // Stops everything and drops every group (tests, shutdown).
    static void reset();
    // reset() and closes the audio device (end of the run).
    static void shutdown();
};

} // namespace engine
