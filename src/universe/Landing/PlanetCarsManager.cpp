/*
 * Simulates the rover as jointed bodies in a physics world and turns the left, right and up flags
 * into wheel speed and thrust. The constructor builds the bodies first, because the sprites are
 * made from them. Update changes motorSpeed, fuel, engine charge and upperForce, hands speed and
 * force to the joints and the hull, then lets the base update the sprites. The y axis points down,
 * so upward thrust is negative. Destroy takes joints and fixtures apart before it calls the
 * parent's Destroy.
 */
#include "universe/Landing/PlanetCarsManager.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/display/Image.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "system/Gradientmaker.h"
#include "system/PlanetUniverseData/CollisionTypes.h"
#include "universe/Landing/CarBase.h"
#include "universe/Landing/CarEngines.h"
#include "universe/Landing/CarWheel.h"
#include "universe/Landing/PlanetSurfaceManager.h"

namespace {

constexpr uint16_t wheelBits[3] = {CollisionTypes::Wheel1CollisionBits, CollisionTypes::Wheel2CollisionBits,
                                   CollisionTypes::Wheel3CollisionBits};

// Box2D copies the shape, so callers may pass one from the stack. Two fixtures collide only when
// each one's mask admits the other's category, so the narrow mask of the hull and wheels holds
// even against fixtures that accept everything.
b2Fixture* addFixture(b2Body* body, const b2Shape& shape, double density, double friction, uint16_t category,
                      uint16_t mask = 0xFFFF) {
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = static_cast<float>(density);
    fd.friction = static_cast<float>(friction);
    fd.restitution = 0;
    fd.filter.categoryBits = category;
    fd.filter.maskBits = mask;
    return body->CreateFixture(&fd);
}

} // namespace

PlanetCarsManager::PlanetCarsManager(PlanetRender* render, b2World* world_, double worldScale_, uint32_t color)
    : VisualPlanetManager(render), world(world_), worldScale(worldScale_) {
    MakeBox2DCar();
    MakeCarSprites(color);
}

PlanetCarsManager::~PlanetCarsManager() = default;

void PlanetCarsManager::MakeBox2DCar() {
    const double ws = worldScale, cs = carScale, k = ws * cs;
    // The hull outline in picture pixels, convex.
    std::array<b2Vec2, 9> pts{{{4, 22}, {17, 15}, {154, 0}, {290, 15}, {322, 36}, {326, 71}, {200, 104}, {9, 71}, {0, 45}}};
    carWidth = 0;
    carHeight = 0;
    for (const b2Vec2& p : pts) {
        carWidth = std::max(carWidth, static_cast<double>(p.x));
        carHeight = std::max(carHeight, static_cast<double>(p.y));
    }
    carPosX = carWidth / cs;
    // The hull's centre starts (2 * 35 + 20 + 2 * 104) / 4 = 74.5 pixels above the height
    // FloorPartHeight * 500.
    carPosY = PlanetSurfaceManager::FloorPartHeight * 500.0 - (2 * wheelRadius + axleContainerHeight + 2 * carHeight) / cs;
    // Centres the outline on the body and converts it to world units: at a worldScale of 30, k is
    // 120 and the point (4, 22) becomes (-1.325, -0.25).
    for (b2Vec2& p : pts) {
        p.x = static_cast<float>((p.x - carWidth / 2) / k);
        p.y = static_cast<float>((p.y - carHeight / 2) / k);
    }
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.position.Set(static_cast<float>(carPosX / ws), static_cast<float>(carPosY / ws));
    car = world->CreateBody(&bd);
    // Nine vertices exceed a physics polygon: the hull is two convex parts of the same outline.
    const uint16_t hullMask = CollisionTypes::FloorCollisionBits | CollisionTypes::RockCollisionBits;
    // Density falls with the root of gravity: 1 at gravity 9, 0.5 at 36. Four times the pull thus
    // only doubles the hull's weight.
    const double hullDensity = std::sqrt(9.0 / PlanetSurfaceManager::gravity_world);
    b2PolygonShape front, back;
    const b2Vec2 frontPts[7] = {pts[0], pts[1], pts[2], pts[3], pts[4], pts[5], pts[6]};
    const b2Vec2 backPts[4] = {pts[6], pts[7], pts[8], pts[0]};
    front.Set(frontPts, 7);
    back.Set(backPts, 4);
    carFixtures.push_back(addFixture(car, front, hullDensity, 3, CollisionTypes::CarBodyCollisionBits, hullMask));
    carFixtures.push_back(addFixture(car, back, hullDensity, 3, CollisionTypes::CarBodyCollisionBits, hullMask));

    const double xs[3] = {35 - carWidth / 2, 120 - carWidth / 2, 286 - carWidth / 2};
    const double sz[3] = {1, 1, 1};
    const double yC = 90 - carHeight / 2;
    for (int i = 0; i < 3; ++i) {
        b2PolygonShape well;
        well.SetAsBox(static_cast<float>(sz[i] * 12 / k), static_cast<float>(30 / k),
                      b2Vec2(static_cast<float>(xs[i] / k), static_cast<float>(yC / k)),
                      static_cast<float>(degreesToRadians * 0));
        axleContainerFixtures.push_back(addFixture(car, well, 1, 3, CollisionTypes::CarCollisionBits));
    }
    for (int i = 0; i < 3; ++i) {
        b2PolygonShape box;
        box.SetAsBox(static_cast<float>(sz[i] * 12 / k / 3), static_cast<float>(20 / k));
        b2BodyDef ad;
        ad.type = b2_dynamicBody;
        b2Body* axle = world->CreateBody(&ad);
        axleFixtures.push_back(addFixture(axle, box, 1, 3, CollisionTypes::CarCollisionBits));
        // The joints below take their anchors from the bodies' current positions, so axles and
        // wheels must stand in place before their joints are made.
        axle->SetTransform(b2Vec2(static_cast<float>(carPosX / ws + (xs[i] + 1) / k),
                                  static_cast<float>((yC + 10 + 14) / k + carPosY / ws)),
                           0);
        axles.push_back(axle);
    }
    for (int i = 0; i < 3; ++i) {
        b2CircleShape circle;
        circle.m_radius = static_cast<float>(wheelRadius / k);
        b2BodyDef wd;
        wd.type = b2_dynamicBody;
        wd.position.Set(static_cast<float>(carPosX / ws + xs[i] / k), static_cast<float>((yC + 20 + 14) / k + carPosY / ws));
        b2Body* wheel = world->CreateBody(&wd);
        // A negative restitution has no physical form; the wheels do not bounce (0).
        wheelsFixtures.push_back(addFixture(wheel, circle, 1.2, 50, wheelBits[i], hullMask));
        wheels.push_back(wheel);
    }
    for (int i = 0; i < 3; ++i) {
        b2RevoluteJointDef rd;
        // The wheel is body A, so a positive motor speed turns it in the negative sense, which
        // with y pointing down rolls it left. That is why left raises motorSpeed in Update.
        rd.Initialize(wheels[i], axles[i], wheels[i]->GetWorldCenter());
        rd.enableMotor = true;
        auto* joint = static_cast<b2RevoluteJoint*>(world->CreateJoint(&rd));
        joint->SetMaxMotorTorque(80);
        RevoluteJoints.push_back(joint);
    }
    for (int i = 0; i < 3; ++i) {
        b2PrismaticJointDef pd;
        // The axle can rise 14/3 and drop 7 picture pixels from its starting place. The motor set
        // below pushes it down with a force of at most 30, and so holds the hull up like a spring.
        pd.lowerTranslation = static_cast<float>(-14.0 / 3 / k);
        pd.enableLimit = true;
        pd.enableMotor = true;
        pd.upperTranslation = static_cast<float>(7 / k);
        pd.Initialize(car, axles[i], axles[i]->GetWorldCenter(), b2Vec2(0, 1));
        auto* joint = static_cast<b2PrismaticJoint*>(world->CreateJoint(&pd));
        joint->SetMaxMotorForce(30);
        joint->SetMotorSpeed(1);
        AxlePrismaticJoints.push_back(joint);
    }
}

void PlanetCarsManager::MakeCarSprites(uint32_t color) {
    const uint32_t tint = Gradientmaker::MakeMiddleColor(color, 0xFF222222, 0, 0.3);
    const int32_t scale = static_cast<int32_t>(carScale);
    carObject = std::make_shared<CarBase>(car, scale, tint, art());
    AddObject(carObject);
    for (int i = 0; i < 3; ++i) AddObject(std::make_shared<CarWheel>(wheels[i], scale, art()));
    carEnginesObject = std::make_shared<CarEngines>(scale, art());
    AddObject(carEnginesObject);
    // At gravity 9 both come to -147; Update relies on them being negative.
    maxAntigravityForce = maxAntigravityForcePerSec = PlanetSurfaceManager::gravity_world * -13.0 - 30;
}

void PlanetCarsManager::Update(double dt, double scale) {
    if (destroyed() || !car) return;
    const bool canDrive = fuel > 0 && hull > 0;
    if (canDrive && left) {
        motorSpeed += motorAccel * dt;
        fuel -= fuelKoef * dt;
    } else if (canDrive && right) {
        motorSpeed -= motorAccel * dt;
        fuel -= fuelKoef * dt;
    } else {
        // The slowdown is per call and does not depend on dt: after 100 calls about 37% of the
        // speed is left.
        motorSpeed *= 0.99;
    }
    if (motorSpeed > maxSpeed) motorSpeed = maxSpeed;
    else if (motorSpeed < -maxSpeed) motorSpeed = -maxSpeed;

    double r = carEnginesObject ? carEnginesObject->rotation() : 0;
    // Engines already burning run until the charge reaches 0, but once off they need more than 2
    // to start again, which keeps them from flickering at an empty charge. The charge drains and
    // refills by dt, so a full 5 lasts 5 units of time.
    const bool fire = up && fuel > 0 && hull > 0 && flyHeight < 3000 &&
                      ((enginesEnergy > 0 && enginesActive) || enginesEnergy > 2);
    double y = upperForce.y, x = upperForce.x;
    if (fire) {
        // Thrust closes a share dt of the remaining gap, so it builds quickly and then levels off:
        // with a limit of -147 and dt 0.1 it goes from 0 to -14.7, then to -27.93.
        if (y > maxAntigravityForce) y += (maxAntigravityForcePerSec - y) * dt;
        enginesEnergy = std::max(enginesEnergy - dt, 0.0);
        fuel -= dt;
        enginesActive = true;
        if (left) x -= 1;
        else if (right) x += 1;
        else x /= 5;
        x = std::clamp(x, -20.0, 20.0);
        r /= 5;
    } else {
        // The return toward no thrust stops at 0: no push is left on the hull once the engines are off.
        if (y < 0) y = std::min(y + maxAntigravityForcePerSec / -3 * dt, 0.0);
        r = car->GetAngle();
        enginesActive = false;
        enginesEnergy = std::min(enginesEnergy + dt, 5.0);
        x /= 5;
    }
    upperForce.Set(static_cast<float>(x), static_cast<float>(y));
    if (fuel < 0) fuel = 0;
    if (hull < 0) hull = 0;
    for (b2RevoluteJoint* j : RevoluteJoints) j->SetMotorSpeed(static_cast<float>(motorSpeed));
    car->ApplyForce(upperForce, car->GetWorldCenter(), true);
    if (carEnginesObject) {
        const b2Vec2& c = car->GetWorldCenter();
        carEnginesObject->setPosition(c.x * scale, c.y * scale);
        carEnginesObject->setRotation(r + x * M_PI / 180);
        // Despite the name of enginesPowerPercent, the value runs from 0 to 1: a thrust of -73.5
        // against a limit of -147 gives 0.5.
        const double power = std::clamp(y / maxAntigravityForce, 0.0, 1.0);
        if (carEnginesObject->enginesOn) carEnginesObject->enginesOn->setAlpha(power);
        enginesPowerPercent = power;
    }
    PlanetManagerBase::Update(dt, scale);
}

// An acceleration of 5 marks the fast mode. Entering the slow mode leaves motorSpeed as it is; the
// next Update clamps it, so 12 drops to 5.
bool PlanetCarsManager::SwitchMotorMode() {
    const bool toSlow = motorAccel == 5;
    motorAccel = toSlow ? 2 : 5;
    maxSpeed = toSlow ? 5 : 15;
    fuelKoef = toSlow ? 1 : 2;
    for (size_t i = 0; i < RevoluteJoints.size(); ++i) {
        RevoluteJoints[i]->SetMaxMotorTorque(toSlow ? 40 : 80);
        AxlePrismaticJoints[i]->SetMaxMotorForce(toSlow ? 40 : 30);
    }
    return toSlow;
}

void PlanetCarsManager::Destroy() {
    if (destroyed()) return;
    carObject.reset();
    carEnginesObject.reset();
    // This must run between physics steps, because Box2D does not allow fixtures, joints or bodies
    // to be destroyed while the world is locked.
    for (size_t i = 0; i < axles.size(); ++i) axles[i]->DestroyFixture(axleFixtures[i]);
    axleFixtures.clear();
    for (b2Fixture* f : axleContainerFixtures) car->DestroyFixture(f);
    axleContainerFixtures.clear();
    for (size_t i = 0; i < wheels.size(); ++i) wheels[i]->DestroyFixture(wheelsFixtures[i]);
    wheelsFixtures.clear();
    // The wheel and hull bodies belong to their sprites; the renderer destroys them.
    wheels.clear();
    // Box2D deletes a body's joints along with the body, so the joints go first; destroying the
    // axles earlier would leave these pointers dangling.
    for (b2RevoluteJoint* j : RevoluteJoints) world->DestroyJoint(j);
    RevoluteJoints.clear();
    for (b2PrismaticJoint* j : AxlePrismaticJoints) world->DestroyJoint(j);
    AxlePrismaticJoints.clear();
    for (b2Body* a : axles) world->DestroyBody(a);
    axles.clear();
    for (b2Fixture* f : carFixtures) car->DestroyFixture(f);
    carFixtures.clear();
    car = nullptr;
    if (SoundLite* sound = SoundLite::get()) {
        sound->stop_effect(EffectsSound::PlanetGroundDriving2);
        sound->stop_effect(EffectsSound::PlanetEngineWithContact);
    }
    VisualPlanetManager::Destroy();
}
