/*
 * Drives a particle system through time by hand or through a Juggler and checks how many particles
 * live, where they are and how they are drawn. The configs are built as XML text by config(), and
 * the fixture fixes the random source, so counts and positions can be worked out from capacity,
 * lifespan and elapsed time. A system has to be started before it emits. The last test reads a
 * config from disk and feeds in broken ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Random.h"
#include "engine/anim/Juggler.h"
#include "engine/particles/PDParticleSystem.h"
#include "engine/rendering/Painter.h"
#include "engine/textures/Texture.h"
#include "support/GlFixture.h"

using namespace engine;

namespace {
// A config with no variance in time: maxParticles / lifespan particles a second.
std::string config(int maxParticles, double lifespan, double duration, int emitter = 0) {
    return "<particleEmitterConfig>"
           "<sourcePosition x='32' y='32'/><speed value='10'/><angle value='0'/>"
           "<particleLifeSpan value='" + std::to_string(lifespan) + "'/>"
           "<particleLifespanVariance value='0.5'/>"
           "<maxParticles value='" + std::to_string(maxParticles) + "'/>"
           "<startParticleSize value='8'/><finishParticleSize value='4'/>"
           "<startColor red='1' green='1' blue='1' alpha='1'/>"
           "<finishColor red='1' green='0' blue='0' alpha='0'/>"
           "<duration value='" + std::to_string(duration) + "'/>"
           "<emitterType value='" + std::to_string(emitter) + "'/>"
           "<maxRadius value='20'/><minRadius value='0'/>"
           "<blendFuncSource value='770'/><blendFuncDestination value='1'/>"
           "</particleEmitterConfig>";
}

class ParticleTest : public testing_support::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        // The config carries a lifespan variance of 0.5; with a real random source, the exact
        // counts below would no longer hold.
        Random::setSource([] { return 0.5; });   // every variance draws 0
    }
    void TearDown() override {
        Random::reset();
        GlFixture::TearDown();
    }
    std::shared_ptr<Texture> tex = Texture::fromColor(8, 8, 0xFFFFFFFF);
};
} // namespace

TEST_F(ParticleTest, EmitsAtCapacityOverLifespanPerSecond) {
    // 40 particles living 10 s: 4 a second, one every quarter second.
    auto ps = std::make_shared<PDParticleSystem>(config(40, 10, -1), tex);
    ASSERT_TRUE(ps->configOk());
    // The config's blend factors 770 and 1 are GL_SRC_ALPHA and GL_ONE, which add the particle's
    // light to what is behind it.
    EXPECT_EQ(ps->blendMode(), BlendMode::Add);
    Juggler juggler;
    juggler.add(ps);
    EXPECT_EQ(ps->numParticles(), 0);   // nothing before start
    juggler.advanceTime(0.25);
    EXPECT_EQ(ps->numParticles(), 0);
    ps->startDefault();
    // The steps add up: after 0.25, 0.5, 2 and 4 seconds, at 4 a second, there are 1, 2, 8 and 16
    // particles. None has reached its 10 seconds yet.
    struct Step { double seconds; int expected; } steps[] = {{0.25, 1}, {0.25, 2}, {1.5, 8}, {2.0, 16}};
    for (const Step& s : steps) {
        juggler.advanceTime(s.seconds);
        EXPECT_EQ(ps->numParticles(), s.expected) << "after " << s.seconds;
    }
    // Never more than the capacity.
    for (int i = 0; i < 200; ++i) juggler.advanceTime(0.25);
    // Fifty more seconds is five lifespans, so particles die and are replaced while the count
    // stays full.
    EXPECT_EQ(ps->numParticles(), 40);
}

TEST_F(ParticleTest, FiniteDurationStopsAndParticlesDie) {
    // Four a second for half a second makes two particles; the two seconds that follow outlast
    // their life of one second.
    auto ps = std::make_shared<PDParticleSystem>(config(4, 1, 0.5), tex);
    ps->startDefault();
    for (int i = 0; i < 2; ++i) ps->advanceTime(0.25);
    EXPECT_EQ(ps->numParticles(), 2);
    EXPECT_FALSE(ps->isEmitting());
    for (int i = 0; i < 8; ++i) ps->advanceTime(0.25);
    EXPECT_EQ(ps->numParticles(), 0);
}

TEST_F(ParticleTest, PrewarmFillsAndParticlesMoveAndFade) {
    auto ps = std::make_shared<PDParticleSystem>(config(20, 2, -1), tex);
    ps->start();
    ps->prewarm(5);
    EXPECT_EQ(ps->numParticles(), 20);
    // Speed 10 at angle 0: the oldest particle has moved right, grown smaller, faded.
    const Particle* oldest = &ps->particles()[0];
    for (const Particle& p : ps->particles())
        if (p.currentTime > oldest->currentTime) oldest = &p;
    // At 10 a second and a life of 2 seconds, the oldest is close to 2 seconds old: x is near 32 +
    // 10 * 2 = 52, and alpha has run from 1 almost to 0.
    EXPECT_GT(oldest->x, 40);
    EXPECT_NEAR(oldest->y, 32, 1e-9);
    EXPECT_LT(oldest->alpha, 0.2);
    EXPECT_LT(oldest->scale, 1.0);
}

TEST_F(ParticleTest, OneLongStepStillFillsTheSystem) {
    // Particles whose whole life falls inside the step never take a place.
    auto ps = std::make_shared<PDParticleSystem>(config(20, 2, -1), tex);
    ps->start();
    // Ten seconds at 10 a second would be 100 births, but those of the last 2 seconds alone are
    // still alive: 20.
    ps->advanceTime(10);
    EXPECT_EQ(ps->numParticles(), 20);
    for (const Particle& p : ps->particles()) EXPECT_LT(p.currentTime, p.totalTime);
}

TEST_F(ParticleTest, RadialEmitterCirclesAtTheRadius) {
    auto ps = std::make_shared<PDParticleSystem>(config(1, 10, -1, 1), tex);
    ps->start();
    // The first particle comes with the first step, not after the full interval of 10 seconds. The
    // radius shrinks from 20 to 0 over those 10 seconds, so 0.01 seconds takes off just 0.02, well
    // within the tolerance.
    ps->advanceTime(0.01);
    ASSERT_EQ(ps->numParticles(), 1);
    const Particle& p = ps->particles()[0];
    EXPECT_NEAR(std::hypot(p.x - 32, p.y - 32), 20, 0.1);
}

TEST_F(ParticleTest, DrawsItsParticlesInOneBatch) {
    auto* ps = stage().addChild(std::make_shared<PDParticleSystem>(config(10, 1, -1), tex));
    ps->start();
    ps->advanceTime(0.5);
    auto px = renderAll();
    // Row 32, column 34 of a frame 64 pixels wide, just right of the source at (32, 32), where the
    // five particles born so far overlap.
    EXPECT_GT(testing_support::channel(px[32 * 64 + 34], 16), 0);
    EXPECT_EQ(app().painter().lastFrameDrawCount(), 1);
}

TEST_F(ParticleTest, StarConfigLoadsAndBrokenConfigNeverEmits) {
    auto star = PDParticleSystem::fromFile(ORVANDEL_SOURCE_DIR "/assets/atlases/starConfig.pex", tex);
    ASSERT_TRUE(star->configOk());
    EXPECT_EQ(star->capacity(), 90);
    EXPECT_DOUBLE_EQ(star->emissionRate(), 90 / 2.4);
    EXPECT_DOUBLE_EQ(star->endSizeVariance, 24);   // read whatever the element's capitals
    star->startDefault();
    star->prewarm(10);
    EXPECT_GT(star->numParticles(), 60);

    // Empty, cut-off and non-XML text still give an object that can be started and advanced; it
    // just stays without particles. A missing file likewise gives an object whose configOk is
    // false, not a null pointer.
    for (const std::string& bad : {std::string(), std::string("<particleEmitterConfig"), std::string("junk")}) {
        PDParticleSystem ps(bad, tex);
        EXPECT_FALSE(ps.configOk());
        ps.start();
        ps.advanceTime(1);
        EXPECT_EQ(ps.numParticles(), 0);
    }
    auto missing = PDParticleSystem::fromFile("/no/such/file.pex", tex);
    EXPECT_FALSE(missing->configOk());
}
