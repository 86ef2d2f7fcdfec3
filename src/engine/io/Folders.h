#pragma once
// The game's folders and small whole-file helpers.
//
// User data folder: $ORVANDEL_DATA_DIR if set, else $XDG_DATA_HOME/orvandel,
// else ~/.local/share/orvandel. The documents, storage, external-files and
// store folders are sub-folders of it. Naming a folder makes nothing: writes
// make the folders they write into, and the game's start-up makes the data
// folder's own (see the root's DataFolderClaim).
// Application folder (the installed assets/): $ORVANDEL_ASSETS_DIR if set,
// else the source tree's assets/ when it exists, else assets/ next to the
// executable. The environment is read on every call (tests change it).
//
// Every operation answers with an IoResult: its value, or the reason there is
// none. Nothing here logs; the caller decides what is told.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/IoResult.h"

namespace engine {

class Folders {
public:
    // Bounds of whole-file reads, by kind of file. A larger file is taken as
    // damaged (a broken size, a sparse file) and is never read into memory.
    static constexpr size_t kMaxDocumentBytes = size_t(64) << 20;  // JSON and XML: data, languages, quests, mods
    static constexpr size_t kMaxPictureBytes = size_t(256) << 20;  // PNG and JPEG
    static constexpr size_t kMaxStoreBytes = size_t(64) << 20;     // local stores: save slots, settings, backups
    static constexpr size_t kMaxCacheBytes = size_t(512) << 20;    // drawn sheets kept between runs
    // Recordings: WAV, OGG and MP3, the player's music among them. A recording
    // that does not stream (an effect, an MP3, a WAV) is read whole and then
    // decoded in memory, so this is what one may take before its samples do:
    // an hour of OGG or MP3 at 128 kbit/s is 55 MB, six minutes of CD sound
    // as WAV 60 MB. A streamed OGG is never read whole but keeps the same
    // bound: a larger one is taken as damaged (a broken size, a sparse file).
    static constexpr size_t kMaxSoundBytes = size_t(64) << 20;

    // The data folder's folders beside the player's stores: the drawn vector
    // sheets kept between runs, and the stand-in game services' cloud
    // snapshots (in the services' own folder, the data folder in the game).
    static constexpr const char* kSheetsFolder = "sheets";
    static constexpr const char* kCloudFolder = "cloud";

    static std::string applicationFolder();
    static std::string dataFolder();
    static std::string documentsFolder();
    static std::string storageFolder();
    static std::string externalFilesFolder();
    static std::string storesFolder();   // local stores (LocalStore)
    static std::string cloudFolder();
    // Where drawn vector sheets are kept: $ORVANDEL_SHEETS_DIR when set (runs
    // that start the game many times, such as the scenario tests, share one
    // folder and draw the sheets once), else the data folder's sheets/. A kept
    // sheet names the drawings and scale it was made from, so a folder shared
    // by runs of other sizes or builds is only ever a quicker start.
    static std::string sheetsFolder();
    // Whether the sheets are kept in a folder of their own ($ORVANDEL_SHEETS_DIR),
    // which other games may be writing at the same time.
    static bool sheetsShared();

    // Something stands at the path (links followed).
    static bool exists(const std::string& path);
    // Something stands at the path, links not followed: a link to nothing, or
    // to itself, stands there too (and cannot be read, which its reader says).
    static bool stands(const std::string& path);
    static bool isDirectory(const std::string& path);
    static IoResult<void> createDirectories(const std::string& path);

    // What a folder's entry is, its links followed.
    enum class Kind {
        File,    // a regular file
        Folder,
        Other,   // a named pipe, a device, a socket
        Broken   // a link to nothing, or a loop of links
    };
    struct Entry {
        std::string name;
        Kind kind = Kind::File;
    };
    // The entries of a folder, sorted by name; every walk of a folder goes through here.
    static IoResult<std::vector<Entry>> entries(const std::string& folder);
    // Their names only.
    static IoResult<std::vector<std::string>> list(const std::string& folder);

    struct Sweep {
        std::vector<std::string> removed;  // names of the files removed
        std::string reason;                // why the folder or a file could not be swept; empty when all went
    };
    // Who may be writing in a folder while it is swept.
    enum class Writers {
        None,    // none: the data folder's lock is held, every leftover is one
        Others   // other games at once (a shared sheets folder): only what
                 // writers no longer running left is a leftover
    };
    // Removes the temporary files that killed writes left in `folder` (not its
    // sub-folders): the names AtomicFile's writes make, and no other; where
    // `writers` may be at work, only those whose writer is no longer running.
    static Sweep removeLeftovers(const std::string& folder, Writers writers = Writers::None);

    // The whole of a regular file of at most `maxBytes` bytes. Anything else
    // (a folder, a named pipe, a device, a larger file) is refused with its
    // reason, and nothing blocks: a pipe without a writer is not waited for.
    // A path where nothing stands answers missing(). (CheckedFile, read whole.)
    static IoResult<std::vector<uint8_t>> readBytes(const std::string& path, size_t maxBytes);
    static IoResult<std::string> readText(const std::string& path, size_t maxBytes);
    // Atomic (AtomicFile): the file is replaced whole, or left as it was.
    static IoResult<void> writeBytes(const std::string& path, std::span<const uint8_t> bytes);
    static IoResult<void> writeText(const std::string& path, std::string_view text);

    static std::string join(std::string_view folder, std::string_view name);
};

} // namespace engine
