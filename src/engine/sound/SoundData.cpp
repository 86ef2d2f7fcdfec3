#include "engine/sound/SoundData.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/sound/SoundMixer.h"

namespace engine {

namespace {
Mix_Chunk* asChunk(void* p) { return static_cast<Mix_Chunk*>(p); }
} // namespace

SoundData::~SoundData() {
    if (chunk_) Mix_FreeChunk(asChunk(chunk_));
}

std::shared_ptr<SoundData> SoundData::silent(const std::string& label) {
    return std::shared_ptr<SoundData>(new SoundData(label, nullptr));
}

std::shared_ptr<SoundData> SoundData::fromFile(const std::string& path) {
    if (!SoundMixer::get().open()) return silent(path);
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        Log::errorOnce("sound: cannot load '" + path + "': " + SDL_GetError() + " (it plays as silence)");
        return silent(path);
    }
    return std::shared_ptr<SoundData>(new SoundData(path, chunk));
}

std::shared_ptr<SoundData> SoundData::fromMemory(const std::vector<uint8_t>& bytes, const std::string& label) {
    if (!SoundMixer::get().open()) return silent(label);
    if (bytes.empty()) {
        Log::errorOnce("sound: '" + label + "' holds no data (it plays as silence)");
        return silent(label);
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Log::errorOnce("sound: cannot decode '" + label + "': " + SDL_GetError() + " (it plays as silence)");
        return silent(label);
    }
    return std::shared_ptr<SoundData>(new SoundData(label, chunk));
}

uint8_t* SoundData::samples() const { return chunk_ ? asChunk(chunk_)->abuf : nullptr; }
uint32_t SoundData::byteLength() const { return chunk_ ? asChunk(chunk_)->alen : 0; }

double SoundData::msOf(uint64_t bytes) const {
    SoundMixer& m = SoundMixer::get();
    if (!m.isOpen() || m.frequency() <= 0 || m.bytesPerFrame() <= 0) return 0;
    double frames = static_cast<double>(bytes / static_cast<uint64_t>(m.bytesPerFrame()));
    return frames * 1000.0 / m.frequency();
}

double SoundData::length() const { return msOf(byteLength()); }

uint32_t SoundData::bytesAt(double ms) const {
    SoundMixer& m = SoundMixer::get();
    if (!chunk_ || !m.isOpen() || !(ms > 0)) return 0;
    double frames = std::floor(ms * m.frequency() / 1000.0);
    double bytes = frames * m.bytesPerFrame();
    if (bytes >= byteLength()) return byteLength();
    return toUint32(bytes);
}

} // namespace engine
