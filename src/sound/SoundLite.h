#pragma once
// The game's one sound manager: effects (with a distance factor from the
// camera), loops, the beam-laser loop, a loop shared by several sources, the
// engine loop, the music playlists with battle music, muting. Three sound
// groups of the engine's sound kit hold everything: "effects", "engine" and
// "music". The one instance of the run is reached through SoundLite::get()
// (made by SoundLite::Start at the end of the asset loading).
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

class EffectsSound;

namespace engine {
class AssetManager;
class SoundGroup;
class SoundInstance;
} // namespace engine

class SoundLite {
public:
    using Pool = std::vector<const EffectsSound*>;

    // Registers every sound the asset manager holds under the catalogue's names
    // (a missing recording is logged and registered silent). `unseeded` gives the
    // draws in [0, 1) of the shuffles, picks and start indices (unset: the
    // manager's own unseeded source; tests give fixed draws).
    explicit SoundLite(engine::AssetManager* assets = nullptr, std::function<double()> unseeded = {});
    ~SoundLite();
    SoundLite(const SoundLite&) = delete;
    SoundLite& operator=(const SoundLite&) = delete;

    // --- the one instance of the run ---
    static SoundLite* get();
    // Makes the instance from the game's asset manager (replacing an older one)
    // and sets the master levels from the settings record.
    static SoundLite* Start();
    // Drops the instance (tests).
    static void reset();
    // Sets the master levels of the three groups from the settings record
    // (effects and engine: min(effects, master); music: min(music, master)).
    static void ApplySettingsLevels();
    // The title-menu track: music_menu, 9999 loops.
    void PlayMenuMusic();
    // The world is built: the menu track stops and the first in-game track starts.
    void StartWorldMusic();

    // Distance factor of a system position seen from the camera: the sound
    // listener's (the active space renderer's) GetDistancePercent, 0 when there
    // is none.
    static double DistanceFactor(double x, double y);

    // --- effects ---
    void play_effect(const EffectsSound& effect, int32_t loops = 0);
    void play_effect_volume(const EffectsSound& effect, int32_t loops = 0, double volume = 1);
    void playOrContinue_effect(const EffectsSound& effect, int32_t loops = 0);
    void playOrContinue_effect_with_distance(double x, double y, const EffectsSound& effect, int32_t loops = 0);
    void stop_effect(const EffectsSound& effect);
    double PlaySound(double x, double y, const EffectsSound& effect);
    double PlayRNDSound(double x, double y, const Pool& list);
    void PlayRandomSound(const Pool& list);
    // A member picked with the shared seeded generator (one draw, also on a
    // one-member list); nullptr for an empty list.
    const EffectsSound* GetRandomSound(const Pool& list);
    void PlayBeamLaser(double x, double y);
    void PlayLoopWithVolume(const EffectsSound& effect, double volume);
    void PlayManyLoop(const EffectsSound& effect, int32_t id, double x, double y);
    void StopManyLoop(const EffectsSound& effect, int32_t id);
    double GetMaxVolume() const;
    void Update(double dt);
    void TurnOffSound();
    void TurnOnSound();

    // --- music ---
    void PlayBattleMusic();
    void PlayNormalMusic();
    void CheckMusicPlaying();
    void onCompleteMusic(engine::SoundInstance* instance);
    void onCompleteBattleMusic(engine::SoundInstance* instance);

    // The effects group's instance of an effect's sound name (nullptr if not registered).
    engine::SoundInstance* instanceOf(const EffectsSound& effect) const;

    double volume_effects = 1.0;
    engine::SoundGroup* musicGroup = nullptr;
    engine::SoundGroup* effectsGroup = nullptr;
    engine::SoundGroup* engineGroup = nullptr;
    double savedMusicGroupLevel = 0, savedEffectsGroupLevel = 0, savedEngineGroupLevel = 0;
    Pool planetSelectArray, stormArray, swarmPainArray, freshHitArray, swarmAttackArray, alienAutomatonArray,
        ExplosionArray, carHitArray;
    double beamLaserVolumeMax = 0;
    double currentTime = 0;
    double lastBeamTime = 0;
    std::vector<double> volumes;
    std::vector<int32_t> ids;

    Pool musicArray, musicBattleArray;
    std::vector<engine::SoundInstance*> musicSIArray, musicSIBattleArray;
    int32_t musicCurrIndex = 0;
    int32_t musicBattleCurrIndex = 0;
    bool isBattleMusicActive = false;

    // Shuffles the list in place with one draw in [0, 1) per place, from the end.
    static Pool& shuffle(Pool& list, const std::function<double()>& draw);

private:
    void MakeEffects();
    void AddSound(engine::SoundGroup* group, const EffectsSound& effect);
    void playRestartRule(const EffectsSound& effect, int32_t loops, double level);
    void startTrack(engine::SoundInstance* si, const EffectsSound& track, double fadeMs);
    double unseeded();

    engine::AssetManager* assets_ = nullptr;
    std::function<double()> unseeded_;
    std::mt19937_64 ownUnseeded_{std::random_device{}()};
};
