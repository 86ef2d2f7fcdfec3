#pragma once
// What the map screens ask of subsystems that are wired in by the game root:
// sounds, the world's visibility, the player's warp state and hull, and the
// player's points of interest (missions, quests, engineers, arena, journey).
// The game owns one and hands it to the galaxy and star-system maps when it
// makes them; the root's wiring fills it. Every hook may be empty; an empty
// hook answers "nothing" (no sound, no mission, not warping), so the maps work
// on their own and in tests, which fill a links object of their own.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geom/Rectangle.h"

class GameObject;

class MapLinks {
public:
    // One selection sound of the sound manager's selection list (its pick draws once from Rndm).
    std::function<void()> playSelectSound;
    std::function<void()> playErrorSound;
    // The scanner hum: looped while the galaxy map is shown.
    std::function<void(bool on)> scannerSound;
    // The flight view is shown exactly while the galaxy map is not.
    std::function<void(bool visible)> setWorldVisible;

    // The player's ship is warping in or out or jumping out.
    std::function<bool()> isWarping;
    // The player's hull type's overcharge multiplier (0 when there is no ship).
    std::function<int32_t()> playerBaseOvercharge;

    // An accepted mission as the maps see it.
    struct Mission {
        bool Complete = false;
        bool isRescue = false;
        std::string TargetSystem;   // empty: none
        std::string HomeSystem;     // empty: none
        std::string description;    // the mission type's description
        int32_t Reward = 0;
        // The whole percent of the reward the player's escorts take when it
        // is paid: 0 where none is taken (no escorts, a donation, no reward).
        int32_t escortsPercent = 0;
    };
    std::function<std::vector<Mission>()> missions;
    // An active quest takes place in the system.
    std::function<bool(const std::string& system)> isQuestInSystem;
    // A quest can be started in the system (own station, requirements and running quests considered).
    std::function<bool(const std::string& system)> questStartsIn;
    // The display name of the engineer working in the system, or "" when none.
    std::function<std::string(const std::string& system)> engineerIn;
    // The system of the player's next arena battle, or "" when none is left.
    std::function<std::string()> nextArenaSystem;

    // Where the HUD's own controls stand over the galaxy map while it is shown
    // (each button with its caption), in the points the game lays its screen
    // out by (screen::width x screen::height): the map keeps its star box and
    // its region names clear of them.
    std::function<std::vector<engine::Rectangle>()> coveredAreas;

    // The journey view of the map filter: on, and the map positions travelled through.
    std::function<bool()> showJourney;
    std::function<std::vector<std::pair<double, double>>()> journey;

    // The star-system map's view of the current system's random events.
    struct SystemEvent {
        std::shared_ptr<GameObject> point;   // the event's marker object
        int32_t X = 0, Y = 0;                // its position in system units
        std::string type;                    // the event type's name ("Arena", "PirateMission", ...)
        int32_t dangerousLevel = 0;
        bool ended = false;
    };
    std::function<std::vector<SystemEvent>()> systemEvents;
    // The current system's jump gate (obj null when there is none) and where it leads.
    struct Gate {
        std::shared_ptr<GameObject> obj;
        std::string destination;
    };
    std::function<Gate()> systemGate;

    // The calls the maps make: the hook when set, else the game's sound manager
    // (nothing while there is none).
    void SelectSound() const;
    void ErrorSound() const;
    void ScannerSound(bool on) const;
};
