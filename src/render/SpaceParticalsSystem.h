#pragma once
// The parallax particle field of a space scene: dust stars, smoke and storm
// clouds, warp streaks, background and minable asteroids and one lightning
// bolt, all in one fixed list, drifting against the camera and wrapping
// around a square centred on it. Part positions are offsets from the camera
// point (the player's ship). The static queries find the field's minable
// asteroids for miners, mining weapons and seismic charges.
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "objects/Planets/AsteroidSpace.h"

namespace engine {
class Event;
}
class AsteroidInfo;
class GameObject;
class SpacePartical;
class WarpLine;

class SpaceParticalsSystem : public engine::Sprite {
public:
    // Neighbours read by the field (the ships manager, the galaxy map), handed
    // in by its owner. Unset: no warp, no spectrum, no sector.
    struct Hooks {
        std::function<bool()> warpIn, warpOut;
        // The player's ship exists, may fire seismic charges and is attacking.
        std::function<bool()> spectrumActive;
        // (secX + secY) of the current galaxy point; unset: no deep materials.
        std::function<bool(int32_t&)> currentSectorSum;
        // The unseeded draws in [0, 1) (tests); unset: the field's own generator.
        std::function<double()> unseededRandom;
        // What its asteroids ask of the game, the table each rock is made with
        // (none: an empty one); it outlives the field.
        const AsteroidSpace::World* asteroids = nullptr;
    };

    SpaceParticalsSystem(int32_t starsCount, double lowSpeed, int32_t smokeCount, double highSpeed, uint32_t starTint,
                         double lowScale, double highScale, Hooks links);
    // A field handed no hooks.
    SpaceParticalsSystem(int32_t starsCount, double lowSpeed, int32_t smokeCount, double highSpeed, uint32_t starTint,
                         double lowScale, double highScale);
    ~SpaceParticalsSystem() override;

    void Update(double dt, double vx, double vy, double ignored = 1);
    void ChangeSmokeColor(uint32_t color);
    void Destroy();
    void onEnterAsteroids(engine::Event& event, const AsteroidInfo& info);

    static AsteroidSpace* GetNearestAsteroid(double x, double y);
    static AsteroidSpace* GetNearestAsteroidWithAngle(double x, double y, double angle, double maxAngle,
                                                      bool onlyTouched);
    static AsteroidSpace* CheckAsteroidCollision(double x, double y);

    int32_t starsCount = 10;
    int32_t smokeCount = 5;
    int32_t smokeStormCount = 5;
    int32_t warpLinesCount = 20;
    int32_t asteroidsBackgroidCount = 20;
    int32_t asteroidsCount = 7;
    int32_t borderMaxSize = 1;
    // Every moving part, in order: stars, smoke, storm clouds, streaks,
    // background asteroids, minable asteroids, the bolt.
    std::vector<GameObject*> allParts;
    SpacePartical* lightingPart = nullptr;
    bool UpdateAsteroids = false;
    double maxAdditionalSpeed = 10;
    double speedkoef = 1;
    double speedrotation = 0;
    double lightingTimeWait = 0;
    double lightingTimeToFlash = 0;
    double lightingTime = 0.2;
    double lightingMaxAlpha = 0.6;
    double bg_brightness = 0;
    int32_t asteroidColorSkip = 0;
    bool canUpdateAsteroidsColor = false;
    bool spectrumActive = false;
    uint32_t deepMiningAsterColor = 0xFFAD00;

    // What a part is, kept beside allParts (asteroids are not SpaceParticals).
    struct PartInfo {
        SpacePartical* sp = nullptr;
        WarpLine* warp = nullptr;  // the same part, when it is a warp streak
        AsteroidSpace* ast = nullptr;
        double speedCoef = 0;
        int32_t size = 10;
        double baseScale = 0;
        bool isStormCloud = false, isAsteroid = false, isWarpLine = false;
    };
    std::vector<PartInfo> partInfo;

    static SpaceParticalsSystem* _instance;
    static double borderSize;
    static uint32_t asteroidsColor;
    static double updateLighting;
    static bool lightingActive;
    static std::vector<int32_t> prevAsteroidNPCMining;

    Hooks hooks;
    // Statics back to their start values (tests).
    static void resetStatics();

private:
    // The unseeded source, seeded at its first draw.
    std::mt19937_64 gen;
    bool genSeeded = false;
    double r();
    void randomPosition(GameObject* p, int32_t M);
    static bool isCandidate(const PartInfo& info);
    static void recordPick(int32_t index);
};
