#include "engine/sound/SoundMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/sound/SoundDecoder.h"
#include "engine/sound/SoundStream.h"

namespace engine {

namespace {
constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;

// Ends of playbacks, queued by the audio thread (or by the caller of
// Mix_HaltChannel) and taken by the game thread.
struct FinishedQueue {
    std::mutex lock;
    std::vector<int> channels;
    bool open = false;
};
FinishedQueue g_finished;

void SDLCALL channelDone(int channel) {
    std::lock_guard<std::mutex> lock(g_finished.lock);
    if (g_finished.open) g_finished.channels.push_back(channel);
}

// Audio thread: counts the bytes of the recording the channel has consumed.
void SDLCALL countBytes(int, void*, int len, void* udata) {
    if (len > 0) static_cast<std::atomic<uint64_t>*>(udata)->fetch_add(static_cast<uint64_t>(len));
}

// A streamed playback: its decoder and where in the recording it is.
struct StreamPlay {
    std::unique_ptr<SoundStream::Reader> reader;
    uint64_t start = 0;       // byte where every pass begins
    uint64_t passLength = 0;  // bytes of one pass
    uint64_t consumed = 0;    // bytes the mixer has taken so far (audio thread)
};

// Audio thread: writes the decoded recording over the silent carrier.
void SDLCALL streamSamples(int, void* buffer, int len, void* udata) {
    auto* s = static_cast<StreamPlay*>(udata);
    if (len <= 0 || s->passLength == 0) return;
    const uint64_t at = s->start + s->consumed % s->passLength;
    s->reader->read(static_cast<uint8_t*>(buffer), len, at);
    s->consumed += static_cast<uint64_t>(len);
}
// A recording kept as one channel, playing: its samples and where in it the playback is.
struct OneChannelPlay {
    const std::vector<int16_t>* samples = nullptr;
    uint64_t start = 0;       // byte of the two-channel recording where every pass begins
    uint64_t passLength = 0;  // bytes of one pass
    uint64_t consumed = 0;    // bytes the mixer has taken so far (audio thread)
};

// Audio thread: writes the recording's one channel into both over the silent carrier.
void SDLCALL oneChannelSamples(int, void* buffer, int len, void* udata) {
    auto* s = static_cast<OneChannelPlay*>(udata);
    if (len <= 0 || s->passLength == 0) return;
    SoundMixer::writeBothChannels(*s->samples, s->start + s->consumed % s->passLength, s->start, s->passLength,
                                  static_cast<int16_t*>(buffer), len);
    s->consumed += static_cast<uint64_t>(len);
}
} // namespace

struct SoundMixer::Impl {
    struct Channel {
        bool busy = false;
        bool halted = false;
        std::shared_ptr<const void> owner;  // keeps what plays alive
        Mix_Chunk* part = nullptr;  // a view from the start offset, owned here
        std::unique_ptr<StreamPlay> stream;  // a streamed recording's decoder
        std::unique_ptr<OneChannelPlay> oneChannel;  // a recording kept as one channel
        uint32_t start = 0;
        uint32_t passLength = 0;
        int loops = 0;
        Finished onFinished;
    };

    bool open = false;
    bool failed = false;
    int frequency = 0;
    int bytesPerFrame = 0;
    int channelCount = 0;
    int sampleBits = 0;
    int allocated = 0;
    std::vector<Channel> channels;
    // Written by the audio thread (mixer effects), read by the game thread.
    std::unique_ptr<std::atomic<uint64_t>[]> played{new std::atomic<uint64_t>[kMaxChannels]};

    void release(Channel& c) {
        if (c.part) Mix_FreeChunk(c.part);
        c = Channel{};
    }
};


SoundMixer::SoundMixer() : impl_(std::make_unique<Impl>()) {
    for (int i = 0; i < kMaxChannels; ++i) impl_->played[i] = 0;
}

SoundMixer::~SoundMixer() { close(); }

SoundMixer& SoundMixer::get() {
    static SoundMixer mixer;
    return mixer;
}

void SoundMixer::writeBothChannels(const std::vector<int16_t>& oneChannel, uint64_t at, uint64_t passStart,
                                   uint64_t passLength, int16_t* out, int len) {
    const uint64_t passEnd = passStart + passLength;
    for (int k = 0; k + 4 <= len; k += 4) {
        const uint64_t frame = at / 4;
        const int16_t v = frame < oneChannel.size() ? oneChannel[frame] : 0;
        *out++ = v;
        *out++ = v;
        at += 4;
        if (at >= passEnd) at = passStart;   // the next pass of a looping playback
    }
}

bool SoundMixer::isOpen() const { return impl_->open; }
int SoundMixer::frequency() const { return impl_->frequency; }
int SoundMixer::bytesPerFrame() const { return impl_->bytesPerFrame; }
int SoundMixer::channels() const { return impl_->channelCount; }
int SoundMixer::sampleBits() const { return impl_->sampleBits; }

bool SoundMixer::open() {
    Impl& m = *impl_;
    if (m.open) return true;
    if (m.failed) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::errorOnce(std::string("sound: no audio subsystem (") + SDL_GetError() + "); the game plays without sound");
        m.failed = true;
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::errorOnce(std::string("sound: no audio device could be opened (") + Mix_GetError() +
                       "); the game plays without sound");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m.failed = true;
        return false;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    m.frequency = freq;
    m.bytesPerFrame = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
    m.channelCount = channels;
    m.sampleBits = SDL_AUDIO_ISFLOAT(format) || !SDL_AUDIO_ISSIGNED(format) ? 0 : SDL_AUDIO_BITSIZE(format);
    m.allocated = Mix_AllocateChannels(kFirstChannels);
    m.channels.clear();
    m.channels.resize(kMaxChannels);
    {
        std::lock_guard<std::mutex> lock(g_finished.lock);
        g_finished.open = true;
        g_finished.channels.clear();
    }
    Mix_ChannelFinished(channelDone);
    m.open = true;
    return true;
}

void SoundMixer::close() {
    Impl& m = *impl_;
    if (!m.open) return;
    // No decode may run while the device goes away.
    SoundDecoder::get().stop();
    for (auto& c : m.channels) c.onFinished = nullptr;
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    for (auto& c : m.channels) m.release(c);
    {
        std::lock_guard<std::mutex> lock(g_finished.lock);
        g_finished.open = false;
        g_finished.channels.clear();
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m.open = false;
    m.allocated = 0;
}

int SoundMixer::start(const Source& source, int loops, double volume, Finished onFinished) {
    Impl& m = *impl_;
    if (!source.chunk || !open()) return -1;
    // A channel stays ours until its end has been handed out, so it is never
    // reused while its end is still queued.
    int ch = -1;
    for (int i = 0; i < m.allocated; ++i)
        if (!m.channels[i].busy) { ch = i; break; }
    if (ch < 0) {
        if (m.allocated >= kMaxChannels) {
            Log::errorOnce("sound: every mixer channel is in use; a sound was dropped");
            return -1;
        }
        ch = m.allocated;
        m.allocated = Mix_AllocateChannels(std::min(kMaxChannels, m.allocated * 2));
        if (ch >= m.allocated) return -1;
    }
    const uint32_t offset = source.offset < source.byteLength ? source.offset : 0;
    Impl::Channel& c = m.channels[ch];
    Mix_Chunk* chunk = static_cast<Mix_Chunk*>(source.chunk);
    if (offset > 0) {
        c.part = Mix_QuickLoad_RAW(source.samples + offset, source.byteLength - offset);
        if (!c.part) return -1;
        chunk = c.part;
    }
    c.busy = true;
    c.halted = false;
    c.owner = source.owner;
    c.start = offset;
    c.passLength = source.byteLength - offset;
    c.loops = loops < 0 ? -1 : loops;
    c.onFinished = std::move(onFinished);
    m.played[ch] = 0;
    Mix_RegisterEffect(ch, countBytes, nullptr, &m.played[ch]);
    if (source.stream) {
        c.stream = std::make_unique<StreamPlay>();
        c.stream->reader = source.stream->reader();
        c.stream->start = offset;
        c.stream->passLength = c.passLength;
        Mix_RegisterEffect(ch, streamSamples, nullptr, c.stream.get());
    } else if (source.oneChannel) {
        c.oneChannel = std::make_unique<OneChannelPlay>();
        c.oneChannel->samples = source.oneChannel;
        c.oneChannel->start = offset;
        c.oneChannel->passLength = c.passLength;
        Mix_RegisterEffect(ch, oneChannelSamples, nullptr, c.oneChannel.get());
    }
    setVolume(ch, volume);
    if (Mix_PlayChannel(ch, chunk, c.loops) < 0) {
        Log::errorOnce(std::string("sound: cannot play '") + (source.label ? *source.label : std::string()) + "': " +
                       Mix_GetError());
        Mix_UnregisterAllEffects(ch);
        m.release(c);
        return -1;
    }
    return ch;
}

void SoundMixer::setVolume(int channel, double volume) {
    if (!impl_->open || channel < 0 || channel >= impl_->allocated) return;
    double v = std::clamp(std::isnan(volume) ? 0.0 : volume, 0.0, 1.0);
    Mix_Volume(channel, toInt32(std::lround(v * MIX_MAX_VOLUME)));
}

void SoundMixer::halt(int channel) {
    Impl& m = *impl_;
    if (!m.open || channel < 0 || channel >= m.allocated || !m.channels[channel].busy) return;
    m.channels[channel].halted = true;
    Mix_HaltChannel(channel);
}

void SoundMixer::detach(int channel) {
    Impl& m = *impl_;
    if (!m.open || channel < 0 || channel >= m.allocated) return;
    m.channels[channel].onFinished = nullptr;
    halt(channel);
}

uint64_t SoundMixer::bytesPlayed(int channel) const {
    if (channel < 0 || channel >= kMaxChannels) return 0;
    return impl_->played[channel].load();
}
uint32_t SoundMixer::passStart(int channel) const {
    return channel >= 0 && channel < kMaxChannels && impl_->open ? impl_->channels[channel].start : 0;
}
uint32_t SoundMixer::passLength(int channel) const {
    return channel >= 0 && channel < kMaxChannels && impl_->open ? impl_->channels[channel].passLength : 0;
}
int SoundMixer::loopsRequested(int channel) const {
    return channel >= 0 && channel < kMaxChannels && impl_->open ? impl_->channels[channel].loops : 0;
}
bool SoundMixer::busy(int channel) const {
    return channel >= 0 && channel < kMaxChannels && impl_->open && impl_->channels[channel].busy;
}

void SoundMixer::pump() {
    Impl& m = *impl_;
    if (!m.open) return;
    std::vector<int> done;
    {
        std::lock_guard<std::mutex> lock(g_finished.lock);
        done.swap(g_finished.channels);
    }
    for (int ch : done) {
        if (ch < 0 || ch >= m.allocated) continue;
        Impl::Channel& c = m.channels[ch];
        if (!c.busy) continue;
        bool natural = !c.halted;
        Finished cb = std::move(c.onFinished);
        m.release(c);
        if (cb) cb(ch, natural);
    }
}

} // namespace engine
