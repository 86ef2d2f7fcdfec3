#pragma once
// Whole-file writes that never leave a half-written file behind: the bytes go
// to a temporary file next to the target, are synced to disk, then renamed
// over the target (and the folder is synced). A crash at any point leaves
// either the old file or the new one.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AtomicFile {
public:
    // Creates missing parent folders. On failure returns false and fills
    // `error` (when given); the target is untouched.
    static bool write(const std::string& path, std::span<const uint8_t> bytes, std::string* error = nullptr);
    // Every write has a temporary file of its own, named after the target,
    // this process and the write ("OV2_1.sol.tmp.4242.7"), so that two writers
    // of one file never share one. Every temporary file of `path` starts with
    // tempPrefixFor(path).
    static std::string tempPrefixFor(const std::string& path) { return path + ".tmp"; }
    // Removes the temporary files a killed write left in `folder` (not its
    // sub-folders) and returns their names. Only for a folder no other writer
    // is using (the folder's lock is held).
    static std::vector<std::string> removeLeftovers(const std::string& folder);

    // Test hook simulating a kill mid-write: while set, a write stops after
    // that many bytes have reached the temporary file and returns false,
    // leaving the temporary file behind and the target untouched.
    static void setInterruptAfterBytes(std::optional<size_t> count);
};

} // namespace engine
