#pragma once
// The one instance of a named sound in a group: plays it (once, looped, or
// several times at once), stops it, reports its position and remaining loops,
// fades its level, and signals each playback that runs to its end.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"

namespace engine {

class SoundData;
class SoundGroup;

class SoundInstance {
public:
    // A loop count that never runs out.
    static constexpr int LOOP_FOREVER = -1;

    SoundInstance(std::string name, SoundGroup* group);
    ~SoundInstance();
    SoundInstance(const SoundInstance&) = delete;
    SoundInstance& operator=(const SoundInstance&) = delete;

    const std::string& name() const { return name_; }
    SoundGroup* group() const { return group_; }
    void setData(std::shared_ptr<SoundData> data);
    const std::shared_ptr<SoundData>& data() const { return data_; }

    // Plays at `volume` from `startTime` ms, `loops` more passes after the first
    // (LOOP_FOREVER: endless; loops never leave a gap). With `allowMultiple` a new
    // playback starts beside those running; otherwise a running playback is
    // restarted when `allowInterrupt`, left alone when not. `seamless` is kept for
    // callers: every loop here is gapless. Cancels a running fade.
    SoundInstance* play(double volume = 1, double startTime = 0, int loops = 0, bool allowMultiple = false,
                        bool allowInterrupt = true, bool seamless = false);
    // Stops every playback; a stopped playback does not signal completion.
    void stop();

    bool isPlaying() const;
    // Position in ms of the latest playback within its current pass (0 when none).
    double position() const;
    // Length in ms of the recording (0 when there is none).
    double length() const;
    // Passes still to come after the current one (-1 endless, 0 when none).
    int loopsRemaining() const;

    double volume() const { return volume_; }
    // Sets the level of every playback of this instance.
    void setVolume(double volume);
    // The group's master level times the instance level: what the mixer hears.
    double mixedVolume() const;
    void applyVolume();

    // Fades from the current level (or `startVolume`) to `endVolume` over
    // `duration` ms; at the end, stops when the level is 0 and `stopAtZero`.
    void fadeTo(double endVolume, double duration = 1000, bool stopAtZero = true);
    void fadeFrom(double startVolume, double endVolume, double duration = 1000, bool stopAtZero = true);
    bool isFading() const { return fade_.active; }
    void endFade();

    // Fires "complete" (data: SoundInstance*) when a playback plays to its end.
    EventDispatcher& completed() { return completed_; }

    // Advances the fade; the kit calls it once per frame.
    void update(int32_t nowMs);

private:
    struct Playback {
        int channel = -1;
        double volume = 1;
    };
    struct Fade {
        bool active = false;
        bool stopAtZero = true;
        double from = 0;
        double to = 0;
        double duration = 0;
        int32_t start = 0;
    };
    void onFinished(int channel, bool natural);
    double levelOf(const Playback& p) const;

    std::string name_;
    SoundGroup* group_;
    std::shared_ptr<SoundData> data_;
    std::vector<Playback> playbacks_;
    double volume_ = 1;
    Fade fade_;
    EventDispatcher completed_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace engine
