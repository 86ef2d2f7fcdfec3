/*
 * Checks the fixed tables for system security and drunkenness, and the small records passed along
 * with events. The table tests walk the public AllTypes lists and compare entries by address,
 * because each level exists as one object. The record tests cover sharing one object through the
 * event bus and the order of constructor arguments. The dictionary and the bus are global, so the
 * tests that use them reset them before and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "engine/events/Bus.h"
#include "base/lang.h"
#include "system/AsteroidInfo.h"
#include "system/DrunkLevel.h"
#include "system/Events.h"
#include "system/EventData/BG_Data.h"
#include "system/EventData/MiningInfo.h"
#include "system/EventData/ROUTE_Data.h"
#include "system/EventData/UpgradeInfo.h"
#include "data/SystemSafety.h"

namespace {

// The two enumerations are closed: no further level or band can be made.
static_assert(!std::is_constructible_v<SystemSafety, const char*, double, int32_t>);
// A copy would have a different address and fail the comparisons by pointer used to recognise a
// level.
static_assert(!std::is_copy_constructible_v<SystemSafety>);
static_assert(!std::is_constructible_v<DrunkLevel, const char*, int32_t, int32_t>);

TEST(SystemSafety, Levels) {
    struct Case {
        const SystemSafety* level;
        const char* name;
        double pirates;
        int32_t cops;
    };
    const Case cases[] = {
        {&SystemSafety::Anarchy, "Anarchy", 0.3, 0}, {&SystemSafety::Low, "Low", 0.2, 1},
        {&SystemSafety::Medium, "Medium", 0.1, 1},   {&SystemSafety::High, "High", 0.05, 2},
        {&SystemSafety::Only, "Only", 0, 6},         {&SystemSafety::NoOne, "NoOne", 0, 0},
        {&SystemSafety::Conflict, "Conflict", 0.8, 2},
    };
    ASSERT_EQ(SystemSafety::AllTypes.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(SystemSafety::AllTypes[i], c.level);
        // The names are C strings, so their text has to be compared; EXPECT_EQ would compare the
        // pointers.
        EXPECT_STREQ(c.level->_typeName, c.name);
        EXPECT_EQ(c.level->_PiratesPercent, c.pirates);
        EXPECT_EQ(c.level->_CopsCount, c.cops);
        EXPECT_EQ(SystemSafety::getType(c.name), c.level);
    }
    // An unknown name gives Anarchy and not null, and case matters. A misspelled name therefore
    // cannot be told apart from a real Anarchy by the result alone.
    EXPECT_EQ(SystemSafety::getType("high"), &SystemSafety::Anarchy);
    EXPECT_EQ(SystemSafety::getType(""), &SystemSafety::Anarchy);
}

TEST(SystemSafety, NameComesFromTheDictionary) {
    lang::reset();
    EXPECT_EQ(SystemSafety::Conflict.Name(), "Conflict");
    // The key is "SecurityType" plus the type name. Levels without an entry, such as High below,
    // show their type name.
    lang::dic["SecurityTypeConflict"] = "War zone";
    EXPECT_EQ(SystemSafety::Conflict.Name(), "War zone");
    EXPECT_EQ(SystemSafety::High.Name(), "High");
    lang::reset();
}

TEST(DrunkLevel, Bands) {
    struct Case {
        double value;
        const DrunkLevel* band;
    };
    // A band starts at its own percentage and runs up to the next one: 29.9 is low and 30 is
    // medium. The last band has no upper end, so 150 is still high.
    const Case cases[] = {
        {0, &DrunkLevel::LowDrunk},     {29.9, &DrunkLevel::LowDrunk},  {30, &DrunkLevel::MediumDrunk},
        {79, &DrunkLevel::MediumDrunk}, {80, &DrunkLevel::HighDrunk},   {150, &DrunkLevel::HighDrunk},
        {-5, &DrunkLevel::LowDrunk}, // below every band: the first one
    };
    for (const auto& c : cases) EXPECT_EQ(DrunkLevel::GetLevel(c.value), c.band) << c.value;
    // A level's number is its position in the list, so the order of AllTypes matters.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(DrunkLevel::AllTypes[i]->_level, i);
    EXPECT_EQ(DrunkLevel::MediumDrunk._percent, 30);
    EXPECT_EQ(DrunkLevel::HighDrunk.Name(), "HighDrunk");
}

TEST(EventRecords, AsteroidInfoTravelsAsTheSameObject) {
    engine::Bus::reset();
    auto info = std::make_shared<AsteroidInfo>();
    EXPECT_EQ(info->color, 0xFFFFFFFFu);
    EXPECT_EQ(info->distance, 0);

    std::shared_ptr<AsteroidInfo> kept;
    int heard = 0;
    engine::Bus::get().addEventListener(Events::ASTEROID_BELT_IN, &heard, [&](engine::Event& e) {
        // The payload is asked for as the very type that was sent, the shared pointer and not the
        // record itself.
        const auto* p = e.dataAs<std::shared_ptr<AsteroidInfo>>();
        ASSERT_NE(p, nullptr);
        // There is nothing to compare on the first call. On the second, the address must be the
        // same, which shows that the event carries the object and not a copy.
        if (kept) {
            EXPECT_EQ(kept.get(), p->get());
        }
        kept = *p;
        ++heard;
    });
    info->distance = 500;
    engine::Bus::get().dispatchEventWith(Events::ASTEROID_BELT_IN, true, info);
    // The record is changed and sent again. The listener's pointer sees the new distance because
    // it shares the object, so a receiver that needs the old values must copy them.
    info->distance = -3;
    info->color = 0xFF806040;
    engine::Bus::get().dispatchEventWith(Events::ASTEROID_BELT_IN, true, info);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(kept->distance, -3);
    // The listener captures local variables by reference, so it must be gone from the bus before
    // they go out of scope.
    engine::Bus::reset();
}

TEST(EventRecords, ConstructorArgumentsInFieldOrder) {
    // Each argument has a different value, so two swapped fields would be noticed.
    const BG_Data bg(0xFF102030, 0.75, -4, 9, {});
    EXPECT_EQ(bg.Color, 0xFF102030u);
    EXPECT_EQ(bg.Brightness, 0.75);
    EXPECT_EQ(bg.X, -4);
    EXPECT_EQ(bg.Y, 9);
    EXPECT_TRUE(bg.StarsInGroup.empty());
    EXPECT_TRUE(ROUTE_Data().route.empty());
    // Null is accepted and stored as it is, so readers of these records must check the pointers.
    EXPECT_EQ(MiningInfo(nullptr).TargetAsteroid, nullptr);
    const UpgradeInfo up(nullptr, nullptr);
    EXPECT_EQ(up.module, nullptr);
    EXPECT_EQ(up.upgrade, nullptr);
}

} // namespace
