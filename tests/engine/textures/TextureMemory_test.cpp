// Textures and drawing targets the GPU cannot give storage report it: under a
// budget the engine is given, as when the driver runs out of memory.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/display/Quad.h"
#include "engine/rendering/Painter.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/Texture.h"
#include "support/GlFixture.h"

using namespace engine;

namespace {

class TextureMemoryTest : public testing_support::GlFixture {
protected:
    void TearDown() override {
        GlTexture::setBudget(0);
        GlFixture::TearDown();
    }
};

TEST_F(TextureMemoryTest, AllocationsPastTheBudgetFailAndAreCounted) {
    const uint64_t failures = GlTexture::allocationFailures();
    // Room for one more texture of 32 x 32 pixels (4 bytes a pixel), not two.
    GlTexture::setBudget(GlTexture::liveBytes() + 32 * 32 * 4 + 100);
    auto first = Texture::empty(32, 32);
    ASSERT_TRUE(first && first->base());
    EXPECT_FALSE(first->base()->allocationFailed());
    EXPECT_EQ(GlTexture::allocationFailures(), failures);

    struct Case {
        const char* what;
        std::function<bool()> make;   // true when the new storage reports its failure
    } cases[] = {
        {"empty texture", [] { return Texture::empty(32, 32)->base()->allocationFailed(); }},
        {"texture with pixels", [] {
             std::vector<uint8_t> px(32 * 32 * 4, 255);
             return Texture::fromPremultiplied(32, 32, px.data())->base()->allocationFailed();
         }},
        {"render texture", [] {
             RenderTexture target(32, 32, true);
             return !target.ok() && target.texture()->base()->allocationFailed();
         }},
    };
    uint64_t counted = failures;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(c.make());
        EXPECT_EQ(GlTexture::allocationFailures(), ++counted) << "each failure is counted once";
    }
    // What was let go makes room again.
    first.reset();
    RenderTexture fits(32, 32, true);
    EXPECT_TRUE(fits.ok());
    EXPECT_EQ(GlTexture::allocationFailures(), counted);
}

TEST_F(TextureMemoryTest, ARenderTextureWithoutStorageDrawsNothingAnywhere) {
    RenderTexture outer(16, 16, true);
    ASSERT_TRUE(outer.ok());
    GlTexture::setBudget(GlTexture::liveBytes() + 16);
    RenderTexture failed(16, 16, true);
    ASSERT_FALSE(failed.ok());
    GlTexture::setBudget(0);
    auto white = std::make_shared<Quad>(16, 16, 0xFFFFFF);
    std::vector<uint32_t> px;
    // Drawn while another target is being drawn into: nothing may land there.
    outer.drawBundled([&] {
        failed.drawBundled([&] { failed.draw(*white); });
        failed.draw(*white);
        px = Painter::current()->readPixels(0, 0, 16, 16);
    });
    ASSERT_EQ(px.size(), 256u);
    for (uint32_t p : px) ASSERT_EQ(p, 0u);
}

} // namespace
