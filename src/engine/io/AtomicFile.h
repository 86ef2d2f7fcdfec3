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

namespace engine {

class AtomicFile {
public:
    // Creates missing parent folders. On failure returns false and fills
    // `error` (when given); the target is untouched.
    static bool write(const std::string& path, std::span<const uint8_t> bytes, std::string* error = nullptr);
    static std::string tempPathFor(const std::string& path) { return path + ".tmp"; }

    // Test hook simulating a kill mid-write: while set, a write stops after
    // that many bytes have reached the temporary file and returns false,
    // leaving the temporary file behind and the target untouched.
    static void setInterruptAfterBytes(std::optional<size_t> count);
};

} // namespace engine
