// The rover in the surface physics world: it settles on flat ground, reaches
// the motor speed of its mode, reports a hard landing on its hull, and leaves
// no body or joint behind when the surface is torn down.
#include <gtest/gtest.h>

#include <box2d/b2_body.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/Random.h"
#include "engine/events/Bus.h"
#include "data/PlanetType.h"
#include "system/Events.h"
#include "base/Rndm.h"
#include "universe/Landing/CarBase.h"
#include "universe/Landing/ContactListener.h"
#include "universe/Landing/PlanetCarsManager.h"
#include "universe/Landing/PlanetRender.h"
#include "universe/Landing/PlanetSurfaceManager.h"
#include "universe/Landing/PlanetVisual.h"

namespace {

// Pixels per unit of the physics world. Ground at y = 1000 pixels lies at 1000 / 15 = 66.67, and a
// hull built at pixel row 925.5 starts at 61.7.
constexpr double kScale = 15;
constexpr double kDt = 1.0 / 60;

class RoverPhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Rndm::resetInstance();
        engine::Random::setSource([] { return 0.0; });
        // Gravity is positive because y grows downward, as on the screen. The hull at 61.7 falls
        // toward the ground at 66.67.
        world = std::make_unique<b2World>(b2Vec2(0, 9));
        world->SetContactListener(&listener);
        render = std::make_shared<PlanetRender>(world.get());
        // Roughness 0: the whole stretch is level at height 500 (y = 1000 pixels).
        surface = std::make_unique<PlanetSurfaceManager>(render.get(), world.get(), kScale, 77, 0.0);
        surface->MakeWorld(PlanetVisual::GetColors(PlanetType::planetRocky));
        rover = std::make_unique<PlanetCarsManager>(render.get(), world.get(), kScale, 0xFFFFFFFF);
        render->CAMERA_OBJECT = rover->carObject;
    }
    void TearDown() override {
        engine::Bus::reset();
        Rndm::resetInstance();
        engine::Random::reset();
    }

    // One pass is one sixtieth of a second, so 240 passes are four seconds. The managers go before
    // Step so that the forces and motor speeds they set act in that same step; ClearForces then
    // keeps a push from carrying over into the next one.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            rover->Update(kDt, kScale);
            surface->Update(kDt, kScale);
            render->Update(kDt);
            world->Step(static_cast<float>(kDt), 6, 2);
            world->ClearForces();
        }
    }
    // The rover and the surface were both built on render, so it goes last. The world is still
    // alive here, which lets a test count what remains in it.
    void teardown() {
        rover->Destroy();
        surface->Destroy();
        render->Destroy();
    }
    // Turns every rover body about the hull's centre and lifts it.
    void turnAndLift(double angle, double lift) {
        // Taken by value before the loop: the hull is moved by the loop too, and a pivot read
        // again afterwards would shift for the remaining bodies.
        const b2Vec2 c = rover->car->GetWorldCenter();
        const double cs = std::cos(angle), sn = std::sin(angle);
        for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) {
            // The ground is not dynamic and has to stay where it is.
            if (b->GetType() != b2_dynamicBody) continue;
            const b2Vec2 p = b->GetPosition() - c;
            // Subtracting the lift raises the body, since y points down. With an angle of pi a
            // wheel 1.2 below the centre ends 1.2 above it, then goes up by the lift.
            const b2Vec2 q(static_cast<float>(c.x + cs * p.x - sn * p.y), static_cast<float>(c.y + sn * p.x + cs * p.y - lift));
            // Each body gets the same extra angle, so the angles between jointed bodies do not
            // change and the joints have nothing to pull back.
            b->SetTransform(q, static_cast<float>(b->GetAngle() + angle));
            b->SetLinearVelocity(b2Vec2(0, 0));
            b->SetAngularVelocity(0);
        }
    }

    // Box2D keeps only a pointer to the listener. Declared first, it is destroyed last, after the
    // world that calls it; the managers, declared after the world, go before it.
    ContactListener listener;
    std::unique_ptr<b2World> world;
    std::shared_ptr<PlanetRender> render;
    std::unique_ptr<PlanetSurfaceManager> surface;
    std::unique_ptr<PlanetCarsManager> rover;
};

TEST_F(RoverPhysicsTest, BuildsWhereItsDimensionsPutIt) {
    EXPECT_EQ(rover->carWidth, 326);
    EXPECT_EQ(rover->carHeight, 104);
    EXPECT_DOUBLE_EQ(rover->carPosX, 81.5);
    EXPECT_DOUBLE_EQ(rover->carPosY, 925.5);
    EXPECT_NEAR(rover->car->GetPosition().x, 5.43333, 1e-4);
    EXPECT_NEAR(rover->car->GetPosition().y, 61.7, 1e-4);
    const double offsets[3] = {-2.13333, -0.71667, 2.05};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(rover->wheels[i]->GetPosition().x - rover->car->GetPosition().x, offsets[i], 1e-4);
        EXPECT_NEAR(rover->wheels[i]->GetPosition().y - rover->car->GetPosition().y, 1.2, 1e-4);
    }
    // Negative because the engines push up, against a downward y.
    EXPECT_EQ(rover->maxAntigravityForce, -147);
    EXPECT_EQ(world->GetJointCount(), 6);
}

TEST_F(RoverPhysicsTest, SettlesLevelOnFlatGround) {
    const double startX = rover->car->GetPosition().x;
    frames(240);
    // The light axles between hull and wheels keep a small tremble; the rover stays put and level.
    const double groundY = 1000 / kScale, radius = 35 / 60.0;
    for (b2Body* wheel : rover->wheels) EXPECT_NEAR(wheel->GetWorldCenter().y, groundY - radius, 0.08);
    EXPECT_NEAR(rover->car->GetAngle(), 0, 0.05);
    EXPECT_LT(rover->car->GetLinearVelocity().Length(), 0.5);
    EXPECT_NEAR(rover->car->GetPosition().x, startX, 0.5);
    EXPECT_EQ(surface->liveFloorParts(), 29);
}

TEST_F(RoverPhysicsTest, ThreeSecondsOfDriveReachTheModeSpeed) {
    frames(60);
    const double startX = rover->car->GetPosition().x;
    rover->left = true;
    frames(180);
    EXPECT_NEAR(rover->motorSpeed, 15, 1e-9);
    // Driving burns 2 units a second. The 60 idle frames before it cost nothing, so three seconds
    // leave 1194.
    EXPECT_NEAR(rover->fuel, 1200 - 2 * 3.0, 1e-6);
    EXPECT_LT(rover->car->GetPosition().x, startX - 5);   // positive motor speed drives toward smaller x
    EXPECT_TRUE(rover->SwitchMotorMode());
    // The switch alone does not touch motorSpeed; the next Update brings it from 15 down to the
    // other mode's 5.
    frames(1);
    EXPECT_EQ(rover->motorSpeed, 5);
    EXPECT_FALSE(rover->SwitchMotorMode());
}

TEST_F(RoverPhysicsTest, ADropOnTheHullReportsTheImpact) {
    // Half a second passes before the listener is added, so contacts from the start are not
    // recorded.
    frames(30);
    std::vector<double> smashes;
    engine::Bus::get().addEventListener(Events::CAR_SMASH, this, [&](engine::Event& e) {
        smashes.push_back(std::any_cast<double>(e.data()));
    });
    turnAndLift(M_PI, 3);
    frames(120);
    ASSERT_FALSE(smashes.empty());
    for (double n : smashes) EXPECT_GT(n, 10);
}

TEST_F(RoverPhysicsTest, TeardownLeavesTheWorldEmpty) {
    rover->left = true;
    frames(400);   // far enough for floor parts and rocks to have come and gone
    EXPECT_GT(world->GetBodyCount(), 7);
    teardown();
    EXPECT_EQ(world->GetBodyCount(), 0);
    EXPECT_EQ(world->GetJointCount(), 0);
}

TEST_F(RoverPhysicsTest, EngineForceRisesAndFallsBackToNothing) {
    rover->up = true;
    rover->Update(0.1, kScale);
    // A tenth of the gap to -147 is closed in one call of 0.1 s: 14.7, then 27.9, 39.8, 50.6 and
    // 60.2 after five.
    EXPECT_NEAR(rover->upperForce.y, -14.7, 1e-4);
    for (int i = 0; i < 4; ++i) rover->Update(0.1, kScale);
    EXPECT_NEAR(rover->upperForce.y, -60.2, 0.1);
    EXPECT_NEAR(rover->enginesPowerPercent, 60.2 / 147, 1e-3);
    rover->up = false;
    // Two seconds have to end at exactly zero. Losing only a tenth per call would still leave 60.2
    // * 0.9^20, about 7.3.
    for (int i = 0; i < 20; ++i) rover->Update(0.1, kScale);
    EXPECT_EQ(rover->upperForce.y, 0);   // no push left once the engines are off
    EXPECT_EQ(rover->enginesPowerPercent, 0);
}

// With no fuel the held key gives no drive: the motor speed falls from 10 to 9.9 in 0.1 s, and the
// fuel does not go below zero.
TEST_F(RoverPhysicsTest, EmptyTankCoasts) {
    rover->fuel = 0;
    rover->motorSpeed = 10;
    rover->left = true;
    rover->Update(0.1, kScale);
    EXPECT_EQ(rover->fuel, 0);
    EXPECT_NEAR(rover->motorSpeed, 9.9, 1e-12);
}

} // namespace
