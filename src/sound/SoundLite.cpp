/*
 * Plays the game's sounds through three groups of the sound kit: effects, the engine loop and
 * music. Start makes the one manager, whose constructor registers the recordings, shuffles the
 * music and listens for finished tracks, and then applies the saved levels. Effects are looked up
 * by name; their level combines the constant's factor with, for world sounds, the distance told by
 * the current SoundListener. Music alternates between a normal and a battle list, steered by
 * isBattleMusicActive and one index per list. Update has to be called regularly, as it ends the
 * beam loop.
 */
#include "sound/SoundLite.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/Log.h"
#include "engine/assets/AssetManager.h"
#include "engine/events/Event.h"
#include "engine/sound/SoundData.h"
#include "engine/sound/SoundGroup.h"
#include "engine/sound/SoundInstance.h"
#include "engine/sound/SoundKit.h"
#include "base/GameAtlases.h"
#include "base/GameGlobals.h"
#include "sound/EffectsSound.h"
#include "sound/SoundListener.h"
#include "base/Rndm.h"
#include "system/Save/SettingsSave.h"

namespace {

// Holds the only manager; the pointer is null before Start and after reset, so users of get() must
// check it.
std::unique_ptr<SoundLite>& theInstance() {
    // The sound kit's groups first, so that they outlive the manager at exit
    // (its destructor still reaches its music instances).
    static const bool kitFirst = engine::SoundKit::hasGroup("");
    (void)kitFirst;
    static std::unique_ptr<SoundLite> p;
    return p;
}

// Maps a draw from 0 to 1 onto an index: 0.35 with ten entries gives 3. The clamp catches a draw
// of exactly 1, which would give 10 and becomes 9. The list must not be empty, since n of 0 would
// yield -1.
int32_t pickIndex(double u, size_t n) {
    int32_t i = static_cast<int32_t>(std::floor(u * static_cast<double>(n)));
    if (i < 0) i = 0;
    if (i >= static_cast<int32_t>(n)) i = static_cast<int32_t>(n) - 1;
    return i;
}

// Effects that the effects group does not register: the engine loop, the music
// tracks, and the three aliases whose recording another constant registers.
bool registeredInEffects(const EffectsSound* e) {
    static const std::vector<const EffectsSound*> skip = {
        &EffectsSound::engine,        &EffectsSound::music1,        &EffectsSound::music2,
        &EffectsSound::music4,        &EffectsSound::music5,        &EffectsSound::music6,
        &EffectsSound::music7,        &EffectsSound::music8,        &EffectsSound::music9,
        &EffectsSound::music11,       &EffectsSound::music12,       &EffectsSound::music_battle2,
        &EffectsSound::music_battle3, &EffectsSound::music_menu,    &EffectsSound::moduleOff,
        &EffectsSound::moduleOn,      &EffectsSound::enginesError};
    // Compares addresses, not names: by name, moduleOff would also shut out PowerOff and its
    // recording would never be registered.
    return std::find(skip.begin(), skip.end(), e) == skip.end();
}

} // namespace

SoundLite* SoundLite::get() { return theInstance().get(); }

SoundLite* SoundLite::Start() {
    // The old manager goes first, so its listeners are off the shared music instances before the
    // new one adds its own.
    theInstance().reset();
    theInstance() = std::make_unique<SoundLite>(GameAtlases::AM.get());
    // Has to follow the assignment above, because it finds the manager through get().
    ApplySettingsLevels();
    return theInstance().get();
}

void SoundLite::reset() {
    theInstance().reset();
}

void SoundLite::ApplySettingsLevels() {
    SoundLite* s = get();
    if (!s) return;
    double master = 1, music = 1, effects = 1;
    if (GameGlobals::save_settings) {
        master = GameGlobals::save_settings->_settings.sound_master;
        music = GameGlobals::save_settings->_settings.sound_music;
        effects = GameGlobals::save_settings->_settings.sound_effects;
    }
    // The master level is a ceiling, not a factor. With master 0.5, effects 0.8 and music 0.3, the
    // effects and engine groups get 0.5 and the music group 0.3. Without saved settings all three
    // get 1.
    if (s->effectsGroup) s->effectsGroup->setMasterVolume(std::min(effects, master));
    if (s->engineGroup) s->engineGroup->setMasterVolume(std::min(effects, master));
    if (s->musicGroup) s->musicGroup->setMasterVolume(std::min(music, master));
}

// Without a listener the factor is 0, which the callers treat as out of hearing.
double SoundLite::DistanceFactor(double x, double y) {
    const SoundListener* l = SoundListener::current();
    return l ? l->GetDistancePercent(x, y) : 0.0;
}

SoundLite::SoundLite(engine::AssetManager* assets, std::function<double()> unseeded)
    : assets_(assets), unseeded_(std::move(unseeded)) {
    volumes.clear();
    ids.clear();
    MakeEffects();
}

// The groups belong to the sound kit and outlive the manager. Without this a track finishing later
// would call a handler that still holds the destroyed object.
SoundLite::~SoundLite() {
    for (engine::SoundInstance* si : musicSIArray)
        if (si) si->completed().removeListenersOf(this);
    for (engine::SoundInstance* si : musicSIBattleArray)
        if (si) si->completed().removeListenersOf(this);
}

void SoundLite::AddSound(engine::SoundGroup* group, const EffectsSound& effect) {
    // A missing recording, or a missing asset manager, is logged but still registered with null
    // data, so the name exists in the group.
    std::shared_ptr<engine::SoundData> data = assets_ ? assets_->getSound(effect.Name()) : nullptr;
    if (!data) engine::Log::errorOnce("sound: no recording named '" + effect.Name() + "' (it plays as silence)");
    group->addSound(effect.Name(), std::move(data));
}

void SoundLite::MakeEffects() {
    effectsGroup = &engine::SoundKit::group("effects");
    for (const EffectsSound* e : EffectsSound::all())
        if (registeredInEffects(e)) AddSound(effectsGroup, *e);

    alienAutomatonArray = {&EffectsSound::alienSound1, &EffectsSound::alienSound2, &EffectsSound::alienSound3,
                           &EffectsSound::alienSound4, &EffectsSound::alienSound5};
    swarmAttackArray = {&EffectsSound::swarmAtck1, &EffectsSound::swarmAtck2, &EffectsSound::swarmAtck3};
    swarmPainArray = {&EffectsSound::swarmPain1, &EffectsSound::swarmPain2, &EffectsSound::swarmPain3};
    freshHitArray = {&EffectsSound::snd_hurtflesh1, &EffectsSound::snd_hurtflesh2, &EffectsSound::snd_hurtflesh3};
    planetSelectArray = {&EffectsSound::planetSelect1};
    ExplosionArray = {&EffectsSound::Explosion1, &EffectsSound::Explosion2, &EffectsSound::Explosion3};
    stormArray = {&EffectsSound::storm1, &EffectsSound::storm2, &EffectsSound::storm3};
    carHitArray = {&EffectsSound::CarHit1, &EffectsSound::CarHit2, &EffectsSound::CarHit3};

    engineGroup = &engine::SoundKit::group("engine");
    AddSound(engineGroup, EffectsSound::engine);
    // Starts at level 0: the loop runs from the beginning but is not heard until its level is
    // raised.
    engineGroup->playLoop(EffectsSound::engine.Name(), 0, 0, true);

    musicGroup = &engine::SoundKit::group("music");
    musicArray = {&EffectsSound::music1, &EffectsSound::music2, &EffectsSound::music4, &EffectsSound::music5,
                  &EffectsSound::music6, &EffectsSound::music7, &EffectsSound::music8, &EffectsSound::music9,
                  &EffectsSound::music11, &EffectsSound::music12};
    musicBattleArray = {&EffectsSound::music_battle2, &EffectsSound::music_battle3};
    const std::function<double()> draw = [this] { return unseeded(); };
    // Must come before the loops below, which fill the instance lists in the shuffled order. From
    // then on musicArray[i] and musicSIArray[i] mean the same track, and the same holds for the
    // battle pair; reordering one list alone would fade the wrong track.
    shuffle(musicArray, draw);
    shuffle(musicBattleArray, draw);
    musicSIArray.clear();
    musicSIBattleArray.clear();
    for (const EffectsSound* t : musicArray) {
        AddSound(musicGroup, *t);
        engine::SoundInstance* si = musicGroup->getSound(t->Name());
        musicSIArray.push_back(si);
        // A track that ends calls back into the manager, which moves on to the next one; this is
        // how the music keeps going without polling.
        si->completed().addEventListener(engine::EventType::COMPLETE, this, [this](engine::Event& e) {
            auto* const* inst = e.dataAs<engine::SoundInstance*>();
            onCompleteMusic(inst ? *inst : nullptr);
        });
    }
    for (const EffectsSound* t : musicBattleArray) {
        AddSound(musicGroup, *t);
        engine::SoundInstance* si = musicGroup->getSound(t->Name());
        musicSIBattleArray.push_back(si);
        si->completed().addEventListener(engine::EventType::COMPLETE, this, [this](engine::Event& e) {
            auto* const* inst = e.dataAs<engine::SoundInstance*>();
            onCompleteBattleMusic(inst ? *inst : nullptr);
        });
    }
    // The order of the draws is fixed: ten for the normal list, two for the battle list, then one
    // for each start index. A supplied draw function with a fixed sequence therefore gives the
    // same playlist again.
    const double u1 = unseeded();
    musicCurrIndex = pickIndex(u1, musicArray.size());
    const double u2 = unseeded();
    musicBattleCurrIndex = pickIndex(u2, musicBattleArray.size());
    // Added without a completion listener, so the end of the menu track does not advance the world
    // music.
    AddSound(musicGroup, EffectsSound::music_menu);
}

double SoundLite::unseeded() {
    // Uses the function given to the constructor if there is one, otherwise the manager's own
    // generator.
    return unseeded_ ? unseeded_() : std::uniform_real_distribution<double>(0.0, 1.0)(ownUnseeded_);
}

// Fisher-Yates from the end: with four entries a draw of 0.5 picks index 2 and swaps it with index
// 3, and the next draw chooses among the first three. The last entry still uses up a draw, so a
// list of n takes exactly n.
SoundLite::Pool& SoundLite::shuffle(Pool& list, const std::function<double()>& draw) {
    size_t n = list.size();
    while (n > 0) {
        const double u = draw();
        size_t r = static_cast<size_t>(pickIndex(u, n));
        --n;
        std::swap(list[n], list[r]);
    }
    return list;
}

engine::SoundInstance* SoundLite::instanceOf(const EffectsSound& effect) const {
    // Gives null for the engine loop and the music, which live in other groups. moduleOff does get
    // an instance, because PowerOff has registered its name.
    if (!effectsGroup || !effectsGroup->hasSound(effect.Name())) return nullptr;
    return effectsGroup->getSound(effect.Name());
}

// --- effects ---

void SoundLite::playRestartRule(const EffectsSound& effect, int32_t loops, double level) {
    if (!effectsGroup) return;
    engine::SoundInstance* si = effectsGroup->getSound(effect.Name());
    if (si->isPlaying()) {
        // A sound with loops still to come is left alone; the call changes neither its level nor
        // its loop count.
        if (si->loopsRemaining() != 0) return;
        // A running sound restarts only in its last third: at a length of 900, position 600 is
        // still refused and 601 starts over. This keeps rapid repeats from cutting the sound off
        // at its beginning.
        if (si->position() <= 2 * si->length() / 3) return;
    }
    effectsGroup->playFx(effect.Name(), level, 0, loops);
}

void SoundLite::play_effect(const EffectsSound& effect, int32_t loops) {
    playRestartRule(effect, loops, volume_effects * effect.volume);
}

// The extra factor is usually the distance: shotGun at 0.4 with a factor of 0.5 gives 0.2 of
// volume_effects.
void SoundLite::play_effect_volume(const EffectsSound& effect, int32_t loops, double volume) {
    playRestartRule(effect, loops, (volume_effects * effect.volume) * volume);
}

void SoundLite::playOrContinue_effect(const EffectsSound& effect, int32_t loops) {
    if (!effectsGroup) return;
    engine::SoundInstance* si = effectsGroup->getSound(effect.Name());
    // Unlike play_effect, never restarts a running sound, not even in its last third, so it can be
    // called over and over to keep one going.
    if (si->isPlaying()) return;
    effectsGroup->playFx(effect.Name(), volume_effects * effect.volume, 0, loops);
}

void SoundLite::playOrContinue_effect_with_distance(double x, double y, const EffectsSound& effect, int32_t loops) {
    const double f = DistanceFactor(x, y);
    // The negated test also turns away NaN, which a test for f <= 0 would let through.
    if (!(f > 0) || !effectsGroup) return;
    engine::SoundInstance* si = effectsGroup->getSound(effect.Name());
    // The distance counts only at the start; a sound already running keeps the level it began
    // with.
    if (si->isPlaying()) return;
    effectsGroup->playFx(effect.Name(), f * (volume_effects * effect.volume), 0, loops);
}

void SoundLite::stop_effect(const EffectsSound& effect) {
    if (!effectsGroup) return;
    // Works by name, so stopping moduleOff also stops a running PowerOff.
    effectsGroup->getSound(effect.Name())->stop();
}

double SoundLite::PlaySound(double x, double y, const EffectsSound& effect) {
    const double f = DistanceFactor(x, y);
    if (f > 0) play_effect_volume(effect, 0, f);
    // Returned even if nothing was played. A positive value means within hearing, not that the
    // sound started, since the restart rule may have refused it.
    return f;
}

double SoundLite::PlayRNDSound(double x, double y, const Pool& list) {
    const double f = DistanceFactor(x, y);
    // The draw is made only when the place can be heard and the list has entries, so silent calls
    // use up no random number.
    if (f > 0 && !list.empty()) {
        const double u = unseeded();
        const EffectsSound* e = list[static_cast<size_t>(pickIndex(u, list.size()))];
        if (e) play_effect_volume(*e, 0, f);
    }
    return f;
}

void SoundLite::PlayRandomSound(const Pool& list) {
    if (list.empty()) return;
    const double u = unseeded();
    const EffectsSound* e = list[static_cast<size_t>(pickIndex(u, list.size()))];
    // No place in the world is involved, so the sound plays at its full factor even without a
    // listener.
    if (e) play_effect_volume(*e, 0, 1);
}

const EffectsSound* SoundLite::GetRandomSound(const Pool& list) {
    if (list.empty()) return nullptr;
    // Draws from Rndm, not from unseeded() as the two methods above do. The clamp keeps the index
    // inside the list if the upper bound itself is drawn: 3 of 3 becomes 2.
    const int32_t i = Rndm::integer(0, static_cast<double>(list.size()));
    return list[static_cast<size_t>(std::clamp<int32_t>(i, 0, static_cast<int32_t>(list.size()) - 1))];
}

void SoundLite::PlayBeamLaser(double x, double y) {
    const double f = DistanceFactor(x, y);
    if (f > beamLaserVolumeMax) beamLaserVolumeMax = f;
    if (beamLaserVolumeMax <= 0 || !effectsGroup) return;
    // Moves the stop in Update further off, so a beam that keeps firing sounds as one unbroken
    // loop.
    lastBeamTime = currentTime;
    const double level = beamLaserVolumeMax * EffectsSound::laserBeam.volume;
    engine::SoundInstance* si = effectsGroup->getSound(EffectsSound::laserBeam.Name());
    if (si->isPlaying()) si->setVolume(level);
    else effectsGroup->playLoop(EffectsSound::laserBeam.Name(), level, 0, true);
}

void SoundLite::PlayLoopWithVolume(const EffectsSound& effect, double volume) {
    if (!effectsGroup) return;
    const double level = EffectsSound::laserBeam.volume * volume;
    engine::SoundInstance* si = effectsGroup->getSound(effect.Name());
    // A running loop only gets the new level; starting it again would be heard as a jump.
    if (si->isPlaying()) si->setVolume(level);
    else effectsGroup->playLoop(effect.Name(), level, 0, true);
}

// Lets many sources share one loop that sounds as loud as the loudest of them. Sources at factors
// 0.3 and 0.8 give 0.8, and 0.3 once the second has stopped. Each audible call adds an entry, so
// each needs its own StopManyLoop; a call out of hearing adds nothing.
void SoundLite::PlayManyLoop(const EffectsSound& effect, int32_t id, double x, double y) {
    const double f = DistanceFactor(x, y);
    const double v = f * EffectsSound::laserBeam2.volume;
    if (!(f > 0)) return;
    volumes.push_back(v);
    ids.push_back(id);
    PlayLoopWithVolume(effect, GetMaxVolume());
}

void SoundLite::StopManyLoop(const EffectsSound& effect, int32_t id) {
    auto it = std::find(ids.begin(), ids.end(), id);
    // An id that was never audible has no entry, so stopping it changes nothing.
    if (it == ids.end()) return;
    const size_t i = static_cast<size_t>(it - ids.begin());
    // ids and volumes are parallel lists: both erasures must use the same index, or levels would
    // be credited to the wrong source.
    ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
    volumes.erase(volumes.begin() + static_cast<std::ptrdiff_t>(i));
    if (!ids.empty()) {
        PlayLoopWithVolume(effect, GetMaxVolume());
    } else if (effectsGroup) {
        engine::SoundInstance* si = effectsGroup->getSound(EffectsSound::laserBeam2.Name());
        if (si->isPlaying()) si->stop();
    }
}

double SoundLite::GetMaxVolume() const {
    double m = 0;
    for (double v : volumes) m = std::max(m, v);
    return m;
}

void SoundLite::Update(double dt) {
    currentTime += dt;
    // Both times are sums of dt. With the last beam at 10.0 the loop still runs at 10.5 and is
    // stopped at 10.7.
    if (currentTime - lastBeamTime > 0.6 && effectsGroup) {
        engine::SoundInstance* si = effectsGroup->getSound(EffectsSound::laserBeam.Name());
        if (si->isPlaying()) si->stop();
    }
}

void SoundLite::TurnOffSound() {
    // The levels must be saved before they are set to 0. Calls go in pairs with TurnOnSound, as a
    // second call in between would save the zeros.
    savedMusicGroupLevel = musicGroup ? musicGroup->masterVolume() : 0;
    savedEffectsGroupLevel = effectsGroup ? effectsGroup->masterVolume() : 0;
    savedEngineGroupLevel = engineGroup ? engineGroup->masterVolume() : 0;
    if (musicGroup) musicGroup->setMasterVolume(0);
    if (effectsGroup) effectsGroup->setMasterVolume(0);
    if (engineGroup) engineGroup->setMasterVolume(0);
}

void SoundLite::TurnOnSound() {
    if (musicGroup) musicGroup->setMasterVolume(savedMusicGroupLevel);
    if (effectsGroup) effectsGroup->setMasterVolume(savedEffectsGroupLevel);
    if (engineGroup) engineGroup->setMasterVolume(savedEngineGroupLevel);
}

// --- music ---

void SoundLite::PlayMenuMusic() {
    if (!musicGroup) return;
    musicGroup->getSound(EffectsSound::music_menu.Name())
        ->play(EffectsSound::music_menu.volume, 0, 9999, false, true, false);
}

void SoundLite::StartWorldMusic() {
    if (musicGroup) musicGroup->getSound(EffectsSound::music_menu.Name())->stop();
    // Borrows the completion handler to start the music, so the first track is the one after the
    // drawn index: index 3 starts entry 4.
    onCompleteMusic(nullptr);
}

void SoundLite::startTrack(engine::SoundInstance* si, const EffectsSound& track, double fadeMs) {
    if (!si) return;
    si->play(1, 0, 0, true, true, false);
    // Lets the track rise from silence to its own factor over the given milliseconds.
    si->fadeFrom(0, track.volume, fadeMs, true);
}

void SoundLite::onCompleteMusic(engine::SoundInstance*) {
    if (musicArray.empty()) return;
    // Wraps round: with ten tracks, 9 goes to 0. The index moves on even during battle music, when
    // the next line keeps the track from starting.
    if (++musicCurrIndex >= static_cast<int32_t>(musicArray.size())) musicCurrIndex = 0;
    if (isBattleMusicActive || !musicGroup) return;
    const EffectsSound* t = musicArray[static_cast<size_t>(musicCurrIndex)];
    musicGroup->play(t->Name(), t->volume, 0, 0, false, true, false);
}

void SoundLite::onCompleteBattleMusic(engine::SoundInstance*) {
    if (musicBattleArray.empty()) return;
    if (++musicBattleCurrIndex >= static_cast<int32_t>(musicBattleArray.size())) musicBattleCurrIndex = 0;
    // A battle track that ends while normal music is already back, for instance during its fade,
    // starts no successor.
    if (!isBattleMusicActive || !musicGroup) return;
    const EffectsSound* t = musicBattleArray[static_cast<size_t>(musicBattleCurrIndex)];
    musicGroup->play(t->Name(), t->volume, 0, 0, false, true, false);
}

void SoundLite::PlayBattleMusic() {
    if (isBattleMusicActive) return;
    // Set before the fades begin, so a normal track that finishes from here on cannot start
    // another one over the battle music.
    isBattleMusicActive = true;
    if (musicSIArray.empty() || musicSIBattleArray.empty()) return;
    // musicCurrIndex still points at the track being faded out and is not advanced here;
    // PlayNormalMusic steps on to the next one.
    musicSIArray[static_cast<size_t>(musicCurrIndex)]->fadeTo(0, 2000, true);
    if (++musicBattleCurrIndex >= static_cast<int32_t>(musicBattleArray.size())) musicBattleCurrIndex = 0;
    startTrack(musicSIBattleArray[static_cast<size_t>(musicBattleCurrIndex)],
               *musicBattleArray[static_cast<size_t>(musicBattleCurrIndex)], 2000);
}

void SoundLite::PlayNormalMusic() {
    if (!isBattleMusicActive) return;
    isBattleMusicActive = false;
    if (musicSIArray.empty() || musicSIBattleArray.empty()) return;
    // Fades out the battle track before its index changes. The way back takes 8 seconds, against 2
    // seconds into battle.
    musicSIBattleArray[static_cast<size_t>(musicBattleCurrIndex)]->fadeTo(0, 8000, true);
    if (++musicCurrIndex >= static_cast<int32_t>(musicArray.size())) musicCurrIndex = 0;
    startTrack(musicSIArray[static_cast<size_t>(musicCurrIndex)], *musicArray[static_cast<size_t>(musicCurrIndex)],
               8000);
}

// A fallback for silence: it starts the next normal track when no track of either list is playing.
// The menu track is in neither list and so does not count, and during battle music nothing is
// started.
void SoundLite::CheckMusicPlaying() {
    for (engine::SoundInstance* si : musicSIArray)
        if (si && si->isPlaying()) return;
    for (engine::SoundInstance* si : musicSIBattleArray)
        if (si && si->isPlaying()) return;
    if (isBattleMusicActive || musicArray.empty()) return;
    if (++musicCurrIndex >= static_cast<int32_t>(musicArray.size())) musicCurrIndex = 0;
    startTrack(musicSIArray[static_cast<size_t>(musicCurrIndex)], *musicArray[static_cast<size_t>(musicCurrIndex)],
               8000);
}
