// A full space frame offscreen: the painted background, the particle field,
// 200 lit world objects, the warp distortion on the particle field; timed as
// a whole (update and drawing) and as the renderer's update alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Bus.h"
#include "engine/lighting/LightStyle.h"
#include "engine/rendering/Painter.h"
#include "engine/textures/Texture.h"
#include "objects/GameObject.h"
#include "data/PlanetType.h"
#include "render/Render.h"
#include "base/screen.h"
#include "root/Main.h"
#include "system/EventData/BG_Data.h"
#include "system/Events.h"
#include "base/Rndm.h"

namespace {

constexpr int kW = 960, kH = 540;
// The warpIn hook reads this on each call, so a benchmark can switch the warp without rebuilding
// the shared scene.
bool warpOn = true;

// The renderer is handed the hooks, the camera and the objects as plain pointers, so this struct
// has to keep them alive while it draws.
struct Scene {
    std::unique_ptr<engine::Application> app;
    std::shared_ptr<Render::Hooks> hooks;   // what the renderer reads of the warp
    std::shared_ptr<Render> render;
    std::shared_ptr<GameObject> camera;
    std::vector<std::shared_ptr<GameObject>> objects;
};

// Built on the first call and then shared by both benchmarks, so the camera position and the
// warp's state carry over from one run to the next. Moving the struct out of the lambda leaves the
// pointers given to the renderer valid, because the pointed-to objects stay where they are on the
// heap.
Scene& scene() {
    static Scene s = [] {
        Scene sc;
        engine::AppConfig cfg;
        cfg.headless = true;
        cfg.width = kW;
        cfg.height = kH;
        cfg.fixedStep = 1.0 / 60;
        sc.app = std::make_unique<engine::Application>(cfg);
        // The game keeps its own screen sizes apart from the engine's configuration; they are set
        // by hand to match it, before the renderer is made.
        screen::width = kW;
        screen::height = kH;
        screen::maxSide = kW;
        screen::minSide = kH;
        Main::screenWidth = kW;
        Main::screenHeight = kH;
        sc.hooks = std::make_shared<Render::Hooks>();
        sc.hooks->warpIn = [] { return warpOn; };
        sc.hooks->warpOut = [] { return false; };
        sc.hooks->playerWarpSize = [] { return 1.0; };
        sc.render = std::make_shared<Render>(sc.hooks.get());
        sc.app->stage().addChild(sc.render);
        sc.render->warpMapTexture = engine::Texture::fromColor(64, 64, 0xFF8040C0);
        // Seeded just before the nebula is set up, so that random draws from this stream repeat
        // from run to run.
        Rndm::seed(7);
        const std::vector<uint32_t> nebula = {0xFF102050, 0xFF5A1E6E, 0xFF000000};
        sc.render->SetNebulaColors(&nebula, 12, "Bench", PlanetType::StarG_WhiteYellow, 40);
        engine::Bus::get().dispatchEventWith(Events::BG_COLOR_CHANGED, false, BG_Data(0xFF1A2238, 1.5, 0, 0, {}));
        sc.camera = std::make_shared<GameObject>(0, 0);
        sc.camera->speedX = 30;
        sc.render->SetCamera(sc.camera.get());
        auto tex = engine::Texture::fromColor(32, 20, 0xFFB0B8C0);
        auto normals = engine::Texture::fromColor(32, 20, 0xFF8080FF);
        auto style = std::make_shared<engine::LightStyle>(normals);
        for (int i = 0; i < 200; ++i) {
            auto o = std::make_shared<GameObject>(0, 0);
            auto img = std::make_shared<engine::Image>(tex);
            img->alignPivot();
            img->setStyle(style);
            o->addChild(img);
            // A grid of 20 columns and 10 rows around the origin: object 0 is at (-450, -250),
            // object 199 at (405, 200). That span is smaller than the 960 x 540 view.
            o->setPosition((i % 20) * 45 - 450, (i / 20) * 50 - 250);
            o->setRotation(i * 0.1);
            // Spreads the objects evenly over depths 0 to 3.
            o->depth = i % 4;
            sc.objects.push_back(o);
            sc.render->Add(o.get());
        }
        return sc;
    }();
    return s;
}

void BM_SpaceFrame(benchmark::State& state) {
    Scene& s = scene();
    if (!s.app->ok()) {
        state.SkipWithError("no offscreen GPU context");
        return;
    }
    warpOn = state.range(0) != 0;
    for (auto _ : state) {
        // The camera is moved by hand, by the distance its speedX of 30 covers in one step: 30 /
        // 60 = 0.5.
        s.camera->setX(s.camera->x() + 0.5);
        s.render->Update(1.0 / 60);
        s.app->render();
        // Reading one pixel back makes the pass wait for the GPU, so the drawing is finished
        // inside the measured iteration.
        benchmark::DoNotOptimize(s.app->painter().readPixels(0, 0, 1, 1));
    }
    state.counters["draw_calls"] = s.app->lastDrawCalls();
}
// Argument: warp distortion on (1) or off (0; it fades out over the first frames).
BENCHMARK(BM_SpaceFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Draws nothing and leaves warpOn as it finds it: off when run after BM_SpaceFrame with argument
// 0, on when run by itself.
void BM_RenderUpdate(benchmark::State& state) {
    Scene& s = scene();
    for (auto _ : state) {
        s.camera->setX(s.camera->x() + 0.5);
        s.render->Update(1.0 / 60);
    }
}
BENCHMARK(BM_RenderUpdate)->Unit(benchmark::kMicrosecond);

} // namespace
