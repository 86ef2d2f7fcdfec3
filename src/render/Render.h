#pragma once
// The one scene of a star system in flight. Children, back to front: the flat
// backdrop `bg` lit by a spotlight, the procedural starfield `spaceBg`, the
// parallax particle field `front_particals` and the object layer `layer1`
// that shows every world object sorted by depth; then the two lights. The
// object layer follows CAMERA_OBJECT and eases its zoom toward viewScaleDest.
// The renderer owns no world object: Add and Remove only show and hide them,
// and an object with killMe set is taken off the display in Update (its
// manager destroys it afterwards).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/CameraShake.h"
#include "engine/display/DisplayObjectContainer.h"
#include "render/SpaceParticalsSystem.h"
#include "sound/SoundListener.h"

namespace engine {
class TexturesAhead;
class Canvas;
class DisplacementMapFilter;
class Event;
class LightSource;
class Texture;
} // namespace engine
class BG_Data;
class ColorBackgrounds;
class Rndm;
class GameObject;
class PlanetType;
class SpaceBackground;
class SpaceParticalsSystem;
class SpotlightFilter;

class Render : public engine::Sprite, public SoundListener, public CameraShake {
public:
    // Shared by the whole game.
    static double viewScale;
    static double viewScaleDest;

    // What the renderer and its particle fields read of the ships manager (the
    // player's warp, the spectrum colours of the player's ship) and of the
    // galaxy map (the current sector); the composed game fills them in the
    // table it hands the world. Unset: no warp, no spectrum, no sector.
    struct Hooks {
        std::function<bool()> warpIn;
        std::function<bool()> warpOut;
        std::function<double()> playerWarpSize;
        // The player's ship exists, may fire seismic charges and is attacking.
        std::function<bool()> spectrumActive;
        // (secX + secY) of the current galaxy point.
        std::function<bool(int32_t&)> currentSectorSum;
        // What the asteroids of its particle fields ask of the game (their pictures,
        // the player's ship, the belt's goods, the mining effects and messages).
        AsteroidSpace::World asteroids;
    };
    // What a particle field reads, through `hooks` as they stand when it reads
    // (none: no warp, no spectrum, no sector, rocks without calls); `hooks`
    // outlives the field.
    static SpaceParticalsSystem::Hooks fieldHooks(const Hooks* hooks);

    // `hooks`: the table the world hands its renderer (none: an empty one); it outlives the renderer.
    explicit Render(const Hooks* hooks = nullptr);
    ~Render() override;

    void onBGTouch(engine::Event& event);
    void bgColorChanged(engine::Event& event, const BG_Data& data);
    void OnTextureRestore();
    void Destroy();
    // Shows a world object (the depth argument is not used; the object's own depth orders it).
    void Add(GameObject* object, int32_t depth = 0);
    void Remove(GameObject* object, int32_t index = -1);
    // 1 at the camera, 0 at sqrt(1.5) x maxSide, negative beyond; 0 without a camera object.
    // The active renderer is the sound listener.
    double GetDistancePercent(double x, double y) const override;
    void Update(double dt);
    // Makes the coming jump's filter pass (a GPU texture) while a frame is
    // painted, before the objects are drawn.
    void render(engine::Painter& painter) override;
    // The world was made anew within this frame (a game loaded in flight): the
    // textures its objects draw that are made when first drawn are unpacked on
    // workers while the rest of the frame runs, and made as this frame's drawing
    // begins, which then only draws them.
    void prepareTexturesAhead();
    void MakeBG(uint32_t color, double brightness);
    // The screen's resize notice: the background covers the new screen.
    void fitToScreen();

    // Repaints the background for a star system. Works with any nebula record
    // that has `Name`, `colors` and `colors_steps`, or nullptr for none.
    template <class Nebula>
    void SetNebulaBG(const Nebula* nebula, const PlanetType* star, uint32_t density,
                     const std::vector<uint32_t>* starColors = nullptr) {
        if (nebula)
            SetNebulaColors(&nebula->colors, static_cast<uint32_t>(nebula->colors_steps), nebula->Name, star, density,
                            starColors);
        else
            SetNebulaColors(nullptr, 0, std::string(), star, density, starColors);
    }
    void SetNebulaBG(std::nullptr_t, const PlanetType* star, uint32_t density,
                     const std::vector<uint32_t>* starColors = nullptr) {
        SetNebulaColors(nullptr, 0, std::string(), star, density, starColors);
    }
    // The nebula's colours (nullptr: none), gradient steps and name.
    void SetNebulaColors(const std::vector<uint32_t>* nebulaColors, uint32_t steps, const std::string& nebulaName,
                         const PlanetType* star, uint32_t density, const std::vector<uint32_t>* starColors = nullptr);

    // Paints ahead of need, on a worker thread, the sky that SetNebulaBG with
    // these arguments paints once the shared generator is seeded with
    // `seededWith` (a coming arrival); the arrival then only shows it.
    template <class Nebula>
    void PrepareNebulaBG(const Nebula* nebula, const PlanetType* star, uint32_t density,
                         const std::vector<uint32_t>* starColors, uint32_t seededWith) {
        if (nebula)
            PrepareNebulaColors(&nebula->colors, static_cast<uint32_t>(nebula->colors_steps), star, density,
                                starColors, seededWith);
        else
            PrepareNebulaColors(nullptr, 0, star, density, starColors, seededWith);
    }
    void PrepareNebulaColors(const std::vector<uint32_t>* nebulaColors, uint32_t steps, const PlanetType* star,
                             uint32_t density, const std::vector<uint32_t>* starColors, uint32_t seededWith);

    // Depth order of two objects: 1, -1 or 0.
    static int32_t zort(const GameObject* a, const GameObject* b);

    // The followed object; set to the player's ship by the ships manager.
    void SetCamera(GameObject* object);
    GameObject* camera() const;

    int32_t count = 0;
    std::vector<GameObject*> obj;
    engine::Sprite* layer1 = nullptr;
    engine::Sprite* bg = nullptr;
    engine::Canvas* bg_color = nullptr;
    SpaceBackground* spaceBg = nullptr;
    std::shared_ptr<SpotlightFilter> bgFilterSpot;
    SpaceParticalsSystem* front_particals = nullptr;
    std::weak_ptr<GameObject> CAMERA_OBJECT;
    std::shared_ptr<engine::DisplacementMapFilter> warpFilter;
    // The coming jump's filter, made during the count-down with what it was
    // made from, and kept after a jump for the next one.
    struct SpareWarpFilter {
        std::shared_ptr<engine::DisplacementMapFilter> filter;
        std::shared_ptr<engine::Texture> map;
        int32_t width = 0, height = 0;
    };
    SpareWarpFilter spareWarp_;
    static constexpr int32_t kWarpFilterAheadFrames = 20;
    int32_t warpOutFrames_ = 0;  // frames of the count-down so far
    bool warpPassWanted_ = false;  // the count-down asks the next painted frame for the pass
    std::shared_ptr<engine::Texture> warpMapTexture;
    int32_t warpFilterWidth = 1;
    int32_t warpFilterHeight = 1;
    double filterScale = 3;
    // The largest warp size a ship is given (ShipsManager's: 0.3-0.9 by hull
    // size, 1 before the first jump): the warp's map is its filter's size times
    // that at most.
    static constexpr double kLargestWarpSize = 1.0;
    // The pass of the warp's filter, cut as the map can move pixels on the
    // screen: from at most half the filter's scale beyond the map, centred on
    // the field's middle (the screen's), and never more than that on a side.
    static void clipWarpPass(engine::DisplacementMapFilter& filter, int32_t width, int32_t height);
    double filterScaleDynamic = 0;
    int32_t bgSpotX = 0;
    int32_t bgSpotY = 0;
    double bg_brightness = 1;
    uint32_t bgColor_ = 0;
    engine::LightSource* light = nullptr;
    engine::LightSource* lightAmb = nullptr;
    std::unique_ptr<ColorBackgrounds> defaultBGs;
    double shakeProcess = 0;
    double shakeShift = 0;
    int32_t camDistUpdateSkip = 0;
    bool canCheckCamera = false;
    int32_t bgUpdateSkip = 0;

    // Statics back to their start values (tests).
    static void resetStatics();

private:
    const Hooks* hooks_;
    std::unique_ptr<engine::TexturesAhead> texturesAhead_;
    static int32_t particlesSetting();
    void prepareWarpFilter(engine::Painter& painter);
    // The warp's filter done with (the jump over or called off), kept for the next jump.
    void keepWarpFilter(std::shared_ptr<engine::DisplacementMapFilter> filter);
    // The sky a star system gets: its palette (nullptr: stars only), gradient steps and stamps.
    struct SkyChoice {
        const std::vector<uint32_t>* colours = nullptr;
        uint32_t steps = 0;
        uint32_t density = 0;
    };
    // Draws from `draws` as the painting does (a palette among the star's).
    SkyChoice chooseSky(const std::vector<uint32_t>* nebulaColors, uint32_t steps, const PlanetType* star,
                        uint32_t density, const std::vector<uint32_t>* starColors, Rndm& draws);
    // Moves a child just added to the object layer to its place in depth order.
    void placeByDepth(GameObject* added);
    void tweenSpot(double x, double y, double radius, double red, double green, double blue);
    bool destroyed_ = false;
};
