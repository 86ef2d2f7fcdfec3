// What a station's module shop lists for one slot: by purpose or own store
// level, the three unlocks and the main story's step.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "system/ShipType.h"
#include "data/StationPurposeType.h"
#include "system/Save/ExtraData.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/QuestSaveData.h"
#include "system/Save/QuestsSave.h"
#include "system/Save/Save.h"
#include "system/Save/ScanData.h"
#include "system/Save/VisitedStarSystem.h"
#include "system/modules/BaseModule.h"
#include "system/Fitting/GetAvailableModules.h"
#include "system/modules/HookWeapon.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"
#include "system/modules/Shields.h"

namespace {

using S = ModuleSubType;
using List = std::vector<const BaseModule*>;

// Categories are compared by address, so c must be the shared ModuleSubType object itself. The
// default limit of 99 serves as "any size" throughout these tests, which holds as long as no entry
// has a larger mClass.
size_t countOf(const List& list, const ModuleSubType* c, int32_t maxClass = 99) {
    return static_cast<size_t>(std::count_if(list.begin(), list.end(), [&](const BaseModule* e) {
        return e->category == c && e->mClass <= maxClass;
    }));
}

// Catalogue entries of a category, optionally only up to a size class.
size_t catalogueCount(const ModuleSubType* c, int32_t maxClass = 99) { return countOf(BaseModule::Enum(), c, maxClass); }

// Tests change the shop's inputs through the global Save::current and through story_. The save is
// replaced for each test and gtest builds a new fixture object each time, so neither a store level
// nor a story step carries over.
class StationOffers : public ::testing::Test {
protected:
    void SetUp() override {
        ShipType::Init();
        Save::current = std::make_shared<Save>();
    }
    // Save::current is global and outlives the fixture, so it is cleared here rather than left
    // holding this test's save.
    void TearDown() override { Save::current = nullptr; }
    // The shop's list with the story state the last story() call set (none: no story runs).
    List get(const StationPurposeType* p, const ModuleType* slot, const ModuleSubType* only = nullptr,
             bool own = false) const {
        // The slot comes before the category filter in get() but after it in Get(), so the two are
        // swapped here. Sizes 1 and 3 are fixed because the purpose test shows that another pair
        // yields the same list.
        return GetAvailableModules::Get(p, 1, 3, only, slot, own, story_);
    }
    // The state stays in force for later get() calls until story() is called again. Passing exists
    // as false describes a running story whose current step has no entry, even though offers are
    // supplied.
    void story(int32_t step, List offers, bool exists = true) {
        story_.running = true;
        story_.storyQuestID = step;
        story_.stepExists = exists;
        story_.moduleOffers = std::move(offers);
    }
    GetAvailableModules::StoryState story_;
};

// Expected amounts are counted from the catalogue rather than written down, so new modules do not
// break the table. For a limit of 3, the shop must list as many entries of the category as the
// catalogue holds with mClass up to 3.
TEST_F(StationOffers, PurposeColumnsBySizeRule) {
    const auto& hiTech = StationPurposeType::HiTech;
    const auto& military = StationPurposeType::Military;
    struct Case {
        const StationPurposeType* purpose;
        const ModuleType* slot;
        const ModuleSubType* category;
        int32_t maxClass; // 0: not offered, 3: sizes 1-3, 99: any size
    } cases[] = {
        {&hiTech, &ModuleType::Weapon, &S::LaserWeapon, 3},
        {&hiTech, &ModuleType::Weapon, &S::TitanLanceWeapon, 99},
        {&hiTech, &ModuleType::Weapon, &S::CannonWeapon, 0},
        {&military, &ModuleType::Weapon, &S::CannonWeapon, 99},
        {&military, &ModuleType::Weapon, &S::PlasmaGunWeapon, 3},
        {&StationPurposeType::TraderPost, &ModuleType::Weapon, &S::PulseLaserWeapon, 3},
        {&StationPurposeType::Industrial, &ModuleType::Weapon, &S::MiningWeapon, 99},
        {&StationPurposeType::Industrial, &ModuleType::External, &S::Heatsink, 99},
        {&military, &ModuleType::Optional, &S::FighterHangar, 99}, // military kinds in optional slots
        {&military, &ModuleType::Optional, &S::Shields, 99},
        {&hiTech, &ModuleType::Optional, &S::CargoDroneController, 3},
        {&military, &ModuleType::Weapon, &S::GaussWeapon, 0},
        {&military, &ModuleType::Weapon, &S::HookWeapon, 0},
    };
    for (const Case& c : cases) {
        const List list = get(c.purpose, c.slot);
        // Zero means "not offered at all" and is handled apart from the size limit, so the
        // expectation is 0 whatever classes the catalogue contains.
        const size_t want = c.maxClass == 0 ? 0 : catalogueCount(c.category, c.maxClass);
        EXPECT_EQ(countOf(list, c.category), want) << c.purpose->_typeName << " " << c.category->_typeName;
        // Without this check a category missing from the catalogue would pass as 0 equal to 0 and
        // prove nothing about the shop.
        if (c.maxClass != 0) EXPECT_GT(want, 0u) << c.category->_typeName;
    }
    // Kinds: an optional slot also lists military entries, a military slot never optional ones.
    for (const BaseModule* e : get(&military, &ModuleType::Military)) EXPECT_EQ(e->type, &ModuleType::Military);
    // Catalogue order, and the same list again on a second call; sizes never change it.
    const List a = get(&hiTech, &ModuleType::Optional);
    // Get() is called directly to vary the sizes to 4 and 9. The empty story state matches story_,
    // which no call has changed in this test, so the sizes are the only difference between the two
    // lists.
    EXPECT_EQ(a, GetAvailableModules::Get(&hiTech, 4, 9, nullptr, &ModuleType::Optional, false, {}));
    const auto& all = BaseModule::Enum();
    size_t last = 0;
    // Each entry is traced back to its catalogue index, and the indexes may not fall: 4, 9, 9
    // would pass while 9, 4 would fail. This checks order, not uniqueness.
    for (const BaseModule* e : a) {
        const size_t at = static_cast<size_t>(std::find(all.begin(), all.end(), e) - all.begin());
        EXPECT_GE(at, last);
        last = at;
    }
    // A purpose of none of the four lists nothing.
    EXPECT_TRUE(get(nullptr, &ModuleType::Weapon).empty());
}

// With the own flag set, the store level replaces the purpose as the deciding input. Levels 0 and
// 7 both give an empty optional list, while level 3 fills it.
TEST_F(StationOffers, OwnStationStoreLevels) {
    Save::current->_ownStation->_level_modulesStore = 0;
    EXPECT_TRUE(get(&StationPurposeType::Military, &ModuleType::Optional, nullptr, true).empty());
    Save::current->_ownStation->_level_modulesStore = 3;
    const List l3 = get(&StationPurposeType::Military, &ModuleType::Optional, nullptr, true);
    EXPECT_EQ(countOf(l3, &S::Shields), catalogueCount(&S::Shields)); // any size beats 1-3
    const List w3 = get(nullptr, &ModuleType::Weapon, nullptr, true);
    EXPECT_EQ(countOf(w3, &S::CannonWeapon), catalogueCount(&S::CannonWeapon, 3));
    // Proves that the catalogue has cannons above class 3; otherwise the equality before it would
    // hold even if no size limit were applied.
    EXPECT_LT(countOf(w3, &S::CannonWeapon), catalogueCount(&S::CannonWeapon));
    EXPECT_EQ(l3, get(&StationPurposeType::HiTech, &ModuleType::Optional, nullptr, true)); // purpose ignored
    Save::current->_ownStation->_level_modulesStore = 7;
    EXPECT_TRUE(get(nullptr, &ModuleType::Optional, nullptr, true).empty());
}

TEST_F(StationOffers, Unlocks) {
    // The lambda asks the shop afresh on each call, so it sees every change made to the save in
    // between. A null purpose lists nothing by itself, so a booster found here must come from an
    // unlock.
    auto boosters = [&] { return countOf(get(nullptr, &ModuleType::Optional), &S::DeepSpaceDriveBooster); };
    const size_t all = catalogueCount(&S::DeepSpaceDriveBooster);
    ASSERT_GT(all, 0u);
    // 59 and 60 sit on either side of the arena threshold, which is inclusive: 60 already brings
    // all the boosters.
    Save::current->_extra->arenaLVL = 59;
    EXPECT_EQ(boosters(), 0u);
    Save::current->_extra->arenaLVL = 60;
    EXPECT_EQ(boosters(), all);
    // The arena level goes back to 0 so that the visited system alone can explain the boosters in
    // the next check.
    Save::current->_extra->arenaLVL = 0;
    auto visited = std::make_shared<VisitedStarSystem>();
    // The expected number equals 1025 * 1048576 + 998 * 256 + 0, which pins how the three
    // coordinates are packed into one id.
    visited->systemId = VisitedStarSystem::GetSystemID(1025, 998, 0);
    EXPECT_EQ(visited->systemId, 1075045888u);
    // The null entry comes first on purpose: the search has to step over it to reach the visited
    // system.
    Save::current->_scan->Visited = {nullptr, visited};
    EXPECT_EQ(boosters(), all);

    auto gauss = [&] { return countOf(get(&StationPurposeType::TraderPost, &ModuleType::Weapon), &S::GaussWeapon); };
    auto quest = std::make_shared<QuestSaveData>();
    quest->ID = 100010;
    // Having the quest in the save is not enough. The list shares the object with the local
    // pointer, so setting isCompleted below changes the saved quest without adding it again.
    Save::current->_quests->Quests.push_back(quest);
    EXPECT_EQ(gauss(), 0u);
    quest->isCompleted = true;
    EXPECT_EQ(gauss(), catalogueCount(&S::GaussWeapon));
    EXPECT_GT(gauss(), 0u);
}

TEST_F(StationOffers, MainStoryStep) {
    // The loop keeps the last hook found, and any would do, since the test needs only one weapon
    // entry that the military station does not list itself.
    const BaseModule* hook = nullptr;
    for (const BaseModule* e : BaseModule::Enum())
        if (e->category == &S::HookWeapon) hook = e;
    ASSERT_NE(hook, nullptr);
    const BaseModule* shield = Shields::SecondE;
    const auto& military = StationPurposeType::Military;
    // Taken before the first story() call, so this is the plain station list that the step 18
    // check builds on.
    const List station = get(&military, &ModuleType::Weapon);
    ASSERT_FALSE(station.empty());

    story(0, {hook});
    EXPECT_TRUE(get(&military, &ModuleType::Weapon).empty());
    // At step 5 the offers replace the station's list, are filtered by slot kind, and keep their
    // order and repeats: the weapon slot gets both hooks, the optional slot only the shield.
    story(5, {hook, shield, hook});
    EXPECT_EQ(get(&military, &ModuleType::Weapon), (List{hook, hook}));
    EXPECT_EQ(get(&military, &ModuleType::Optional), (List{shield}));
    story(5, {hook}, false);
    EXPECT_TRUE(get(&military, &ModuleType::Weapon).empty());

    // From step 18 the station's list stands, followed by the step's offers (repeats kept).
    const BaseModule* cannon = nullptr;
    // The cannon is picked from the station's own list, so offering it again at step 18 must
    // produce a second copy at the end instead of being merged.
    for (const BaseModule* e : station)
        if (e->category == &S::CannonWeapon) cannon = e;
    ASSERT_NE(cannon, nullptr);
    story(18, {cannon});
    List want = station;
    want.push_back(cannon);
    EXPECT_EQ(get(&military, &ModuleType::Weapon), want);

    // A main slot: only its category, yet story offers of the slot's kind are still appended.
    story(20, {hook});
    const List main = get(&military, &ModuleType::MainModule, &S::Shields);
    ASSERT_FALSE(main.empty());
    // The last element is left to the next check because a story offer would be appended there.
    // Writing i + 1 < size also avoids the unsigned wrap that size - 1 would give on an empty
    // list.
    for (size_t i = 0; i + 1 < main.size(); ++i) EXPECT_EQ(main[i]->category, &S::Shields);
    EXPECT_NE(main.back(), hook); // the hook is a weapon, not a main module
    EXPECT_EQ(countOf(main, &S::Shields), catalogueCount(&S::Shields));
}

} // namespace
