#include "engine/sound/SoundData.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#endif

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/io/Folders.h"
#include "engine/sound/SoundDecoder.h"
#include "engine/sound/SoundMixer.h"
#include "engine/sound/SoundStream.h"

namespace engine {

namespace {
Mix_Chunk* asChunk(void* p) { return static_cast<Mix_Chunk*>(p); }

// The mixer's decode of a recording's bytes held in memory (null: SDL_GetError
// says why).
Mix_Chunk* decodeBytes(const std::vector<uint8_t>& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
}

bool endsWith(const std::string& s, const std::string& tail) {
    if (s.size() < tail.size()) return false;
    for (size_t i = 0; i < tail.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - tail.size() + i])) != tail[i]) return false;
    return true;
}

// A streamed recording's carrier is only ever read (the mixer copies a chunk
// before its effects write), so it is a read-only mapping of zero pages that
// never takes memory, however long the recording. From the C library's heap
// it would not be so: a block reused there is cleared by writing, and a long
// track's carrier is several megabytes.
uint8_t* newSilentCarrier(size_t bytes) {
#if defined(__unix__) || defined(__APPLE__)
    void* p = mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : static_cast<uint8_t*>(p);
#else
    return static_cast<uint8_t*>(std::calloc(bytes, 1));
#endif
}

void freeSilentCarrier(uint8_t* carrier, size_t bytes) {
    if (!carrier) return;
#if defined(__unix__) || defined(__APPLE__)
    munmap(carrier, bytes);
#else
    (void)bytes;
    std::free(carrier);
#endif
}
} // namespace

SoundData::SoundData(std::string label, void* chunk) : label_(std::move(label)), chunk_(chunk) {}

SoundData::~SoundData() {
    if (void* c = chunk_.load()) {
        Mix_Chunk* ch = asChunk(c);
        // A streamed or one-channel recording's carrier is ours, not the mixer's.
        if (stream_ || !oneChannel_.empty()) {
            freeSilentCarrier(ch->abuf, ch->alen);
            ch->abuf = nullptr;
        }
        Mix_FreeChunk(ch);
    }
}

std::shared_ptr<SoundData> SoundData::silent(const std::string& label) {
    return std::shared_ptr<SoundData>(new SoundData(label, nullptr));
}

std::shared_ptr<SoundData> SoundData::fromFile(const std::string& path) {
    if (!SoundMixer::get().open()) return silent(path);
    auto bytes = Folders::readBytes(path, Folders::kMaxSoundBytes);
    if (!bytes) {
        Log::errorOnce("sound: " + bytes.reason() + " (it plays as silence)");
        return silent(path);
    }
    return fromMemory(*bytes, path);
}

std::shared_ptr<SoundData> SoundData::fromMemory(const std::vector<uint8_t>& bytes, const std::string& label) {
    if (!SoundMixer::get().open()) return silent(label);
    if (bytes.empty()) {
        Log::errorOnce("sound: '" + label + "' holds no data (it plays as silence)");
        return silent(label);
    }
    Mix_Chunk* chunk = decodeBytes(bytes);
    if (!chunk) {
        Log::errorOnce("sound: cannot decode '" + label + "': " + SDL_GetError() + " (it plays as silence)");
        return silent(label);
    }
    return std::shared_ptr<SoundData>(new SoundData(label, chunk));
}

std::shared_ptr<SoundData> SoundData::deferred(const std::string& path) {
    if (!SoundMixer::get().open()) return silent(path);
    std::shared_ptr<SoundData> d(new SoundData(path, nullptr));
    d->path_ = path;
    d->pending_ = true;
    SoundDecoder::get().add(d);
    return d;
}

std::shared_ptr<SoundData> SoundData::streamed(const std::string& path) {
    SoundMixer& m = SoundMixer::get();
    if (!m.open()) return silent(path);
    std::string error = "the mixer's samples are not 16-bit";
    std::unique_ptr<SoundStream> stream =
        m.sampleBits() == 16 ? SoundStream::open(path, m.frequency(), m.channels(), error) : nullptr;
    if (!stream) {
        Log::warning("sound: '" + path + "' cannot stream (" + error + "); it is decoded instead");
        return deferred(path);
    }
    // The mixer plays a silent carrier of the recording's length and the
    // stream effect writes the decoded samples over the mixer's copy of it.
    const uint64_t bytes = stream->outputBytes();
    if (bytes > 0x7FFFFFFFu) {
        Log::warning("sound: '" + path + "' is too long to stream; it is decoded instead");
        return deferred(path);
    }
    uint8_t* carrier = newSilentCarrier(static_cast<size_t>(bytes));
    Mix_Chunk* chunk = carrier ? Mix_QuickLoad_RAW(carrier, static_cast<Uint32>(bytes)) : nullptr;
    if (!chunk) {
        freeSilentCarrier(carrier, static_cast<size_t>(bytes));
        return deferred(path);
    }
    std::shared_ptr<SoundData> d(new SoundData(path, chunk));
    d->stream_ = std::move(stream);
    return d;
}

std::shared_ptr<SoundData> SoundData::forAsset(const std::string& path, uint64_t bytes) {
    if (bytes >= kStreamFromBytes && endsWith(path, ".ogg")) return streamed(path);
    return deferred(path);
}

bool SoundData::valid() const { return chunk_.load() != nullptr || (pending_.load() && !failed_.load()); }

bool SoundData::decoded() const { return chunk_.load() != nullptr; }

IoResult<void*> SoundData::loadChunk() const {
    // Read within the bound of a recording and decoded from memory: the
    // mixer's own readers take a file by its path and read whatever it holds.
    auto bytes = Folders::readBytes(path_, Folders::kMaxSoundBytes);
    if (!bytes) return IoFailure{bytes.reason(), bytes.missing()};
    if (bytes->empty()) return IoFailure{"cannot decode " + path_ + ": it holds no data"};
    Mix_Chunk* chunk = decodeBytes(*bytes);
    if (!chunk) return IoFailure{"cannot decode " + path_ + ": " + SDL_GetError()};
    return static_cast<void*>(chunk);
}

std::string SoundData::problem() const { return failed_.load() ? problem_ : std::string(); }

void SoundData::decodeNow() {
    if (!pending_.load()) return;
    std::lock_guard<std::mutex> lock(decodeLock_);
    if (!pending_.load()) return;  // decoded while this thread waited
    const bool open = SoundMixer::get().isOpen();
    IoResult<void*> chunk = open ? loadChunk() : IoFailure{"the mixer is closed"};
    if (chunk) {
        keepOneChannel(*chunk);
        chunk_ = *chunk;
    } else {
        Log::errorOnce("sound: " + chunk.reason() + " (it plays as silence)");
        // A mixer closed meanwhile is no fault of the file.
        if (open) problem_ = chunk.reason();
        failed_ = true;
    }
    pending_ = false;
}

void SoundData::keepOneChannel(void* c) {
    SoundMixer& m = SoundMixer::get();
    Mix_Chunk* ch = asChunk(c);
    if (m.channels() != 2 || m.sampleBits() != 16 || !ch->allocated || !ch->abuf || ch->alen < 4 || ch->alen % 4)
        return;
    const auto* in = reinterpret_cast<const int16_t*>(ch->abuf);
    const size_t frames = ch->alen / 4;
    for (size_t i = 0; i < frames; ++i)
        if (in[2 * i] != in[2 * i + 1]) return;   // truly two channels: kept as it is
    uint8_t* carrier = newSilentCarrier(ch->alen);
    if (!carrier) return;
    oneChannel_.resize(frames);
    for (size_t i = 0; i < frames; ++i) oneChannel_[i] = in[2 * i];
    SDL_free(ch->abuf);
    ch->abuf = carrier;
    ch->allocated = 0;
}

int SoundData::play(double startMs, int loops, double volume,
                    std::function<void(int channel, bool natural)> onFinished) {
    SoundMixer& m = SoundMixer::get();
    if (!valid() || !m.open()) return -1;
    if (!chunk()) return -1;  // a deferred decode that failed (logged)
    SoundMixer::Source source;
    source.owner = shared_from_this();
    source.chunk = chunk();
    source.samples = samples();
    source.byteLength = byteLength();
    source.offset = bytesAt(startMs);
    source.stream = stream_.get();
    source.oneChannel = keptAsOneChannel() ? &oneChannel_ : nullptr;
    source.label = &label_;
    return m.start(source, loops, volume, std::move(onFinished));
}

void* SoundData::chunk() const {
    const_cast<SoundData*>(this)->decodeNow();
    return chunk_.load();
}

uint8_t* SoundData::samples() const {
    void* c = chunk();
    return c ? asChunk(c)->abuf : nullptr;
}

uint32_t SoundData::byteLength() const {
    void* c = chunk();
    return c ? asChunk(c)->alen : 0;
}

double SoundData::msOf(uint64_t bytes) const {
    SoundMixer& m = SoundMixer::get();
    if (!m.isOpen() || m.frequency() <= 0 || m.bytesPerFrame() <= 0) return 0;
    double frames = static_cast<double>(bytes / static_cast<uint64_t>(m.bytesPerFrame()));
    return frames * 1000.0 / m.frequency();
}

double SoundData::length() const { return msOf(byteLength()); }

uint32_t SoundData::bytesAt(double ms) const {
    SoundMixer& m = SoundMixer::get();
    if (!chunk() || !m.isOpen() || !(ms > 0)) return 0;
    // The first whole frame at or after the time: a playback never starts
    // before the moment asked for, whatever the mixer's rate.
    double frames = std::ceil(ms * m.frequency() / 1000.0 - 1e-9);
    double bytes = frames * m.bytesPerFrame();
    if (bytes >= byteLength()) return byteLength();
    return toUint32(bytes);
}

} // namespace engine
