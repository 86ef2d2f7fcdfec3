#pragma once
// Whole-file writes that never leave a half-written file behind: the bytes go
// to a temporary file next to the target, are synced to disk, then renamed
// over the target (and the folder is synced). A crash at any point leaves
// either the old file or the new one, and perhaps the temporary file, which
// the next start removes (Folders::removeLeftovers).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/io/IoResult.h"

namespace engine {

class AtomicFile {
public:
    // Creates missing parent folders. On failure the target is untouched and
    // the answer says why.
    static IoResult<void> write(const std::string& path, std::span<const uint8_t> bytes);

    // The temporary file of one write of `path`, named after the target, the
    // writing process and the write ("OV2_1.sol.tmp.4242.7"), so that two
    // writers of one file never share one.
    static std::string temporaryName(const std::string& path, long process, uint64_t write);
    // True for a file name that temporaryName makes, whatever its target,
    // process and write, and for no other: a player's "notes.tmp" is not one.
    static bool isTemporaryName(std::string_view name);
    // The process a temporary name names as its writer; -1 for a name that
    // is none, or whose number is out of range.
    static long writerOf(std::string_view name);

    // Test hook simulating a kill mid-write: while set, a write stops after
    // that many bytes have reached the temporary file and fails, leaving the
    // temporary file behind and the target untouched.
    static void setInterruptAfterBytes(std::optional<size_t> count);
};

} // namespace engine
