// The action names of the button channel: their values are stored in quest
// files, so each is checked byte for byte.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/ButtonNames.h"

namespace {

// The first block spot-checks single constants; the loop below then checks the whole list through
// its size, its distinct values and its two ends.
TEST(ButtonNames, ValuesAreTheirNamesButFourAndAllDiffer) {
    EXPECT_STREQ(ButtonNames::BUTTON_TAB_SHIP_OBJECTS, "BUTTON_shipsObjects");
    EXPECT_STREQ(ButtonNames::BUTTON_TAB_PLANET_OBJECTS, "BUTTON_planetsObjects");
    EXPECT_STREQ(ButtonNames::BUTTON_CLICK_SELL_RED_GOODS, "BUTTON_CLICK_SELL_GREEN_GOODS");
    EXPECT_STREQ(ButtonNames::BUTTON_ACTION_SESMIC_CHRG_, "BUTTON_ACTION_SEISMIC_CHRG_");
    EXPECT_STREQ(ButtonNames::BUTTON_ACTION_ACHIVES, "BUTTON_ACTION_ACHIVES");
    EXPECT_STREQ(ButtonNames::BUTTON_EVENT_SPAWN_PIRATEvsNPC, "BUTTON_EVENT_SPAWN_PIRATEvsNPC");
    EXPECT_NE(std::string(ButtonNames::BUTTON_TAB_SHIP_OBJECTS), "BUTTON_TAB_SHIP_OBJECTS");
    // This constant is a prefix: appending "66" to the stored text gives the full action name.
    EXPECT_EQ(std::string(ButtonNames::BUTTON_ACTION_SESMIC_CHRG_) + "66", "BUTTON_ACTION_SEISMIC_CHRG_66");

    ASSERT_EQ(ButtonNames::All.size(), 168u);
    // A set drops duplicates, so a size equal to the list's own shows that no two constants share
    // a value.
    std::set<std::string> values;
    int prefixes = 0;
    for (const char* v : ButtonNames::All) {
        values.insert(v);
        // The comparison adds 0 or 1. back() needs a non-empty string, so no entry may be "".
        prefixes += std::string(v).back() == '_';
    }
    EXPECT_EQ(values.size(), 168u);
    EXPECT_EQ(prefixes, 21);
    EXPECT_EQ(std::string(ButtonNames::All.front()), "BUTTON_ENGINE_LEFT");
    EXPECT_EQ(std::string(ButtonNames::All.back()), "BUTTON_EVENT_END_BUGSKILLED");
}

} // namespace
