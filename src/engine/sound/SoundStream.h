#pragma once
// The source of a streamed recording: an OGG file read from its place on disk
// (nothing of it is held in memory; each playback opens it again as a
// CheckedFile within the bound of a recording, Folders::kMaxSoundBytes, and
// reads only that descriptor) and decoded piece by piece into the
// mixer's output format (16-bit samples at the mixer's rate and channel count)
// by one Reader per playback. A Reader is used by the audio thread only; it
// seeks when asked for another position. A file that can no longer be read
// (a read error, or the file cut short while it plays) plays as silence: the
// reader says so once in the log and reads it no more.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class SoundStream {
public:
    // Opens the file and reads its length; null (with `error`) when it is not
    // an OGG file whose rate is `rate` (a stream is never resampled).
    static std::unique_ptr<SoundStream> open(const std::string& path, int rate, int channels, std::string& error);

    // Frames of the whole recording, and its size in the output format.
    uint64_t frames() const { return frames_; }
    uint64_t outputBytes() const { return frames_ * static_cast<uint64_t>(bytesPerFrame()); }
    int bytesPerFrame() const { return 2 * outChannels_; }

    class Reader {
    public:
        explicit Reader(const SoundStream& source);
        ~Reader();
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;
        // Fills `out` with `len` bytes of output starting at byte `at` of the
        // recording; past its end (or on a decoding error) with silence.
        void read(uint8_t* out, int len, uint64_t at);

    private:
        struct Impl;
        std::unique_ptr<Impl> impl_;
    };
    std::unique_ptr<Reader> reader() const { return std::make_unique<Reader>(*this); }

private:
    SoundStream() = default;
    std::string path_;
    uint64_t frames_ = 0;
    int fileChannels_ = 1;
    int outChannels_ = 2;
};

} // namespace engine
