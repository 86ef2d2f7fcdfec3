// A full 1280 x 720 scene under a displacement filter: a backdrop, 200 lit
// sprites with normal maps under an ambient and a directional light, and a warp
// map over the whole scene. Reports the time per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/app/Application.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/filters/DisplacementMapFilter.h"
#include "engine/display/LightSource.h"
#include "engine/lighting/LightStyle.h"
#include "engine/rendering/Painter.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/Texture.h"

namespace {
// A round bump: the normal leans out from the centre.
engine::Bitmap bumpMap(int size) {
    engine::Bitmap b(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples the pixel centre, scaled to -1..1, so the bump is symmetric: with size 64, x
            // = 0 gives -0.984 and x = 63 gives 0.984.
            double nx = (x + 0.5) / size * 2 - 1, ny = (y + 0.5) / size * 2 - 1;
            // The corners lie outside the unit circle, where 1 - nx² - ny² is negative. The clamp
            // gives them nz = 0 instead of the NaN that sqrt would return.
            double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
            // Packs -1..1 into a byte: -1 becomes 0, 0 becomes 128 (127.5 rounded away from zero)
            // and 1 becomes 255.
            auto byte = [](double v) { return static_cast<uint32_t>(std::lround((v * 0.5 + 0.5) * 255)); };
            // Rows count downwards, so ny is negated to make green grow towards the top of the
            // picture.
            b.setPixel32(x, y, 0xFF000000 | (byte(nx) << 16) | (byte(-ny) << 8) | byte(nz));
        }
    }
    return b;
}

// Each pixel holds the direction from the map's centre to itself as a unit vector, cosine in red
// and sine in green. The strength is therefore the same at any distance, and only the angle
// changes.
engine::Bitmap warpMap(int size) {
    engine::Bitmap b(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double a = std::atan2(y - size / 2.0, x - size / 2.0);
            auto byte = [](double v) { return static_cast<uint32_t>(std::lround((v * 0.5 + 0.5) * 255)); };
            b.setPixel32(x, y, 0xFF000000 | (byte(std::cos(a)) << 16) | (byte(std::sin(a)) << 8));
        }
    return b;
}
} // namespace

static void BM_DisplacedSceneWithLitSprites(benchmark::State& state) {
    engine::AppConfig cfg;
    cfg.headless = true;
    cfg.width = 1280;
    cfg.height = 720;
    cfg.fixedStep = 1.0 / 60;
    engine::Application app(cfg);
    if (!app.ok()) {
        state.SkipWithError("no GPU context");
        return;
    }
    auto* scene = app.stage().addChild(std::make_shared<engine::Sprite>());
    scene->addChild(std::make_shared<engine::Quad>(1280, 720, 0x101830));
    auto hull = engine::Texture::fromColor(64, 64, 0xFFB0B0C0);
    auto style = std::make_shared<engine::LightStyle>(engine::Texture::fromBitmap(bumpMap(64)));
    style->ambientRatio = 0.6;
    style->diffuseRatio = 0.6;
    style->specularRatio = 0.4;
    style->shininess = 13.4;
    std::vector<engine::Image*> ships;
    for (int i = 0; i < 200; ++i) {
        auto img = std::make_shared<engine::Image>(hull);
        img->alignPivot();
        // The remainders scatter the sprites the same way on every run: sprite 14 lands at x =
        // 1358 - 1280 = 78, y = 742 - 720 = 22.
        img->setPosition(std::fmod(i * 97.0, 1280), std::fmod(i * 53.0, 720));
        img->setStyle(style);
        // The list keeps plain pointers for the rotation loop, so the sprites must stay children
        // of the scene while it runs.
        ships.push_back(scene->addChild(img));
    }
    app.stage().addChild(engine::LightSource::createAmbientLight(0xFFFFFF, 0.8));
    auto* sun = app.stage().addChild(engine::LightSource::createDirectionalLight(0xFFFFFF, 1.0));
    auto warp = std::make_shared<engine::DisplacementMapFilter>(engine::Texture::fromBitmap(warpMap(256)),
                                                                engine::DisplacementMapFilter::Green,
                                                                engine::DisplacementMapFilter::Red, 60, 60);
    warp->setMapScaleX(3);
    warp->setMapScaleY(3);
    // Scaled by 3, the 256-pixel map is 768 wide, and half of that is 384. The offsets (256, -24)
    // put its middle at (640, 360), the centre of the frame.
    warp->setMapX(640 - 384);
    warp->setMapY(360 - 384);
    // The filter sits on the scene sprite alone; the two lights are children of the stage, beside
    // it.
    scene->setFilter(warp);
    // Programs and the pass texture are made on the first frame: keep that out of the timing.
    app.render();
    app.painter().readPixels(0, 0, 1, 1);
    double t = 0;
    for (auto _ : state) {
        t += 1.0 / 60;
        // The light and every sprite turn on each pass, so no two successive frames have the same
        // lighting to draw.
        sun->setRotationZ(t);
        for (size_t i = 0; i < ships.size(); ++i) ships[i]->setRotation(t + i * 0.1);
        app.render();
        app.painter().readPixels(0, 0, 1, 1);   // wait for the GPU
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // ORVANDEL_BENCH_PNG=path saves the last frame, to look at.
    if (const char* path = std::getenv("ORVANDEL_BENCH_PNG")) {
        app.render();
        auto px = app.painter().readPixels(0, 0, 1280, 720);
        engine::Bitmap shot(1280, 720);
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) shot.setPixel32(x, y, px[static_cast<size_t>(y) * 1280 + x] | 0xFF000000);
        shot.savePng(path);
    }
}
// Waiting for the GPU uses little CPU time, so wall time is what the iterations and the fps rate
// are measured by.
BENCHMARK(BM_DisplacedSceneWithLitSprites)->Unit(benchmark::kMillisecond)->UseRealTime();
