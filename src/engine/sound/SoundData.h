#pragma once
// One decoded recording, converted to the mixer's output format. A file that is
// missing or cannot be decoded gives an empty recording: it logs once and plays
// as silence.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SoundData {
public:
    ~SoundData();
    SoundData(const SoundData&) = delete;
    SoundData& operator=(const SoundData&) = delete;

    // WAV and OGG always; MP3 where the mixer was built with it.
    static std::shared_ptr<SoundData> fromFile(const std::string& path);
    static std::shared_ptr<SoundData> fromMemory(const std::vector<uint8_t>& bytes, const std::string& label);
    // An empty recording (plays nothing).
    static std::shared_ptr<SoundData> silent(const std::string& label);

    bool valid() const { return chunk_ != nullptr; }
    const std::string& label() const { return label_; }
    // Length of the recording in milliseconds (0 when empty).
    double length() const;
    // The decoded samples, in the mixer's output format.
    uint8_t* samples() const;
    uint32_t byteLength() const;
    // Converts between milliseconds and a byte offset into samples() (frame aligned).
    uint32_t bytesAt(double ms) const;
    double msOf(uint64_t bytes) const;
    // The mixer's chunk (a Mix_Chunk*), for the mixer only.
    void* chunk() const { return chunk_; }

private:
    SoundData(std::string label, void* chunk) : label_(std::move(label)), chunk_(chunk) {}
    std::string label_;
    void* chunk_ = nullptr;
};

} // namespace engine
