/*
 * Projectiles are launched through their class's Get, stepped by hand with fixed time steps, and
 * judged by what RecordingWorld logged and by their own fields. No renderer runs here, so a test
 * sets rendered itself on a target that is meant to be hit. The first group covers shells, railgun
 * slugs, laser and plasma bolts; the second covers homing missiles, torpedoes and the interceptors
 * that stop them. Distances rest on the fixture's system scale of 10, and many step sizes are
 * chosen so that one update moves a round number of pixels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FakeWorld.h"
#include "engine/display/Image.h"
#include "objects/Particles/AntiRocketParticle.h"
#include "objects/Particles/BulletParticle.h"
#include "objects/Particles/LaserBulletParticle.h"
#include "objects/Particles/PlasmaBulletParticle.h"
#include "objects/Particles/RailgunBulletParticle.h"
#include "objects/Particles/RailgunTailParticial.h"
#include "objects/Particles/RocketParticle.h"

using namespace fx_test;

using BulletTest = FxTest;

// A led shot aims at the target's position plus 60 times its speed: for speed (1, 1) that is (160,
// 60) instead of (100, 0). A large negative speed counts as slow, so (-50, -50) is led as well, to
// (-2900, -3000).
TEST_F(BulletTest, ShellsLeadSlowTargetsAndAimStraightAtFastOnes) {
    struct Case { double vx, vy; bool lead; };
    for (auto c : {Case{1, 1, true}, Case{3, 0, false}, Case{-50, -50, true}}) {
        auto firer = ship(10, 0, 0);
        auto target = ship(30, 100, 0);
        target->speedX = c.vx;
        target->speedY = c.vy;
        auto b = BulletParticle::Get("weaponCanon", firer.get(), target.get(), 500, 5, 0, 0, 1, 0, 0, 1, *world);
        double ax = c.lead ? 100 + c.vx * 60 : 100, ay = c.lead ? c.vy * 60 : 0;
        double len = std::hypot(ax, ay);
        // Cosine and sine are compared rather than the angle, so headings a full turn apart count
        // as equal.
        EXPECT_NEAR(std::cos(b->_direction), ax / len, 1e-9) << c.vx;
        EXPECT_NEAR(std::sin(b->_direction), ay / len, 1e-9) << c.vx;
        b->Destroy();
    }
}

// collisionRadius holds a squared distance: 900 is the ship's radius of 30 squared. A spread of 10
// lowers it to 600. A target that is not a ship gets 2025, 45 squared, although shipRadius answers
// 0 for it.
TEST_F(BulletTest, HitRadiusFollowsTheTargetAndTheSpread) {
    auto firer = ship(10, 0, 0);
    auto target = ship(30, 100, 0);
    auto rock = thing(100, 0);
    struct Case { GameObject* t; double spread; int32_t want; };
    for (auto c : {Case{target.get(), 0, 900}, Case{target.get(), 10, 600}, Case{rock.get(), 0, 2025}}) {
        auto b = BulletParticle::Get("weaponCanon", firer.get(), c.t, 500, 5, 0, 0, 1, 0, c.spread, 0, *world);
        EXPECT_EQ(b->collisionRadius, c.want) << c.spread;
        b->Destroy();
    }
    auto p = PlasmaBulletParticle::Get("plasmaBullet", firer.get(), target.get(), 300, 5, 0, 1, 10, false, 0, *world);
    EXPECT_EQ(p->collisionRadius, 765);
}

TEST_F(BulletTest, AHitDamagesOnceWhileNonShipsArePassedThrough) {
    auto firer = ship(10, 0, 0);
    auto rock = thing(20, 0);
    rock->rendered = true;
    auto b = BulletParticle::Get("weaponCanon", firer.get(), rock.get(), 100, 5, 0, 0, 1, 0, 0, 0, *world);
    // Ten steps of 5 px take the shell to 50 px, well past the rock at 20 and far short of its 450
    // px range, so it must still be alive.
    run(*b, 0.05, 10);
    EXPECT_TRUE(world->damage.empty());
    EXPECT_TRUE(world->calls.empty());
    EXPECT_FALSE(b->killMe);

    auto target = ship(30, 20, 0);
    auto shielded = ship(30, 20, 0);
    shielded->shield = true;
    // Both ships have radius 30 and stand 20 px away, so the shell is inside the hit radius from
    // the start and strikes in its first update.
    for (auto* t : {target.get(), shielded.get()}) {
        t->rendered = true;
        world->calls.clear();
        world->damage.clear();
        script = {0.5, 0.9};  // impact alpha, then the fragment chance
        auto s = BulletParticle::Get("weaponCanon", firer.get(), t, 100, 7, 0, 0, 1, 0, 0, 0, *world);
        s->Update(0.05);
        ASSERT_EQ(world->damage.size(), 1u);
        EXPECT_EQ(world->damage[0].kind, &DamageType::Kinetic);
        EXPECT_EQ(world->damage[0].amount, 7);
        EXPECT_EQ(world->damage[0].attacker, firer.get());
        EXPECT_TRUE(s->killMe);
        EXPECT_EQ(world->calls.front(), "AddImpact");
        // The impact is logged first; the last entry depends on the shield: a shield effect when
        // it is up, a loose ship part when it is not.
        EXPECT_EQ(world->calls.back(), t->shield ? "AddShipShieldDamagePart" : "AddTempShipPart");
        s->Update(0.05);  // marked: nothing more
        EXPECT_EQ(world->damage.size(), 1u);
        s->Destroy();
    }
}

// A shot tests its one target only while that target is a drawn ship: one
// fired at a point (the point ahead of a stick-aimed gun) passes it without
// effect, and one whose target leaves the display or is dropped is no longer
// tested; each flies on to the end of its range.
TEST_F(BulletTest, AShotWithoutADrawnShipTargetFliesOnToItsRange) {
    auto firer = ship(10, 0, 0);
    auto ahead = thing(60, 0);  // the point ahead of the bow
    ahead->rendered = true;
    auto leaving = ship(20, 60, 0);
    leaving->rendered = true;
    auto dropped = ship(20, 60, 0);
    dropped->rendered = true;
    for (GameObject* t : {ahead.get(), static_cast<GameObject*>(leaving.get()), static_cast<GameObject*>(dropped.get())}) {
        SCOPED_TRACE(t == ahead.get() ? "point" : t == leaving.get() ? "leaves the display" : "dropped");
        auto b = BulletParticle::Get("weaponCanon", firer.get(), t, 500, 7, 0, 0, 1, 0, 0, 0, *world);
        // The target's radius is 20, so at 50 px the shell has not touched it yet, and the change
        // below happens in mid-flight.
        b->Update(0.02);  // 10 px out, the target 50 px on
        if (t == leaving.get()) leaving->rendered = false;
        if (t == dropped.get()) b->_target.reset();
        // Starts at 1 because the update above already counts.
        int frames = 1;
        // The limit of 100 ends the loop even if the shot never marks itself, so a failure shows
        // as a wrong count and not as a hang.
        while (!b->killMe && frames < 100) {
            b->Update(0.02);
            ++frames;
        }
        EXPECT_TRUE(world->damage.empty());
        EXPECT_TRUE(world->calls.empty());
        // After 45 frames the shot is at 450 px, which is not yet past the range; frame 46 takes
        // it to 460.
        EXPECT_EQ(frames, 46);  // past 450 px (45 units) at 10 px a frame
        b->Destroy();
    }
}

// The range is 45 times screen::systemScale. Each step is 500 * 0.125 = 62.5 px, and 0.125 is
// exact in binary, so no rounding blurs the limit.
TEST_F(BulletTest, AShellEndsAfterFortyFiveSystemUnits) {
    auto firer = ship(10, 0, 0);
    auto far = ship(30, 100000, 0);  // never rendered: not tested
    auto b = BulletParticle::Get("weaponCanon", firer.get(), far.get(), 500, 5, 0, 0, 1, 0, 0, 0, *world);
    run(*b, 0.125, 7);  // 437.5 px
    EXPECT_FALSE(b->killMe);
    b->Update(0.125);  // 500 px > 450
    EXPECT_TRUE(b->killMe);
}

// The slug moves 50 px an update from x = 5. At 55 it has laid points at 5, 25 and 45. At 105 it
// adds 65 and 85, but not 105, which would lie right under the slug.
TEST_F(BulletTest, ARailgunSlugLaysItsTrailEveryImageHeightFromTheLaunchPoint) {
    RailgunTailParticial::img_height = 20;
    auto firer = ship(10, 5, 0);
    auto far = ship(30, 100000, 0);
    auto r = RailgunBulletParticle::Get("railgunBullet", firer.get(), far.get(), 1000, 5, 0, 0, 1, 0, 0, *world);
    r->Update(0.05);
    ASSERT_EQ(world->tails.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(world->tails[i].first, 5 + 20 * i, 1e-9);
    r->Update(0.05);
    ASSERT_EQ(world->tails.size(), 5u);
    double behind = r->x() - world->tails.back().first;
    // The newest point trails the slug by at least a sixth of the image height and at most seven
    // sixths: 3.3 to 23.3 px for a height of 20. Here it is 105 - 85 = 20.
    EXPECT_GE(behind, 20.0 / 6);
    EXPECT_LE(behind, 7 * 20.0 / 6);
    // img_height is static and the fixture does not restore it, so it is put back for the tests
    // that follow.
    RailgunTailParticial::img_height = 1;
}

TEST_F(BulletTest, ALaserBoltShortensOnceWhenItFirstComesClose) {
    auto firer = ship(10, 0, 0);
    auto target = ship(30, 200, 0);
    target->rendered = true;
    auto l = LaserBulletParticle::Get("pulseWeapon", firer.get(), target.get(), 1000, 5, 0, 0, 1, 0, 0, *world);
    // Placed by hand near the target, so that the next two updates, 10 px each, fall on either
    // side of the closeness limit.
    l->setX(150);
    l->Update(0.01);  // tested at 150 (d 50), moves to 160
    EXPECT_DOUBLE_EQ(l->_img->scaleY(), 1.2);
    l->Update(0.01);  // tested at 160 (d 40): first time within twice the radius
    EXPECT_DOUBLE_EQ(l->_img->scaleY(), 0.6);
    // Full length is restored by hand so that a second halving would show up as 0.6.
    l->_img->setScaleY(1.2);
    l->setX(165);
    l->Update(0.01);  // still close, but it was close before
    EXPECT_DOUBLE_EQ(l->_img->scaleY(), 1.2);
    // The closest tested distance was 35 px, which is near enough to shorten the bolt but not to
    // hit.
    EXPECT_TRUE(world->damage.empty());
}

// A plasma bolt has two end states: killProcess is set at the hit and starts the fade, and killMe
// follows when the fade is over. In between it must neither move nor deal damage again.
TEST_F(BulletTest, APlasmaBoltStopsAtItsHitAndFadesWithoutHittingAgain) {
    auto firer = ship(10, 0, 0);
    auto target = ship(30, 10, 0);
    target->rendered = true;
    auto p = PlasmaBulletParticle::Get("plasmaBullet", firer.get(), target.get(), 300, 9, 0, 1, 0, false, 0, *world);
    p->Update(0.0625);
    ASSERT_EQ(world->damage.size(), 1u);
    EXPECT_EQ(world->damage[0].kind, &DamageType::Plasma);
    EXPECT_EQ(world->sounds.back(), &EffectsSound::plasmaHit);
    EXPECT_TRUE(p->killProcess);
    EXPECT_FALSE(p->killMe);
    double x = p->x();
    int frames = 1;
    while (!p->killMe && frames < 100) {
        p->Update(0.0625);
        ++frames;
    }
    // Eight steps of 0.0625 s, with the update that hit counted as the first.
    EXPECT_EQ(frames, 8);  // half a second
    EXPECT_EQ(p->x(), x);
    EXPECT_EQ(world->damage.size(), 1u);
}

using RocketTest = FxTest;

// A waiting missile is updated but hidden, and it takes the firer's current position each time, so
// moving the firer to (7, 8) moves it too.
TEST_F(RocketTest, ASalvoWaitsHiddenAtTheFirerThenSpeedsUp) {
    auto firer = ship(10, 0, 0);
    auto target = ship(30, 0, -5000);
    auto m = RocketParticle::Get("weaponTorpedo", firer.get(), target.get(), 300, 10, 1, false, 0, 2, false, *world);
    EXPECT_EQ(m->_speed, 60);
    firer->setPosition(7, 8);
    m->Update(0.125);
    m->Update(0.125);
    EXPECT_FALSE(m->_img->visible());
    EXPECT_EQ(m->x(), 7);
    EXPECT_EQ(m->y(), 8);
    m->Update(0.125);  // wait over
    EXPECT_TRUE(m->_img->visible());
    // One step of acceleration gives 60 + 22.5 = 82.5. The two waiting updates added nothing.
    EXPECT_NEAR(m->_speed, 60 + 300 * 0.125 * 0.6, 1e-9);
}

// The target is 10 px away, inside the hit radius for both draws, so the draw and not the distance
// decides. A draw of 0.3 gives an error of 6, a radius of 24 (576 squared) and 70 of 100 damage;
// 0.6 gives 12 and 18 (324 squared) and is a miss.
TEST_F(RocketTest, TheDrawnAimErrorDecidesHitAndDamage) {
    struct Case { double draw; bool hit; };
    for (auto c : {Case{0.3, true}, Case{0.6, false}}) {
        world->damage.clear();
        world->calls.clear();
        auto firer = ship(10, 0, 0);
        auto target = ship(30, 10, 0);
        target->rendered = true;
        // Set before Get, because the aim error is drawn there and checked below before any
        // update.
        script = {c.draw};
        auto m = RocketParticle::Get("weaponTorpedo", firer.get(), target.get(), 300, 100, 1, false, 20, 0, false,
                                     *world);
        EXPECT_DOUBLE_EQ(m->_aimErrorSelected, 20 * c.draw);
        EXPECT_DOUBLE_EQ(m->collisionRadius, (30 - 20 * c.draw) * (30 - 20 * c.draw));
        m->Update(0.01);
        if (c.hit) {
            ASSERT_EQ(world->damage.size(), 1u);
            EXPECT_NEAR(world->damage[0].amount, 70, 1e-9);
            EXPECT_EQ(world->damage[0].kind, &DamageType::Explosion);
            EXPECT_EQ(world->count("AddExplosion"), 1);
            EXPECT_TRUE(m->killMe);
        } else {
            EXPECT_TRUE(world->damage.empty());
            // A miss is remembered in missed and the missile stays alive, so it flies through the
            // target without being tested again.
            EXPECT_TRUE(m->missed);
            EXPECT_FALSE(m->killMe);
            double x = m->x();
            run(*m, 0.01, 5);  // flies on unguided, never hits
            EXPECT_TRUE(world->damage.empty());
            EXPECT_NE(m->x(), x);
        }
        m->Destroy();
    }
}

TEST_F(RocketTest, MissileDefenceIsTestedOnceWithinTwoHundredFiftyPixels) {
    for (bool defence : {true, false}) {
        world->defenceTests = 0;
        world->calls.clear();
        auto firer = ship(10, 0, 0);
        auto target = ship(30, 600, 0);
        target->rendered = true;
        target->defence = defence;
        auto m = RocketParticle::Get("weaponTorpedo", firer.get(), target.get(), 1000, 100, 1, false, 0, 0, false,
                                     *world);
        // A new missile starts slowly, as the salvo test shows. Full speed by hand makes each
        // update 10 px.
        m->_speed = 1000;
        int frames = 0;
        while (world->defenceTests == 0 && frames < 200) {
            m->Update(0.01);
            ++frames;
        }
        double d = std::hypot(m->x() - 600, m->y());
        // The 10 px allowed over 250 are one update of travel.
        EXPECT_LE(d, 250.0 + 10);
        // Another 100 px still leave the missile outside the hull, and the defence must not be
        // asked again even when it refused the first time.
        run(*m, 0.01, 10);
        EXPECT_EQ(world->defenceTests, 1);
        EXPECT_EQ(world->count("AddDefenceParticle"), defence ? 1 : 0);
        m->Destroy();
    }
}

TEST_F(RocketTest, ATorpedoLeavesToItsSideAndTurnsAFixedStepPerFrame) {
    auto firer = ship(10, 0, 0);
    auto target = ship(30, 0, -3000);
    script = {0.5, 0.0};  // aim draw, then the launch spread
    auto t = RocketParticle::Get("weaponTorpedo", firer.get(), target.get(), 300, 10, 1, true, 0, 0, true, *world);
    t->Update(0.01);
    // Straight up towards the target is -90 degrees; with the launch draw of 0.0 the torpedo
    // leaves 30 degrees to the side, at -120.
    double launch = -M_PI / 2 - M_PI / 6;
    // The first update already turns by one step of 0.017 rad, about one degree. The absolute
    // value leaves the direction of the turn open.
    EXPECT_NEAR(std::fabs(t->_direction - launch), 0.017, 1e-9);
    double before = t->_direction;
    t->Update(0.01);
    EXPECT_NEAR(std::fabs(t->_direction - before), 0.017, 1e-9);
    EXPECT_EQ(t->maxDistanceLs, 1200);
}

TEST_F(RocketTest, AMissileEndsSilentlyWhenItsTargetGoesOrItsRangeRunsOut) {
    auto firer = ship(10, 0, 0);
    auto target = ship(30, 5000, 0);
    auto m = RocketParticle::Get("weaponTorpedo", firer.get(), target.get(), 300, 10, 1, false, 0, 0, false, *world);
    m->Update(0.01);
    // A target marked for removal counts as gone, though the object itself still exists here.
    target->killMe = true;
    m->Update(0.01);
    EXPECT_TRUE(m->killMe);
    EXPECT_EQ(world->count("AddExplosion"), 0);
    m->Destroy();

    auto farTarget = ship(30, 1e7, 0);
    auto r = RocketParticle::Get("weaponTorpedo", firer.get(), farTarget.get(), 300, 10, 1, false, 0, 0, false, *world);
    int frames = 0;
    // At 300 px/s, 12 s cover at most 3600 px, less than the 5000 px range, so lifetime ends the
    // flight. The tolerance of 0.11 covers one step of 0.1 s plus rounding.
    while (!r->killMe && frames < 10000) {
        r->Update(0.1);
        ++frames;
    }
    // 5000 px at scale 10 take longer than the 12 s of life at this speed.
    EXPECT_NEAR(r->timeDone, 12, 0.11);
    EXPECT_EQ(world->count("AddExplosion"), 0);
}

// The interceptor does not mark the missile itself. It logs the explosion and empties the
// missile's target, and the missile then ends through the same silent path as one whose target has
// gone.
TEST_F(RocketTest, AnInterceptorBlowsUpItsMissileAndForgetsAReusedOne) {
    auto firer = ship(10, 0, 0);
    auto target = ship(30, 1000, 0);
    auto m = RocketParticle::Get("weaponTorpedo", firer.get(), target.get(), 300, 10, 1, false, 0, 0, false, *world);
    m->rendered = true;
    m->setPosition(500, 0);
    auto a = AntiRocketParticle::Get("antiRocketPart", target.get(), m.get(), *world);
    a->setPosition(520, 0);
    a->Update(0.01);
    EXPECT_EQ(world->count("AddExplosion"), 1);
    EXPECT_EQ(m->_target.lock(), nullptr);
    m->Update(0.01);
    EXPECT_TRUE(m->killMe);  // ends in its next update, no explosion of its own
    EXPECT_EQ(world->count("AddExplosion"), 1);

    auto b = AntiRocketParticle::Get("antiRocketPart", target.get(), m.get(), *world);
    // Returns the missile to its pool while b still refers to it, so the next Get hands out the
    // same object as a new launch.
    m->Destroy();
    auto reused = RocketParticle::Get("weaponTorpedo", firer.get(), target.get(), 300, 10, 1, false, 0, 0, false,
                                      *world);
    // The check below means something only if the very same object was reused.
    ASSERT_EQ(reused, m);
    reused->rendered = true;
    b->Update(0.01);
    EXPECT_TRUE(b->killMe);  // the new launch is not its missile
}

TEST_F(RocketTest, AMissileHomesOnAMovingTargetWeavingHalfARadianAboutTheLine) {
    auto firer = ship(10, 0, 0);
    auto target = ship(30, 2000, 0);
    auto m = RocketParticle::Get("weaponTorpedo", firer.get(), target.get(), 300, 10, 1, true, 0, 0, false, *world);
    for (int i = 0; i < 60; ++i) {
        // Moved before the update, so the missile steers by the new position. It slides 1200 px in
        // 60 updates.
        target->setY(target->y() + 20);  // the target slides away sideways
        m->Update(0.02);
        double los = std::atan2(target->y() - m->y(), target->x() - m->x());
        // remainder brings the difference into -pi to pi, so a heading that has wrapped around
        // does not look like a large error.
        double off = std::remainder(m->_direction - los, 2 * M_PI);
        // The line is measured after the missile has moved, so 0.05 is allowed on top of the half
        // radian of weave.
        EXPECT_LE(std::fabs(off), 0.5 + 0.05) << i;
    }
    EXPECT_GT(m->y(), 50);  // it followed the target off the firing line
}
