#pragma once
// What the map screens ask of subsystems that are wired in by the game root:
// sounds, the world's visibility, the player's warp state and hull, and the
// player's points of interest (missions, quests, engineers, arena, journey).
// Every hook may be empty; an empty hook answers "nothing" (no sound, no
// mission, not warping), so the maps work on their own and in tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameObject;

class MapLinks {
public:
    // One selection sound of the sound manager's selection list (its pick draws once from Rndm).
    static std::function<void()> playSelectSound;
    static std::function<void()> playErrorSound;
    // The scanner hum: looped while the galaxy map is shown.
    static std::function<void(bool on)> scannerSound;
    // The flight view is shown exactly while the galaxy map is not.
    static std::function<void(bool visible)> setWorldVisible;

    // The player's ship is warping in or out or jumping out.
    static std::function<bool()> isWarping;
    // The player's hull type's overcharge multiplier (0 when there is no ship).
    static std::function<int32_t()> playerBaseOvercharge;

    // An accepted mission as the maps see it.
    struct Mission {
        bool Complete = false;
        bool isRescue = false;
        std::string TargetSystem;   // empty: none
        std::string HomeSystem;     // empty: none
        std::string description;    // the mission type's description
        int32_t Reward = 0;
    };
    static std::function<std::vector<Mission>()> missions;
    // An active quest takes place in the system.
    static std::function<bool(const std::string& system)> isQuestInSystem;
    // A quest can be started in the system (own station, requirements and running quests considered).
    static std::function<bool(const std::string& system)> questStartsIn;
    // The display name of the engineer working in the system, or "" when none.
    static std::function<std::string(const std::string& system)> engineerIn;
    // The system of the player's next arena battle, or "" when none is left.
    static std::function<std::string()> nextArenaSystem;

    // The journey view of the map filter: on, and the map positions travelled through.
    static std::function<bool()> showJourney;
    static std::function<std::vector<std::pair<double, double>>()> journey;

    // The star-system map's view of the current system's random events.
    struct SystemEvent {
        std::shared_ptr<GameObject> point;   // the event's marker object
        int32_t X = 0, Y = 0;                // its position in system units
        std::string type;                    // the event type's name ("Arena", "PirateMission", ...)
        int32_t dangerousLevel = 0;
        bool ended = false;
    };
    static std::function<std::vector<SystemEvent>()> systemEvents;
    // The current system's jump gate (obj null when there is none) and where it leads.
    struct Gate {
        std::shared_ptr<GameObject> obj;
        std::string destination;
    };
    static std::function<Gate()> systemGate;

    // The calls the maps make: the hook when set, else the game's sound manager
    // (nothing while there is none).
    static void SelectSound();
    static void ErrorSound();
    static void ScannerSound(bool on);

    // Every hook emptied (tests).
    static void reset();
};
