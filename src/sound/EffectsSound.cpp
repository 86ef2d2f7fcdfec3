/*
 * Builds the catalogue of sound constants and then locks it. The constants are constructed from
 * top to bottom while _enumCreated is still false; the initialiser after the last one sets the
 * flag, and from then on the constructor throws. all() hands out the addresses of the constants,
 * which SoundLite walks to register the recordings and compares to tell one constant from another.
 * A new sound needs a declaration in the class, a definition above the lock and an entry in all().
 */
#include "sound/EffectsSound.h"

#include <stdexcept>

// A constant initialiser, so the flag is already false before the constructor of the first sound
// runs.
bool EffectsSound::_enumCreated = false;

EffectsSound::EffectsSound(std::string name, double vol) {
    volume = 1.0;
    // The throw leaves before the name and the level are stored, so no usable object comes out of
    // a late call. A constant defined below kClosed would throw during static initialisation,
    // where nothing can catch it, and the program would end at start.
    if (_enumCreated) throw std::logic_error("The enum is already created.");
    _typeName = std::move(name);
    volume = vol;
}

// Constants are made in declaration order; the guard closes after the last one.
const EffectsSound EffectsSound::engine("snd_ship_engine", 0.85);
// The second argument balances the recordings against each other. SoundLite multiplies it by
// volume_effects and, for a sound placed in the world, by the distance factor: with volume_effects
// at 1 and a distance factor of 0.5, warpIn comes to 0.15 and warpOut to 0.5.
const EffectsSound EffectsSound::warpIn("snd_ship_warpIn", 0.3);
const EffectsSound EffectsSound::warpOut("snd_ship_warpOut", 1.0);
const EffectsSound EffectsSound::warpNPC1("snd_warpNPC1", 1.0);
const EffectsSound EffectsSound::warpNPC2("snd_warpNPC2", 1.0);
const EffectsSound EffectsSound::hyperspace("snd_hyperspace", 1.0);
const EffectsSound EffectsSound::scanningModule("snd_scanningModule", 0.3);
const EffectsSound EffectsSound::keyboardClick("snd_keyboardClick", 0.5);
// Also registers the recording for moduleOn, which has the same sound name and is skipped by
// MakeEffects. Taking this constant out of all() would silence both.
const EffectsSound EffectsSound::cargoSound("snd_cargoPickup", 1.0);
const EffectsSound EffectsSound::cargoDrop("snd_cargoDrop", 0.5);
const EffectsSound EffectsSound::rockMining("snd_rockMining", 0.3);
const EffectsSound EffectsSound::fuelScoop("snd_fuelScoop", 0.7);
const EffectsSound EffectsSound::fuelScoopOpen("snd_fuelScoopOpen", 0.3);
// The largest factor of the catalogue. With volume_effects at 1, a play scaled by 0.5 still
// reaches a level of 1.0.
const EffectsSound EffectsSound::scannerBg("snd_scannerBg", 2.0);
// Four constants carry this sound name: this one, missionCompleted, acceptMission and infoSound.
// Playback looks sounds up by name, so play_effect on one of them while another is still in its
// first two thirds starts nothing.
const EffectsSound EffectsSound::discovered("snd_discovered", 1.0);
const EffectsSound EffectsSound::plasma("snd_plasma", 0.3);
const EffectsSound EffectsSound::plasmaHit("snd_plasmaHit", 1.0);
const EffectsSound EffectsSound::shotGun("snd_shotgun", 0.4);
const EffectsSound EffectsSound::pulseLaser("snd_pulseLaser", 0.1);
// The smallest factor of the catalogue: even at a distance factor of 1 the level is only 0.09 of
// volume_effects.
const EffectsSound EffectsSound::MachineGun("snd_MachineGun", 0.09);
const EffectsSound EffectsSound::laserBeam("snd_laserBeam", 0.1);
// PlayManyLoop scales the level of each source by this factor, so at 1.0 the distance factor goes
// through unchanged.
const EffectsSound EffectsSound::laserBeam2("snd_laserBeam2", 1.0);
const EffectsSound EffectsSound::RocketLaunchShort("snd_RocketLaunchShort", 0.4);
// The three explosions make up ExplosionArray. Each keeps its own factor there, so a random pick
// changes the level as well as the recording.
const EffectsSound EffectsSound::Explosion1("snd_Explosion1", 0.4);
const EffectsSound EffectsSound::Explosion2("snd_Explosion2", 0.3);
const EffectsSound EffectsSound::Explosion3("snd_Explosion3", 0.4);
// Registers the recording that moduleOff and enginesError play too; those two are skipped by
// MakeEffects and depend on this entry.
const EffectsSound EffectsSound::PowerOff("snd_PowerOff", 1.0);
// Has the name and factor of discovered but is an object of its own: code that compares addresses
// can tell the two apart, while a lookup by name cannot.
const EffectsSound EffectsSound::missionCompleted("snd_discovered", 1.0);
const EffectsSound EffectsSound::missionReward("snd_mission_reward", 1.0);
const EffectsSound EffectsSound::acceptMission("snd_discovered", 1.0);
const EffectsSound EffectsSound::missionFailed("snd_mission_failed", 1.0);
const EffectsSound EffectsSound::infoSound("snd_discovered", 1.0);
const EffectsSound EffectsSound::menu_open("snd_menu_open", 1.0);
const EffectsSound EffectsSound::btn_click("snd_canvas_btn", 1.0);
const EffectsSound EffectsSound::map_open("snd_map_btn", 1.0);
const EffectsSound EffectsSound::out_of_station("snd_out_of_station", 1.0);
const EffectsSound EffectsSound::station("snd_station", 1.0);
const EffectsSound EffectsSound::antiRocketLaunch("snd_antiRocketLaunch", 0.4);
const EffectsSound EffectsSound::IceCrack("snd_IceCrack", 1.0);
const EffectsSound EffectsSound::hullImpact1("snd_hullImpact1", 1.0);
const EffectsSound EffectsSound::hullImpact2("snd_hullImpact2", 1.0);
const EffectsSound EffectsSound::hullImpact3("snd_hullImpact3", 1.0);
const EffectsSound EffectsSound::hullImpact4("snd_hullImpact4", 1.0);
const EffectsSound EffectsSound::hullImpact5("snd_hullImpact5", 1.0);
const EffectsSound EffectsSound::shieldsCharge("snd_shieldsCharge", 0.7);
const EffectsSound EffectsSound::flares("snd_flares", 0.3);
const EffectsSound EffectsSound::shields_impact("snd_shields_impact", 0.4);
const EffectsSound EffectsSound::shipDestroyed("snd_shipDestroyed", 0.8);
const EffectsSound EffectsSound::repairModule("snd_repairBG", 1.0);
// Not registered itself. It sounds because the lookup by name finds what PowerOff has put into the
// effects group, so the two strings must stay equal.
const EffectsSound EffectsSound::moduleOff("snd_PowerOff", 1.0);
const EffectsSound EffectsSound::moduleOn("snd_cargoPickup", 1.0);
const EffectsSound EffectsSound::shieldCellBank("snd_shieldsCellBank", 0.5);
const EffectsSound EffectsSound::DroneSend("snd_DroneSend", 0.8);
const EffectsSound EffectsSound::scanProcess("snd_scanProcess", 0.8);
const EffectsSound EffectsSound::textReadout("snd_textReadout1", 0.25);
const EffectsSound EffectsSound::dialogShow("snd_dialogShow", 0.8);
const EffectsSound EffectsSound::enginesError("snd_PowerOff", 1.0);
// The tracks from here to music12 form the normal list, in which the numbers 3 and 10 do not
// occur. Their order here does not decide the playing order, since SoundLite shuffles its own
// list.
const EffectsSound EffectsSound::music1("snd_music1", 1.0);
const EffectsSound EffectsSound::music2("snd_music2", 1.0);
const EffectsSound EffectsSound::music4("snd_music4", 1.0);
const EffectsSound EffectsSound::music5("snd_music5", 1.0);
const EffectsSound EffectsSound::music6("snd_music6", 1.0);
const EffectsSound EffectsSound::music7("snd_music7", 1.0);
const EffectsSound EffectsSound::music8("snd_music8", 1.0);
const EffectsSound EffectsSound::music9("snd_music9", 1.0);
const EffectsSound EffectsSound::music11("snd_music11", 1.0);
const EffectsSound EffectsSound::music12("snd_music12", 1.0);
// The two battle tracks form a list of their own, which SoundLite plays only while battle music is
// active.
const EffectsSound EffectsSound::music_battle2("snd_battle2", 1.0);
const EffectsSound EffectsSound::music_battle3("snd_battle3", 1.0);
// Belongs to neither of the two shuffled lists; it is started by PlayMenuMusic and stopped by
// StartWorldMusic.
const EffectsSound EffectsSound::music_menu("snd_musicMenu", 0.8);
const EffectsSound EffectsSound::menuClick("snd_click", 0.7);
const EffectsSound EffectsSound::refuelOnStation("snd_refuelOnStation", 1.0);
const EffectsSound EffectsSound::repairOnStation("snd_repairOnStation", 1.2);
const EffectsSound EffectsSound::ammoLoad("snd_ammoLoad", 0.6);
const EffectsSound EffectsSound::payFines("snd_payFines", 1.0);
const EffectsSound EffectsSound::open3("snd_open3", 1.0);
// Of the three planet sounds only this one is in planetSelectArray; the other two are registered
// in the effects group but are in no pool.
const EffectsSound EffectsSound::planetSelect1("snd_planetSelect1", 1.0);
const EffectsSound EffectsSound::planetSelect2("snd_planetSelect2", 1.0);
const EffectsSound EffectsSound::planetSelect3("snd_planetSelect3", 1.0);
const EffectsSound EffectsSound::openFadeIn("snd_openFadeIn", 0.25);
const EffectsSound EffectsSound::openFadeOut("snd_openFadeOut", 0.25);
const EffectsSound EffectsSound::gunsInOut("snd_GunsInOut", 0.7);
const EffectsSound EffectsSound::star("snd_star", 1.0);
const EffectsSound EffectsSound::damagedShip("snd_damagedShip", 0.3);
const EffectsSound EffectsSound::damagedShip2("snd_damagedShip2", 1.0);
const EffectsSound EffectsSound::countDownBeep("snd_countDownBeep", 0.6);
const EffectsSound EffectsSound::moduleInstalled("snd_moduleInstalled", 1.0);
const EffectsSound EffectsSound::warpPrepare("snd_warpPrepare", 1.0);
const EffectsSound EffectsSound::warpStop("snd_warpStop", 1.0);
const EffectsSound EffectsSound::stepper("snd_stepper", 1.0);
const EffectsSound EffectsSound::error("snd_error", 1.0);
const EffectsSound EffectsSound::button("snd_button", 1.0);
const EffectsSound EffectsSound::storm1("snd_storm1", 1.0);
const EffectsSound EffectsSound::storm2("snd_storm2", 1.0);
const EffectsSound EffectsSound::storm3("snd_storm3", 1.0);
const EffectsSound EffectsSound::railgun("snd_railgun", 0.7);
const EffectsSound EffectsSound::gaussCannon("snd_gaussCannon", 0.6);
const EffectsSound EffectsSound::swarmAtck1("snd_swarmAtck1", 1.0);
const EffectsSound EffectsSound::swarmAtck2("snd_swarmAtck2", 1.0);
const EffectsSound EffectsSound::swarmAtck3("snd_swarmAtck3", 1.0);
const EffectsSound EffectsSound::automaton("snd_automaton", 1.0);
const EffectsSound EffectsSound::swarm("snd_swarm", 1.0);
// For these three the member name itself starts with snd_ and equals the sound name. Together they
// make up freshHitArray, all at the same factor.
const EffectsSound EffectsSound::snd_hurtflesh1("snd_hurtflesh1", 0.3);
const EffectsSound EffectsSound::snd_hurtflesh2("snd_hurtflesh2", 0.3);
const EffectsSound EffectsSound::snd_hurtflesh3("snd_hurtflesh3", 0.3);
const EffectsSound EffectsSound::swarmDead("snd_swarmDead", 1.0);
const EffectsSound EffectsSound::swarmPain1("snd_swarmPain1", 1.0);
const EffectsSound EffectsSound::swarmPain2("snd_swarmPain2", 1.0);
const EffectsSound EffectsSound::swarmPain3("snd_swarmPain3", 1.0);
// The five alien sounds fill alienAutomatonArray, so a random pick with a draw of 0.5 takes index
// 2, which is alienSound3.
const EffectsSound EffectsSound::alienSound1("snd_alienSound1", 1.0);
const EffectsSound EffectsSound::alienSound2("snd_alienSound2", 1.0);
const EffectsSound EffectsSound::alienSound3("snd_alienSound3", 1.0);
const EffectsSound EffectsSound::alienSound4("snd_alienSound4", 1.0);
const EffectsSound EffectsSound::alienSound5("snd_alienSound5", 1.0);
// The factors rise from 0.5 over 0.7 to 1.0, so the three entries of carHitArray differ in
// loudness too.
const EffectsSound EffectsSound::CarHit1("snd_CarHit1", 0.5);
const EffectsSound EffectsSound::CarHit2("snd_CarHit2", 0.7);
const EffectsSound EffectsSound::CarHit3("snd_CarHit3", 1.0);
// The member name and the sound name differ here (Down and Low). Recordings are found by the
// string alone, so renaming the member is harmless, while changing the string loses the recording.
const EffectsSound EffectsSound::KarmaDown("snd_karmaLow", 0.7);
const EffectsSound EffectsSound::KarmaUp("snd_karmaUp", 1.0);
const EffectsSound EffectsSound::BarDrink("snd_drink", 0.7);
// Registered with the effects, not with the music, so it follows the effects level of the settings
// and takes no part in the change between normal and battle tracks.
const EffectsSound EffectsSound::BarMusic("snd_bar", 1.0);
const EffectsSound EffectsSound::EnginesBoost("snd_EnginesBoost", 1.2);
const EffectsSound EffectsSound::asteroidbang("snd_asteroidbang", 0.7);
const EffectsSound EffectsSound::PlanetMining("snd_Mining", 0.5);
const EffectsSound EffectsSound::PlanetEngineWithContact("snd_EngineWithContact", 1.0);
// The last constant. Further ones must be defined above the lock that follows, because the order
// within this source file decides which constructors run before it closes.
const EffectsSound EffectsSound::PlanetGroundDriving2("snd_GroundDriving2", 1.0);

namespace {
// Closes the catalogue once every constant above exists (same translation unit, so after them).
const bool kClosed = (EffectsSound::_enumCreated = true);
} // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. A constant left out here can still be named in code, but MakeEffects would not
// register its recording in the effects group.
const std::vector<const EffectsSound*>& EffectsSound::all() {
    // Holds pointers rather than copies, which keeps the addresses equal to those of the named
    // constants; the skip test in SoundLite relies on that.
    static const std::vector<const EffectsSound*> list = {
        &engine,
        &warpIn,
        &warpOut,
        &warpNPC1,
        &warpNPC2,
        &hyperspace,
        &scanningModule,
        &keyboardClick,
        &cargoSound,
        &cargoDrop,
        &rockMining,
        &fuelScoop,
        &fuelScoopOpen,
        &scannerBg,
        &discovered,
        &plasma,
        &plasmaHit,
        &shotGun,
        &pulseLaser,
        &MachineGun,
        &laserBeam,
        &laserBeam2,
        &RocketLaunchShort,
        &Explosion1,
        &Explosion2,
        &Explosion3,
        &PowerOff,
        &missionCompleted,
        &missionReward,
        &acceptMission,
        &missionFailed,
        &infoSound,
        &menu_open,
        &btn_click,
        &map_open,
        &out_of_station,
        &station,
        &antiRocketLaunch,
        &IceCrack,
        &hullImpact1,
        &hullImpact2,
        &hullImpact3,
        &hullImpact4,
        &hullImpact5,
        &shieldsCharge,
        &flares,
        &shields_impact,
        &shipDestroyed,
        &repairModule,
        &moduleOff,
        &moduleOn,
        &shieldCellBank,
        &DroneSend,
        &scanProcess,
        &textReadout,
        &dialogShow,
        &enginesError,
        &music1,
        &music2,
        &music4,
        &music5,
        &music6,
        &music7,
        &music8,
        &music9,
        &music11,
        &music12,
        &music_battle2,
        &music_battle3,
        &music_menu,
        &menuClick,
        &refuelOnStation,
        &repairOnStation,
        &ammoLoad,
        &payFines,
        &open3,
        &planetSelect1,
        &planetSelect2,
        &planetSelect3,
        &openFadeIn,
        &openFadeOut,
        &gunsInOut,
        &star,
        &damagedShip,
        &damagedShip2,
        &countDownBeep,
        &moduleInstalled,
        &warpPrepare,
        &warpStop,
        &stepper,
        &error,
        &button,
        &storm1,
        &storm2,
        &storm3,
        &railgun,
        &gaussCannon,
        &swarmAtck1,
        &swarmAtck2,
        &swarmAtck3,
        &automaton,
        &swarm,
        &snd_hurtflesh1,
        &snd_hurtflesh2,
        &snd_hurtflesh3,
        &swarmDead,
        &swarmPain1,
        &swarmPain2,
        &swarmPain3,
        &alienSound1,
        &alienSound2,
        &alienSound3,
        &alienSound4,
        &alienSound5,
        &CarHit1,
        &CarHit2,
        &CarHit3,
        &KarmaDown,
        &KarmaUp,
        &BarDrink,
        &BarMusic,
        &EnginesBoost,
        &asteroidbang,
        &PlanetMining,
        &PlanetEngineWithContact,
        &PlanetGroundDriving2,
    };
    (void)kClosed;
    return list;
}
