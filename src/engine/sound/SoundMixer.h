#pragma once
// The audio device and its channels. The mixer runs on the audio thread; the
// end of a playback is queued there and handed out on the game thread by
// pump(), so that completion listeners always run on the game thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SoundStream;

class SoundMixer {
public:
    // Called on the game thread when a playback's channel is free again;
    // `natural` is true when it played to its end, false when it was stopped.
    using Finished = std::function<void(int channel, bool natural)>;

    static SoundMixer& get();

    // Opens the audio device once; false (logged once) when there is none.
    bool open();
    bool isOpen() const;
    // Stops everything and closes the device.
    void close();

    // The rate the device is opened at: the rate of the game's own recordings,
    // so that they are neither resampled when decoded nor when streamed.
    static constexpr int kRate = 22050;

    // Output format, valid while open.
    int frequency() const;
    int bytesPerFrame() const;
    int channels() const;
    int sampleBits() const;

    // What a playback plays, as the recording hands it over (SoundData::play):
    // its chunk (a Mix_Chunk*) and samples in the output format, the byte to
    // start at, and how its samples are written while it plays (a stream's
    // source, or one channel for both). `owner` keeps them alive while it plays.
    struct Source {
        std::shared_ptr<const void> owner;
        void* chunk = nullptr;
        uint8_t* samples = nullptr;
        uint32_t byteLength = 0;
        uint32_t offset = 0;
        const SoundStream* stream = nullptr;
        const std::vector<int16_t>* oneChannel = nullptr;  // null unless kept as one channel
        const std::string* label = nullptr;                // for the log
    };
    // Starts a playback of `source` from its offset, repeated `loops` more times
    // (negative: endlessly) at `volume` (0..1). Returns the channel, or -1.
    int start(const Source& source, int loops, double volume, Finished onFinished);
    void setVolume(int channel, double volume);
    // Stops a playback; its Finished is called (not natural) on the next pump().
    void halt(int channel);
    // Forgets the listener of a channel (its owner is going away) and stops it.
    void detach(int channel);
    // Bytes of the recording played so far on the channel (loops included).
    uint64_t bytesPlayed(int channel) const;
    // Byte offset where the playback on the channel started, and its length per pass.
    uint32_t passStart(int channel) const;
    uint32_t passLength(int channel) const;
    int loopsRequested(int channel) const;
    bool busy(int channel) const;

    // Hands out the playbacks that ended since the last call (game thread).
    void pump();

    // How a recording kept as one channel plays (audio thread): `len` bytes of
    // 16-bit two-channel output from byte `at` of the two-channel recording,
    // each sample in both channels; at the end of a pass (`passStart` plus
    // `passLength` bytes) it goes on from `passStart`.
    static void writeBothChannels(const std::vector<int16_t>& oneChannel, uint64_t at, uint64_t passStart,
                                  uint64_t passLength, int16_t* out, int len);

private:
    SoundMixer();
    ~SoundMixer();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
