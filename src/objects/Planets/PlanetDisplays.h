#pragma once
// What the bodies of one game share for their looks: the texture atlases they
// read, the effects they start, whether they build their textures and images
// and whether those builds are spread over frames, the queue of displays
// waiting to be built, the background thread that paints their pictures, the
// spare working grids and the star corona's art. The game owns one and hands
// it to the world's planet manager and to the title's background, which give
// it to each body they make; a body keeps it for as long as it lives, so the
// painting thread never outlives a body it paints. A body made without one
// reads no atlas, starts no effect and builds no display.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
class Texture;
class WorkerThread;
} // namespace engine

class PlanetNew;

class PlanetDisplays {
public:
    using TexturePtr = std::shared_ptr<engine::Texture>;
    using TextureList = std::vector<TexturePtr>;

    PlanetDisplays();
    ~PlanetDisplays();
    PlanetDisplays(const PlanetDisplays&) = delete;
    PlanetDisplays& operator=(const PlanetDisplays&) = delete;

    // Texture atlases of the game the bodies read. Until the game root fills
    // them, every lookup finds nothing: no displacement art, no prepared
    // pictures of named bodies, no shadow, light or ring art.
    struct Atlases {
        std::function<TexturePtr(const std::string&)> displacement;     // displacement maps by name
        std::function<TextureList(const std::string&)> main;            // main atlas, by name prefix
        std::function<TextureList(const std::string&)> planets;         // planet vector atlas, by name prefix
        double stationsScale = 1;                                       // scale of the stations vector atlas
    };
    Atlases atlases;

    // Effects a body starts, in the particle manager of the world in play
    // (empty: nothing is emitted).
    struct Effects {
        std::function<void(double speed, double angle, double x, double y, bool strong)> AddNeutronPart;
        std::function<void(PlanetNew* body, double size, double angle, double x, double y, double scale, bool halo,
                           uint32_t color)>
            AddBlackHoleDisk;
        // Empty when there is no universe: no flare, but the flare draw is still made.
        std::function<void(double speed, double angle, double x, double y, bool strong, double scale,
                           uint32_t color)>
            AddStarTailPart;
    };
    Effects effects;

    // Whether bodies build their textures and images (needs a GPU context).
    bool displayEnabled = false;
    // When set (the running game), a new body does not build its display in
    // its constructor: it waits in the queue that PlanetNew::BuildPendingDisplays
    // works through a few bodies a frame, so that a system's arrival never holds
    // one frame for all its GPU work. Its seeded draws are all made in the
    // constructor; its pictures (noise, bands, atmosphere), which draw nothing
    // from the shared stream, are painted on the background thread meanwhile.
    bool spreadDisplayBuilds = false;

    // Bodies whose display waits to be built, oldest first (each leaves it when destroyed).
    std::deque<PlanetNew*> waiting;

    // The thread that paints the bodies' pictures in the order they were given
    // (made when first asked for).
    engine::WorkerThread& painter();

    // Spare working grids, shared by the game thread and the painter.
    void recycle(std::vector<uint32_t>& grid);
    void takeSpare(std::vector<uint32_t>& grid);

    // The corona's configuration and particle picture, read once and shared by every star.
    struct Corona {
        std::string config;
        TexturePtr particle;
    };
    const Corona& corona();

private:
    std::unique_ptr<engine::WorkerThread> painter_;
    std::mutex gridsMutex_;
    std::vector<std::vector<uint32_t>> grids_;
    Corona corona_;
    bool coronaRead_ = false;
};
