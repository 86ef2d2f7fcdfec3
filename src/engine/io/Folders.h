#pragma once
// The game's folders and small whole-file helpers.
//
// User data folder: $ORVANDEL_DATA_DIR if set, else $XDG_DATA_HOME/orvandel,
// else ~/.local/share/orvandel. The documents, storage, external-files and
// store folders are sub-folders of it, created on demand.
// Application folder (the installed assets/): $ORVANDEL_ASSETS_DIR if set,
// else the source tree's assets/ when it exists, else assets/ next to the
// executable. The environment is read on every call (tests change it).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Folders {
public:
    static std::string applicationFolder();
    static std::string dataFolder();
    static std::string documentsFolder();
    static std::string storageFolder();
    static std::string externalFilesFolder();
    static std::string storesFolder();   // local stores (LocalStore)

    static bool exists(const std::string& path);
    static bool isDirectory(const std::string& path);
    static bool createDirectories(const std::string& path);
    // Entry names of a folder, sorted; empty when it is missing or unreadable.
    static std::vector<std::string> list(const std::string& folder);

    // nullopt when the file is missing or unreadable; `error` says why.
    static std::optional<std::vector<uint8_t>> readBytes(const std::string& path, std::string* error = nullptr);
    static std::optional<std::string> readText(const std::string& path, std::string* error = nullptr);
    // Atomic (AtomicFile); a failure is logged and returns false.
    static bool writeBytes(const std::string& path, std::span<const uint8_t> bytes);
    static bool writeText(const std::string& path, std::string_view text);

    static std::string join(std::string_view folder, std::string_view name);
};

} // namespace engine
