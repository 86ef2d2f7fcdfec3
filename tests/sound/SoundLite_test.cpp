/*
 * Checks the sound catalogue and the manager that plays from it: names, volumes, groups, level by
 * distance, muting and the change between normal and battle music. The catalogue tests stand
 * alone, while the manager's tests share a fixture that resets the static sound state before and
 * after each of them. Where a manager is built, it gets a constant in place of a random source, so
 * its start indices can be predicted. The distance test also prepares a screen size, a renderer
 * and a camera before it plays anything. The music test swaps generated WAV data in for the tracks
 * and skips itself if that data is not valid.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/sound/SoundData.h"
#include "engine/sound/SoundGroup.h"
#include "engine/sound/SoundInstance.h"
#include "engine/sound/SoundKit.h"
#include "objects/GameObject.h"
#include "render/Render.h"
#include "render/SpaceBackground.h"
#include "render/SpaceParticalsSystem.h"
#include "base/screen.h"
#include "root/Main.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "base/Rndm.h"

namespace fs = std::filesystem;

namespace {

// Low byte first, as RIFF files need, whatever the byte order of the machine: 0x1234 is written as
// 34 12.
void put16(std::ofstream& f, uint16_t v) { f.put(char(v & 0xff)).put(char(v >> 8)); }
void put32(std::ofstream& f, uint32_t v) {
    for (int i = 0; i < 4; ++i) f.put(char((v >> (8 * i)) & 0xff));
}

// A quiet mono tone of `ms` milliseconds.
std::string writeWav(const std::string& name, int ms) {
    // Whole frames only: 3000 ms gives 22050 * 3000 / 1000 = 66150. The product is a 32-bit
    // unsigned value, so `ms` must stay below about 194 seconds or it wraps.
    const uint32_t rate = 22050, frames = rate * ms / 1000;
    fs::path dir = fs::temp_directory_path() / "orvandel-sound-test";
    fs::create_directories(dir);
    std::string path = (dir / name).string();
    // Binary mode matters: in text mode Windows would put a carriage return before each byte of
    // value 10 and shift the samples.
    std::ofstream f(path, std::ios::binary);
    f.write("RIFF", 4);
    // The RIFF size counts what follows this field: 36 bytes of headers plus two bytes a frame, so
    // 132336 for 66150 frames.
    put32(f, 36 + frames * 2);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    // Format 1 is uncompressed PCM, and the 1 after it is the channel count. The byte rate and the
    // block size below follow from one channel of two bytes, so these fields must change together.
    put16(f, 1);
    put16(f, 1);
    put32(f, rate);
    put32(f, rate * 2);
    put16(f, 2);
    put16(f, 16);
    f.write("data", 4);
    put32(f, frames * 2);
    // The cast goes through int16_t first because converting a negative double straight to an
    // unsigned type is undefined. The peak of 500 out of 32767 keeps the tone quiet.
    for (uint32_t i = 0; i < frames; ++i) put16(f, uint16_t(int16_t(500 * std::sin(i * 0.05))));
    return path;
}

// Stands in for the random source: an index drawn as floor(r * n) always lands in the middle, 5 of
// 10 or 1 of 2.
double fixedHalf() { return 0.5; }

// The manager is built in the test bodies, not in SetUp, so that a test can first prepare what it
// depends on, such as the camera. A test of a static function can leave `sound` empty.
class SoundLiteTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SoundKit::reset();
        SoundLite::reset();
    }
    void TearDown() override {
        // The manager goes first, so its destructor runs while the static state is still in place;
        // only then is that state cleared for the next test.
        sound.reset();
        SoundLite::reset();
        engine::SoundKit::reset();
    }
    std::unique_ptr<SoundLite> sound;
};

} // namespace

// --- the catalogue ---

TEST(EffectsSoundCatalogue, NamesAndVolumesAreExact) {
    const auto& all = EffectsSound::all();
    // ASSERT rather than EXPECT: front() and back() below are undefined on an empty list.
    ASSERT_EQ(all.size(), 126u);
    EXPECT_EQ(all.front(), &EffectsSound::engine);
    EXPECT_EQ(all.back(), &EffectsSound::PlanetGroundDriving2);

    // Keyed by address, not by name, since two constants may share a recording: infoSound and
    // missionCompleted both give "snd_discovered".
    const std::map<const EffectsSound*, std::string> renamed = {
        {&EffectsSound::engine, "snd_ship_engine"},      {&EffectsSound::warpIn, "snd_ship_warpIn"},
        {&EffectsSound::infoSound, "snd_discovered"},    {&EffectsSound::missionCompleted, "snd_discovered"},
        {&EffectsSound::moduleOn, "snd_cargoPickup"},    {&EffectsSound::enginesError, "snd_PowerOff"},
        {&EffectsSound::snd_hurtflesh1, "snd_hurtflesh1"}, {&EffectsSound::music_battle2, "snd_battle2"},
        {&EffectsSound::music_menu, "snd_musicMenu"},    {&EffectsSound::KarmaDown, "snd_karmaLow"},
        {&EffectsSound::PlanetMining, "snd_Mining"},     {&EffectsSound::storm2, "snd_storm2"},
        {&EffectsSound::textReadout, "snd_textReadout1"}, {&EffectsSound::btn_click, "snd_canvas_btn"},
    };
    for (const auto& [e, name] : renamed) EXPECT_EQ(e->Name(), name);

    const std::map<double, std::vector<const EffectsSound*>> volumes = {
        {0.09, {&EffectsSound::MachineGun}},
        {0.1, {&EffectsSound::pulseLaser, &EffectsSound::laserBeam}},
        {0.25, {&EffectsSound::textReadout, &EffectsSound::openFadeIn, &EffectsSound::openFadeOut}},
        {0.3, {&EffectsSound::warpIn, &EffectsSound::scanningModule, &EffectsSound::rockMining,
               &EffectsSound::fuelScoopOpen, &EffectsSound::plasma, &EffectsSound::Explosion2, &EffectsSound::flares,
               &EffectsSound::damagedShip, &EffectsSound::snd_hurtflesh1, &EffectsSound::snd_hurtflesh2,
               &EffectsSound::snd_hurtflesh3}},
        {0.4, {&EffectsSound::shotGun, &EffectsSound::RocketLaunchShort, &EffectsSound::Explosion1,
               &EffectsSound::Explosion3, &EffectsSound::antiRocketLaunch, &EffectsSound::shields_impact}},
        {0.5, {&EffectsSound::keyboardClick, &EffectsSound::cargoDrop, &EffectsSound::shieldCellBank,
               &EffectsSound::CarHit1, &EffectsSound::PlanetMining}},
        {0.6, {&EffectsSound::ammoLoad, &EffectsSound::countDownBeep, &EffectsSound::gaussCannon}},
        {0.7, {&EffectsSound::fuelScoop, &EffectsSound::shieldsCharge, &EffectsSound::menuClick,
               &EffectsSound::gunsInOut, &EffectsSound::railgun, &EffectsSound::CarHit2, &EffectsSound::KarmaDown,
               &EffectsSound::BarDrink, &EffectsSound::asteroidbang}},
        {0.8, {&EffectsSound::shipDestroyed, &EffectsSound::DroneSend, &EffectsSound::scanProcess,
               &EffectsSound::dialogShow, &EffectsSound::music_menu}},
        {0.85, {&EffectsSound::engine}},
        {1.2, {&EffectsSound::repairOnStation, &EffectsSound::EnginesBoost}},
        {2.0, {&EffectsSound::scannerBg}},
    };
    // Collects every effect listed above, so that the loop at the end can demand exactly 1.0 of
    // the remaining 77. The size check catches an effect entered twice in the table.
    std::set<const EffectsSound*> notOne;
    for (const auto& [v, list] : volumes)
        for (const EffectsSound* e : list) {
            EXPECT_DOUBLE_EQ(e->volume, v) << e->Name();
            notOne.insert(e);
        }
    EXPECT_EQ(notOne.size(), 49u);
    for (const EffectsSound* e : all)
        if (!notOne.count(e)) {
            EXPECT_DOUBLE_EQ(e->volume, 1.0) << e->Name();
        }
}

TEST(EffectsSoundCatalogue, CoversTheRecordingsExactlyAndIsClosed) {
    std::set<std::string> names;
    for (const EffectsSound* e : EffectsSound::all()) names.insert(e->Name());
    // Fewer than the 126 constants, because the set merges those that share a recording.
    EXPECT_EQ(names.size(), 120u);
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(fs::path(ORVANDEL_SOURCE_DIR) / "assets" / "sounds"))
        if (entry.is_regular_file() && entry.path().stem().string().rfind("snd_", 0) == 0)
            files.insert(entry.path().stem().string());
    // Equality works both ways: a name without a recording fails, and so does a recording without
    // a name. Files are compared by stem, so the extension plays no part.
    EXPECT_EQ(names, files);
    try {
        // The constants are already made by the time a test runs, so one more must throw; FAIL is
        // reached only if it does not.
        EffectsSound extra("snd_extra", 1);
        FAIL() << "a further constant was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "The enum is already created.");
    }
}

// --- the manager ---

TEST_F(SoundLiteTest, GroupsPoolsAndRegistrations) {
    sound = std::make_unique<SoundLite>(nullptr, fixedHalf);
    // 109 registrations; three of them ("snd_discovered" aliases) share an instance.
    EXPECT_EQ(sound->effectsGroup->instances().size(), 106u);
    EXPECT_EQ(sound->engineGroup->instances().size(), 1u);
    // 106 + 1 + 13 makes 120, the number of distinct names in the catalogue.
    EXPECT_EQ(sound->musicGroup->instances().size(), 13u);
    EXPECT_FALSE(sound->effectsGroup->hasSound("snd_ship_engine"));
    EXPECT_TRUE(sound->effectsGroup->hasSound("snd_PowerOff"));
    EXPECT_EQ(sound->stormArray,
              (SoundLite::Pool{&EffectsSound::storm1, &EffectsSound::storm2, &EffectsSound::storm3}));
    EXPECT_EQ(sound->alienAutomatonArray.size(), 5u);
    EXPECT_EQ(sound->planetSelectArray, SoundLite::Pool{&EffectsSound::planetSelect1});
    EXPECT_EQ(sound->musicArray.size(), 10u);
    EXPECT_EQ(sound->musicSIArray.size(), 10u);
    EXPECT_EQ(sound->musicBattleArray.size(), 2u);
    // floor(0.5 * 10) and floor(0.5 * 2).
    EXPECT_EQ(sound->musicCurrIndex, 5);
    // Starting on the last battle track means that the first change into battle wraps round to
    // index 0.
    EXPECT_EQ(sound->musicBattleCurrIndex, 1);
    // Aliases share one instance.
    EXPECT_EQ(sound->instanceOf(EffectsSound::infoSound), sound->instanceOf(EffectsSound::discovered));
}

TEST_F(SoundLiteTest, GetRandomSoundDrawsOnceFromTheSeededStream) {
    sound = std::make_unique<SoundLite>(nullptr, fixedHalf);
    // Seeded after the manager is built, so that nothing its constructor might draw can count
    // towards the pointer checked below.
    Rndm::seed(77);
    Rndm::reset();
    EXPECT_EQ(sound->GetRandomSound(sound->planetSelectArray), &EffectsSound::planetSelect1);
    // Even a pool of one uses up a draw. A shortcut for that case would shift every later value of
    // the seeded stream.
    EXPECT_EQ(Rndm::pointer(), 1u);
    EXPECT_EQ(sound->GetRandomSound({}), nullptr);
}

TEST_F(SoundLiteTest, EffectLevelsFollowTheDistanceFromTheCamera) {
    // The fixture resets only the sound code, so the screen and render statics that this test
    // relies on are reset here.
    screen::reset();
    screen::maxSide = 1000;
    Render::resetStatics();
    SpaceParticalsSystem::resetStatics();
    auto render = std::make_shared<Render>();
    auto cam = std::make_shared<GameObject>(0, 0);
    cam->setPosition(100, 200);
    render->SetCamera(cam.get());
    sound = std::make_unique<SoundLite>(nullptr, fixedHalf);

    // The factor is 1 - (d / maxSide)² / 1.5. With maxSide 1000, a source 500 away gives 1 - 0.25
    // / 1.5, about 0.833.
    struct Case {
        double dx;
        const EffectsSound* effect;
        double factor;
    };
    const Case cases[] = {
        {0, &EffectsSound::button, 1.0},
        {500, &EffectsSound::railgun, 1 - 0.25 / 1.5},
        {1000, &EffectsSound::gaussCannon, 1 - 1.0 / 1.5},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(sound->PlaySound(100 + c.dx, 200, *c.effect), c.factor, 1e-12);
        // PlaySound returns the bare factor, while the instance gets it times the catalogue
        // volume: for railgun 0.833 * 0.7, about 0.583.
        EXPECT_NEAR(sound->instanceOf(*c.effect)->volume(), c.factor * c.effect->volume, 1e-12);
    }
    // Past sqrt(1.5) x maxSide the factor is negative and nothing plays.
    sound->instanceOf(EffectsSound::flares)->setVolume(0.123);
    // At 1300 the factor is 1 - 1.69 / 1.5, about -0.127. The odd volume set before the call shows
    // that the instance was left untouched.
    EXPECT_LT(sound->PlaySound(100 + 1300, 200, EffectsSound::flares), 0);
    EXPECT_DOUBLE_EQ(sound->instanceOf(EffectsSound::flares)->volume(), 0.123);

    // The beam loop only ever gets louder: 0.2 then 0.7 give 0.07, a later 0.1 keeps it.
    const double d02 = std::sqrt(0.8 * 1.5) * 1000, d07 = std::sqrt(0.3 * 1.5) * 1000,
                 d01 = std::sqrt(0.9 * 1.5) * 1000;
    // The distances come from solving the factor formula for d: 0.2 needs sqrt(0.8 * 1.5) * 1000,
    // about 1095.
    sound->PlayBeamLaser(100 + d02, 200);
    sound->PlayBeamLaser(100 + d07, 200);
    EXPECT_NEAR(sound->instanceOf(EffectsSound::laserBeam)->volume(), 0.07, 1e-9);
    sound->PlayBeamLaser(100 + d01, 200);
    EXPECT_NEAR(sound->instanceOf(EffectsSound::laserBeam)->volume(), 0.07, 1e-9);

    // Shared loop: 0.9 and 0.4 give 0.09; dropping the loud one leaves 0.04; a source out of range adds nothing.
    const double d09 = std::sqrt(0.1 * 1.5) * 1000, d04 = std::sqrt(0.6 * 1.5) * 1000;
    // One instance serves several sources, each known by its id, and the loudest sets the level.
    // That level is a tenth of the factor, although the catalogue volume of laserBeam2 is 1.
    sound->PlayManyLoop(EffectsSound::laserBeam2, 1, 100 + d09, 200);
    sound->PlayManyLoop(EffectsSound::laserBeam2, 2, 100 + d04, 200);
    sound->PlayManyLoop(EffectsSound::laserBeam2, 3, 100 + 5000, 200);
    EXPECT_EQ(sound->ids, (std::vector<int32_t>{1, 2}));
    EXPECT_NEAR(sound->instanceOf(EffectsSound::laserBeam2)->volume(), 0.09, 1e-9);
    sound->StopManyLoop(EffectsSound::laserBeam2, 1);
    EXPECT_NEAR(sound->instanceOf(EffectsSound::laserBeam2)->volume(), 0.04, 1e-9);
    // Stopping an id that was never added must leave the remaining source alone.
    sound->StopManyLoop(EffectsSound::laserBeam2, 99);
    EXPECT_EQ(sound->ids.size(), 1u);
    sound->StopManyLoop(EffectsSound::laserBeam2, 2);
    EXPECT_TRUE(sound->ids.empty());
    EXPECT_DOUBLE_EQ(sound->GetMaxVolume(), 0);

    // Without a camera (or a renderer) the factor is 0: nothing plays.
    render->SetCamera(nullptr);
    // The same spot as the camera had, where the factor was 1 before, so the 0 comes from the
    // missing camera and not from distance.
    EXPECT_DOUBLE_EQ(sound->PlaySound(100, 200, EffectsSound::button), 0);
    render->Destroy();
    EXPECT_EQ(SoundListener::current(), nullptr) << "a renderer gone hears no more";
    EXPECT_DOUBLE_EQ(SoundLite::DistanceFactor(0, 0), 0);
}

TEST_F(SoundLiteTest, MutingRestoresTheMasterLevels) {
    sound = std::make_unique<SoundLite>(nullptr, fixedHalf);
    // Three different levels, so that a mix-up between the groups on restoring would show.
    sound->musicGroup->setMasterVolume(0.3);
    sound->effectsGroup->setMasterVolume(0.6);
    sound->engineGroup->setMasterVolume(0.7);
    sound->TurnOffSound();
    EXPECT_EQ(sound->musicGroup->masterVolume(), 0);
    EXPECT_EQ(sound->effectsGroup->masterVolume(), 0);
    sound->TurnOnSound();
    EXPECT_DOUBLE_EQ(sound->musicGroup->masterVolume(), 0.3);
    EXPECT_DOUBLE_EQ(sound->effectsGroup->masterVolume(), 0.6);
    EXPECT_DOUBLE_EQ(sound->engineGroup->masterVolume(), 0.7);
}

TEST_F(SoundLiteTest, BattleMusicSwitchesInAndOut) {
    sound = std::make_unique<SoundLite>(nullptr, fixedHalf);
    // Real recordings for the tracks, so that they play and fade.
    const std::string wav = writeWav("track.wav", 3000);
    // The data goes in under names already registered, and the instances held in musicSIArray must
    // see it, as the validity check below reads through that array.
    for (const EffectsSound* t : sound->musicArray) sound->musicGroup->addSound(t->Name(), engine::SoundData::fromFile(wav));
    for (const EffectsSound* t : sound->musicBattleArray)
        sound->musicGroup->addSound(t->Name(), engine::SoundData::fromFile(wav));
    sound->musicGroup->addSound(EffectsSound::music_menu.Name(), engine::SoundData::fromFile(wav));
    if (!sound->musicSIArray[0]->data()->valid()) GTEST_SKIP() << "no audio device";

    sound->PlayMenuMusic();
    engine::SoundInstance* menu = sound->musicGroup->getSound("snd_musicMenu");
    EXPECT_TRUE(menu->isPlaying());
    sound->StartWorldMusic();
    EXPECT_FALSE(menu->isPlaying());
    // The first track is the one after the random start index.
    EXPECT_EQ(sound->musicCurrIndex, 6);
    engine::SoundInstance* normal = sound->musicSIArray[6];
    EXPECT_TRUE(normal->isPlaying());
    // While a track is playing this must not move on to the next one.
    sound->CheckMusicPlaying();
    EXPECT_EQ(sound->musicCurrIndex, 6);

    sound->PlayBattleMusic();
    EXPECT_TRUE(sound->isBattleMusicActive);
    EXPECT_EQ(sound->musicBattleCurrIndex, 0);
    engine::SoundInstance* battle = sound->musicSIBattleArray[0];
    EXPECT_TRUE(battle->isPlaying());
    EXPECT_TRUE(battle->isFading());
    EXPECT_TRUE(normal->isFading());
    // endFade jumps to the end of a fade, so the test need not wait: the outgoing track ends
    // stopped, the incoming one at full volume.
    normal->endFade();
    EXPECT_FALSE(normal->isPlaying());
    battle->endFade();
    EXPECT_DOUBLE_EQ(battle->volume(), 1.0);
    // A second call in the same state does nothing.
    sound->PlayBattleMusic();
    EXPECT_EQ(sound->musicBattleCurrIndex, 0);
    // A normal track ending during battle only advances the index.
    sound->onCompleteMusic(nullptr);
    EXPECT_EQ(sound->musicCurrIndex, 7);
    EXPECT_FALSE(sound->musicSIArray[7]->isPlaying());

    sound->PlayNormalMusic();
    EXPECT_FALSE(sound->isBattleMusicActive);
    // The index moves on again from 7, so track 7, chosen during the battle, is passed over
    // without being played.
    EXPECT_EQ(sound->musicCurrIndex, 8);
    EXPECT_TRUE(sound->musicSIArray[8]->isPlaying());
    EXPECT_TRUE(battle->isFading());
    battle->endFade();
    EXPECT_FALSE(battle->isPlaying());
    // Already in the normal state, so the repeated call must not skip a track.
    sound->PlayNormalMusic();
    EXPECT_EQ(sound->musicCurrIndex, 8);
    // The next switch into battle takes the other battle track.
    sound->PlayBattleMusic();
    EXPECT_EQ(sound->musicBattleCurrIndex, 1);
    sound->musicGroup->stopAll();
}

TEST_F(SoundLiteTest, ShuffleUsesEveryDrawFromTheEnd) {
    std::vector<double> draws = {0.0, 0.99, 0.5};
    size_t k = 0;
    SoundLite::Pool list = {&EffectsSound::music1, &EffectsSound::music2, &EffectsSound::music4};
    // The modulo keeps the lambda within `draws` if shuffle asks for more than three values, so
    // the count in `k` reports it instead of a read past the end.
    SoundLite::shuffle(list, [&] { return draws[k++ % draws.size()]; });
    // n=3: r=0 swap(2,0); n=2: r=1 swap(1,1); n=1: r=0 swap(0,0).
    EXPECT_EQ(list, (SoundLite::Pool{&EffectsSound::music4, &EffectsSound::music2, &EffectsSound::music1}));
    // The last step, with one element left, cannot change the order but still takes a draw, which
    // keeps a seeded stream in step.
    EXPECT_EQ(k, 3u);
}
