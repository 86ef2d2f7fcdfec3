// Two-phase removal of surface objects: a marked object leaves the renderer
// first, then its manager's list; the camera, zoom and shake of the renderer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "universe/Landing/GameObjectBox2D.h"
#include "universe/Landing/PlanetManagerBase.h"
#include "universe/Landing/PlanetRender.h"
#include "universe/Landing/VisualPlanetManager.h"

namespace {

// A probe writes "u" or "d" plus its tag into a log it does not own, so one vector shows the order
// of updates and destructions across several objects. The log must outlive the probe; in the
// fixture below it is a member, while the managers are locals of each test.
struct Probe : GameObjectBox2D {
    Probe(std::vector<std::string>* log_, std::string name_) : GameObjectBox2D(0, 0, nullptr), log(log_), tag(std::move(name_)) {}
    void Update(double dt, double ws) override { log->push_back("u" + tag); }
    void Destroy() override { log->push_back("d" + tag); GameObjectBox2D::Destroy(); }
    std::vector<std::string>* log;
    std::string tag;
};

class ManagerTest : public ::testing::Test {
protected:
    std::shared_ptr<Probe> add(PlanetManagerBase& m, const std::string& tag) {
        auto p = std::make_shared<Probe>(&log, tag);
        m.AddObject(p);
        return p;
    }
    std::vector<std::string> log;
};

// A and B stand next to each other on purpose: removing A must not make the pass skip B, nor C
// after them. A marked object gets no last update, so neither "uA" nor "uB" is logged.
TEST_F(ManagerTest, MarkedUnrenderedObjectsLeaveInTheSamePass) {
    PlanetManagerBase m;
    auto a = add(m, "A"), b = add(m, "B"), c = add(m, "C");
    a->killMe = true;
    b->killMe = true;
    m.Update(0.1, 15);
    EXPECT_EQ(log, (std::vector<std::string>{"dA", "dB", "uC"}));
    EXPECT_EQ(m.count, 1);
}

TEST_F(ManagerTest, RenderedObjectWaitsForTheRenderer) {
    PlanetRender render(nullptr);
    VisualPlanetManager m(&render);
    auto a = add(m, "A");
    add(m, "B");
    EXPECT_TRUE(a->rendered);
    m.RemoveObject(*a);
    m.Update(0.1, 15);
    // A is marked but still rendered, so this pass neither updates nor destroys it. The render
    // pass below clears the flag, and only the next manager pass logs "dA".
    EXPECT_EQ(log, (std::vector<std::string>{"uB"}));
    render.Update(0.1);
    EXPECT_FALSE(a->rendered);
    EXPECT_EQ(render.count, 1);
    m.Update(0.1, 15);
    EXPECT_EQ(log, (std::vector<std::string>{"uB", "dA", "uB"}));
    // Destroy takes B at once, with no mark and no render pass before it.
    m.Destroy();
    EXPECT_EQ(m.count, 0);
    EXPECT_EQ(log.back(), "dB");
}

// The deeper object goes in first, so insertion order alone would put it at child 0. The repeated
// Add of low must leave the count at 2.
TEST_F(ManagerTest, RendererSortsByDepthAndAddsOnce) {
    PlanetRender render(nullptr);
    auto low = std::make_shared<Probe>(&log, "low"), high = std::make_shared<Probe>(&log, "high");
    high->depth = 2;
    render.Add(high, 0);
    render.Add(low, 0);
    render.Add(low, 0);
    EXPECT_EQ(render.count, 2);
    ASSERT_EQ(render.layer1->numChildren(), 2);
    EXPECT_EQ(render.layer1->getChildAt(0), low.get());
}

TEST_F(ManagerTest, CameraZoomAndShake) {
    PlanetRender render(nullptr);
    render.viewWidth = 1024;
    render.viewHeight = 768;
    auto cam = std::make_shared<Probe>(&log, "cam");
    cam->setPosition(100, 200);
    render.CAMERA_OBJECT = cam;
    PlanetRender::viewScaleDest = 2;
    PlanetRender::SHAKE = 2;
    // One step of 0.1 moves the scale from 1 towards 2 by (2 - 1) / 1.5 * 0.1, about 0.067. The
    // layer lands at x = 1024 / 2 - 100 = 412 and y = 768 / 1.5 - 200 = 312; neither zoom nor
    // shake shows in these numbers.
    render.Update(0.1);
    EXPECT_NEAR(PlanetRender::viewScale, 1 + 1 / 1.5 * 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(render.layer1->x(), 412);
    EXPECT_DOUBLE_EQ(render.layer1->y(), 768 / 1.5 - 200);
    EXPECT_NEAR(PlanetRender::SHAKE, 1.9, 1e-12);
    // Scale and shake are static and would carry over into later tests, and the expected zoom
    // above counts on a start at 1.
    PlanetRender::viewScaleDest = PlanetRender::viewScale = 1;
    PlanetRender::SHAKE = 0;
}

TEST(GameObjectBox2DTest, DistanceTruncates) {
    GameObjectBox2D a(0, 0, nullptr), b(0, 0, nullptr);
    struct Case { double x, y; int32_t d; };
    // The fraction is cut, not rounded: 0.9 gives 0, and -3.7 lies 3.7 away and gives 3.
    for (const Case& c : {Case{0.9, 0, 0}, Case{3, 4, 5}, Case{-3.7, 0, 3}}) {
        a.setPosition(c.x, c.y);
        EXPECT_EQ(GameObjectBox2D::Distance(a, b), c.d);
    }
    EXPECT_NE(a._id, b._id);
}

} // namespace
