#pragma once
// One recording in the mixer's output format. It comes in three kinds:
// - decoded: the samples are decoded in full (at once, or later: a deferred
//   recording decodes on the sound decoder's thread or at its first use,
//   whichever comes first). A deferred recording whose two channels are the
//   same throughout (a mono file on a stereo mixer) keeps one of them, half
//   the memory, and the mixer's effect writes both while it plays;
// - streamed: a long recording (music) that is never decoded in full; the
//   mixer decodes it piece by piece while it plays;
// - silent: missing or undecodable; it logs once and plays as silence.
// A recording is used from the game thread; a deferred one may be decoded
// from the decoder's thread at the same time (decodeNow is thread-safe).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/io/IoResult.h"
#include "engine/sound/Decodable.h"

namespace engine {

class SoundStream;

class SoundData final : public Decodable, public std::enable_shared_from_this<SoundData> {
public:
    ~SoundData();
    SoundData(const SoundData&) = delete;
    SoundData& operator=(const SoundData&) = delete;

    // WAV and OGG always; MP3 where the mixer was built with it. Decoded now.
    // Every file is read within the bound of a recording (Folders::kMaxSoundBytes).
    static std::shared_ptr<SoundData> fromFile(const std::string& path);
    static std::shared_ptr<SoundData> fromMemory(const std::vector<uint8_t>& bytes, const std::string& label);
    // Decoded later: on the sound decoder's thread, or at the first use.
    static std::shared_ptr<SoundData> deferred(const std::string& path);
    // Decoded while it plays. An OGG file at the mixer's rate; anything else
    // (or a file that cannot be read as one) falls back to deferred().
    static std::shared_ptr<SoundData> streamed(const std::string& path);
    // A packaged recording of `bytes` bytes, checked within the bound of a
    // recording: long files stream, short ones are deferred.
    static std::shared_ptr<SoundData> forAsset(const std::string& path, uint64_t bytes);
    // An empty recording (plays nothing).
    static std::shared_ptr<SoundData> silent(const std::string& label);

    // Files at least this long (bytes) stream when packaged.
    static constexpr uint64_t kStreamFromBytes = 64 * 1024;

    // False for a silent recording, and for a deferred one once its decode failed.
    bool valid() const;
    // Why a deferred recording plays as silence, in words that name its file
    // ("cannot decode /x/a.ogg: Unrecognized audio format"): its file could
    // not be read or decoded. Empty while it plays, or is still to be decoded,
    // and for a recording silent by making (no sound device).
    std::string problem() const;
    bool isStreamed() const { return stream_ != nullptr; }
    // True once the samples are in memory (always for a streamed recording).
    bool decoded() const override;
    // Decodes a deferred recording now (waits when another thread is at it).
    void decodeNow() override;
    const std::string& label() const { return label_; }
    // Length of the recording in milliseconds (0 when empty).
    double length() const;
    // The decoded samples, in the mixer's output format; for a streamed
    // recording a silent carrier of its length that the mixer's stream
    // effect overwrites while it plays.
    uint8_t* samples() const;
    uint32_t byteLength() const;
    // Converts between milliseconds and a byte offset into samples() (frame
    // aligned; a time between two frames gives the later one).
    uint32_t bytesAt(double ms) const;
    double msOf(uint64_t bytes) const;
    // Starts a playback on the mixer from `startMs` (a deferred recording is
    // decoded first; a streamed one decodes while it plays), repeated `loops`
    // more times (negative: endlessly) at `volume` (0..1); `onFinished` as the
    // mixer's. Returns the mixer's channel, or -1.
    int play(double startMs, int loops, double volume, std::function<void(int channel, bool natural)> onFinished);
    // The mixer's chunk (a Mix_Chunk*).
    void* chunk() const;
    // The stream's source, for the mixer only (null unless streamed).
    const SoundStream* stream() const { return stream_.get(); }
    // A recording kept as one channel: its samples, one a frame (empty unless so kept).
    // samples() is then a silent carrier of the full length.
    const std::vector<int16_t>& oneChannel() const { return oneChannel_; }
    bool keptAsOneChannel() const { return !oneChannel_.empty(); }

private:
    SoundData(std::string label, void* chunk);
    // The decoded file (the mixer's chunk), or why there is none.
    IoResult<void*> loadChunk() const;

    std::string label_;
    std::string path_;  // a deferred recording's file
    std::mutex decodeLock_;             // one decode at a time
    std::atomic<bool> pending_{false};  // deferred and not yet decoded
    std::atomic<bool> failed_{false};   // a deferred decode failed
    std::string problem_;               // why, set before failed_
    std::atomic<void*> chunk_{nullptr};
    std::unique_ptr<SoundStream> stream_;
    std::vector<int16_t> oneChannel_;
    // Keeps a chunk whose two channels are alike as one channel and a carrier.
    void keepOneChannel(void* chunk);
};

} // namespace engine
