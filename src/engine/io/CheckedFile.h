#pragma once
// A regular file of at most a given size, open for reading. Every read of a
// file the game finds on the disk goes through one (Folders::readBytes, the
// sound decoders), so that all of them keep the same bounds.
//
// Opening checks what stands at the path and never blocks: a folder, a named
// pipe, a device, a link to nothing or a file larger than the bound is refused
// with its reason. What is read is the descriptor that was checked, so the
// file cannot be swapped for another between the check and the reads.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/IoResult.h"

namespace engine {

class CheckedFile {
public:
    // A path where nothing stands answers missing().
    static IoResult<CheckedFile> open(const std::string& path, size_t maxBytes);
    // The size of what open() would take, refused in the same words, without
    // opening anything (a device is never opened to be refused).
    static IoResult<uint64_t> check(const std::string& path, size_t maxBytes);

    CheckedFile(CheckedFile&& other) noexcept;
    CheckedFile& operator=(CheckedFile&& other) noexcept;
    CheckedFile(const CheckedFile&) = delete;
    CheckedFile& operator=(const CheckedFile&) = delete;
    ~CheckedFile();

    const std::string& path() const { return path_; }
    // Its size when it was opened.
    uint64_t size() const { return size_; }

    // Up to `len` bytes from `offset` (fewer at the end, none past it); the
    // file's position is not used, so several readers may share one.
    IoResult<size_t> readAt(uint64_t offset, void* into, size_t len) const;
    // The whole file from its start. One that has grown past the bound since
    // it was opened is refused as one that was larger from the first.
    IoResult<std::vector<uint8_t>> readAll() const;

private:
    CheckedFile(int fd, std::string path, uint64_t size, size_t maxBytes);
    IoFailure tooLarge(uint64_t size) const;

    int fd_ = -1;
    std::string path_;
    uint64_t size_ = 0;
    size_t maxBytes_ = 0;
};

} // namespace engine
