/*
 * Declares a class that serves as an enumeration with data: fixed constants, each pairing a sound
 * name with a level factor. The constants are reached by member name or, all at once, through
 * all(). Name() is the key into the sound groups, and volume goes into the level at each play. The
 * constructor is public, and the _enumCreated flag is what closes the set at run time.
 */
#pragma once
// The closed set of the game's sounds: one constant per effect, loop and
// music track, each with the sound name its recording is known by and its own
// level factor. Callers pass these constants to the sound manager.
#include <string>
#include <vector>

// The identity of a sound is its address, since several constants share one sound name. Pass
// constants by reference or pointer; a copy has the same name and factor but fails an address
// comparison.
class EffectsSound {
public:
    // Only the catalogue itself makes constants; a later call throws
    // std::logic_error("The enum is already created.").
    EffectsSound(std::string name, double volume);

    // Not unique among the constants: moduleOn and cargoSound return the same string. The
    // reference stays valid as long as the object does.
    const std::string& Name() const { return _typeName; }
    // A multiplier, not a final level, and not limited to 1: the catalogue runs from 0.09 to 2.0.
    // The member is open for writing, but the catalogue's objects are const, so their factors stay
    // fixed.
    double volume = 1.0;

    // Every constant, in declaration order.
    static const std::vector<const EffectsSound*>& all();

    // Only declarations are possible here, as the class is still incomplete inside its own body;
    // the objects are defined in the source file. The engine loop is the one constant that gets a
    // group to itself.
    static const EffectsSound engine;
    static const EffectsSound warpIn;
    static const EffectsSound warpOut;
    static const EffectsSound warpNPC1;
    static const EffectsSound warpNPC2;
    static const EffectsSound hyperspace;
    static const EffectsSound scanningModule;
    static const EffectsSound keyboardClick;
    static const EffectsSound cargoSound;
    static const EffectsSound cargoDrop;
    static const EffectsSound rockMining;
    static const EffectsSound fuelScoop;
    static const EffectsSound fuelScoopOpen;
    static const EffectsSound scannerBg;
    // Shares its recording with missionCompleted, acceptMission and infoSound below.
    static const EffectsSound discovered;
    static const EffectsSound plasma;
    static const EffectsSound plasmaHit;
    static const EffectsSound shotGun;
    static const EffectsSound pulseLaser;
    static const EffectsSound MachineGun;
    static const EffectsSound laserBeam;
    static const EffectsSound laserBeam2;
    static const EffectsSound RocketLaunchShort;
    static const EffectsSound Explosion1;
    static const EffectsSound Explosion2;
    static const EffectsSound Explosion3;
    // Must stay registered for the sake of moduleOff and enginesError, which use its recording.
    static const EffectsSound PowerOff;
    static const EffectsSound missionCompleted;
    static const EffectsSound missionReward;
    static const EffectsSound acceptMission;
    static const EffectsSound missionFailed;
    static const EffectsSound infoSound;
    static const EffectsSound menu_open;
    static const EffectsSound btn_click;
    static const EffectsSound map_open;
    static const EffectsSound out_of_station;
    static const EffectsSound station;
    static const EffectsSound antiRocketLaunch;
    static const EffectsSound IceCrack;
    static const EffectsSound hullImpact1;
    static const EffectsSound hullImpact2;
    static const EffectsSound hullImpact3;
    static const EffectsSound hullImpact4;
    static const EffectsSound hullImpact5;
    static const EffectsSound shieldsCharge;
    static const EffectsSound flares;
    static const EffectsSound shields_impact;
    static const EffectsSound shipDestroyed;
    static const EffectsSound repairModule;
    // Gives the event a name of its own in the calling code although the recording is that of
    // PowerOff; a different recording later needs a new string and an end to the skip in
    // SoundLite.
    static const EffectsSound moduleOff;
    static const EffectsSound moduleOn;
    static const EffectsSound shieldCellBank;
    static const EffectsSound DroneSend;
    static const EffectsSound scanProcess;
    static const EffectsSound textReadout;
    static const EffectsSound dialogShow;
    static const EffectsSound enginesError;
    // The music constants are kept out of the effects group and go into the music group, so
    // stop_effect and the other effect calls are not meant for them.
    static const EffectsSound music1;
    static const EffectsSound music2;
    static const EffectsSound music4;
    static const EffectsSound music5;
    static const EffectsSound music6;
    static const EffectsSound music7;
    static const EffectsSound music8;
    static const EffectsSound music9;
    static const EffectsSound music11;
    static const EffectsSound music12;
    static const EffectsSound music_battle2;
    static const EffectsSound music_battle3;
    // Played on its own outside the shuffled lists, so its end does not bring on a world track.
    static const EffectsSound music_menu;
    static const EffectsSound menuClick;
    static const EffectsSound refuelOnStation;
    static const EffectsSound repairOnStation;
    static const EffectsSound ammoLoad;
    static const EffectsSound payFines;
    static const EffectsSound open3;
    static const EffectsSound planetSelect1;
    static const EffectsSound planetSelect2;
    static const EffectsSound planetSelect3;
    static const EffectsSound openFadeIn;
    static const EffectsSound openFadeOut;
    static const EffectsSound gunsInOut;
    static const EffectsSound star;
    static const EffectsSound damagedShip;
    static const EffectsSound damagedShip2;
    static const EffectsSound countDownBeep;
    static const EffectsSound moduleInstalled;
    static const EffectsSound warpPrepare;
    static const EffectsSound warpStop;
    static const EffectsSound stepper;
    static const EffectsSound error;
    static const EffectsSound button;
    static const EffectsSound storm1;
    static const EffectsSound storm2;
    static const EffectsSound storm3;
    static const EffectsSound railgun;
    static const EffectsSound gaussCannon;
    static const EffectsSound swarmAtck1;
    static const EffectsSound swarmAtck2;
    static const EffectsSound swarmAtck3;
    static const EffectsSound automaton;
    static const EffectsSound swarm;
    static const EffectsSound snd_hurtflesh1;
    static const EffectsSound snd_hurtflesh2;
    static const EffectsSound snd_hurtflesh3;
    static const EffectsSound swarmDead;
    static const EffectsSound swarmPain1;
    static const EffectsSound swarmPain2;
    static const EffectsSound swarmPain3;
    static const EffectsSound alienSound1;
    static const EffectsSound alienSound2;
    static const EffectsSound alienSound3;
    static const EffectsSound alienSound4;
    static const EffectsSound alienSound5;
    static const EffectsSound CarHit1;
    static const EffectsSound CarHit2;
    static const EffectsSound CarHit3;
    static const EffectsSound KarmaDown;
    static const EffectsSound KarmaUp;
    static const EffectsSound BarDrink;
    // An effect despite its name: it is played and stopped with the effect calls.
    static const EffectsSound BarMusic;
    static const EffectsSound EnginesBoost;
    static const EffectsSound asteroidbang;
    static const EffectsSound PlanetMining;
    static const EffectsSound PlanetEngineWithContact;
    static const EffectsSound PlanetGroundDriving2;

    // False while the constants are being constructed, true afterwards. It is public because the
    // initialiser that closes the catalogue is not a member; resetting it would let the
    // constructor run again.
    static bool _enumCreated;

private:
    // Set once in the constructor and readable only through Name(), so a key cannot change after
    // its recording has been registered.
    std::string _typeName;
};
