#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "FakeWorld.h"
#include "objects/Particles/BulletParticle.h"
#include "objects/Particles/ImpactParticle.h"
#include "objects/Particles/LightingParticle.h"
#include "objects/Particles/SmokeParticle.h"
#include "objects/Particles/SpaceStationWarp.h"
#include "objects/Particles/WayPoint.h"
#include "universe/Managers/VisualManager.h"
#include "objects/Particles/ParticlePools.h"

using namespace fx_test;

TEST(GameObjectIds, IdsCountUpNeverRepeatAndLeaveTheSystemPositionAlone) {
    GameObject::resetCounters();
    auto a = std::make_shared<GameObject>(5, 7);
    auto b = std::make_shared<GameObject>(0, 0);
    a->Destroy();
    auto c = std::make_shared<GameObject>(0, 0);
    EXPECT_EQ(a->_id, 0);
    EXPECT_EQ(b->_id, 1);
    EXPECT_EQ(c->_id, 2);  // a destroyed object's id is not handed out again
    EXPECT_EQ(a->x(), 5);
    EXPECT_EQ(a->X, 0);
    EXPECT_EQ(a->Y, 0);
    EXPECT_EQ(GameObject::_total_count, 2);
    b->Destroy();
    c->Destroy();
    EXPECT_EQ(GameObject::_total_count, 0);
}

TEST(GameObjectIds, DistancesAreTruncatedWholeNumbers) {
    struct Case { double ax, ay, bx, by; int32_t want; };
    for (auto c : {Case{0.9, 0, 0, 2.9, 2}, Case{0, 0, 1.5, 1.5, 1}, Case{0, 0, 3, 4, 5}}) {
        auto a = std::make_shared<GameObject>(0, 0);
        auto b = std::make_shared<GameObject>(0, 0);
        a->setPosition(c.ax, c.ay);
        b->setPosition(c.bx, c.by);
        EXPECT_EQ(GameObject::Distance(a.get(), b.get()), c.want) << c.ax << "," << c.ay << " " << c.bx << "," << c.by;
    }
    EXPECT_EQ(GameObject::DistanceToPoint(0, 0, 0.99, 0.99), 0);
    EXPECT_EQ(GameObject::Distance(nullptr, nullptr), 0);  // logged, not a crash
}

using PoolTest = FxTest;

TEST_F(PoolTest, GetAfterDestroyHandsBackTheSameInstanceLastInFirstOut) {
    auto a = SmokeParticle::Get("rocketSmoke", 1, 2, 1, 1, 0.3);
    auto b = SmokeParticle::Get("rocketSmoke", 1, 2, 1, 1, 0.3);
    int32_t total = GameObject::_total_count;
    a->killMe = true;
    b->killMe = true;
    b->setVisible(false);
    a->Destroy();
    b->Destroy();
    b->Destroy();  // a second Destroy does not pool it twice
    EXPECT_EQ(GameObject::_total_count, total);  // a pooled Destroy lowers no count
    EXPECT_EQ(SmokeParticle::cache.size(), 2u);
    run(*b, 0.1, 1);  // updates while idle and marked change nothing
    auto again = SmokeParticle::Get("somethingElse", 30, 40, 1, 1, 0.5);
    EXPECT_EQ(again, b);
    EXPECT_FALSE(again->killMe);
    EXPECT_TRUE(again->visible());
    EXPECT_EQ(again->LiveTime, 0);
    EXPECT_EQ(again->x(), 30);
    EXPECT_EQ(again->maxTime, 0.5);
    EXPECT_EQ(SmokeParticle::Get("rocketSmoke", 0, 0, 1, 1, 0.3), a);
    EXPECT_NE(SmokeParticle::Get("rocketSmoke", 0, 0, 1, 1, 0.3), a);  // pool empty: a new one
}

TEST_F(PoolTest, AReferenceToAPooledObjectIsGoneOnceTheObjectIsReused) {
    auto m = ImpactParticle::Get("impactBase", 0, 0, 1, 1, 0.3);
    ParticleRef<ImpactParticle> ref(m);
    EXPECT_EQ(ref.lock(), m);
    m->Destroy();
    EXPECT_EQ(ref.lock(), m);  // idle, not yet handed out again
    auto again = ImpactParticle::Get("impactBase", 0, 0, 1, 1, 0.3);
    ASSERT_EQ(again, m);
    EXPECT_EQ(ref.lock(), nullptr);
}

// The pools a change of system empties are named one by one: every class that
// keeps a pool in the game's headers is on the list, under its own name, once.
TEST_F(PoolTest, EveryPooledClassIsOnTheListOfPools) {
    std::set<std::string> declared;
    const std::regex pool("static ParticleCache<(\\w+)> cache;");
    for (const auto& e : std::filesystem::recursive_directory_iterator(std::string(ORVANDEL_SOURCE_DIR) + "/src")) {
        if (e.path().extension() != ".h") continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator it(s.begin(), s.end(), pool), end; it != end; ++it) declared.insert((*it)[1]);
    }
    ASSERT_GT(declared.size(), 40u) << "the headers were not found under " << ORVANDEL_SOURCE_DIR;
    const auto names = ParticlePools::names();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), declared);
    EXPECT_EQ(names.size(), declared.size());
}

TEST_F(PoolTest, ASystemChangeEmptiesEveryPoolButTheWayPoints) {
    auto s = ship(10, 0, 0);
    WayPoint::Get("antiRocketPart", s.get(), *world)->Destroy();
    SmokeParticle::Get("rocketSmoke", 0, 0, 1, 1, 0.3)->Destroy();
    ImpactParticle::Get("impactBase", 0, 0, 1, 1, 0.3)->Destroy();
    ParticlePools::clear({"WayPoint"});
    EXPECT_EQ(WayPoint::cache.size(), 1u);
    EXPECT_EQ(SmokeParticle::cache.size(), 0u);
    EXPECT_EQ(ImpactParticle::cache.size(), 0u);
}

TEST_F(PoolTest, RemovalTakesTwoFramesAndEndsInThePool) {
    VisualManager manager(nullptr);
    auto p = LightingParticle::Get("lighting_bolt", 0, 0, 0, 1);
    manager.AddObject(p);
    p->rendered = true;  // the renderer holds it
    // What the renderer's pass does with a marked object.
    auto displayPass = [&] {
        for (auto& o : manager.obj)
            if (o->killMe && o->rendered) o->rendered = false;
    };
    int frames = 0;
    while (!p->killMe && frames < 100) {
        manager.Update(0.1);
        displayPass();
        ++frames;
    }
    ASSERT_TRUE(p->killMe);
    EXPECT_EQ(frames, 7);  // alive while its age is at most 0.5 s
    EXPECT_FALSE(p->rendered);
    EXPECT_EQ(manager.obj.size(), 1u);  // still listed at the end of the frame it was marked in
    EXPECT_TRUE(LightingParticle::cache.empty());
    manager.Update(0.1);
    EXPECT_TRUE(manager.obj.empty());
    ASSERT_EQ(LightingParticle::cache.size(), 1u);
    EXPECT_EQ(LightingParticle::cache.back(), p);
    // Reused: shown at the asked position, opaque, gone half a second later.
    auto again = LightingParticle::Get("lighting_bolt", 12, 34, 0, 1);
    EXPECT_EQ(again, p);
    EXPECT_EQ(again->x(), 12);
    EXPECT_EQ(again->alpha(), 1);
    EXPECT_FALSE(again->killMe);
}

// A way point waits out a change of system in its pool with its world; once that
// world ends it holds none, and its next life is handed the new world.
TEST_F(PoolTest, AKeptPoolHoldsNoWorldOnceItsWorldEnds) {
    auto s = ship(10, 0, 0);
    auto w = WayPoint::Get("antiRocketPart", s.get(), *world);
    w->Destroy();
    ParticlePools::clear({"WayPoint"});
    EXPECT_EQ(w->world_, world.get());
    ParticlePools::unlink();
    EXPECT_EQ(w->world_, nullptr);
    fx_test::RecordingWorld next;
    auto again = WayPoint::Get("antiRocketPart", s.get(), next);
    ASSERT_EQ(again, w);
    EXPECT_EQ(again->world_, &next);
}

TEST_F(PoolTest, ANonPooledEffectTearsDownThroughTheBase) {
    auto station = ship(0, 50, 60);
    int32_t total = GameObject::_total_count, count = ParticleBase::_count;
    auto warp = std::make_shared<SpaceStationWarp>(station.get(), *world);
    EXPECT_EQ(ParticleBase::_count, count + 1);
    warp->Destroy();
    EXPECT_EQ(ParticleBase::_count, count);
    EXPECT_EQ(GameObject::_total_count, total);
    EXPECT_EQ(warp->_img, nullptr);
}
