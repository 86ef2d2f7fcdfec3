/*
 * Plays one recording on mixer channels and tracks each running playback as a channel with its own
 * level. The mixer's pump() reports an ended channel to onFinished, which drops the entry and
 * signals completion if the end was natural. Fades run on the caller's clock: update() turns
 * elapsed time into a level and setVolume() pushes it to the channels.
 */
#include "engine/sound/SoundInstance.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/sound/SoundData.h"
#include "engine/sound/SoundGroup.h"
#include "engine/sound/SoundMixer.h"

namespace engine {

SoundInstance::SoundInstance(std::string name, SoundGroup* group) : name_(std::move(name)), group_(group) {}

SoundInstance::~SoundInstance() {
    *alive_ = false;
    // Detaching clears the mixer's callback; the flag set above covers a callback that still
    // outlives this object.
    for (auto& p : playbacks_) SoundMixer::get().detach(p.channel);
}

void SoundInstance::setData(std::shared_ptr<SoundData> data) { data_ = std::move(data); }

double SoundInstance::mixedVolume() const { return volume_ * (group_ ? group_->masterVolume() : 1.0); }

double SoundInstance::levelOf(const Playback& p) const {
    // The playback's own level is stored without the master factor, so a master change can be
    // reapplied: 0.5 under a master of 0.4 gives 0.2.
    return p.volume * (group_ ? group_->masterVolume() : 1.0);
}

void SoundInstance::applyVolume() {
    for (auto& p : playbacks_) SoundMixer::get().setVolume(p.channel, levelOf(p));
}

SoundInstance* SoundInstance::play(double volume, double startTime, int loops, bool allowMultiple,
                                   bool allowInterrupt, bool seamless) {
    (void)seamless;  // mixer loops are gapless
    if (!allowMultiple && isPlaying()) {
        if (!allowInterrupt) return this;
        stop();
    }
    fade_.active = false;
    volume_ = volume;
    // The level is already stored and the fade cancelled, even when nothing can be played.
    if (!data_ || !data_->valid()) return this;  // silence
    std::weak_ptr<bool> alive = alive_;
    int ch = data_->play(startTime, loops, volume * (group_ ? group_->masterVolume() : 1.0),
                         [this, alive](int channel, bool natural) {
                             if (auto a = alive.lock(); a && *a) onFinished(channel, natural);
                         });
    // A negative channel means no playback started, so there is nothing to track.
    if (ch >= 0) playbacks_.push_back(Playback{ch, volume});
    return this;
}

void SoundInstance::stop() {
    fade_.active = false;
    // The channels stay ours until the mixer hands them back; forget them now.
    std::vector<Playback> running;
    running.swap(playbacks_);
    for (auto& p : running) SoundMixer::get().detach(p.channel);
}

void SoundInstance::onFinished(int channel, bool natural) {
    auto it = std::find_if(playbacks_.begin(), playbacks_.end(), [&](auto& p) { return p.channel == channel; });
    if (it == playbacks_.end()) return;
    // Erased before the dispatch, so a listener sees this playback as gone and can start another.
    playbacks_.erase(it);
    if (natural) completed_.dispatchEventWith(EventType::COMPLETE, false, this);
}

bool SoundInstance::isPlaying() const { return !playbacks_.empty(); }

double SoundInstance::length() const { return data_ ? data_->length() : 0; }

double SoundInstance::position() const {
    if (playbacks_.empty() || !data_) return 0;
    const SoundMixer& m = SoundMixer::get();
    int ch = playbacks_.back().channel;
    uint64_t pass = m.passLength(ch);
    if (pass == 0) return 0;
    uint64_t played = m.bytesPlayed(ch);
    // Passes repeat from the start offset, not from byte 0: with start 4000, pass 10000 and 23000
    // bytes played, the position is byte 7000.
    return data_->msOf(m.passStart(ch) + played % pass);
}

int SoundInstance::loopsRemaining() const {
    if (playbacks_.empty()) return 0;
    const SoundMixer& m = SoundMixer::get();
    int ch = playbacks_.back().channel;
    int loops = m.loopsRequested(ch);
    if (loops < 0) return -1;
    uint64_t pass = m.passLength(ch);
    if (pass == 0) return 0;
    uint64_t done = m.bytesPlayed(ch) / pass;
    // With 2 loops and a pass of 10000 bytes, 13000 played leaves 1 and 23000 leaves 0.
    return done >= static_cast<uint64_t>(loops) ? 0 : loops - static_cast<int>(done);
}

void SoundInstance::setVolume(double volume) {
    volume_ = volume;
    // This overrides the separate levels that overlapping playbacks were started with.
    for (auto& p : playbacks_) p.volume = volume;
    applyVolume();
}

void SoundInstance::fadeTo(double endVolume, double duration, bool stopAtZero) {
    fadeFrom(volume_, endVolume, duration, stopAtZero);
}

void SoundInstance::fadeFrom(double startVolume, double endVolume, double duration, bool stopAtZero) {
    setVolume(startVolume);
    fade_ = Fade{true, stopAtZero, startVolume, endVolume, duration, Clock::getTimer()};
    // Elapsed time is 0 here, so a fade without a positive duration ends at once.
    update(fade_.start);
}

void SoundInstance::endFade() {
    if (!fade_.active) return;
    fade_.active = false;
    setVolume(fade_.to);
    if (fade_.stopAtZero && fade_.to <= 0) stop();
}

void SoundInstance::update(int32_t nowMs) {
    if (!fade_.active) return;
    // Widened to 64 bits so that the subtraction cannot overflow.
    double elapsed = static_cast<double>(static_cast<int64_t>(nowMs) - fade_.start);
    // Written as a negation so that a NaN duration also ends the fade.
    if (!(fade_.duration > 0) || elapsed >= fade_.duration) {
        endFade();
        return;
    }
    double t = std::clamp(elapsed / fade_.duration, 0.0, 1.0);
    // From 1 to 0.2 over 1000 ms, 250 ms in gives 0.8.
    setVolume(fade_.from + (fade_.to - fade_.from) * t);
}

} // namespace engine
