#pragma once
// The distant sky of a scene, painted once into a render texture: an optional
// nebula (seeded noise mapped onto a colour gradient) and a field of star
// stamps placed by the shared seeded generator, so the same seed always gives
// the same sky. The sky is painted larger than the view by a margin and shown
// as one image; one displacement-map lens can sit on it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/textures/Bitmap.h"

namespace engine {
class DisplacementMapFilter;
class Event;
class WorkerThread;
class Image;
class RenderTexture;
class Texture;
} // namespace engine

class Rndm;

class SpaceBackground : public engine::Sprite {
public:
    // A width or height of 0 means the screen's.
    explicit SpaceBackground(int32_t width = 0, int32_t height = 0, int32_t extraBorders = 100);
    ~SpaceBackground() override;

    // Paints the sky and returns its texture. nebulaColors nullptr: stars only.
    engine::RenderTexture* Draw(uint32_t seed, uint32_t density, const std::vector<uint32_t>* nebulaColors,
                                uint32_t nebulaStepsMultiply, double nebulaAlpha = 0.5, bool disposeOld = true);
    void onTouch(engine::Event& event);
    void SetFilterPosition(double x, double y);
    // Puts the lens (a displacement map of the main atlas) on the sky; an empty
    // name only removes the old lens. Before the first Draw, or with a name the
    // atlas lacks, nothing is put on (logged once).
    void SetFilter(const std::string& name, int32_t xShift = 0, int32_t yShift = 0);
    void RemoveFilter();
    // A new screen size: the painted sky is stretched, evenly, to cover the
    // new screen (painting it again would draw on the shared seeded stream in
    // the middle of play); the next Draw paints at the new size.
    void fitToScreen(int32_t width, int32_t height);
    void Clear();
    int32_t weightedRandom(int32_t n);
    void Destroy();
    static std::vector<std::vector<uint32_t>>& Normilize(std::vector<std::vector<uint32_t>>& pixels,
                                                         const std::vector<uint32_t>& colors, int32_t rows,
                                                         int32_t cols);

    // Everything a nebula's pixels follow from.
    struct NebulaOrder {
        int32_t width = 0, height = 0;  // the texture's pixels
        uint32_t borders = 0;           // the margin around the view
        uint32_t seed = 0;
        std::vector<uint32_t> palette;  // the gradient the noise is mapped onto
        bool operator==(const NebulaOrder&) const = default;
    };
    // The nebula's opaque pixels, from its order alone (any thread): the noise
    // normalised onto the palette, as Draw paints it.
    static engine::Bitmap PaintNebula(const NebulaOrder& order);
    // Paints the nebula of a coming Draw with these arguments on a worker
    // thread, so that the Draw finds its pixels made; a Draw with any other
    // arguments (or other settings by then) paints its own, as without.
    void PrepareNebula(uint32_t seed, const std::vector<uint32_t>& nebulaColors, uint32_t nebulaStepsMultiply);
    // As PrepareNebula, and the whole sky of that Draw (nebula and stamps,
    // `density` of them at `nebulaAlpha`) is then painted ahead too, on the
    // game thread a step a frame (AdvancePrepared), so that the Draw only
    // shows it. The Draw still takes its stamps' draws from the shared
    // generator and shows the sky painted ahead only when they match.
    void PrepareSky(uint32_t seed, uint32_t density, const std::vector<uint32_t>& nebulaColors,
                    uint32_t nebulaStepsMultiply, double nebulaAlpha = 0.5);
    // One step of a sky painted ahead, once its nebula's pixels are made:
    // the upload of the nebula, then (the next call) the painting. Called
    // every frame; does nothing when no sky waits.
    void AdvancePrepared();
    // Whether a prepared nebula waits for its Draw.
    bool nebulaPrepared() const { return prepared_ != nullptr; }
    // Whether the whole sky of the coming Draw is painted and waits for it.
    bool skyPrepared() const;

    std::unique_ptr<engine::RenderTexture> _texture;
    engine::Image* _img = nullptr;
    uint32_t _seed = 0;
    uint32_t _density = 0;
    int32_t SizeX = 1, SizeY = 1;
    // The size the sky on show was painted for.
    int32_t paintedX = 1, paintedY = 1;
    uint32_t bgExtraBorders = 100;
    std::shared_ptr<engine::DisplacementMapFilter> displacmentFilter;
    uint32_t filterWidth = 0, filterHeight = 0;
    int32_t filterXShift = 0, filterYShift = 0;

    // Scale factor and size of the last painted texture (tests, screenshots).
    double lastScaleKoef = 1;
    int32_t lastWidth = 0, lastHeight = 0;
    // Whether the last Draw showed a nebula prepared ahead (PrepareNebula).
    bool lastNebulaPrepared = false;
    // Whether the last Draw showed the whole sky painted ahead (PrepareSky).
    bool lastSkyPrepared = false;
    // Whether a Draw may show its stars before its nebula: a nebula not
    // prepared ahead is then painted on the worker and put under the same
    // stars a few frames later (AdvancePrepared), while the sky fades in.
    // Off: the Draw paints it at once.
    bool nebulaMayComeLate = false;
    // Whether the last Draw's nebula is still to come.
    bool nebulaLate() const { return late_ != nullptr; }
    // Every stamp of the last Draw, in drawing order (tests): stamp index,
    // tint index, x, y.
    struct Stamp {
        int32_t k, c, x, y;
        bool operator==(const Stamp&) const = default;
    };
    std::vector<Stamp> lastStamps;

    // The star stamps shared by every instance, made on the first Draw.
    static bool inited;
    static std::vector<std::shared_ptr<engine::Image>> bgStars;
    static std::vector<std::vector<uint32_t>> bgStarsColors;
    // The name of the system the sky is shown in (the lens doubles in
    // "Sagittarius A*"); given by the world that shows it; unset: "".
    std::function<std::string()> currentSystemName;
    // The largest side a render texture may have (a creation over it fails and is retried smaller).
    int32_t maxTextureSide = 4096;
    // Drops the shared stamps (tests, context loss).
    static void resetStatics();
    // The scale every star stamp is painted at: the interface scale of the settings / 3.
    static double stampScale();

private:
    static void initStamps();
    // The stamps of a sky: four draws each from `draws` (k, c, x, y).
    static std::vector<Stamp> drawStamps(Rndm& draws, uint32_t density, int32_t w, int32_t h);
    // Shows _texture as the sky.
    void showTexture(double scaleKoef);
    // Paints the nebula (when given) and the stamps into `target`.
    static void paintSky(engine::RenderTexture& target, engine::Image* nebula, double nebulaAlpha,
                         const std::vector<Stamp>& stamps);
    struct Geometry {
        int32_t w = 1, h = 1;
        double scaleKoef = 1;
    };
    // The texture's size for this sky's size and the settings; false when no size fits.
    bool geometry(Geometry& g) const;
    NebulaOrder nebulaOrder(const Geometry& g, uint32_t seed, const std::vector<uint32_t>& nebulaColors,
                            uint32_t nebulaStepsMultiply) const;
    struct PreparedNebula;
    // Paints this sky's nebulae ahead of need, one after another (made with the
    // first). Declared before the nebulae it paints: they go first, so the jobs
    // still waiting find nothing to paint and the thread ends with the sky.
    std::unique_ptr<engine::WorkerThread> painter_;
    engine::WorkerThread& painter();
    std::shared_ptr<PreparedNebula> prepared_;
    std::shared_ptr<PreparedNebula> late_;  // the shown sky's nebula, still to come
    // Paints a late nebula under the shown stars once it is made (a step a call).
    void advanceLate();
    static bool uploadBand(PreparedNebula& p);
    double textureScale_ = 0;  // the scale _texture was made at
};
