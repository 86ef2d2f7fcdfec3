#include "root/ObjectWiring.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/DBs.h"
#include "engine/events/Bus.h"
#include "objects/Planets/AsteroidSpace.h"
#include "objects/Planets/PlanetNew.h"
#include "data/PlanetType.h"
#include "render/Render.h"
#include "render/SpaceParticalsSystem.h"
#include "root/Game.h"
#include "root/Main.h"
#include "base/lang.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "system/Goods/MarketGenerator.h"
#include "system/Save/ExtraData.h"
#include "system/chances/PlanetConfig.h"
#include "data/MessageInfo.h"
#include "data/TextColor.h"
#include "universe/GalaxyMap.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/WorldHooks.h"

namespace {

// What the bus carried: HUD messages and button-channel notices.
class ObjectWiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        lang::dic["AddedMaterial"] = "Material added: ";
        lang::dic["KarmaChanged"] = "Karma: ";
        auto& bus = engine::Bus::get();
        bus.addEventListener(Events::SHOW_MESSAGE, this, [this](engine::Event& e) {
            if (const auto* m = e.dataAs<std::shared_ptr<MessageInfo>>()) messages.push_back(**m);
        });
        bus.addEventListener(Events::BUTTON_END_TOUCH, this, [this](engine::Event& e) {
            if (const auto* s = e.dataAs<std::string>()) notices.push_back(*s);
        });
        ObjectWiring::linkWorld(world);
        // As the world gives them to the record of the game it takes.
        extra.notices = world.saveNotices;
    }
    void TearDown() override {
        engine::Bus::get().removeListenersOf(this);
        PlanetManager::currentAsteroidBelt.reset();
        DBs::reset();
    }
    WorldHooks world;
    ExtraData extra;
    std::vector<MessageInfo> messages;
    std::vector<std::string> notices;
};

TEST_F(ObjectWiringTest, CollectedMaterialIsAnnouncedAndShownOnlyWhenCounted) {
    const CraftMaterial* m = CraftMaterial::WarpAnalysis;
    ASSERT_NE(m, nullptr);
    const uint32_t id = static_cast<uint32_t>(m->_id);
    ASSERT_TRUE(extra.AddMaterial(id, m->_typeName, 1));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], std::string("BUTTON_COLLECT_MATERIAL_") + m->_typeName);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].msg, "Material added: " + m->Name());
    EXPECT_EQ(messages[0].color, &TextColor::Blue);
    EXPECT_DOUBLE_EQ(messages[0].duration, 2);

    // A full counter still tells the story it was collected, but shows nothing.
    extra.materials[id] = extra.materialCountMax;
    EXPECT_FALSE(extra.AddMaterial(id, m->_typeName, 1));
    EXPECT_EQ(notices.size(), 2u);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(ObjectWiringTest, KarmaChangeIsShownGreenUpAndRedDown) {
    extra.AddKarma(2);
    extra.AddKarma(-1);
    extra.AddKarma(0);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].msg, "Karma: +2");
    EXPECT_EQ(messages[0].color, &TextColor::Green);
    EXPECT_EQ(messages[1].msg, "Karma: -1");
    EXPECT_EQ(messages[1].color, &TextColor::Red);
    EXPECT_EQ(messages[2].msg, "Karma: 0");
    EXPECT_EQ(messages[2].color, &TextColor::Red);
}

TEST_F(ObjectWiringTest, MinedGoodsComeFromTheCurrentBelt) {
    const AsteroidSpace::World& w = world.render.asteroids;
    ASSERT_TRUE(w.currentBeltMaterials && w.GetRandomGoods && w.goodsDisplayName);
    EXPECT_EQ(w.currentBeltMaterials(), nullptr);  // no belt: the item is lost, not made up

    auto belt = std::make_shared<PlanetConfig>(PlanetType::Asteroids, 0, 0, false, 200, 0, 0, 7u);
    belt->_prop_Materials = {GoodsType::Water};
    PlanetManager::currentAsteroidBelt = belt;
    const std::vector<std::string>* names = w.currentBeltMaterials();
    ASSERT_NE(names, nullptr);
    ASSERT_EQ(names->size(), 1u);
    EXPECT_EQ((*names)[0], GoodsType::Water->_typeName);
    EXPECT_EQ(w.GetRandomGoods(*names), GoodsType::Water->_typeName);
    EXPECT_EQ(w.GetRandomGoods({}), "");
    EXPECT_EQ(w.goodsDisplayName(GoodsType::Water->_typeName), GoodsType::Water->Name());
    EXPECT_EQ(w.goodsDisplayName("NoSuchGoods"), "NoSuchGoods");
}

TEST_F(ObjectWiringTest, WithoutAWorldTheHooksGiveNothing) {
    const AsteroidSpace::World& w = world.render.asteroids;
    AsteroidSpace::PlayerShip ship;
    EXPECT_FALSE(w.playerShip(ship));
    EXPECT_EQ(w.AddSimpleSmokeToPos(1, 2), nullptr);
    EXPECT_EQ(w.AddAsteroidCargo(GoodsType::Water->_typeName, 1, 2, 1, 0xffffff), nullptr);
    EXPECT_EQ(w.vectorSprite("asteroid1"), nullptr);
    Platform::KeyHooks keys;
    ObjectWiring::linkKeys(keys);
    keys.systemMapZoom(2);  // no star-system map: nothing to zoom
    // The wheel turned in flight, with no map shown, queues no zoom for the next time a map opens.
    GalaxyMap::zoomIn = GalaxyMap::zoomOut = false;
    keys.wheelZoom(true);
    keys.wheelZoom(false);
    EXPECT_FALSE(GalaxyMap::zoomIn);
    EXPECT_FALSE(GalaxyMap::zoomOut);
}

TEST_F(ObjectWiringTest, HooksAlreadySetAreKept) {
    int calls = 0;
    WorldHooks own;
    own.saveNotices.karmaMessage = [&](const std::string&, bool) { ++calls; };
    ObjectWiring::linkWorld(own);
    ASSERT_TRUE(own.saveNotices.materialAdded);
    ExtraData record;
    record.notices = own.saveNotices;
    record.AddKarma(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(messages.empty());
}

// A record without the world's notices (one made or loaded, not yet taken by
// a world) counts and keeps silent.
TEST_F(ObjectWiringTest, ARecordNoWorldTookKeepsSilent) {
    ExtraData record;
    const CraftMaterial* m = CraftMaterial::WarpAnalysis;
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(record.AddMaterial(static_cast<uint32_t>(m->_id), m->_typeName, 1));
    record.AddKarma(3);
    EXPECT_EQ(record.karma, 3);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(notices.empty());
}

// The scene in flight and its particle fields read the ships manager's warp
// through the wiring; with no player ship and no galaxy map there is no
// spectrum and no sector.
TEST_F(ObjectWiringTest, TheSceneReadsThePlayersWarp) {
    const auto& r = world.render;
    const SpaceParticalsSystem::Hooks f = Render::fieldHooks(&r);
    ASSERT_TRUE(r.warpIn && r.warpOut && r.playerWarpSize && r.spectrumActive && r.currentSectorSum);
    // The fields' rocks are handed the calls the game filled for them.
    EXPECT_EQ(f.asteroids, &r.asteroids);
    EXPECT_TRUE(r.asteroids.vectorSprite && r.asteroids.playerShip && r.asteroids.stickControl);
    struct Case {
        bool in, out;
        double size;
    };
    for (const Case& c : {Case{false, false, 0}, Case{true, false, 0.5}, Case{false, true, 2}}) {
        ShipsManager::warpIn = c.in;
        ShipsManager::warpOut = c.out;
        ShipsManager::playerWarpSize = c.size;
        EXPECT_EQ(r.warpIn(), c.in);
        EXPECT_EQ(f.warpIn(), c.in);
        EXPECT_EQ(r.warpOut(), c.out);
        EXPECT_EQ(f.warpOut(), c.out);
        EXPECT_DOUBLE_EQ(r.playerWarpSize(), c.size);
    }
    ShipsManager::warpIn = ShipsManager::warpOut = false;
    ShipsManager::playerWarpSize = 0;
    ShipsManager::player_ship.reset();
    GalaxyMap::_instance = nullptr;
    int32_t sum = -7;
    EXPECT_FALSE(f.spectrumActive());
    EXPECT_FALSE(f.currentSectorSum(sum));
    EXPECT_EQ(sum, -7);
}

}  // namespace
