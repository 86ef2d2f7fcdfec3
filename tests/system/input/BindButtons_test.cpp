/*
 * Checks how a player's button choices are looked up, stored and turned into bus events, first for
 * quick actions and then for gamepad controls. The quick-action tests press and release table rows
 * and compare what a listener recorded, then check that settings keep a choice as a row index. The
 * gamepad tests cover the function table and the stored "function=control" texts, from which a map
 * from control to function is built. The bus, the language dictionary and the quick-action table
 * are global, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/events/Bus.h"
#include "base/lang.h"
#include "system/BindButtons.h"
#include "system/ControlSettings.h"
#include "system/Events.h"
#include "system/GamePadButtons.h"
#include "system/GamePadSettings.h"

using namespace engine;

namespace {

// Both strings are copied out of the event, so a record stays valid after the listener returns;
// the defaulted comparison lets whole vectors be compared.
struct Sent {
    std::string type, action;
    bool operator==(const Sent&) const = default;
};

class QuickActions : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* type : {Events::BUTTON_START_TOUCH, Events::BUTTON_END_TOUCH})
            Bus::get().addEventListener(type, this, [this](Event& e) {
                EXPECT_TRUE(e.bubbles());
                sent_.push_back({e.type(), *e.dataAs<std::string>()});
            });
    }
    void TearDown() override {
        // The listeners capture the fixture, so they have to be gone from the bus before it is
        // destroyed.
        Bus::reset();
        lang::reset();
        BindButtons::reset();
    }
    std::vector<Sent> sent_;
};

TEST_F(QuickActions, RowsAndDescriptionsAreFixedAtInit) {
    // Settings store a row's index, so the order of this table is part of the saved data: moving a
    // row would give old choices another action.
    ASSERT_EQ(BindButtons::Enum.size(), 16u);
    EXPECT_EQ(BindButtons::Enum.front(), &BindButtons::none);
    EXPECT_EQ(BindButtons::Enum.back(), &BindButtons::brake);
    EXPECT_STREQ(BindButtons::Enum[13]->_button, "BUTTON_DRONE_COLLECTORS");
    EXPECT_STREQ(BindButtons::Enum[12]->_texture, "icon_scope");

    // The dictionary is filled before Init because that is where the descriptions are read from
    // it.
    lang::dic = {{"BindWarp", "Warp jump"}, {"FN_brakes", "Brakes"}};
    BindButtons::Init();
    EXPECT_EQ(BindButtons::warp._description, "Warp jump");
    EXPECT_EQ(BindButtons::brake._description, "Brakes");
    EXPECT_EQ(BindButtons::zoom._description, "") << "a missing key gives no text";
    lang::dic["BindWarp"] = "Sprung";
    BindButtons::Init();
    EXPECT_EQ(BindButtons::warp._description, "Warp jump") << "a later language change shows after a restart";
}

TEST_F(QuickActions, PressAndReleaseOfABoundButton) {
    const std::string B = "BUTTON_ACTION_BRAKE";
    // Row 15 is held, so it sends on press and on release, while row 1 acts on release alone. Row
    // 0 still sends a release with an empty action. Rows 4 and 12 send nothing and are returned
    // for the caller to handle. 16 is the first index past the end, and UINT32_MAX would wrap to 0
    // if one were added to it.
    struct Case {
        uint32_t index;
        std::vector<Sent> onPress, onRelease;
        const BindButtons* leftToHud;
    } cases[] = {
        {15, {{Events::BUTTON_START_TOUCH, B}}, {{Events::BUTTON_END_TOUCH, B}}, nullptr},
        {1, {}, {{Events::BUTTON_END_TOUCH, "BUTTON_ACTION_WARP_JUMP"}}, nullptr},
        {0, {}, {{Events::BUTTON_END_TOUCH, ""}}, nullptr},
        {4, {}, {}, &BindButtons::flightAssist},
        {12, {}, {}, &BindButtons::zoom},
        {16, {}, {}, nullptr},
        {UINT32_MAX, {}, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Cleared before the press and again before the release, so each list holds the events of
        // one step.
        sent_.clear();
        BindButtons::SendPress(c.index);
        EXPECT_EQ(sent_, c.onPress);
        sent_.clear();
        EXPECT_EQ(BindButtons::SendRelease(c.index), c.leftToHud);
        EXPECT_EQ(sent_, c.onRelease);
    }
}

TEST_F(QuickActions, ChoicesAreStoredAsRowIndices) {
    ControlSettings stored;
    for (int fn = 1; fn <= 3; ++fn) EXPECT_EQ(stored.GetFnAction(fn), &BindButtons::none) << "default: none";
    stored.SetFnIndex(1, 15);
    stored.SetFnIndex(2, 7);
    stored.SetFnIndex(3, 16);  // a value from a damaged or newer settings file

    ControlSettings readBack = stored;
    EXPECT_EQ(readBack.bindedButton, 15u);
    EXPECT_EQ(readBack.GetFnAction(1), &BindButtons::brake);
    EXPECT_EQ(readBack.GetFnAction(2), &BindButtons::silentMode);
    EXPECT_EQ(readBack.GetFnAction(3), nullptr) << "past the end: no action and no icon";
    EXPECT_EQ(readBack.GetFnIndex(3), 16u) << "the stored value itself is kept";
    // A function number outside 1 to 3 gives the none row, unlike a stored index past the table,
    // which gives null.
    EXPECT_EQ(readBack.GetFnAction(4), &BindButtons::none);
}

TEST(GamePadButtonsTable, LookUpsAndDisplayNames) {
    ASSERT_EQ(GamePadButtons::Enum.size(), 20u);
    EXPECT_EQ(GamePadButtons::Enum.front(), &GamePadButtons::STICK1_X);
    EXPECT_EQ(GamePadButtons::Enum.back(), &GamePadButtons::DPAD_WEAPON_GROUP);
    // Lookup goes by the stored type name, such as BTN_A, and not by the C++ member name, so
    // "BTN_BOOST" finds nothing below.
    EXPECT_EQ(GamePadButtons::GetByName("BTN_A"), &GamePadButtons::BTN_BOOST);
    EXPECT_EQ(GamePadButtons::GetByName("DPAD_DOWN"), &GamePadButtons::DPAD_WEAPON_GROUP);
    EXPECT_EQ(GamePadButtons::GetByName("BOOST"), nullptr);
    EXPECT_EQ(GamePadButtons::GetByName("BTN_BOOST"), nullptr);
    int analog = 0;
    for (const GamePadButtons* b : GamePadButtons::Enum) analog += b->_analog;
    EXPECT_EQ(analog, 4);

    lang::dic = {{"GamePad_BTN_A", "Boost"}};
    // The text is read from the dictionary at the call, under "GamePad_" plus the type name, so no
    // Init is needed and a missing key gives empty text.
    EXPECT_EQ(GamePadButtons::BTN_BOOST.FunctionName(), "Boost");
    EXPECT_EQ(GamePadButtons::BTN_FIRE.FunctionName(), "");
    lang::reset();
}

TEST(GamePadBindings, StoredTextAndItsLookUp) {
    GamePadSettings s;
    EXPECT_TRUE(s.gamePad_Bind.empty()) << "no default bindings";
    EXPECT_EQ(s.gamePadDeathZone, 0.07);
    s.SetBindValueByButtonName("BTN_B", "BUTTON_a");
    s.SetBindValueByButtonName("STICK1_X", "AXIS_leftx");
    s.SetBindValueByButtonName("BTN_B", "BUTTON_x");  // rebinding replaces the entry
    // The new binding takes the place of the old one, so BTN_B stays first in the list.
    EXPECT_EQ(s.gamePad_Bind, (std::vector<std::string>{"BTN_B=BUTTON_x", "STICK1_X=AXIS_leftx"}));
    EXPECT_EQ(s.GetBindValueByButtonName("BTN_B"), "BUTTON_x");
    EXPECT_EQ(s.GetBindValueByButtonName("BTN_A"), "");
    EXPECT_EQ(s.gamePad_buttons.at("BUTTON_x"), &GamePadButtons::BTN_FIRE);
    // Rebinding also removes the old control from the map; otherwise BUTTON_a would go on firing.
    EXPECT_EQ(s.gamePad_buttons.count("BUTTON_a"), 0u);

    // Read back from storage, with entries that cannot be used.
    GamePadSettings read;
    read.gamePad_Bind = {"", "BTN_B=BUTTON_x", "BTN_A", "BOOST=BUTTON_y", "STICK1_X=AXIS_leftx", "BTN_X=BUTTON_x"};
    // Assigning the list directly leaves the map untouched, so it has to be built here. The empty
    // text, the entry without "=" and the unknown function BOOST are dropped from the list as
    // well.
    read.ProcessBinds();
    EXPECT_EQ(read.gamePad_Bind,
              (std::vector<std::string>{"BTN_B=BUTTON_x", "STICK1_X=AXIS_leftx", "BTN_X=BUTTON_x"}));
    // The map is keyed by control: BTN_B and BTN_X both name BUTTON_x, so three kept texts give
    // two entries.
    EXPECT_EQ(read.gamePad_buttons.size(), 2u);
    EXPECT_EQ(read.gamePad_buttons.at("AXIS_leftx"), &GamePadButtons::STICK1_X);
    EXPECT_EQ(read.gamePad_buttons.at("BUTTON_x"), &GamePadButtons::BTN_BRAKE) << "the last entry for a control wins";
}

} // namespace
