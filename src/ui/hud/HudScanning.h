#pragma once
// Mapping and scanning of the current system's bodies: discovery of the bodies
// in scanner range with its rewards, completed scans with theirs, the star
// discoveries of a new system, and the bodies holding the materials picked in
// the spectrum panel. Every body of a system is tracked, whatever its index:
// the save's masks hold bodies 0-31; later ones are kept for the run.
#include <cstdint>
#include <string>

class inGameUI;
class PlanetType;

class HudScanning {
public:
    static void SearchPlanets(inGameUI& ui);
    static void OnPlanetScanCompleted(inGameUI& ui, int32_t index);
    static void CheckMappedPlanets(inGameUI& ui);
    static void SetStarsDiscovered(inGameUI& ui);
    static void ObjectDiscovered(inGameUI& ui, const std::string& text);

    // Whether the save holds the fresh scan entry `dataId`.
    static bool HasEntry(int32_t dataId);
    // Scanned / discovered state of body `index` of the save's fresh entry `dataId`.
    static bool IsScanned(int32_t dataId, int32_t index);
    static bool IsDiscovered(int32_t dataId, int32_t index);
    static void MarkScanned(int32_t dataId, int32_t index);
    static void MarkDiscovered(int32_t dataId, int32_t index);

    static bool InScanLifeZone(const PlanetType& type);
    static bool InDiscoveryLifeZone(const PlanetType& type);
    static bool IsStar(const PlanetType& type);
    // The current system's distance from Sol in light years (infinite without a galaxy map point).
    static double DistanceFromSol();

    // A paid scan of a body of this type: it counts for the day's task of
    // planet scans and for the expeditions that hunt planets, stars and life
    // (each decides whether the body's type is one it looks for).
    static void ScanRewarded(const std::string& typeName);
};
