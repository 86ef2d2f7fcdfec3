/*
 * Drives the short-lived visual effects by hand: a test makes one with Get or its constructor,
 * feeds it time through Update and watches for killMe, which marks its end. Sounds and follow-up
 * particles are not played but recorded by name in the fake world, where the tests count them.
 * Lifetimes are measured by counting steps, with a cap on the loops so that an effect that does
 * not end fails the test instead of hanging it. Some state is shared beyond a single effect, such
 * as the generator's position, the screen scale and the black hole's colour table, so the order of
 * calls matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FakeWorld.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "objects/Particles/BlackHolePart.h"
#include "objects/Particles/ExplosionPartical.h"
#include "objects/Particles/ExplosionAsteroidPartical.h"
#include "objects/Particles/ExplosionTorpedoPartical.h"
#include "objects/Particles/ExplosionWavePartical.h"
#include "objects/Particles/GateParticle.h"
#include "objects/Particles/GunFireParticle.h"
#include "objects/Particles/ImpactParticle.h"
#include "objects/Particles/SmokeBlueParticle.h"
#include "objects/Particles/SmokeColorParticle.h"
#include "objects/Particles/SpaceStationWarp.h"
#include "objects/Particles/ShipwreckPart.h"
#include "objects/Particles/SmokeParticle.h"
#include "objects/Particles/SparkParticle.h"
#include "objects/Particles/WarpPartical.h"
#include "objects/Particles/WayPoint.h"
#include "base/Rndm.h"

using namespace fx_test;

using EffectTest = FxTest;

TEST_F(EffectTest, OnlyBuildingAColourCloudDrawsFromTheSeededGenerator) {
    uint32_t before = Rndm::pointer();
    auto c = SmokeColorParticle::Get(0, 0, 2, 0xFF00FF00u, 1, 1);
    // Building the first cloud takes one draw. After Destroy the next Get reuses an instance and
    // takes none, so the generator's position depends on what was built, not on how often an
    // effect is shown.
    EXPECT_EQ(Rndm::pointer(), before + 1);
    c->Destroy();
    SmokeColorParticle::Get(0, 0, 2, 0xFF00FF00u, 1, 1);
    EXPECT_EQ(Rndm::pointer(), before + 1);
}

TEST_F(EffectTest, ZeroLifetimesAndRadiiEndTheEffectInsteadOfRunningAway) {
    auto cloud = SmokeColorParticle::Get(0, 0, 0, 0xFF000000u, 1, 1);
    auto impact = ImpactParticle::Get("impactBase", 0, 0, 1, 1, 0);
    auto flash = GunFireParticle::Get("fireEffect1", nullptr, 0, 0, 0.3, 0.5, 0);
    auto target = ship(10, 0, 0);
    auto spark = SparkParticle::Get("fuelScoopPart", 0xFFFFFFu, target.get(), 0, 0);  // starts at its target
    std::vector<std::shared_ptr<ParticleBase>> all{cloud, impact, flash, spark};
    for (size_t i = 0; i < all.size(); ++i) {
        // One short step has to finish them. The NaN check guards against a fade worked out as
        // time divided by a zero lifetime, since NaN fails ordinary comparisons and could keep an
        // effect running.
        all[i]->Update(0.02);
        EXPECT_TRUE(all[i]->killMe) << i;
        EXPECT_FALSE(std::isnan(all[i]->alpha())) << i;
    }
    // With a scale of zero, a flight time worked out from distance and speed could become
    // infinite. It has to stay finite, and the spark has to end with its first step although it
    // starts 100 away from its target.
    screen::systemScale = 0;
    auto away = SparkParticle::Get("fuelScoopPart", 0xFFFFFFu, target.get(), 100, 0);
    EXPECT_TRUE(std::isfinite(away->maxTime));
    away->Update(0.02);
    EXPECT_TRUE(away->killMe);

    auto zeroRadius = ship(0, 0, 0);
    auto warp = WarpPartical::Get("WarpEffect", zeroRadius.get(), 0, *world);
    EXPECT_TRUE(std::isfinite(warp->scaleX()));
}

TEST_F(EffectTest, ATapOnAnEffectReachesTheObjectBehindIt) {
    auto target = ship(10, 0, 0);
    const std::vector<std::shared_ptr<GameObject>> effects{
        ExplosionPartical::Get("explosion1", target.get(), 0, 0, *world),
        SmokeParticle::Get("smokeTrace", 0, 0, 1, 1, 1),
        ImpactParticle::Get("impactBase", 0, 0, 1, 1, 0),
        ShipwreckPart::Get("shipPart1", 0, 0, 1, 5),
    };
    for (size_t i = 0; i < effects.size(); ++i) {
        // The layer holds the body at the back, centred on the origin, and the effect in front of
        // it. The cover inside the effect spans -25 to 25, so an effect that accepted touches
        // would be hit first at (0, 0).
        engine::Sprite layer;
        auto* body = layer.addChild(std::make_shared<engine::Image>(engine::Texture::fromColor(200, 200, 0xFF336699u)));
        body->setPosition(-100, -100);
        auto& fx = effects[i];
        fx->setPosition(0, 0);
        // The effect's picture, whatever its own size, covers the tapped point.
        auto cover = std::make_shared<engine::Image>(engine::Texture::fromColor(50, 50, 0xFFFFFFFFu));
        cover->setPosition(-25, -25);
        auto* coverAt = fx->addChild(cover);
        layer.addChild(fx);
        fx->setTouchable(true);  // as the renderer leaves every object it shows
        EXPECT_EQ(layer.hitTest(engine::Point{0, 0}), body) << i;
        fx->removeChild(coverAt, true);
        // The vector still holds the effect while the layer ends with this pass, so the effect is
        // taken out first, without being disposed.
        layer.removeChild(fx.get());
    }
}

TEST_F(EffectTest, TrailSmokeWithNoLifetimeFadesInAThirdOfASecond) {
    auto left = SmokeBlueParticle::Get("smokeTrace", 0, 0, 0, 0);
    left->Update(0.02);
    EXPECT_TRUE(left->killMe);
    auto trail = SmokeBlueParticle::Get("smokeTrace", 0, 0, 0, 0);
    // The first particle was left at its starting alpha and ended with one step. Setting alpha to
    // 1 gives this one something to fade.
    trail->setAlpha(1);
    int frames = 0;
    while (!trail->killMe && frames < 100) {
        trail->Update(0.03125);
        ++frames;
    }
    // A third of a second in steps of 1/32 s ends on the 11th step, at 0.344 s. The tolerance of
    // 0.04 is a little more than one step.
    EXPECT_NEAR(frames * 0.03125, 1.0 / 3, 0.04);
}

TEST_F(EffectTest, AGateParticleAtSpeedZeroFliesAtRightAnglesToTheGate) {
    auto g = GateParticle::Get("GatesParticle", 0, 0);  // image scale 0.75 from the draw 0.5
    EXPECT_DOUBLE_EQ(g->_speed, 112.5);
    g->Update(0.1);
    EXPECT_NEAR(g->x(), 0, 1e-9);
    // 112.5 per second for 0.1 s is 11.25, and the whole of it goes into y.
    EXPECT_NEAR(g->y(), 11.25, 1e-9);
}

TEST_F(EffectTest, AWayPointFollowsItsShipsDestinationAndEndsWithIt) {
    auto s = ship(10, 5, 5);
    auto w = WayPoint::Get("antiRocketPart", s.get(), *world);
    EXPECT_EQ(w->x(), 5);
    s->destX = 100;
    s->destY = 200;
    // A changed destination shows at the next Update, which copies the ship's destX and destY to
    // the marker.
    w->Update(0.1);
    EXPECT_EQ(w->x(), 100);
    EXPECT_EQ(w->y(), 200);
    EXPECT_FALSE(w->killMe);
    s->killMe = true;
    w->Update(0.1);
    EXPECT_TRUE(w->killMe);
}

TEST_F(EffectTest, ABlackHolePartIsPlacedByItsFirstUpdateAndNeverReachesTheLastColour) {
    auto p = BlackHolePart::Get("blackHolePart", 0, 0, 50, 60, 100, 10, true);
    EXPECT_EQ(p->x(), 50);
    const uint32_t* grad = BlackHolePart::gradient.data();
    ASSERT_EQ(BlackHolePart::gradient.size(), 200u);
    p->Update(0);
    // Even a step of zero moves the part by 0.01 s worth of time: its distance shrinks from 100
    // towards 10 by that share of maxTime. The centre is (50, 60).
    EXPECT_NEAR(std::hypot(p->x() - 50, p->y() - 60), 10 + 90 * (1 - 0.01 / p->maxTime), 1e-6);
    // The mask drops the top byte, so only the 24 colour bits are compared.
    EXPECT_EQ(p->_img->color(), BlackHolePart::gradient[98] & 0xFFFFFFu);
    BlackHolePart::Get("blackHolePart", 0, 1, 0, 0, 100, 10, false);
    EXPECT_EQ(BlackHolePart::gradient.data(), grad);  // built once
}

TEST_F(EffectTest, AStationWarpShowsCloudsBoltsAndEndsAfterFifteenSeconds) {
    auto station = ship(0, 0, 0);
    auto warp = std::make_shared<SpaceStationWarp>(station.get(), *world);
    // Steps of 0.25 add up exactly in binary, so the limits can be tested to the step: 12 steps
    // make 3.0 s with no bolt yet, the 13th brings it, 60 make 15.0 s and the 61st ends the warp.
    warp->Update(0.25);
    EXPECT_EQ(world->count("AddColorSmoke:black"), 1);
    EXPECT_EQ(world->count("AddColorSmoke:violet"), 0);
    run(*warp, 0.25, 2);
    EXPECT_EQ(world->count("AddColorSmoke:violet"), 1);
    run(*warp, 0.25, 9);  // 3.0 s: not yet
    EXPECT_EQ(world->count("AddLightingParticle"), 0);
    warp->Update(0.25);
    EXPECT_EQ(world->count("AddLightingParticle"), 1);
    EXPECT_EQ(world->count("stormSound"), 1);
    run(*warp, 0.25, 47);  // 15.0 s
    EXPECT_FALSE(warp->killMe);
    warp->Update(0.25);
    EXPECT_TRUE(warp->killMe);
}

using ExplosionTest = FxTest;

TEST_F(ExplosionTest, AnAsteroidBurstWaitsThenThrowsSparksAndSmokeByParticleSetting) {
    struct Case { double quality; int chaff; int smoke; };
    for (auto c : {Case{1, 0, 0}, Case{2, 12, 0}, Case{3, 12, 3}}) {
        world->calls.clear();
        world->quality = c.quality;
        auto rock = thing(10, 20);
        auto e = ExplosionAsteroidPartical::Get("asteroidBoomEffect", rock.get(), 0.3, 0.5, *world);
        // Seven steps of 0.0625 make 0.4375 s, still inside the delay of 0.5 s. The eighth reaches
        // it exactly.
        run(*e, 0.0625, 7);
        EXPECT_EQ(e->_img->scaleX(), 0);
        EXPECT_TRUE(world->calls.empty());
        e->Update(0.0625);  // the delay is over
        EXPECT_EQ(world->count("explosionSound"), 1);
        EXPECT_EQ(world->count("AddChaffToCoords"), c.chaff);
        int frames = 0;
        while (!e->killMe && frames < 100) {
            e->Update(0.0625);
            ++frames;
        }
        // Smoke is counted after the whole run, while the chaff was already complete on the step
        // that ended the delay. Quality 1 gives neither, 2 adds the chaff and 3 the smoke as well.
        EXPECT_EQ(world->count("AddSmokeToPosWithParams"), c.smoke) << c.quality;
        EXPECT_EQ(world->count("explosionSound"), 1);
        EXPECT_NEAR(frames * 0.0625, 1.0, 0.07);  // a second of fading after the scale passes 0.9
        e->Destroy();
    }
}

TEST_F(ExplosionTest, AShockRingGrowsForHalfASecondAndFadesOverOnePointTwo) {
    auto rock = thing(0, 0);
    auto w = ExplosionWavePartical::Get("explosionWave", rock.get(), 0, 0);
    EXPECT_DOUBLE_EQ(w->alpha(), 0.4);
    // Eight steps make exactly the half second of growth, so the fade is timed from full size. It
    // takes 1.2 s, which in these steps ends at 1.25 s, within the tolerance.
    run(*w, 0.0625, 8);
    EXPECT_DOUBLE_EQ(w->_img->scaleX(), 1);
    int frames = 0;
    while (!w->killMe && frames < 100) {
        w->Update(0.0625);
        ++frames;
    }
    EXPECT_NEAR(frames * 0.0625, 1.2, 0.07);
}

TEST_F(ExplosionTest, ATorpedoBlastPlaysItsSoundOnceAndDamagesNothing) {
    // The ship stands at the centre of the blast, where damage would be certain to reach it if the
    // effect dealt any.
    auto near = ship(30, 0, 0);
    near->rendered = true;
    auto e = ExplosionTorpedoPartical::Get("ExplosionTorpedo", near.get(), 0, 0, *world);
    int frames = 0;
    while (!e->killMe && frames < 200) {
        e->Update(0.02);
        ++frames;
    }
    // Checked on its own because the loop also stops at its cap of 200 steps, which is 4 s.
    EXPECT_TRUE(e->killMe);
    EXPECT_EQ(world->count("explosionSound"), 1);
    EXPECT_TRUE(world->damage.empty());
}
