// Module fitting of NPC ships by level and purpose, and the catalogue look-up
// it relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "data/ShipLevel.h"
#include "data/ShipPurposeType.h"
#include "system/ShipType.h"
#include "base/Rndm.h"
#include "system/Save/Module.h"
#include "system/modules/BaseModule.h"
#include "system/modules/CargoRack.h"
#include "system/modules/ChaffLauncher.h"
#include "system/modules/FighterHangar.h"
#include "system/modules/FragmentCanonWeapon.h"
#include "system/modules/Hull.h"
#include "system/modules/HullReinforcement.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"
#include "system/Fitting/Modules.h"
#include "system/modules/PulseLaserWeapon.h"
#include "system/modules/Shields.h"
#include "system/modules/ShieldsBooster.h"
#include "universe/Managers/NpcFactory.h"

namespace {

// Builds NPC ships of chosen hulls and levels from a fixed random seed and checks which catalogue
// entries, priorities and upgrades the fitting gives them. A case makes a ship, reads
// MakeFittingPlan or runs ApplyShipModulesByLevel, and compares the slots with the plan or with a
// snapshot taken earlier. The position in the random stream is shared state: planning and fitting
// both move it, so a case that compares the two has to rewind it before each.
class NpcFitting : public ::testing::Test {
protected:
    // Runs once, before the first case of this fixture. The catalogue test further down is outside
    // the fixture and has to call Init itself.
    static void SetUpTestSuite() { ShipType::Init(); }
    void SetUp() override {
        // Seeding and rewinding puts each case at the start of the same stream, so its result does
        // not depend on which cases ran before it.
        Rndm::seed(777);
        Rndm::reset();
    }
    // The level is set only after construction, so the modules the constructor gives cannot depend
    // on it. Level-based fitting happens when a case calls ApplyShipModulesByLevel.
    std::shared_ptr<Ship> make(const ShipType* type, const ShipLevel* level) {
        auto s = std::make_shared<Ship>(type, false);
        s->Level = level;
        return s;
    }
    // Gives one element per slot, with nullptr both for an empty slot and for a block without a
    // catalogue entry. Index i therefore stays slot i, and two lists can be compared slot by slot.
    static std::vector<const BaseModule*> entries(const Ship& s) {
        std::vector<const BaseModule*> out;
        for (const auto& m : s.modules->ModulesBlocks) out.push_back(m ? m->Type() : nullptr);
        return out;
    }
    // States independently of the fitting code which weapon categories a level may carry: three at
    // Level2, five at Level3 and Level4, seven at Level5 and eight at Level6. HYPERION has the
    // same two at whichever level. The order is of no importance, as the list is only searched.
    static std::vector<const ModuleSubType*> pool(const ShipLevel* level, const ShipType* type) {
        if (type == ShipType::HYPERION) return {&ModuleSubType::CannonWeapon, &ModuleSubType::PulseLaserWeapon};
        std::vector<const ModuleSubType*> p = {&ModuleSubType::CannonWeapon, &ModuleSubType::LaserWeapon,
                                               &ModuleSubType::PulseLaserWeapon};
        if (level != &ShipLevel::Level2) {
            p.push_back(&ModuleSubType::MissileWeapon);
            p.push_back(&ModuleSubType::FragmentCannonWeapon);
        }
        if (level == &ShipLevel::Level5 || level == &ShipLevel::Level6) {
            p.push_back(&ModuleSubType::RailgunWeapon);
            p.push_back(&ModuleSubType::TorpedoWeapon);
        }
        if (level == &ShipLevel::Level6) p.push_back(&ModuleSubType::GaussWeapon);
        return p;
    }
};

}  // namespace

// Pins the fallback rules of GetModuleByGrade. A size above the largest made gives the largest
// (pulse D, 9 gives FourD), and a grade the category lacks gives an entry of another grade
// (fragment E gives ThirdD). A size of zero or less, a size below the smallest made, or a null
// category gives nullptr.
TEST(NpcCatalogue, LookUpByCategoryGradeAndSize) {
    ShipType::Init();
    struct Case {
        const char* label;
        const ModuleSubType* category;
        const ModuleGrade* grade;
        int32_t size;
        const BaseModule* want;
    };
    // As a local table it reads the catalogue pointers after Init has run, not during static
    // initialisation, whose order across source files is not fixed.
    const Case cases[] = {
        {"pulse D size 1", &ModuleSubType::PulseLaserWeapon, &ModuleGrade::GradeD, 1, PulseLaserWeapon::FirstD},
        {"pulse E size 1", &ModuleSubType::PulseLaserWeapon, &ModuleGrade::GradeE, 1, PulseLaserWeapon::FirstE},
        {"pulse D above every size", &ModuleSubType::PulseLaserWeapon, &ModuleGrade::GradeD, 9, PulseLaserWeapon::FourD},
        {"pulse A: any grade, first of the size", &ModuleSubType::PulseLaserWeapon, &ModuleGrade::GradeA, 2,
         PulseLaserWeapon::SecondD},
        {"fragment D size 4 stops at 3", &ModuleSubType::FragmentCannonWeapon, &ModuleGrade::GradeD, 4,
         FragmentCanonWeapon::ThirdD},
        {"fragment E falls back to D", &ModuleSubType::FragmentCannonWeapon, &ModuleGrade::GradeE, 4,
         FragmentCanonWeapon::ThirdD},
        {"rail gun has no size 1", &ModuleSubType::RailgunWeapon, &ModuleGrade::GradeD, 1, nullptr},
        {"size 0", &ModuleSubType::PulseLaserWeapon, &ModuleGrade::GradeD, 0, nullptr},
        {"negative size", &ModuleSubType::PulseLaserWeapon, &ModuleGrade::GradeD, -3, nullptr},
        {"shield B size 2", &ModuleSubType::Shields, &ModuleGrade::GradeB, 2, Shields::SecondB},
        {"shield B size 6", &ModuleSubType::Shields, &ModuleGrade::GradeB, 6, Shields::SixB},
        {"no category", nullptr, &ModuleGrade::GradeD, 5, nullptr},
    };
    std::printf("%-40s %-8s %s\n", "look-up", "size", "entry");
    for (const Case& c : cases) {
        const BaseModule* got = NpcFactory::GetModuleByGrade(c.category, c.grade, c.size);
        EXPECT_EQ(got, c.want) << c.label;
        // Null is the wanted answer for four of the rows, so the name is read only when there is
        // an entry.
        std::printf("%-40s %-8d %s\n", c.label, c.size, got ? got->Name().c_str() : "-");
    }
}

// Uses Level6, where other hulls get a full refit, so a hull that is wrongly refitted would show
// up in its entries, its priority words or the random stream.
TEST_F(NpcFitting, TypesThatKeepTheirModulesAreUntouched) {
    auto s = make(ShipType::ANGLER_B, &ShipLevel::Level6);
    const auto before = entries(*s);
    std::vector<uint32_t> prio;
    // An empty slot stores 0 to keep the indices in step. That 0 is not compared, because the loop
    // below skips empty slots.
    for (const auto& m : s->modules->ModulesBlocks) prio.push_back(m ? m->priority_and_level : 0);
    // Read after the ship is made, so that draws taken by its construction do not count. A draw
    // taken for a hull that is left alone would shift everything generated after it.
    const uint32_t pointer = Rndm::pointer();
    NpcFactory::ApplyShipModulesByLevel(*s);
    EXPECT_EQ(entries(*s), before);
    for (size_t i = 0; i < prio.size(); ++i)
        if (s->modules->ModulesBlocks[i]) EXPECT_EQ(s->modules->ModulesBlocks[i]->priority_and_level, prio[i]);
    EXPECT_EQ(Rndm::pointer(), pointer);
}

// At Level1 the fitting keeps the constructor's modules and takes no draws. It only writes
// priorities: 2 for pulse lasers and cannons, 3 for shield boosters.
TEST_F(NpcFitting, LevelOneOnlyGetsPriorities) {
    auto s = make(ShipType::VIKING, &ShipLevel::Level1);
    const auto before = entries(*s);
    const uint32_t pointer = Rndm::pointer();
    NpcFactory::ApplyShipModulesByLevel(*s);
    EXPECT_EQ(entries(*s), before);
    EXPECT_EQ(Rndm::pointer(), pointer);
    for (const auto& m : s->modules->ModulesBlocks) {
        if (!m || !m->Type()) continue;
        const ModuleSubType* c = m->Type()->category;
        if (c == &ModuleSubType::PulseLaserWeapon || c == &ModuleSubType::CannonWeapon) EXPECT_EQ(m->priority(), 2u);
        if (c == &ModuleSubType::ShieldsBooster) EXPECT_EQ(m->priority(), 3u);
    }
}

// Checks the plan alone; nothing is fitted here. The stream is not rewound between the blocks, so
// where a draw decides, the checks accept a set or a range instead of one exact pick.
TEST_F(NpcFitting, PlansByLevelAndPurpose) {
    {
        auto s = make(ShipType::VIKING, &ShipLevel::Level2);
        const uint32_t pointer = Rndm::pointer();
        const auto plan = NpcFactory::MakeFittingPlan(*s);
        EXPECT_EQ(plan.mainGrade, &ModuleGrade::GradeD);
        EXPECT_EQ(plan.weaponGrade, &ModuleGrade::GradeD);
        EXPECT_EQ(plan.optionalList, std::vector<const BaseModule*>{Shields::SixE});
        EXPECT_EQ(plan.externalList, std::vector<const BaseModule*>{ShieldsBooster::BoosterC});  // combat
        EXPECT_TRUE(plan.militaryList.empty());
        ASSERT_EQ(plan.weaponCategories.size(), 4u);
        EXPECT_EQ(plan.hullEntry, Hull::Light);
        // Four category passes, each one draw or two on a repeat; no level-table draw.
        EXPECT_GE(Rndm::pointer() - pointer, 4u);
        EXPECT_LE(Rndm::pointer() - pointer, 8u);
    }
    {
        auto s = make(ShipType::VIKING, &ShipLevel::Level6);
        const auto plan = NpcFactory::MakeFittingPlan(*s);
        EXPECT_EQ(plan.mainGrade, &ModuleGrade::GradeA);
        // ASSERT leaves the test at once, which keeps the indexed reads below inside the list. The
        // first two entries and the last are fixed; how many stand between them is left open.
        ASSERT_GE(plan.externalList.size(), 5u);
        EXPECT_EQ(plan.externalList[0], ShieldsBooster::BoosterC);
        EXPECT_EQ(plan.externalList[1], ChaffLauncher::ChaffE);
        EXPECT_EQ(plan.externalList.back(), ShieldsBooster::BoosterD);
        EXPECT_EQ(plan.hullEntry, Hull::Military);
        EXPECT_EQ(plan.militaryList.size(), 7u);
    }
    {
        auto s = make(ShipType::PORTER, &ShipLevel::Level5);  // freighter
        const auto plan = NpcFactory::MakeFittingPlan(*s);
        EXPECT_EQ(plan.weaponGrade, &ModuleGrade::GradeE);
        EXPECT_EQ(plan.hullEntry, Hull::Mirrored);
        EXPECT_EQ(std::count(plan.optionalList.begin(), plan.optionalList.end(), CargoRack::EightD), 3);
    }
    {
        auto s = make(ShipType::ATOM, &ShipLevel::Level4);  // multipurpose
        const auto plan = NpcFactory::MakeFittingPlan(*s);
        EXPECT_EQ(plan.hullEntry, Hull::Light);
        EXPECT_EQ(plan.militaryList.back(), HullReinforcement::FiveD);
    }
    {
        auto s = make(ShipType::HYPERION, &ShipLevel::Level6);
        const auto plan = NpcFactory::MakeFittingPlan(*s);
        EXPECT_EQ(plan.weaponGrade, &ModuleGrade::GradeE);
        // Index i holds the category for weapon size i + 1. Sizes 1 to 4 come from this hull's
        // pool of two, while index 4 has choices of its own.
        for (size_t i = 0; i < 4; ++i)
            EXPECT_TRUE(plan.weaponCategories[i] == &ModuleSubType::CannonWeapon ||
                        plan.weaponCategories[i] == &ModuleSubType::PulseLaserWeapon);
        ASSERT_EQ(plan.weaponCategories.size(), 5u);  // capital ship: a size-5 category
        EXPECT_TRUE(plan.weaponCategories[4] == &ModuleSubType::TitanLanceWeapon ||
                    plan.weaponCategories[4] == &ModuleSubType::RailgunWeapon);
        EXPECT_EQ(plan.militaryList.front()->category, &ModuleSubType::FighterHangar);
    }
    {
        auto s = make(ShipType::DISCORDIA, &ShipLevel::Level2);
        const auto plan = NpcFactory::MakeFittingPlan(*s);
        // At this level the VIKING above had nothing but a shield in its optional list. Here a
        // hangar comes first, so the hull matters as well as the level.
        EXPECT_EQ(plan.optionalList.front(), FighterHangar::FighterHangarEight);
    }
}

// Fitting tables for a few hulls and levels: every weapon slot filled from
// the level's pool, main slots at the level's grade, hull from the plan,
// engineer upgrades at the top levels. The table is printed for reading.
TEST_F(NpcFitting, FittingTables) {
    struct Case {
        const ShipType* type;
        const ShipLevel* level;
    };
    const Case cases[] = {{ShipType::VIKING, &ShipLevel::Level2},  {ShipType::VIKING, &ShipLevel::Level4},
                          {ShipType::VIKING, &ShipLevel::Level6},  {ShipType::PORTER, &ShipLevel::Level3},
                          {ShipType::FALCON, &ShipLevel::Level5},  {ShipType::ATOM, &ShipLevel::Level4},
                          {ShipType::KRAKEN, &ShipLevel::Level6},  {ShipType::HYPERION, &ShipLevel::Level5}};
    for (const Case& c : cases) {
        Rndm::seed(99);
        Rndm::reset();
        auto s = make(c.type, c.level);
        // Making the ship may have moved the stream. Rewinding here and again before the fitting
        // lets both start from the same draw, so the plan can be compared with the fit. Without it
        // the hull or weapon picks could differ.
        Rndm::reset();
        const auto plan = NpcFactory::MakeFittingPlan(*s);
        Rndm::reset();
        NpcFactory::ApplyShipModulesByLevel(*s);
        const Modules& m = *s->modules;
        std::printf("%s %s:", c.type->_typeName.c_str(), c.level->_typeName);
        const auto allowed = pool(c.level, c.type);
        for (int32_t i = 0; i < m.size(); ++i) {
            const Module* mod = m.at(i);
            const ModuleType* kind = m.ModulesRestriction[static_cast<size_t>(i)];
            if (mod && mod->Type())
                std::printf(" [%d %s %s]", i, mod->Type()->category->_typeName, mod->Type()->Name().c_str());
            if (kind == &ModuleType::Weapon) {
                ASSERT_NE(mod, nullptr) << c.type->_typeName << " weapon slot " << i;
                const ModuleSubType* cat = mod->Type()->category;
                // Titan Lance and rail gun pass at every level because a capital ship's size-5
                // slot takes them outside the pool. A rail gun on the Level5 HYPERION is accepted
                // here although its pool lists two other categories.
                const bool inPool = std::find(allowed.begin(), allowed.end(), cat) != allowed.end() ||
                                    cat == &ModuleSubType::PulseLaserWeapon || cat == &ModuleSubType::TitanLanceWeapon ||
                                    cat == &ModuleSubType::RailgunWeapon;
                EXPECT_TRUE(inPool) << c.type->_typeName << " slot " << i << " " << cat->_typeName;
            }
            // Slot 0 is the hull, which is checked against plan.hullEntry after the loop. The
            // look-up takes the category already in the slot, so this proves grade and size but
            // not that the right kind of module sits there.
            if (kind == &ModuleType::MainModule && i > 0 && mod) {
                const BaseModule* want =
                    NpcFactory::GetModuleByGrade(mod->Type()->category, plan.mainGrade, m.ModulesSizeMax[size_t(i)]);
                EXPECT_EQ(mod->Type(), want) << c.type->_typeName << " main slot " << i;
            }
        }
        std::printf("\n");
        ASSERT_NE(m.at(0), nullptr);
        EXPECT_EQ(m.at(0)->Type(), plan.hullEntry);
        if (c.level == &ShipLevel::Level5 || c.level == &ShipLevel::Level6) {
            // Slots 1 and 2 get different upgrade types but must share one level. The allowed
            // ranges meet at 9: Level5 may reach it, and Level6 starts from it and goes up to 23.
            const uint32_t u = m.at(2)->level();
            EXPECT_EQ(m.at(2)->upgradeType(), 2u);
            EXPECT_EQ(m.at(1)->upgradeType(), 1u);
            EXPECT_EQ(m.at(1)->level(), u);
            if (c.level == &ShipLevel::Level6) {
                EXPECT_GE(u, 9u);
                EXPECT_LE(u, 23u);
            } else {
                EXPECT_LE(u, 9u);
            }
        }
    }
}

// The stream is rewound before the ship is made, so construction repeats too. Comparing the packed
// words beside the entries also catches a difference in priority or upgrade level.
TEST_F(NpcFitting, SameSeedSameFit) {
    auto fit = [&](uint32_t seed) {
        Rndm::seed(seed);
        Rndm::reset();
        auto s = make(ShipType::KRAKEN, &ShipLevel::Level6);
        NpcFactory::ApplyShipModulesByLevel(*s);
        std::vector<uint32_t> words;
        for (const auto& m : s->modules->ModulesBlocks) words.push_back(m ? m->priority_and_level : 0);
        return std::make_pair(entries(*s), words);
    };
    EXPECT_EQ(fit(5), fit(5));
}

TEST_F(NpcFitting, AMissingCatalogueEntryIsSkipped) {
    const Shields* kept = Shields::SixE;
    // The grid is static and shared with the other tests, so the entry must be put back. Until
    // then only EXPECT is used: a failing ASSERT would leave the function and skip the restore.
    Shields::grid.put(6, 'E', nullptr);
    auto s = make(ShipType::VIKING, &ShipLevel::Level2);
    EXPECT_TRUE(NpcFactory::MakeFittingPlan(*s).optionalList.empty());
    NpcFactory::ApplyShipModulesByLevel(*s);
    Shields::grid.put(6, 'E', kept);
    EXPECT_EQ(s->modules->at(0)->Type(), Hull::Light);  // the rest of the fitting went on
}
