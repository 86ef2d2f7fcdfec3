#include <gtest/gtest.h>

#include "engine/app/PlayerNotices.h"

using engine::PlayerNotices;

TEST(PlayerNotices, EachFaultIsToldOnceInTheOrderFound) {
    PlayerNotices::reset();
    EXPECT_FALSE(PlayerNotices::pending());
    PlayerNotices::add("SettingsReset");
    PlayerNotices::add("ModFailed", "quest1.json");
    PlayerNotices::add("SettingsReset");               // the same fault again
    PlayerNotices::add("ModFailed", "quest2.json");    // another file is another notice
    ASSERT_TRUE(PlayerNotices::pending());
    const auto first = PlayerNotices::take();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].key, "SettingsReset");
    EXPECT_EQ(first[1].detail, "quest1.json");
    EXPECT_EQ(first[2].detail, "quest2.json");
    EXPECT_FALSE(PlayerNotices::pending());
    // Shown once: found again later in the run, it is not told again.
    PlayerNotices::add("ModFailed", "quest1.json");
    EXPECT_FALSE(PlayerNotices::pending());
    PlayerNotices::reset();
}
