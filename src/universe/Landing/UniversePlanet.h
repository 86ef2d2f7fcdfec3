#pragma once
// The root of the planet-surface mode: it owns the rover, ground, horizon and
// particle managers, the renderer and the HUD of one landing, drives them from
// its own frame handler with one measured step, and handles the controls, the
// drill, impacts and the held take-off. The physics world is made at the first
// landing and reused by every later one; teardown leaves it empty.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "system/PlanetUniverseData/PlanetGenInfo.h"
#include "universe/Landing/LandingArt.h"
#include "universe/Landing/PlanetVisual.h"

class b2World;
class BackgroundStar;
class ContactListener;
class PlanetBackgroundManager;
class PlanetCarsManager;
class PlanetParticlesManager;
class PlanetRender;
class PlanetSurfaceManager;
class PlanetUI;
class SpaceBackground;
namespace engine {
class Canvas;
class Event;
class EventDispatcher;
class Image;
class TextureAtlas;
}

class UniversePlanet : public engine::Sprite {
public:
    // What the surface reads of the game around it; the landing fills it.
    struct Environment {
        engine::EventDispatcher* keys = nullptr;       // source of key-down and key-up
        bool landscape = true;                         // false: the view is drawn turned
        double particles = 3;                          // particle quality 0..3
        double insetTop = 4, insetBottom = 2, insetLeft = 2, insetRight = 2;
        std::vector<uint32_t>* materials = nullptr;    // the save's craft-material counters
        uint32_t materialCountMax = 50;
        // The language dictionary (a missing key shows itself).
        const std::unordered_map<std::string, std::string>* dictionary = nullptr;
        // The landing atlas (loaded for this landing), the main vector and the main bitmap atlas.
        std::shared_ptr<engine::TextureAtlas> landingAtlas, vectorAtlas, bitmapAtlas;
    };

    UniversePlanet();
    ~UniversePlanet() override;
    static UniversePlanet* getInstance() { return _instance; }

    void Create(const PlanetGenInfo& info, Environment env);
    void Destroy();
    bool destroyed() const { return destroyed_; }

    // One frame with the given step (the frame handler measures it).
    void Step(double dt);
    void keyPressed(uint32_t keyCode);
    void keyReleased(uint32_t keyCode);
    void OnButtonStartTouch(const std::string& name);
    void OnButtonEndTouch(const std::string& name);
    void OnCarSmash(double impulse);
    void Mining();
    void CreateDirt(int32_t wheel);

    // The surface gravity (m/s^2) for a body's gravity in Earth units.
    static double WorldGravity(double g);
    // The world of every landing (null before the first); bodies and joints left in it.
    static b2World* world() { return world_.get(); }

    int32_t worldScale = 0;
    bool startMining = false;
    int32_t startMiningCheckPos = 0;
    int32_t startMiningCheckHeight = 0;
    bool KEY_LEFT = false, KEY_RIGHT = false, KEY_UP = false;
    int32_t soundLoopUpdateCounter = 0;
    int32_t updateCounter1Dirt = 0, updateCounter2Dirt = 0, updateCounter3Dirt = 0;
    int32_t updateCounterCarSmoke = 0, updateCounterDrillSmoke = 0, updateCounterEngineSmoke = 0;
    std::unique_ptr<PlanetCarsManager> CAR_MANAGER;
    std::unique_ptr<PlanetSurfaceManager> SURFACE_MANAGER;
    std::unique_ptr<PlanetBackgroundManager> BACKGROUND_MANAGER;
    std::unique_ptr<PlanetParticlesManager> PARTICLES_MANAGER;
    std::shared_ptr<SpaceBackground> background;
    std::shared_ptr<engine::Sprite> backgroundSprite;
    std::shared_ptr<engine::Canvas> bg_color;
    std::shared_ptr<engine::Image> backgroundAtmosSprite;
    std::vector<std::shared_ptr<BackgroundStar>> backgroundStars;
    uint32_t bg_seed = 0;
    PlanetVisual visualSettings;
    std::shared_ptr<PlanetRender> RENDER;
    std::shared_ptr<PlanetUI> UI;
    PlanetGenInfo planetInfo;
    double gravity_world = 9;
    double startMiningCheckTime = 0;
    double departTime = -1;
    double lastTick = 0;
    double posX_prev = 0, posX_prevSpeedCounter = 0;
    double scannerUpdateCounter = 0, speedUpdateCounter = 0;
    double dirtSpeedX = 0, dirtSpeedY = 0;

    // Read-outs of the last frame (the HUD shows them).
    std::string speedText, altitudeText, gravityText;

private:
    void MakeBackground(const std::vector<const PlanetType*>& starTypes, const std::vector<uint32_t>& halo,
                        uint32_t atmosColor, double atmosPercent);
    // The sky's cover, glow and stars placed for a screen of W x H.
    void PlaceSky(double W, double H);
    // A new screen size: the sky, the camera, the horizon, the ground, the
    // weather and the HUD lay themselves out again for it.
    void fitToScreen();
    void updateWorld();
    void DrillStep(double dt, double posX, double posY);
    void FrameEffects(double posX, double posY);
    void PlaceDrill();
    void Message(const std::string& key, const std::string& suffix, double seconds, int colour, const std::string& group);
    std::string Text(const std::string& key) const;
    void TakeOff();

    Environment env_;
    // The pictures of this landing, from the atlases it was given.
    LandingArt art_;
    bool swapped_ = false;
    bool destroyed_ = false;
    bool created_ = false;
    uint32_t rndmSeed_ = 0, rndmPointer_ = 0;
    double startMiningHeightPixels_ = 0;
    double skyBorder_ = 0;       // the border the sky was painted with around the screen
    double starsFrom_ = 0;       // where the row of stars begins, as a share of the screen's right two thirds   // the rover's exact height over the ground when the run began

    static std::unique_ptr<b2World> world_;
    static std::unique_ptr<ContactListener> contactListener;
    static UniversePlanet* _instance;
};
