/*
 * Lends the tests one headless application, built on the first call of app() and kept until the
 * program ends. SetUp and TearDown clear its stage and TearDown the bus; other changes to the
 * application carry over to the next test. Reading a pixel draws the whole stage first.
 */
#include "support/GlFixture.h"

#include <cstdio>
#include <cstdlib>

#include "engine/events/Bus.h"
#include "engine/rendering/Painter.h"

namespace testing_support {

engine::Application& GlFixture::app() {
    static std::unique_ptr<engine::Application> instance = [] {
        engine::AppConfig cfg;
        cfg.headless = true;
        cfg.width = kWidth;
        cfg.height = kHeight;
        cfg.fixedStep = 1.0 / 60.0;
        auto a = std::make_unique<engine::Application>(cfg);
        if (!a->ok()) {
            std::fprintf(stderr, "no offscreen GPU context: %s\n", a->error().c_str());
            // This ends the whole program, so no later test runs either.
            std::abort();
        }
        return a;
    }();
    return *instance;
}

void GlFixture::SetUp() {
    app();
    stage().removeChildren(0, -1, true);
    stage().setColor(0x000000);
}

void GlFixture::TearDown() {
    stage().removeChildren(0, -1, true);
    engine::Bus::reset();
}

std::vector<uint32_t> GlFixture::renderAll() {
    app().render();
    return app().painter().readPixels(0, 0, kWidth, kHeight);
}

uint32_t GlFixture::pixelAt(int x, int y) {
    auto px = renderAll();
    // Rows of kWidth pixels follow one another: (3, 2) is index 2 * 64 + 3 = 131. Both coordinates
    // must lie within 0 to 63.
    return px[static_cast<size_t>(y) * kWidth + x];
}

::testing::AssertionResult colorNear(uint32_t actual, uint32_t expected, int tol) {
    // Red, green and blue are compared one by one and alpha is ignored. With a tolerance of 3,
    // 0x80 matches 0x83 but not 0x84.
    for (int s : {16, 8, 0}) {
        if (std::abs(channel(actual, s) - channel(expected, s)) > tol) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "colour %06X, expected %06X", actual & 0xFFFFFF, expected & 0xFFFFFF);
            return ::testing::AssertionFailure() << buf;
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace testing_support
