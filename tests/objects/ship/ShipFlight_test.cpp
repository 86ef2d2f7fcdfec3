// Flight at a fixed step, braking, the stop point, heat, power and shields,
// the frame start, the look and the save record.
#include <cmath>

#include "ShipTestSupport.h"
#include "engine/display/Image.h"
#include "engine/geom/Rectangle.h"
#include "engine/lighting/LightStyle.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "system/Save/Module.h"
#include "system/Save/ShipData.h"
#include "system/Fitting/Modules.h"

using namespace shiptest;

class ShipFlight : public ShipTest {};

TEST_F(ShipFlight, BrakingNeverReversesAComponent) {
    const double velocities[][2] = {{3, -4}, {-0.2, 0.1}, {10, 0}, {0, -7}, {-5, -5}, {0.001, 300}};
    for (const auto& v : velocities) {
        SCOPED_TRACE(std::to_string(v[0]) + "," + std::to_string(v[1]));
        auto s = make(ShipType::HAWK, &NPCType::Explorer);
        s->info->Acceleration = 1e6;  // one frame removes more than the whole speed
        s->speedX = v[0];
        s->speedY = v[1];
        s->speed = std::hypot(v[0], v[1]);
        s->UpdateMotion(1.0 / 60);
        EXPECT_EQ(s->speedX, 0);
        EXPECT_EQ(s->speedY, 0);
        EXPECT_DOUBLE_EQ(s->lastFrame().brakeFactor, 1.5);
    }
    // A gentle brake shortens the velocity along its own direction.
    auto s = make(ShipType::HAWK, &NPCType::Explorer);
    s->info->Acceleration = 1;
    s->speedX = 3;
    s->speedY = -4;
    s->speed = 5;
    for (int i = 0; i < 600; ++i) {
        const double px = s->speedX, py = s->speedY;
        s->UpdateMotion(1.0 / 60);
        EXPECT_GE(s->speedX, 0);
        EXPECT_LE(s->speedY, 0);
        EXPECT_LE(s->speedX, px);
        EXPECT_GE(s->speedY, py);
    }
    EXPECT_EQ(s->speed, 0);
}

TEST_F(ShipFlight, ThrustTurnAndDrift) {
    auto s = make(ShipType::HAWK, &NPCType::Explorer);
    s->info->Acceleration = 6;
    s->info->Rotation = 2;
    s->info->AccelerationBonus = 0;
    s->setRotation(0);
    // Both engines: thrust along the nose (rotation + rotationBase = -pi/2, so up).
    s->LeftEngineOn = s->RightEngineOn = true;
    s->UpdateMotion(0.5);
    EXPECT_NEAR(s->speedX, 0, 1e-9);
    EXPECT_NEAR(s->speedY, -3, 1e-9);
    EXPECT_DOUBLE_EQ(s->lastFrame().brakeFactor, 0);
    // Left engine alone turns; the limit test is strict.
    s->LeftEngineOn = true;
    s->RightEngineOn = false;
    for (int i = 0; i < 100; ++i) s->UpdateMotion(0.1);
    const double limit = s->rotationInertMax * 1.5;
    EXPECT_GE(s->rotationInert, limit);
    EXPECT_LE(s->rotationInert, limit + 2 * 0.1 + 1e-9);
    // Player without assist drifts at speed above 1 and keeps turning.
    auto p = makePlayer(ShipType::HAWK);
    Game::save_settings->_settings.gameplay_assist = false;
    p->rotationInert = 0.5;
    p->speedX = 1.5;
    p->speed = 1.5;
    p->UpdateMotion(0.1);
    EXPECT_DOUBLE_EQ(p->rotationInert, 0.5);
    EXPECT_DOUBLE_EQ(p->speedX, 1.5);
    p->speedX = 0.8;
    p->speed = 0.8;
    p->UpdateMotion(0.1);
    EXPECT_DOUBLE_EQ(p->lastFrame().brakeFactor, 1.5);
    EXPECT_LT(p->speedX, 0.8);
}

TEST_F(ShipFlight, StopPointPrediction) {
    auto p = makePlayer(ShipType::HAWK);
    p->info->Acceleration = 4;
    p->info->DeAcceleration = 8;
    p->info->Rotation = 2;
    p->info->AccelerationBonus = 0;
    // At rest the stop point is the ship, with the heading unchanged.
    p->setPosition(10.7, -20.2);
    p->UpdateMotion(1.0 / 60);
    p->PredictStopPoint(false);
    EXPECT_EQ(p->distanceEndPoint, 0);
    EXPECT_DOUBLE_EQ(p->angleEndPoint, p->rotation() + p->rotationBase);
    p->UpdateOncePerSecond();
    EXPECT_EQ(p->XDest, 10);
    EXPECT_EQ(p->YDest, -20);
    // Coasting with assist brakes (front engines' braking figure).
    p->speedX = 2;
    p->speed = 2;
    p->UpdateMotion(0.0);
    p->PredictStopPoint(false);
    EXPECT_NEAR(p->distanceEndPoint, 2 * 20 * 3 * 0.5 * (2 / 8.0), 1e-9);
    // A player drifting without assist uses the thrust figure.
    Game::save_settings->_settings.gameplay_assist = false;
    p->UpdateMotion(0.0);
    p->PredictStopPoint(false);
    EXPECT_NEAR(p->distanceEndPoint, 2 * 20 * 3 * 0.5 * (2 / 4.0), 1e-9);
    // The turn still to come: rotationInert 1 at 2 rad/s^2 stops after 0.5 s, 0.25 rad further.
    p->rotationInert = 1;
    p->PredictStopPoint(false);
    EXPECT_NEAR(p->angleEndPoint, p->rotation() + p->rotationBase + 0.75, 1e-9);
    // No braking figure at all: no division by zero, the stop point stays at the ship.
    p->info->DeAcceleration = 0;
    p->info->Acceleration = 0;
    p->PredictStopPoint(false);
    EXPECT_EQ(p->distanceEndPoint, 0);
}

TEST_F(ShipFlight, HeatAndSilentRunning) {
    struct Case {
        double base, temp, increase;
        bool silent;
        double expected;
    };
    const Case cases[] = {
        {45, 45, 1, false, 45},       // exactly at base: unchanged
        {45, 45.5, 1, false, 46.2},   // falls to 44.2, then warms by 2
        {45, 60, 1, false, 58.7},     // cools by the hull type's 1.3
        {45, 30, 1.5, false, 33},     // below base warms by twice the heat factor
        {45, 60, 1, true, 62},        // silent: +2, no return
    };
    // A hull type with the usual cooling of 1.3 per second.
    const ShipType* type = nullptr;
    for (const ShipType* t : ShipType::Enum())
        if (t->TemperatureDecrease == 1.3) {
            type = t;
            break;
        }
    ASSERT_NE(type, nullptr);
    for (const Case& c : cases) {
        auto s = make(type, &NPCType::Explorer);
        s->info->TemperatureBase = c.base;
        s->info->Temperature = c.temp;
        s->info->TemperatureIncrease = c.increase;
        s->info->OverheatCoolingBoost = 0;
        s->silentMode = c.silent;
        log.clear();
        s->UpdateHeat();
        EXPECT_NEAR(s->info->Temperature, c.expected, 1e-9) << c.temp;
        EXPECT_EQ(count(Events::SHOW_MESSAGE), c.silent ? 1u : 0u);
    }
}

TEST_F(ShipFlight, HeatSink) {
    struct Case {
        double start;
        std::vector<double> steps;
        std::vector<bool> crack;
    };
    const Case cases[] = {
        {12, {11.712}, {true}},
        {15.5, {15.0195, 14.5683}, {false, true}},
        {10, {9.8}, {false}},
    };
    const std::string crack = EffectsSound::IceCrack.Name();
    for (const Case& c : cases) {
        auto s = make(ShipType::HAWK, &NPCType::Explorer);
        s->info->Temperature = c.start;
        s->HeatsinkActivated = true;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            log.clear();
            s->HeatSink();
            EXPECT_NEAR(s->info->Temperature, c.steps[i], 1e-4);
            EXPECT_EQ(count("sound", crack) == 1, c.crack[i]);
        }
    }
    // It runs for 11 seconds, even when the ship is still hot.
    auto s = make(ShipType::HAWK, &NPCType::Explorer);
    s->info->Temperature = 150;
    s->HeatsinkActivated = true;
    s->HeatSink();
    EXPECT_NEAR(s->info->Temperature, 105, 1e-9);
    for (int i = 1; i < 11; ++i) {
        EXPECT_TRUE(s->HeatsinkActivated);
        s->HeatSink();
    }
    EXPECT_FALSE(s->HeatsinkActivated);
    EXPECT_EQ(s->HeatsinkTimeDone, 0);
}

TEST_F(ShipFlight, ShieldRegeneration) {
    auto s = make(ShipType::HAWK, &NPCType::Explorer);
    ASSERT_GT(s->info->ShieldsId(), 0);
    s->info->ShieldMax = 100;
    s->info->ShieldReg = 5;
    s->info->ShieldRegBroken = 15;
    Modules& m = *s->modules;
    // Intact: the regeneration is paid from the systems store.
    s->info->ShieldIsBroken(false);
    s->info->Shield(50);
    m.powerSys = 1000;
    s->UpdatePower();
    EXPECT_DOUBLE_EQ(s->info->Shield(), 55);
    // Broken at 40 % regenerating to 55 %: restored in the same second.
    s->info->Shield(40);
    s->info->ShieldIsBroken(true);
    s->UpdatePower();
    EXPECT_DOUBLE_EQ(s->info->Shield(), 55);
    EXPECT_FALSE(s->info->ShieldIsBroken());
    // Silent running: no regeneration and no shortage flag.
    s->silentMode = true;
    s->info->Shield(10);
    m.powerSys = 0;
    m.notEnoughSystemEnergy = true;
    s->UpdatePower();
    EXPECT_DOUBLE_EQ(s->info->Shield(), 10);
    EXPECT_FALSE(m.notEnoughSystemEnergy);
    // Shortage: broken shields and too little energy raise the flag.
    s->silentMode = false;
    s->info->ShieldIsBroken(true);
    s->info->ShieldRegBroken = 1e9;  // more than any store holds
    m.powerSys = 1;
    s->UpdatePower();
    EXPECT_TRUE(m.notEnoughSystemEnergy);
}

TEST_F(ShipFlight, AccelerationBonusFromEnginePips) {
    auto s = make(ShipType::HAWK, &NPCType::Automaton);  // no automatic energy
    for (double pips : {0.0, 2.0, 4.0}) {
        s->modules->powerEngPrior = pips;
        s->UpdateOncePerSecond();
        EXPECT_DOUBLE_EQ(s->info->AccelerationBonus, pips * 0.25 - 0.5);
    }
}

TEST_F(ShipFlight, AutomaticEnergyConsumesShortages) {
    auto s = make(ShipType::HAWK, &NPCType::Trader);
    s->modules->notEnoughWeaponsEnergy = true;
    s->modules->notEnoughSystemEnergy = true;
    const double w0 = s->modules->powerWepPrior;
    s->UpdateAutoEnergyOrStick();
    EXPECT_GT(s->modules->powerWepPrior, w0);
    EXPECT_FALSE(s->modules->notEnoughWeaponsEnergy);
    EXPECT_FALSE(s->modules->notEnoughSystemEnergy);
}

TEST_F(ShipFlight, FrameStart) {
    // Frozen ship growing after warp: nothing else runs.
    auto s = make(ShipType::HAWK, &NPCType::Explorer);
    s->Freeze = true;
    s->WarpOutScale = true;
    s->setScale(0.1);
    s->speedX = 5;
    s->Update(0.02);
    EXPECT_NEAR(s->scale(), 0.146, 1e-12);
    EXPECT_TRUE(s->LeftEngineOn && s->RightEngineOn);
    EXPECT_EQ(s->x(), 0);
    s->setScale(0.2376);
    s->Update(0.02);
    EXPECT_DOUBLE_EQ(s->scale(), Ship::shipBaseScale);
    EXPECT_FALSE(s->WarpOutScale);
    // Overheated wreck.
    struct Case {
        double temp, hull;
        bool killed;
    };
    for (const Case& c : {Case{100, 0, false}, Case{100.5, 0, true}, Case{150, 10, false}}) {
        auto w = make(ShipType::HAWK, &NPCType::Explorer);
        w->info->Temperature = c.temp;
        w->info->Hull(c.hull);
        w->Update(1.0 / 60);
        EXPECT_EQ(w->killMe, c.killed) << c.temp;
    }
    // A speed cap of 0 (no thrusters) never divides by zero.
    auto z = make(ShipType::HAWK, &NPCType::Explorer);
    z->info->SpeedMaxWithPriority = 0;
    z->enginesBoost = 2;
    for (int i = 0; i < 120; ++i) z->Update(1.0 / 60);
    EXPECT_TRUE(std::isfinite(z->x()));
    EXPECT_TRUE(std::isfinite(z->alienSwarmCrawl));
}

TEST_F(ShipFlight, SlowShip) {
    auto s = make(ShipType::HAWK, &NPCType::Explorer);
    s->speedX = 10;
    s->speed = 10;
    s->SlowShip(0.02);
    EXPECT_DOUBLE_EQ(s->speedX, 9.8);
    EXPECT_DOUBLE_EQ(s->speedY, 0);
    s->speedX = 0.5;
    s->speed = 0.5;
    s->SlowShip(0.5);
    EXPECT_DOUBLE_EQ(s->speedX, 0.5);
}

namespace {
// A ship atlas with a hull of 200 x 100 and, optionally, a paint mask.
std::shared_ptr<engine::TextureAtlas> atlasFor(const ShipType* type, bool withColor) {
    auto atlas = std::make_shared<engine::TextureAtlas>(engine::Texture::empty(1024, 1024));
    atlas->addRegion(type->spriteName, engine::Rectangle(0, 0, 200, 100));
    atlas->addRegion(type->spriteName + "_eng", engine::Rectangle(0, 200, 20, 40));
    if (withColor) atlas->addRegion(type->spriteName + "_color", engine::Rectangle(300, 0, 200, 100));
    return atlas;
}
}  // namespace

TEST_F(ShipFlight, TheHullTakesItsLightStyleFromTheLightingSettings) {
    const double koef = Game::AtlasShips1ScaleKoef;
    Game::AtlasShips1ScaleKoef = 0.8;
    Game::VECTOR_SPRITES_SHIPS = atlasFor(ShipType::HAWK, false);
    auto light = std::make_shared<engine::TextureAtlas>(engine::Texture::empty(256, 256));
    light->addRegion(ShipType::HAWK->spriteName + "_light", engine::Rectangle(0, 0, 200, 100));
    struct Case {
        int quality;
        bool lightArt;
        double contrast;
        bool lit;
        double ambient, shininess;
    } cases[] = {{0, true, 0.4, false, 0, 0},  {1, true, 0.4, true, 0.6, 19.6}, {2, true, 0.4, true, 0.6, 19.6},
                 {2, true, 0.1, true, 0.9, 28.9}, {2, true, 1.0, true, 0, 1}, {1, false, 0.4, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.quality << " " << c.lightArt << " " << c.contrast);
        Game::save_settings->_settings4.settingsLightingQuality = c.quality;
        Game::save_settings->_settings4.settingsLightingContrast = c.contrast;
        Game::VECTOR_SPRITES_SHIPS_LIGHT = c.lightArt ? light : nullptr;
        auto s = make(ShipType::HAWK, &NPCType::Explorer);
        ASSERT_NE(s->_img, nullptr);
        const auto& style = s->_img->style();
        ASSERT_EQ(style != nullptr, c.lit);
        EXPECT_EQ(s->normalTextures != nullptr, c.lit);
        if (!style) continue;
        EXPECT_EQ(style->normalTexture(), s->normalTextures);
        EXPECT_NEAR(style->ambientRatio, c.ambient, 1e-12);
        EXPECT_DOUBLE_EQ(style->diffuseRatio, 0.6);
        EXPECT_DOUBLE_EQ(style->specularRatio, 0.4);
        EXPECT_NEAR(style->shininess, c.shininess, 1e-12);
    }
    Game::VECTOR_SPRITES_SHIPS_LIGHT.reset();
    Game::VECTOR_SPRITES_SHIPS.reset();
    Game::AtlasShips1ScaleKoef = koef;
}

TEST_F(ShipFlight, LookAndSaveRecord) {
    const double koef = Game::AtlasShips1ScaleKoef;
    Game::AtlasShips1ScaleKoef = 0.8;
    Game::VECTOR_SPRITES_SHIPS = atlasFor(ShipType::HAWK, true);
    auto s = make(ShipType::HAWK, &NPCType::Explorer);
    ASSERT_NE(s->_img, nullptr);
    EXPECT_DOUBLE_EQ(s->_img->x(), -125);
    EXPECT_DOUBLE_EQ(s->_img->y(), -62.5);
    EXPECT_DOUBLE_EQ(s->shipHalfWidth, 28.75);
    EXPECT_DOUBLE_EQ(s->shipHalfHeight, 14.375);
    EXPECT_EQ(s->shipRadius, 28);
    ASSERT_NE(s->_img_color, nullptr);
    s->SetColor(0xFF0000);
    s->_img_color->setAlpha(1.0);
    EXPECT_EQ(s->Save()->color, 0xFF0000u);
    s->_img_color->setAlpha(0.5);
    EXPECT_EQ(s->Save()->color, 0x80FF0000u);
    EXPECT_EQ(s->Save()->Type, ShipType::HAWK->_typeName);
    EXPECT_EQ(s->Save()->Modules.size(), s->modules->ModulesBlocks.size());

    // No "_color" art: no mask, no seeded draw, and saving and debris tint still work.
    Game::VECTOR_SPRITES_SHIPS = atlasFor(ShipType::HAWK, false);
    const uint32_t ptr = Rndm::pointer();
    auto plain = make(ShipType::HAWK, &NPCType::Explorer);
    EXPECT_EQ(Rndm::pointer(), ptr);
    EXPECT_EQ(plain->_img_color, nullptr);
    plain->SetColor(0x123456);
    EXPECT_EQ(plain->Save()->color, 0xFFFFFFu);
    const auto& colors = ShipType::HAWK->colors;
    EXPECT_EQ(plain->_colorReduced(), colors && !colors->empty() ? colors->front() : 0u);

    // No ship art at all: a clear error, no crash, a ship without images.
    Game::VECTOR_SPRITES_SHIPS.reset();
    auto bare = make(ShipType::HAWK, &NPCType::Explorer);
    EXPECT_EQ(bare->_img, nullptr);
    EXPECT_EQ(bare->shipRadius, 1);
    bare->Update(1.0 / 60);
    bare->Destroy();
    Game::AtlasShips1ScaleKoef = koef;
}
