// The ship-type table: its rows, lists, weights, look-ups and picks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>

#include "engine/Random.h"
#include "data/NPCType.h"
#include "data/ShipPurposeType.h"
#include "system/ShipType.h"
#include "system/ShipTypeRow.h"
#include "base/lang.h"
#include "data/FactionLevel.h"
#include "data/FactionType.h"
#include "base/Rndm.h"
#include "system/modules/BaseModule.h"
#include "system/modules/DeepSpaceDrive.h"
#include "system/modules/FighterHangar.h"
#include "system/modules/FuelTank.h"
#include "system/modules/PowerPlant.h"
#include "system/modules/Hull.h"
#include "system/modules/PowerDistributor.h"
#include "system/modules/Shields.h"
#include "system/modules/TitanLanceWeapon.h"

namespace {

// The table is built once for the whole suite and only read by the tests. What they do change is
// global: the random source, the seeded stream and the dictionary, so each of these is put back
// after every test.
class ShipTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ShipType::Init(); }
    void TearDown() override {
        engine::Random::reset();
        Rndm::resetInstance();
        lang::reset();
    }
    // All 44 types in the order of the data rows, including ones such as ROGUE that Enum() leaves
    // out. The pointers are read when this is called, so the table must have been built first.
    static std::array<const ShipType*, 44> rows() {
        return {ShipType::ION, ShipType::ATOM, ShipType::VERTEX, ShipType::HAWK, ShipType::KLA6,
                ShipType::FALCON, ShipType::KLA8M, ShipType::KLA9, ShipType::WASP, ShipType::SCORPION,
                ShipType::MANTIS, ShipType::CARDINAL, ShipType::AVANT, ShipType::ZEUS, ShipType::GOLIATH,
                ShipType::SPECTER, ShipType::OVERSEER, ShipType::PORTER, ShipType::HYPERION, ShipType::ROGUE,
                ShipType::THORN, ShipType::ANGLER_B, ShipType::ANGLER_MOTHER, ShipType::AUTOMATON,
                ShipType::NEMESIS, ShipType::CHASER, ShipType::VIKING, ShipType::PANGOLINMK2,
                ShipType::VALKIRIA, ShipType::BURAN, ShipType::SARF_SCOUT, ShipType::PHASIS,
                ShipType::PHOENIX, ShipType::KRAKEN, ShipType::GLADIATOR, ShipType::THERION,
                ShipType::PILGRIM, ShipType::TITAN, ShipType::DISCORDIA, ShipType::VERTEX_F,
                ShipType::GRINDER, ShipType::DELVER, ShipType::VALKIRIA_PIRATES, ShipType::KEEPER};
    }
};

// Types are compared by address throughout, so a copy would look like a different type. The second
// check keeps outside code from constructing extra ones.
static_assert(!std::is_copy_constructible_v<ShipType>);
static_assert(!std::is_constructible_v<ShipType, const std::string&, int32_t, int32_t, int32_t, int32_t>);

TEST_F(ShipTable, ListsAndWeightsHaveTheirSizes) {
    ShipType::Init(); // a second call changes nothing
    EXPECT_EQ(ShipType::Enum().size(), 37u);
    EXPECT_EQ(ShipType::enumMiners().size(), 14u);
    EXPECT_EQ(ShipType::enumBattle().size(), 26u);
    EXPECT_EQ(ShipType::enumForFleet().size(), 18u);
    EXPECT_EQ(ShipType::enumExplorers().size(), 11u);
    // The weight totals belong to the lists above. In the battle list the running sum is 101 at
    // DISCORDIA and 102 at GRINDER, the last type. Adding, removing or reweighting a type changes
    // its total and shifts the picks of those behind it.
    EXPECT_EQ(ShipType::rare_global(), 148);
    EXPECT_EQ(ShipType::rare_miners(), 76);
    EXPECT_EQ(ShipType::rare_battle(), 102);
    EXPECT_EQ(ShipType::rare_explorers(), 47);
    EXPECT_EQ(ShipType::Enum().front(), ShipType::ION);
    EXPECT_EQ(ShipType::Enum().back(), ShipType::KEEPER);
    EXPECT_EQ(ShipType::enumForFleet().front(), ShipType::ATOM);
    EXPECT_EQ(ShipType::enumExplorers().back(), ShipType::PILGRIM);
}

TEST_F(ShipTable, EveryRowIsCompleteWithAPositiveHullRating) {
    // Goes through rows() and not Enum(), so the unlisted types are checked too. There is no check
    // for defaultShields, because the swarm craft have none.
    for (const ShipType* t : rows()) {
        ASSERT_NE(t, nullptr);
        SCOPED_TRACE(t->_typeName);
        EXPECT_GT(t->hullRating, 0); // a zero rating would make the armour factor infinite
        EXPECT_GT(t->hull, 0);
        EXPECT_GT(t->mass, 0);
        EXPECT_NE(t->defaultPowerPlant, nullptr);
        EXPECT_NE(t->defaultPowerDistributor, nullptr);
        EXPECT_NE(t->defaultThrusters, nullptr);
        EXPECT_NE(t->defaultDSD, nullptr);
        EXPECT_NE(t->defaultLifeSupport, nullptr);
        EXPECT_NE(t->defaultTank, nullptr);
        EXPECT_NE(t->defaultSensors, nullptr);
        EXPECT_EQ(t->defaultHull, Hull::Light);
        EXPECT_NE(t->shipPurpose, nullptr);
        EXPECT_FALSE(t->optional.empty());
        EXPECT_FALSE(t->weapons.empty());
        EXPECT_FALSE(t->colors->empty());
        EXPECT_TRUE(std::isnan(t->timeSec));
        // AUTOMATON is the one type whose limit is not tied to the class of its default drive, and
        // its limit is checked by value after the loop.
        if (t != ShipType::AUTOMATON) {
            EXPECT_EQ(t->maxDSD, t->defaultDSD->mClass);
        }
        // The default power plant and tank are of the largest class the ship accepts, so changing
        // a default module means changing the limit with it.
        EXPECT_EQ(t->maxPowerPlant, t->defaultPowerPlant->mClass);
        EXPECT_EQ(t->maxTank, t->defaultTank->mClass);
    }
    EXPECT_EQ(ShipType::AUTOMATON->maxDSD, 7);
}

TEST_F(ShipTable, DataRowsBuildTheNamedTypesInTableOrder) {
    const auto& data = ShipTypeRow::table();
    const auto named = rows();
    ASSERT_EQ(data.size(), named.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        SCOPED_TRACE(data[i].name);
        // The handle points to the named static pointer, so following it once gives the type that
        // was built. This ties row i to name i, and a row inserted in only one of the two lists
        // fails here.
        EXPECT_EQ(*data[i].handle, named[i]);
        EXPECT_EQ(named[i]->_typeName, data[i].name);
        // Every module a row lists is in the catalogue once it is built.
        EXPECT_EQ(named[i]->weaponsDefault.size(), data[i].weaponsDefault.size());
        // Equal sizes would not reveal a module that could not be found, since it could still take
        // up a place in the list as null.
        for (const auto* list : {&named[i]->weaponsDefault, &named[i]->optionalDefault, &named[i]->externalDefault})
            for (const BaseModule* m : *list) EXPECT_NE(m, nullptr);
    }
}

TEST_F(ShipTable, RowsCarryTheirValues) {
    EXPECT_EQ(ShipType::THORN->mass, 26);
    EXPECT_EQ(ShipType::AUTOMATON->mass, 1400);
    EXPECT_EQ(ShipType::ION->hull, 110);
    EXPECT_EQ(ShipType::ION->shields, 53);
    EXPECT_EQ(ShipType::ION->baseCost, 32000);
    EXPECT_EQ(ShipType::ION->TemperatureDecrease, 1.7);
    EXPECT_EQ(ShipType::ION->temperatureBase, 45);
    // The type name may differ from the C++ name, here by a hyphen. Look-ups use the type name.
    EXPECT_EQ(ShipType::KLA6->_typeName, "KLA-6");
    EXPECT_EQ(ShipType::NEMESIS->baseOvercharge, 5);
    EXPECT_EQ(ShipType::NEMESIS->rareEnginesShift, 0.45);
    EXPECT_TRUE(ShipType::HYPERION->MultiTargetFire);
    EXPECT_TRUE(ShipType::DELVER->allowSeismicCharges);
    EXPECT_EQ(ShipType::SCORPION->shipPurpose, &ShipPurposeType::Combat);
    EXPECT_EQ(ShipType::SCORPION->fractionReq, &FactionType::StellarAlliance);
    EXPECT_EQ(ShipType::SCORPION->fractionReqLevel, &FactionLevel::Level4);
    EXPECT_EQ(ShipType::VALKIRIA_PIRATES->fractionReq, &FactionType::Pirates);
    EXPECT_EQ(ShipType::VALKIRIA_PIRATES->fractionReqLevel, &FactionLevel::Level2);
    EXPECT_EQ(ShipType::ION->fractionReq, nullptr);
    // Weight 0 keeps this type out of the weighted picks, although it is listed and can be found
    // by name.
    EXPECT_EQ(ShipType::VALKIRIA_PIRATES->rare, 0);
    // The two values are -pi/16 and pi/6, compared without tolerance.
    EXPECT_EQ(ShipType::VERTEX->enginesFrontRotation, -0.19634954084936207);
    EXPECT_EQ(ShipType::ION->enginesFrontRotation, 0.5235987755982988);
    // The sprite name cannot be derived from the type name: KLA8M uses one named after another
    // ship.
    EXPECT_EQ(ShipType::KLA8M->spriteName, "ship_avant");

    // Engine colours and boost energy are derived for listed types only.
    EXPECT_EQ(ShipType::VERTEX->enginesFrontColor, 0xFF7DDDFCu);
    EXPECT_EQ(ShipType::VERTEX->MinBoostEnergy, 10.8);
    EXPECT_EQ(ShipType::ION->MinBoostEnergy, 7.2);
    EXPECT_EQ(ShipType::KLA6->enginesFrontColor, 0xFFFFCA66u);
    // VERTEX_F is not a listed type, so unlike VERTEX it gets no derived values: its boost energy
    // stays 0 and its colour plain white.
    EXPECT_EQ(ShipType::VERTEX_F->enginesFrontSprite, ShipType::enginesFrontSpriteBlue);
    EXPECT_EQ(ShipType::VERTEX_F->enginesFrontColor, 0xFFFFFFFFu);
    EXPECT_EQ(ShipType::VERTEX_F->MinBoostEnergy, 0);

    // Size and weapon heat.
    EXPECT_NEAR(ShipType::TITAN->shipWeaponHeat, 0.5556, 1e-12);
    EXPECT_EQ(ShipType::TITAN->shipSize(), 5);
    EXPECT_EQ(ShipType::ION->shipSize(), 1);
    // Size 1 goes with a heat factor of 1.0, while TITAN at size 5 has 0.5556.
    EXPECT_EQ(ShipType::ION->shipWeaponHeat, 1.0);

    // Slots and default fit.
    EXPECT_TRUE(ShipType::ION->optionalMilitary.empty());
    // The extra parentheses keep the preprocessor from splitting the macro arguments at the commas
    // inside the braces.
    EXPECT_EQ(ShipType::ION->optional, (std::vector<uint32_t>{5, 2, 0, 0, 0, 0}));
    // Slot lists have no fixed length: ION has six entries here and WASP eight, so code that walks
    // them must go by size().
    EXPECT_EQ(ShipType::WASP->optional.size(), 8u);
    EXPECT_EQ(ShipType::WASP->optionalMilitary, (std::vector<uint32_t>{0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(ShipType::TITAN->weapons, (std::vector<uint32_t>{0, 1, 2, 4, 1}));
    EXPECT_EQ(ShipType::TITAN->weaponsDefault, (std::vector<const BaseModule*>{TitanLanceWeapon::FiveD}));
    EXPECT_EQ(ShipType::KLA9->optionalDefault.size(), 7u);
    EXPECT_EQ(ShipType::VERTEX_F->weaponsDefault.size(), 4u);
    EXPECT_EQ(ShipType::VERTEX_F->externalDefault.size(), 1u);
    EXPECT_EQ(ShipType::DISCORDIA->maxFighterHangar, FighterHangar::FighterHangarEight);
    // Null is a normal value here, meaning the type has no such limit module, so it has to be
    // tested before use.
    EXPECT_EQ(ShipType::ION->maxFighterHangar, nullptr);
    EXPECT_EQ(ShipType::ION->defaultShields, Shields::SecondE);
    EXPECT_EQ(ShipType::VERTEX->defaultPowerDistributor, PowerDistributor::ThirdE);

    // Swarm craft.
    for (const ShipType* swarm : {ShipType::ANGLER_B, ShipType::ANGLER_MOTHER}) {
        // The swarm craft have no shield module and a shield value of 0. Code that fits default
        // modules must therefore accept a null defaultShields.
        EXPECT_EQ(swarm->defaultShields, nullptr);
        EXPECT_EQ(swarm->shields, 0);
        EXPECT_FALSE(swarm->smokeOnLowHull);
        EXPECT_TRUE(swarm->onlyDefaultModules);
        EXPECT_TRUE(swarm->swarmMove);
        EXPECT_EQ(*swarm->colors, (std::vector<uint32_t>{0xFF73963D}));
    }
    // Addresses are compared here, not contents: both types point to one colour list, so a change
    // to it would show on both. The same holds for the common and dark lists below.
    EXPECT_EQ(ShipType::ANGLER_B->colors, ShipType::ANGLER_MOTHER->colors);
    EXPECT_TRUE(ShipType::ANGLER_MOTHER->swarmFog);
    EXPECT_EQ(ShipType::ION->colors, ShipType::commonColors());
    EXPECT_EQ(ShipType::MANTIS->colors, ShipType::darkColors());
    EXPECT_EQ(ShipType::commonColors()->size(), 10u);
}

// The name must match exactly, including case. ROGUE and VERTEX_F exist as types but are not in
// Enum(), so a search for them returns null just as an unknown name does, and callers must handle
// that.
TEST_F(ShipTable, LookUpByNameFindsListedTypesOnly) {
    EXPECT_EQ(ShipType::GetTypeByName("Ion"), ShipType::ION);
    EXPECT_EQ(ShipType::GetTypeByName("KLA-6"), ShipType::KLA6);
    EXPECT_EQ(ShipType::GetTypeByName("MValkyrie"), ShipType::VALKIRIA_PIRATES);
    EXPECT_EQ(ShipType::GetTypeByName("ion"), nullptr);
    EXPECT_EQ(ShipType::GetTypeByName("Rogue"), nullptr);
    EXPECT_EQ(ShipType::GetTypeByName("VertexF"), nullptr);
    EXPECT_EQ(ShipType::GetTypeByName(""), nullptr);
    // The dictionary key is "ShipType" followed by the type name.
    lang::dic["ShipTypeIon"] = "Ion";
    EXPECT_EQ(ShipType::ION->Name(), "Ion");
    // The result is an optional, so having no ship name is distinct from having an empty one.
    EXPECT_EQ(ShipType::ATOM->shipName(), std::nullopt);
}

TEST_F(ShipTable, WeightedPickBreaksTiesTowardTheEarlierType) {
    // A pick returns the first type whose running sum is at least w. The sums are 10, 20 and 28,
    // so w = 10 still gives ION and w = 11 gives ATOM. ION thus owns the eleven values from 0 to
    // 10.
    const auto& battle = ShipType::enumBattle(); // ION 10, ATOM 10, VERTEX 8, ...
    struct Case { int32_t w; const ShipType* expected; };
    const Case cases[] = {
        {0, ShipType::ION}, {10, ShipType::ION}, {11, ShipType::ATOM}, {20, ShipType::ATOM},
        {21, ShipType::VERTEX}, {28, ShipType::VERTEX}, {29, ShipType::KLA6},
        // DISCORDIA ends at 101, so GRINDER (weight 1, last) is never drawn.
        {101, ShipType::DISCORDIA},
    };
    for (const Case& c : cases) EXPECT_EQ(ShipType::PickWeighted(battle, c.w), c.expected) << "w " << c.w;

    // VALKIRIA_PIRATES (weight 0) is never reached in the whole table.
    for (int32_t w = 0; w < ShipType::rare_global(); ++w)
        EXPECT_NE(ShipType::PickWeighted(ShipType::Enum(), w), ShipType::VALKIRIA_PIRATES);
}

TEST_F(ShipTable, RandomPickUsesTheBehavioursList) {
    struct Case { const NPCType* behaviour; const std::vector<const ShipType*>* list; };
    // Miners and explorers have lists of their own, while pirates, traders and law forces share
    // the battle list. The other behaviours tested, and a null one, fall back to the whole table.
    const Case cases[] = {
        {&NPCType::Miner, &ShipType::enumMiners()},   {&NPCType::Pirate, &ShipType::enumBattle()},
        {&NPCType::Trader, &ShipType::enumBattle()},  {&NPCType::LawForces, &ShipType::enumBattle()},
        {&NPCType::Explorer, &ShipType::enumExplorers()}, {&NPCType::AllyAFK, &ShipType::Enum()},
        {&NPCType::TraderNoWeapons, &ShipType::Enum()}, {nullptr, &ShipType::Enum()},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 100; ++i) {
            // Evenly spaced values from 0 to 0.99 replace the random source, so the whole range is
            // covered the same way on every run.
            const double r = i / 100.0;
            engine::Random::setSource([r] { return r; });
            const ShipType* t = ShipType::GetRandom(c.behaviour);
            ASSERT_NE(t, nullptr);
            EXPECT_NE(std::find(c.list->begin(), c.list->end(), t), c.list->end())
                << (c.behaviour ? c.behaviour->_typeName : "null") << " r " << r;
        }
        // A source of 0 gives the lowest draw, which must land on the first type of the list.
        engine::Random::setSource([] { return 0.0; });
        EXPECT_EQ(ShipType::GetRandom(c.behaviour), c.list->front());
    }
    // A source just below 1 gives the highest draw. Among the miners it does reach the last type,
    // unlike GRINDER in the battle list.
    engine::Random::setSource([] { return 0.9999999; });
    EXPECT_EQ(ShipType::GetRandom(&NPCType::Miner), ShipType::KEEPER);
}

TEST_F(ShipTable, EqualPricePickDrawsFromTheBandOnly) {
    // The band is 30 percent either way with both ends excluded: for 10000 it runs from 7001 to
    // 12999 in whole prices.
    EXPECT_FALSE(ShipType::IsEqualPrice(10000, 7000));
    EXPECT_TRUE(ShipType::IsEqualPrice(10000, 7001));
    EXPECT_TRUE(ShipType::IsEqualPrice(10000, 12999));
    EXPECT_FALSE(ShipType::IsEqualPrice(10000, 13000));
    // At price 0 the band has no width, so even an equal price is refused.
    EXPECT_FALSE(ShipType::IsEqualPrice(0, 0));

    // VERTEX (115000): the combat list holds ATOM 87000, VERTEX 115000 and CHASER 118000 in the band.
    for (uint32_t seed : {3u, 17u, 99u}) {
        Rndm::seed(seed);
        Rndm::reset();
        // A separate generator with the same seed predicts the draw without moving the shared
        // stream, whose pointer is checked below.
        Rndm own(seed);
        const std::array<const ShipType*, 3> band = {ShipType::ATOM, ShipType::VERTEX, ShipType::CHASER};
        // The upper bound 3 is excluded, so the index stays within the three entries. VERTEX is in
        // its own band, which means the ship passed in can come back as its own equal.
        const ShipType* expected = band[static_cast<std::size_t>(own.nextInteger(0, 3))];
        EXPECT_EQ(ShipType::GetEqualShip(*ShipType::VERTEX), expected);
        EXPECT_EQ(Rndm::pointer(), 1u);
    }
    // ROGUE (16200) has no combat type in its band: nothing is drawn.
    Rndm::seed(5);
    Rndm::reset();
    // The band for 16200 runs from 11340 to 21060. Callers must expect null, and because nothing
    // is drawn, later random results stay the same.
    EXPECT_EQ(ShipType::GetEqualShip(*ShipType::ROGUE), nullptr);
    EXPECT_EQ(Rndm::pointer(), 0u);
}

TEST_F(ShipTable, ShopOffersTypesWithoutFactionThenTheFactions) {
    // With no faction the shop offers only types that require none.
    const auto none = ShipType::GetAvailableShips(nullptr, "Any");
    EXPECT_EQ(none.size(), 23u);
    for (const ShipType* t : none) EXPECT_EQ(t->fractionReq, nullptr) << t->_typeName;
    const auto alliance = ShipType::GetAvailableShips(&FactionType::StellarAlliance, "Station A");
    // A faction adds its own types after the common ones. The checks below pin both parts: the
    // first 23 entries are unchanged and the four alliance types follow in table order.
    ASSERT_EQ(alliance.size(), none.size() + 4);
    EXPECT_TRUE(std::equal(none.begin(), none.end(), alliance.begin()));
    EXPECT_EQ(std::vector<const ShipType*>(alliance.end() - 4, alliance.end()),
              (std::vector<const ShipType*>{ShipType::SCORPION, ShipType::VIKING, ShipType::THERION, ShipType::TITAN}));
    // For the same faction, these two station names give the same offer in the same order.
    EXPECT_EQ(ShipType::GetAvailableShips(&FactionType::StellarAlliance, "Station B"), alliance);
}

} // namespace
