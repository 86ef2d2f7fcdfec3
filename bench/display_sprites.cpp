// Draws 5,000 atlas sprites with rotation, tint and alpha each frame; reports
// frames per second and draw calls per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/app/Application.h"
#include "engine/app/ShowcaseScene.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/rendering/Painter.h"
#include "engine/textures/TextureAtlas.h"

// Builds the scene once, outside the timing, then changes every sprite and renders one frame per
// iteration. Time moves by a fixed 1/60 s a frame, so the motion does not depend on the machine's
// speed.
static void BM_FiveThousandSprites(benchmark::State& state) {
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
    auto atlas = engine::ShowcaseScene::makeAtlas();
    auto names = atlas->getNames();
    std::vector<engine::Image*> sprites;
    for (int i = 0; i < 5000; ++i) {
        auto img = std::make_shared<engine::Image>(atlas->getTexture(names[i % names.size()]));
        img->alignPivot();
        // Spreads the sprites over the window by wrapping: sprite 40 gets x = 1480 mod 1280 = 200
        // and y = 3640 mod 720 = 40.
        img->setPosition(std::fmod(i * 37.0, 1280), std::fmod(i * 91.0, 720));
        // The local shared pointer ends with this pass, so the raw pointers kept here rely on the
        // stage holding its children.
        sprites.push_back(app.stage().addChild(img));
    }
    double t = 0;
    for (auto _ : state) {
        t += 1.0 / 60;
        for (size_t i = 0; i < sprites.size(); ++i) {
            engine::Image* s = sprites[i];
            s->setRotation(t + i * 0.01);
            // The factor is 0 or 1, giving cyan (0x00FFFF) or white (0xFFFFFF); neighbours differ,
            // and all swap every tenth of a second of t.
            s->setColor(0xFF0000u * ((i + static_cast<size_t>(t * 10)) % 2) + 0x00FFFF);
            s->setAlpha(0.5 + 0.5 * std::sin(t + i));
        }
        app.render();
        // Wait for the GPU so the time per frame is real.
        app.painter().readPixels(0, 0, 1, 1);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = app.painter().lastFrameDrawCount();
}
BENCHMARK(BM_FiveThousandSprites)->Unit(benchmark::kMillisecond)->UseRealTime();
