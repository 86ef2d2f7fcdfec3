#pragma once
// One celestial body in the world: planet, star, stellar remnant or black hole.
// Its whole look is generated once, at construction, from its type, a few
// numbers, its name and its own seed: size and gravity, colour and material
// properties, a surface picture (three times wider than high, so a window can
// slide round the globe), an atmosphere picture, shading, star glow and rings.
// Afterwards it only animates: it turns its surface and, for stars, emits
// flares and beams through the effect hooks.
//
// The pictures are made on the CPU and are the same for the same seed on every
// run. Turning them into textures and images is the display stage
// (BuildDisplay); until the renderer's displacement filter and particle system
// exist, that stage shows the plain composed picture (MakeFinalImage).
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "objects/GameObject.h"
#include "data/Composition.h"

namespace engine {
class PDParticleSystem;
class Bitmap;
class Canvas;
class Image;
class Texture;
class DisplayObject;
} // namespace engine

class AtmosphereType;
class PlanetDisplays;
class PlanetType;
class VulcanismType;

class PlanetNew : public GameObject {
public:
    using TexturePtr = std::shared_ptr<engine::Texture>;
    using TextureList = std::vector<TexturePtr>;

    // A picture of 32-bit ARGB pixels, rows from the top.
    struct ArgbBitmap {
        int width = 0;
        int height = 0;
        std::vector<uint32_t> argb;
        void reset(int w, int h, uint32_t fill);
        uint32_t get(int x, int y) const { return argb[static_cast<size_t>(y) * width + x]; }
        bool empty() const { return width <= 0 || height <= 0; }
    };

    // The fifteen values every body branch hands to the shared surface generator.
    struct SurfaceParams {
        TexturePtr displacementMap;
        int32_t waterLevels = 2;
        double ringsChance = 0;
        int32_t noiseScale = 2;
        int32_t noiseStretchX = 1;
        double seaLevel = 0;
        int32_t surfaceDisplacement = 0;
        double atmosphereStart = 0;
        int32_t atmosphereDisplacement = 0;
        double atmosphereAlpha = 1;
        int32_t particlePrewarm = 1;
        std::vector<uint32_t> surfaceColors;
        std::vector<uint32_t> atmosphereColors;
        uint32_t tintColor = 0xFFFFFFFF;
        double tintMix = 0;
    };

    // The player's planet-detail setting (graphics_planets_displ of the
    // settings; 0.5 while none are loaded).
    static double planetDetail();
    // Builds the displays of the bodies waiting in `displays`, oldest first, until `budgetMs`
    // of real time has passed (at least one whose pictures are painted; a
    // body still being painted holds the ones behind it to the next frame);
    // returns how many wait. With `fixedSteps` > 0 (runs on the frames, which
    // must repeat whatever the machine's speed) the budget is that many build
    // steps instead, the front body's pictures awaited when still painting.
    static size_t BuildPendingDisplays(PlanetDisplays& displays, double budgetMs, int fixedSteps = 0);
    // Whether the surface and atmosphere pictures are made (false only while
    // the background thread still paints them).
    bool picturesReady() const;
    // Waits until the pictures are made.
    void awaitPictures();

    static constexpr int32_t type_earth = 0;
    static constexpr int32_t type_gasGiant = 1;
    static constexpr int32_t type_star = 2;
    static constexpr int32_t type_icePlanet = 3;
    static constexpr int32_t type_blackHole = 4;
    static constexpr int32_t type_neutron = 5;

    static bool forceClouds;
    static std::string shadowTextureName;
    static std::string shadowOuterTextureName;
    static constexpr int32_t constPlanetSize = 180;
    // Statics back to their start values (tests).
    static void resetStatics();

    // `displays`: what the bodies of the game share for their looks (none: no
    // atlas, no effect, no display).
    PlanetNew(const PlanetType* type, int32_t temperature, int32_t satellites, int32_t rings,
              const std::string& name = "", uint32_t seed = 0, int32_t size = -1,
              std::shared_ptr<PlanetDisplays> displays = nullptr);
    ~PlanetNew() override;

    void Update(double dt) override;
    void Destroy() override;

    // The image pipeline; runs once, from the constructor.
    void MakePlanet(const PlanetType* type, int32_t temperature, int32_t satellites, int32_t rings, double size,
                    const std::string& name);
    // Mixes three colours channel by channel with three weights and rescales the
    // brightness toward the first; the result is always opaque.
    static uint32_t GetResultColor(uint32_t c1, uint32_t c2, uint32_t c3, double k1, double k2, double k3);

    // The plain final picture, square, at the drawing size, made on the CPU:
    // the surface window starting at column `offset` of the wide surface, the
    // atmosphere over it in its tint, the round mask, shading or star light and
    // rings. For pictures without a GPU (contact sheets, previews); the game
    // shows bodies through BuildDisplay.
    engine::Bitmap MakeFinalImage(int offset = 0) const;
    // The display stage: surface and atmosphere images scrolling under a round
    // mask, displacement baked in once, shading, light, a star's particle
    // corona and rings.
    void BuildDisplay();
    // One step of it (textures; surface bake; atmosphere bake; assembly);
    // true once the display is built.
    bool BuildDisplayStep();
    bool displayBuilt() const { return displayStep_ >= kDisplayBuilt; }
    // Turns the shading, blink and outer shadow towards a light `radians` from
    // the art's own (now, or when the display is assembled).
    void setShadeRotation(double radians);
    double shadeRotation() const { return shadeRotation_; }
    // Renders an object (its filter included) into a new texture of its size.
    static TexturePtr MakeTexture(engine::DisplayObject& obj);

    // --- properties set by the pipeline ---
    const VulcanismType* _prop_Vulcanism;
    const AtmosphereType* _prop_Atmosphere_type;
    std::vector<Composition> _prop_Atmosphere;
    std::vector<Composition> _prop_Composition;
    std::vector<std::string> _prop_Materials;      // goods type names
    std::vector<std::string> _prop_CraftMaterials; // craft material names
    double _prop_AtmosAlpha = 0;
    uint32_t _prop_AtmosColor = 0;
    double _prop_surfaceColor = 0;
    double _prop_CloudsAlpha = 0;
    uint32_t _prop_CloudsColor = 0;
    uint32_t _prop_PlanetColor = 0;
    int32_t planetSize = 100;
    double gravity = 1;
    int32_t Temperature = 273;
    int32_t ringsRadius = 0;
    int32_t sputnics = 0;
    // The body's own seed, given to the constructor: it seeds the shared stream
    // for the body's draws and the noise pictures (0: the stream just
    // continues, and the noise takes 0).
    uint32_t seed = 0;

    // Display pieces (made by BuildDisplay).
    std::shared_ptr<engine::Sprite> planetSprite;
    std::shared_ptr<engine::Image> planetImage;
    std::shared_ptr<engine::Image> atmosphereImage() const { return atmosphereImage_; }
    std::shared_ptr<engine::Image> planetInnerShadow, planetBlink, planetOuterShadow, ringImage1, ringImage2;
    std::shared_ptr<engine::PDParticleSystem> particals;
    TexturePtr planetTexture;

    // Pictures and working grids.
    ArgbBitmap bitmapData;
    ArgbBitmap bitmapDataAtmosphere;
    int32_t GenType = 0;
    std::vector<uint32_t> pixels;           // w columns of h entries: pixels[x * h + y]
    std::vector<uint32_t> pixelsAtmosphere; // the same layout
    int32_t w = 0, h = 0;
    double rotationSpeed = 0;
    const PlanetType* planetType;
    uint32_t starNeonStartColor = 0;
    uint32_t starNeonEndColor = 0;
    double starNeonAlpha = 1;
    uint32_t starExtraNeon = 0;
    double PlanetLightAlpha = 0.5;
    uint32_t bg_color = 0;
    double bg_brightness = 1;
    TextureList textureOrig;
    bool hasTextureOrig = false;
    double neutronBaseAngle = 0;
    double neutronAngle = 0;
    double neutronAngleSpeed = 6.5973445725385655;
    double neutronAngleDelta = 0.17453292519943295;
    double neutronParTime = 0;
    double neutronParSpeed = 8;
    double prevFlareAngle = 0;
    int32_t blackHoleDiskParts = 0;
    bool blackHoleHalo = false;
    uint32_t blackHoleColor = 0;

    // --- what the pipeline decided, kept for the display stage and tests ---
    SurfaceParams params;
    double displFactor = 0.4;
    double seaLevelDraw = 0;
    int32_t drawingSize = 0;             // drawing size after rounding (h)
    int32_t atmosphereDisplacementInUse = 0;
    bool hasRings = false;
    int32_t ringStyle = 0;
    int32_t surfaceOffset = 0;           // column of the surface window (turning)
    double planetImageX = 0;             // scroll positions the turning moves
    double atmosphereImageX = 0;
    bool hasSurfaceImage = false;
    bool hasAtmosphereImage = false;

private:
    // Prologue tables.
    std::vector<uint32_t> latitude_;
    std::vector<uint32_t> iceColors_;
    std::vector<uint32_t> whiteRamp_;
    std::string name_;

    void branchRocky(const std::string& name, int32_t temperature);
    void branchEarth(const std::string& name);
    void branchAmmonia(int32_t temperature);
    void branchHighMetal();
    void branchMetalRich();
    void branchWaterWorld();
    void branchGasGiant();
    void branchIcy(const std::string& name);
    void branchStar(const std::string& name);
    void branchBlackHole(const std::string& name);

    // Decides what the pictures need, then paints them here or on the background thread.
    void generateSurface();
    // The pixel work: surface, atmosphere; reads the decided values only.
    void paintPictures();
    void paintSurface();
    void readNoise(std::vector<uint32_t>& grid, int width, int height, double baseX, double baseY, int octaves,
                   uint32_t& minimum, uint32_t& maximum);
    void bandGrid(std::vector<uint32_t>& grid, uint32_t minimum, uint32_t maximum,
                  const std::vector<uint32_t>& colors, const std::vector<double>& thr);
    void earthPath();
    void gasPath();
    void wrapInto(ArgbBitmap& target, const std::vector<uint32_t>& grid);
    void makeAtmosphere();
    void finish(int32_t temperature, int32_t rings);
    // The pictures as the GPU takes them: RGBA, premultiplied, the atmosphere
    // in its tint (made with the pictures, on the background thread when they are).
    void makeUploads();
    void recycle(std::vector<uint32_t>& grid);
    void takeSpare(std::vector<uint32_t>& grid);
    // What the bodies of the game share; held for the body's life.
    std::shared_ptr<PlanetDisplays> displays_;
    bool displayEnabled() const;
    bool spreadDisplayBuilds() const;
    // The game's displacement map of that name (none without the game's atlases).
    TexturePtr displacementTexture(const std::string& name) const;

    std::vector<uint32_t> noiseBuf_;
    std::vector<uint8_t> surfaceUpload_;
    std::vector<uint8_t> atmosphereUpload_;
    int32_t paintSize_ = 0;          // the drawing size the pictures are painted at
    struct PaintJob;                 // the pictures being painted in the background
    std::shared_ptr<PaintJob> paintJob_;
    void paintInBackground();
    void cancelPainting();
    std::shared_ptr<engine::Canvas> maskF_;
    std::shared_ptr<engine::Image> atmosphereImage_;
    TexturePtr atmosphereTexture_;
    bool destroyed_ = false;
    static constexpr int kDisplayBuilt = 4;
    int displayStep_ = 0;
    bool displayFromAtlas_ = false;
    void displayTextures();
    void displayBakeSurface();
    void displayBakeAtmosphere();
    void displayAssemble();
    // Prepared art of a whole globe, narrower than three discs, as a new
    // texture three discs wide that repeats it (none when it is that wide already).
    static TexturePtr wrapAround(const TexturePtr& globe);
    // A texture the display needed could not be had: the detail setting drops.
    void outOfTextureMemory();
    // Puts the body at the end of the queue of displays waiting to be built.
    void queueDisplay();
    void leaveDisplayQueue();
    // The shared look settings as they were when the body was made.
    struct DisplayLook {
        std::string shadow = "PlanetShadowDark";
        std::string outerShadow = "PlanetOuterShadowDark";
        bool forceClouds = false;
    };
    DisplayLook look_;
    double shadeRotation_ = 0;
    void applyShadeRotation();
    bool ownsPlanetTexture_ = false; // false for atlas art, which is shared
    // The planet's displacement shrinks with the image for the bake; the atmosphere's does not.
    // The image's own alpha is baked in with it.
    void bake(std::shared_ptr<engine::Image>& image, TexturePtr& texture, const TexturePtr& map, double displacement,
              bool shrinkDisplacement, bool ownsTexture);
};
