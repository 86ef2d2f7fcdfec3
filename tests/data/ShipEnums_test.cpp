// The ship enumerations: behaviours, pilot levels, purposes and fleet orders.
#include <gtest/gtest.h>

#include <type_traits>

#include "data/NPCType.h"
#include "data/ShipLevel.h"
#include "data/ShipMercMode.h"
#include "data/ShipPurposeType.h"
#include "data/ShipSlaveAction.h"
#include "base/lang.h"

namespace {

// Closed sets: no further value can be made.
static_assert(!std::is_constructible_v<NPCType, const char*, int32_t, bool, bool>);
// The trait looks from outside the class, so a constructor that exists but is not accessible
// counts as absent.
static_assert(!std::is_constructible_v<ShipLevel, const char*, double, double, double>);
static_assert(!std::is_constructible_v<ShipMercMode, const char*, int32_t>);
static_assert(!std::is_constructible_v<ShipPurposeType, const char*>);
static_assert(!std::is_constructible_v<ShipSlaveAction, const char*>);
// Without copies there is one object per level, which is what lets the lookups below be compared
// by address.
static_assert(!std::is_copy_constructible_v<ShipLevel>);

TEST(ShipEnums, BehavioursInCreationOrder) {
    EXPECT_EQ(NPCType::Enum.size(), 15u);
    EXPECT_EQ(NPCType::Enum.front(), &NPCType::Player);
    EXPECT_EQ(NPCType::Enum.back(), &NPCType::Angler);
    EXPECT_EQ(NPCType::LawForces.Name(), "LawForces");
    EXPECT_EQ(NPCType::Mercenary.BadNPCLevel, 0);
    EXPECT_TRUE(NPCType::Mercenary.isMercenary);
    EXPECT_TRUE(NPCType::Ally.FollowPlayer);
    EXPECT_FALSE(NPCType::AllyAFK.FollowPlayer);
    EXPECT_EQ(NPCType::Pirate.BadNPCLevel, 2);
    EXPECT_EQ(NPCType::Fighter.BadNPCLevel, 1);
    EXPECT_EQ(NPCType::GetTypeByName("Zentarks"), &NPCType::Zentarks);
    // Lookup is case-sensitive, and an unknown name gives null instead of a default behaviour.
    EXPECT_EQ(NPCType::GetTypeByName("zentarks"), nullptr);
}

TEST(ShipEnums, LevelsByNameAndByDraw) {
    EXPECT_EQ(ShipLevel::AllTypes.size(), 6u);
    EXPECT_EQ(ShipLevel::GetTypeByName("Harmless"), &ShipLevel::Level1);
    EXPECT_EQ(ShipLevel::GetTypeByName("harmless"), nullptr);
    // The key is the level's own name, "Harmless", and not the name of the C++ member.
    EXPECT_EQ(ShipLevel::GetTypeByName("Level1"), nullptr);
    // The comparison is exact: this bound is the double just below 0.45, so a draw of 0.45 already
    // belongs to Level3.
    EXPECT_EQ(ShipLevel::Level2._percentLevel, 0.44999999999999996);
    EXPECT_EQ(ShipLevel::Level6._percentLevel, 1.0);
    struct Case { double r; const ShipLevel* level; };
    const Case cases[] = {{0, &ShipLevel::Level1}, {0.1499, &ShipLevel::Level1}, {0.15, &ShipLevel::Level2},
                          {0.45, &ShipLevel::Level3}, {0.9499, &ShipLevel::Level5}, {0.95, &ShipLevel::Level6},
                          {0.9999999999, &ShipLevel::Level6}};
    // _percentLevel acts as an exclusive upper bound: 0.1499 is still Level1 while 0.15 moves on
    // to Level2. Level6 ends at 1.0 and so takes the draws from 0.95 up.
    for (const Case& c : cases) EXPECT_EQ(ShipLevel::GetLevelByDraw(c.r), c.level) << c.r;
}

TEST(ShipEnums, DisplayNames) {
    lang::reset();
    // With no translation loaded a level falls back to its built-in name.
    EXPECT_EQ(ShipLevel::Level5.Name(), "Master");
    lang::dic["ShipLevelMaster"] = "Ace";
    EXPECT_EQ(ShipLevel::Level5.Name(), "Ace");
    // A purpose has no such fallback: without an entry the result is empty, and callers must
    // handle that.
    EXPECT_EQ(ShipPurposeType::Combat.Name(), std::nullopt);
    lang::dic["ShipPurposeCombat"] = "Combat ship";
    EXPECT_EQ(ShipPurposeType::Combat.Name(), "Combat ship");
    // The key ends in "Def", not in the member's name "Defence".
    lang::dic["FleetAttackModeDef"] = "Defend";
    EXPECT_EQ(ShipMercMode::Defence.Name(), "Defend");
    // The dictionary is global; entries left behind would change the names seen by other tests.
    lang::reset();
}

TEST(ShipEnums, FleetModesAndSlaveActions) {
    EXPECT_EQ(ShipMercMode::Enum.size(), 2u);
    EXPECT_EQ(ShipMercMode::Attack.id, 0);
    EXPECT_EQ(ShipMercMode::Defence.id, 1);
    EXPECT_EQ(ShipMercMode::GetById(0), &ShipMercMode::Attack);
    EXPECT_EQ(ShipMercMode::GetById(2), nullptr);
    EXPECT_STREQ(ShipSlaveAction::Return._typeName, "Return");
}

} // namespace
