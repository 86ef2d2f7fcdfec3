// The body-type table, the body materials and the world object base.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "objects/GameObject.h"
#include "data/AtmosphereType.h"
#include "data/Composition.h"
#include "data/CompositionType.h"
#include "objects/Materials/CraftMaterialComposition.h"
#include "data/VulcanismType.h"
#include "data/PlanetType.h"
#include "base/lang.h"
#include "base/Rndm.h"

namespace {

// Pins the body-type table's values, its name lookup and texts, the material lists with their
// noise, and the counters and distances of GameObject. The expected numbers are written out by
// hand, so a changed row or rounding rule shows up here. There is no fixture: the dictionary, the
// draw pointer and the object counters are shared state, and the tests that rely on them reset
// them themselves.
TEST(PlanetTypeTable, IdsIndicesAndGroups) {
    ASSERT_EQ(PlanetType::Enum.size(), 75u);
    for (size_t i = 0; i < PlanetType::Enum.size(); i++) EXPECT_EQ(PlanetType::Enum[i]._id, static_cast<int>(i));
    // _id runs through the whole table while index counts within a group. Stars start again at 0
    // from _id 17, so _id 74 has index 74 - 17 = 57; the asteroids row belongs to no count and has
    // -1.
    EXPECT_EQ(PlanetType::planetWaterGiant->index, 15);
    EXPECT_EQ(PlanetType::Asteroids->index, -1);
    EXPECT_EQ(PlanetType::Asteroids->_id, 16);
    EXPECT_EQ(PlanetType::StarM_RedDwarf->index, 0);
    EXPECT_EQ(PlanetType::StarM_RedDwarf->_id, 17);
    EXPECT_EQ(PlanetType::StarCarbonS->index, 57);
    EXPECT_EQ(PlanetType::StarCarbonS->_id, 74);
}

TEST(PlanetTypeTable, SizeScaling) {
    struct Case {
        const PlanetType* t;
        int from, to;
    };
    // Fractions are dropped after each scaling: 214.4999... becomes 214, and 214 x 1.5 = 321.
    // Rounding to 215 first would end at 322.
    const Case cases[] = {
        {PlanetType::planetEarth, 247, 321},       // 65 x 3.3 is 214.4999..., then x 1.5
        {PlanetType::Asteroids, 247, 321},
        {PlanetType::planetGasGiantType1, 445, 495},
        {PlanetType::planetMetalRich, 247, 396},
        {PlanetType::StarM_RedDwarf, 363, 396},    // stars scaled once
        {PlanetType::StarO_Hypergiant, 891, 957},
        {PlanetType::StarPreon, 99, 99},
        {PlanetType::BlackHole, 99, 165},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.t->sizeFrom, c.from) << c.t->_typeName;
        EXPECT_EQ(c.t->sizeTo, c.to) << c.t->_typeName;
    }
    // Counted over the whole table, so a row that gains or loses a size range by mistake is
    // noticed; StarPreon, 99 to 99, is one of the 14.
    int equal = 0;
    for (const PlanetType& t : PlanetType::Enum) equal += t.sizeFrom == t.sizeTo;
    EXPECT_EQ(equal, 11 + 1 + 1 + 1); // white dwarfs, quark, preon, red supergiant
}

TEST(PlanetTypeTable, RowValues) {
    EXPECT_EQ(PlanetType::StarL_BrownDwarf->tempFrom, 0);
    EXPECT_EQ(PlanetType::StarL_BrownDwarf->tempTo, 0);
    EXPECT_EQ(PlanetType::StarM_RedDwarf->tempFrom, -1);
    EXPECT_EQ(PlanetType::planetEarth->tempTo, 353);
    EXPECT_EQ(PlanetType::StarPreon->chance, 0);
    EXPECT_EQ(PlanetType::BlackHole->color, 0xFF000000u);
    EXPECT_EQ(PlanetType::planetRocky->costDisc, 1700);
    EXPECT_EQ(PlanetType::planetRocky->costLifeZone, 90000);
    EXPECT_TRUE(PlanetType::StarG_WhiteYellow->fuel);
    EXPECT_FALSE(PlanetType::StarWolfRayetW->fuel);
    // A body may have no marker at all, so readers must test for null before using it as text.
    EXPECT_EQ(PlanetType::planetEarth->mapMarker, nullptr);
    EXPECT_STREQ(PlanetType::BlackHole->mapMarker, "blackHole");
    EXPECT_STREQ(PlanetType::StarN_Burster->zone, "AnomalyZones");
    EXPECT_STREQ(PlanetType::StarL_BrownDwarf->zone, "NoZone");
}

TEST(PlanetTypeTable, FindByTypeNameAndTexts) {
    // The lookup goes by the row's text, not the constant's name: StarD_WhiteDwarfDZ is found as
    // DAZ-WhiteDwarf, and the DZ text gives null.
    EXPECT_EQ(PlanetType::FindByTypeName("DAZ-WhiteDwarf"), PlanetType::StarD_WhiteDwarfDZ);
    EXPECT_EQ(PlanetType::FindByTypeName("DZ-WhiteDwarf"), nullptr);
    EXPECT_EQ(PlanetType::FindByTypeName("K-RedGiant"), PlanetType::StarK_OrangeGiant);
    EXPECT_EQ(PlanetType::FindByTypeName(""), nullptr);

    // Without dictionary entries a name falls back to the type name and a description to empty
    // text. The keys are the type name plus Name or Desc.
    lang::reset();
    EXPECT_EQ(PlanetType::planetEarth->Name(), "EarthLikePlanet");
    EXPECT_EQ(PlanetType::planetEarth->NameShort(), "EarthLikePlanet");
    EXPECT_EQ(PlanetType::planetEarth->Description(), "");
    lang::dic["EarthLikePlanetName"] = "Earth-like world";
    lang::dic["EarthLikePlanetDesc"] = "Blue and green.";
    EXPECT_EQ(PlanetType::planetEarth->Name(), "Earth-like world");
    EXPECT_EQ(PlanetType::planetEarth->Description(), "Blue and green.");
    lang::reset();
}

TEST(BodyMaterials, EnumerationsAndTexts) {
    const auto& all = CompositionType::AllTypes();
    ASSERT_EQ(all.size(), 13u);
    EXPECT_EQ(all.front(), &CompositionType::Rock);
    EXPECT_EQ(all.back(), &CompositionType::Ammonia);
    EXPECT_EQ(CompositionType::Helium._wave().size(), 9u);
    EXPECT_EQ(CompositionType::Ice._wave(), (std::vector<uint32_t>{740, 920, 1450, 1950}));
    EXPECT_EQ(VulcanismType::all().size(), 4u);
    EXPECT_EQ(AtmosphereType::all().size(), 9u);

    lang::reset();
    EXPECT_EQ(AtmosphereType::SelicateVapour.Name(), "SelicateVapour");
    // The key's inner name need not match the constant: Metal is looked up as MaterialIron.
    lang::dic["MaterialIron"] = "Iron ore";
    lang::dic["VulcSilicate_Magma"] = "Silicate magma";
    EXPECT_EQ(CompositionType::Metal.Name(), "Iron ore");
    EXPECT_EQ(VulcanismType::SilicateMagma.Name(), "Silicate magma");
    lang::reset();
}

TEST(BodyMaterials, AddNoise) {
    Rndm::resetInstance();
    Rndm::seed(77);
    Rndm::pointer(0);

    std::vector<Composition> gases{{&CompositionType::Nitrogen, 0.7}, {&CompositionType::Oxygen, 0.2}};
    Composition::AddNoise(gases, 0.3);
    EXPECT_EQ(gases[0].percent, 0.7);
    EXPECT_EQ(Rndm::pointer(), 0u) << "the body generator relies on no draw here";

    std::vector<CraftMaterialComposition> empty;
    CraftMaterialComposition::AddNoise(empty, 0.5);
    EXPECT_EQ(Rndm::pointer(), 0u);

    std::vector<CraftMaterialComposition> two{{"Iron", 0.5}, {"Nickel", 1.5}};
    // With noise 0 only the scaling to a sum of 1 remains: 0.5 / 2 and 1.5 / 2. Each entry still
    // takes its draw.
    CraftMaterialComposition::AddNoise(two, 0);
    EXPECT_DOUBLE_EQ(two[0].percent, 0.25);
    EXPECT_DOUBLE_EQ(two[1].percent, 0.75);
    EXPECT_EQ(Rndm::pointer(), 2u);

    std::vector<CraftMaterialComposition> zeros{{"Iron", 0}, {"Nickel", 0}};
    // A sum of 0 must not be divided by, since 0 / 0 would give NaN.
    CraftMaterialComposition::AddNoise(zeros, 0);
    EXPECT_EQ(zeros[0].percent, 0);
    EXPECT_FALSE(std::isnan(zeros[1].percent));
    Rndm::resetInstance();
}

TEST(GameObjectBase, IdsCountsAndDistances) {
    GameObject::resetCounters();
    auto a = std::make_shared<GameObject>(0, 0);
    auto b = std::make_shared<GameObject>(5, 7);
    EXPECT_EQ(a->_id, 0);
    EXPECT_EQ(b->_id, 1);
    EXPECT_EQ(b->X, 0);
    EXPECT_EQ(b->Y, 0);
    EXPECT_EQ(GameObject::_total_count, 2);

    auto parent = std::make_shared<engine::Sprite>();
    parent->addChild(b);
    GameObject* raw = b.get();
    // The parent now holds the last reference. Destroy takes the object off it, so raw must not be
    // used afterwards.
    b.reset();
    raw->Destroy();
    EXPECT_EQ(parent->numChildren(), 0);
    EXPECT_EQ(GameObject::_total_count, 1);

    struct Case {
        double ax, ay, bx, by;
        int expected;
    };
    // Fractions are cut before the root is taken: the first case leaves 0 and 2 and so gives 2,
    // though the exact distance is about 3.04.
    const Case cases[] = {{0.9, 0, 0, 2.9, 2}, {0, 0, 1.5, 1.5, 1}, {0, 0, 3, 4, 5}, {0, 0, 0.99, 0.99, 0}};
    for (const auto& c : cases) EXPECT_EQ(GameObject::DistanceToPoint(c.ax, c.ay, c.bx, c.by), c.expected);
    auto p = std::make_shared<GameObject>(0, 0);
    auto q = std::make_shared<GameObject>(3, 4);
    EXPECT_EQ(GameObject::Distance(p.get(), q.get()), 5);
    // A null object gives 0, which callers cannot tell from two objects in the same place.
    EXPECT_EQ(GameObject::Distance(p.get(), nullptr), 0);
}

} // namespace
