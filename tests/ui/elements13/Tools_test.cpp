// Layout factories, colour conversion, the colour table and the columns group.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/display/Quad.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TiledColumnsLayout.h"
#include "engine/ui/TiledRowsLayout.h"
#include "engine/ui/VerticalLayout.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/ParamsPanel.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"
#include "base/lang.h"

using engine::HorizontalAlign;
using engine::VerticalAlign;

// Inputs run 0 to 255; hue comes back as a fraction of a full turn, saturation and lightness as 0
// to 1. Blue has max 1 and min 0, so lightness is (1 + 0) / 2 = 0.5 and hue is 4 / 6 = 2/3. White
// and black have no spread between channels, which pins hue and saturation to 0 instead of
// dividing by zero.
TEST(ToolsColour, RgbToHslCases) {
    struct Case {
        double r, g, b, h, s, l;
    } cases[] = {
        {255, 255, 255, 0, 0, 1},
        {255, 0, 0, 0, 1, 0.5},
        {0, 0, 255, 2.0 / 3, 1, 0.5},
        {0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        auto hsl = Tools::rgbToHsl(c.r, c.g, c.b);
        // Stops the test before the three elements are indexed below.
        ASSERT_EQ(hsl.size(), 3u);
        EXPECT_NEAR(hsl[0], c.h, 1e-12) << c.r << "," << c.g << "," << c.b;
        EXPECT_NEAR(hsl[1], c.s, 1e-12);
        EXPECT_NEAR(hsl[2], c.l, 1e-12);
    }
}

// Channels are scaled by 255 and cut, not rounded: 0.5 * 255 = 127.5 gives 127. Anything that
// compares colours after a round trip has to allow for that loss.
TEST(ToolsColour, HslToRgbTruncatesAndKeepsTheTwoThirdsEdge) {
    EXPECT_EQ(Tools::hslToRgb(0, 1, 0.5), (std::vector<uint32_t>{255, 0, 0}));
    EXPECT_EQ(Tools::hslToRgb(0, 0, 0.5), (std::vector<uint32_t>{127, 127, 127}));
    // The way back lands a hair under 128 for green, and the cut turns it into 127, so converting
    // there and back may lower a channel by one.
    auto hsl = Tools::rgbToHsl(0, 128, 255);
    EXPECT_EQ(Tools::hslToRgb(hsl[0], hsl[1], hsl[2]), (std::vector<uint32_t>{0, 127, 255}));
    // Exact equality on purpose: at two thirds the falling ramp has reached its end, so the result
    // must be the first argument itself, without a rounding remainder.
    EXPECT_EQ(Tools::hue2rgb(0.2, 0.8, 0.6666666666666666), 0.2);
    // After the wrap, t is below 1/6 and on the rising ramp: 0 + (1 - 0) * 6 * 0.1 = 0.6. Adding 1
    // to -0.9 is not exact in binary, hence the comparison with a few units of tolerance.
    EXPECT_DOUBLE_EQ(Tools::hue2rgb(0, 1, -0.9), 0.6);   // t wraps to 0.1
}

TEST(ToolsLayouts, FactoriesCarryTheirSettings) {
    auto row = Tools::CreateRowLayout(2, 3, 10, "center", true);
    // The factory returns a general container, so the cast checks the concrete layout class; a
    // different class gives null and the assertion ends the test before tl is used.
    auto* tl = dynamic_cast<engine::TiledColumnsLayout*>(row->layout().get());
    ASSERT_NE(tl, nullptr);
    EXPECT_EQ(tl->requestedRowCount, 2);
    EXPECT_EQ(tl->paddingLeft, 10);
    EXPECT_EQ(tl->verticalGap, 3);
    EXPECT_EQ(tl->horizontalAlign, HorizontalAlign::CENTER);
    EXPECT_EQ(tl->tileVerticalAlign, VerticalAlign::MIDDLE);
    EXPECT_TRUE(tl->distributeHeights);
    EXPECT_EQ(tl->paging(), engine::Direction::VERTICAL);

    for (bool justify : {true, false}) {
        // The alignment name is deliberately not a real one: both alignments must follow the
        // justify flag, JUSTIFY when it is set and LEFT otherwise.
        auto cols = Tools::CreateColumnLayout(2, true, justify, "anything");
        auto* rl = dynamic_cast<engine::TiledRowsLayout*>(cols->layout().get());
        ASSERT_NE(rl, nullptr);
        auto want = justify ? HorizontalAlign::JUSTIFY : HorizontalAlign::LEFT;
        EXPECT_EQ(rl->tileHorizontalAlign, want);
        EXPECT_EQ(rl->horizontalAlign, want);
        EXPECT_EQ(rl->requestedColumnCount, 2);
        EXPECT_TRUE(rl->distributeWidths);
    }

    auto table = Tools::CreateTableColumnLayout(4);
    auto* hl = dynamic_cast<engine::HorizontalLayout*>(table->layout().get());
    ASSERT_NE(hl, nullptr);
    EXPECT_EQ(hl->requestedColumnCount, 4);
    EXPECT_EQ(hl->horizontalAlign, HorizontalAlign::JUSTIFY);
    // Unlike the column layout above, the table leaves distributeWidths off, although it asks for
    // a column count as well.
    EXPECT_FALSE(hl->distributeWidths);
}

// Text and TextOrKey differ just in how they report a missing key: empty text against the key
// itself. Callers that must show something need the second.
TEST(ToolsText, MissingKeyGivesEmptyTextAndUpperCaseLeavesNonAscii) {
    EXPECT_EQ(Tools::Text("NoSuchKeyAnywhere"), "");
    EXPECT_EQ(Tools::TextOrKey("NoSuchKeyAnywhere"), "NoSuchKeyAnywhere");
    // The two escaped bytes are one accented letter in UTF-8. Upper-casing must pass them through
    // unchanged and still convert the x behind them; touching single bytes above 127 would corrupt
    // the text.
    EXPECT_EQ(Tools::ToUpper("traders \xC3\xA9x"), "TRADERS \xC3\xA9X");
}

TEST(TextColorScreensTable, SixConstantsByIdentityAndClosed) {
    EXPECT_TRUE(TextColorScreens::_enumCreated);
    // The stored colour carries an alpha byte on top, here FF, while rgb() further down returns
    // the 24 bits without it.
    EXPECT_EQ(TextColorScreens::Red->_color, 0xFFE8A9A9u);
    EXPECT_EQ(TextColorScreens::Blue->_typeName, "Blue");
    EXPECT_EQ(TextColorScreens::Purple->rgb(), 0xECD2FFu);
    // Constants are compared as pointers, so each colour has to be a distinct object, not merely a
    // distinct value.
    EXPECT_NE(TextColorScreens::Red, TextColorScreens::Green);
    try {
        // Construction must throw once the table is closed. If it does not, FAIL ends the test; an
        // exception of another type would leave the try block and fail the test too.
        TextColorScreens extra("Extra", 0);
        FAIL() << "a seventh colour was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "The enum is already created.");
    }
}

TEST(ColumnsLayoutGroup, ColumnCountAndFallbackColumn) {
    // Zero columns still produces one group, so there is a column 0 to fall back on.
    auto none = std::make_shared<ColumnsLayout>(0, "justify", "justify");
    EXPECT_EQ(none->groups.size(), 1u);

    auto two = std::make_shared<ColumnsLayout>(2, "top", "left");
    ASSERT_EQ(two->groups.size(), 2u);
    // One vertical layout shared by the columns.
    EXPECT_EQ(two->groups[0]->layout(), two->groups[1]->layout());
    auto* vl = dynamic_cast<engine::VerticalLayout*>(two->groups[0]->layout().get());
    ASSERT_NE(vl, nullptr);
    EXPECT_EQ(vl->horizontalAlign, HorizontalAlign::LEFT);
    EXPECT_EQ(vl->verticalAlign, VerticalAlign::TOP);

    auto a = std::make_shared<engine::Quad>(5, 5);
    auto b = std::make_shared<engine::Quad>(5, 5);
    auto c = std::make_shared<engine::Quad>(5, 5);
    // Index 1 is valid for two columns; 5 and -1 are out of range on either side, and both
    // children must land in column 0 instead of being dropped.
    two->addChildToColumn(a, 1);
    two->addChildToColumn(b, 5);
    two->addChildToColumn(c, -1);
    EXPECT_EQ(a->parent(), two->groups[1].get());
    EXPECT_EQ(b->parent(), two->groups[0].get());
    EXPECT_EQ(c->parent(), two->groups[0].get());
}

// The tree is holder, cols, a column group, inner, leaf. Destroy has to reach the leaf at the
// bottom, and also detach cols from a holder that it does not own.
TEST(ColumnsLayoutGroup, DestroyEmptiesDepthFirstAndLeavesTheParent) {
    auto holder = std::make_shared<engine::Sprite>();
    auto cols = std::make_shared<ColumnsLayout>(2, "justify", "justify");
    holder->addChild(cols);
    auto inner = std::make_shared<engine::LayoutGroup>();
    auto leaf = std::make_shared<engine::Quad>(3, 3);
    int heard = 0;
    // Gives the leaf a listener, so that its absence after Destroy proves the leaf was cleaned up
    // and not just unlinked.
    leaf->addEventListener("ping", &heard, [&](engine::Event&) { ++heard; });
    inner->addChild(leaf);
    cols->addChildToColumn(inner, 0);
    // A panel keeps pointers to its labels: it is released whole, not emptied from outside.
    auto panel = std::make_shared<ParamsPanel>();
    // Two named values give the panel content, so the check for empty ParamLabels after Destroy
    // has something to prove.
    panel->SetValues("head", 0, {"a", "b"}, {0, 0});
    cols->addChildToColumn(panel, 1);

    cols->Destroy();
    EXPECT_TRUE(panel->isDisposed());
    EXPECT_TRUE(panel->ParamLabels.empty());
    EXPECT_EQ(holder->numChildren(), 0);
    EXPECT_TRUE(cols->isDisposed());
    EXPECT_TRUE(leaf->isDisposed());
    EXPECT_EQ(leaf->parent(), nullptr);
    EXPECT_FALSE(leaf->hasEventListener("ping"));
    // The vector may keep its slots, but each one must be null; a loop over groups after Destroy
    // therefore has to expect null entries.
    for (auto& g : cols->groups) EXPECT_EQ(g, nullptr);
    cols->Destroy();   // a second pass finds nothing
}

// Escape answers a question with the choice that changes nothing, wherever
// the question puts it; a notice has no such choice.
TEST(ToolsAlerts, TheCancelButtonIsTheAnswerThatChangesNothing) {
    // The dictionary is shared by the whole program, so it is emptied before this test fills it
    // and again at the end; otherwise these labels would leak into other tests, such as those that
    // look up missing keys.
    lang::reset();
    for (const auto& [k, v] : std::vector<std::pair<const char*, const char*>>{
             {"OkButton", "OK"}, {"YesAnswer", "Yes"}, {"NoAnswer", "No"}, {"MissionAcceptYes", "Accept"},
             {"MissionAcceptNo", "Decline"}, {"ShowOnMap", "Show on map"}, {"MissionStillActiveAnswerContinue", "Carry on"},
             {"MissionStillActiveAnswerDecline", "Give up"}, {"GarageActionCancel", "Cancel"},
             {"BOOKMARK_USE_goto", "Go"}, {"BOOKMARK_USE_delete", "Delete"}, {"FleetKickYes", "Dismiss"},
             {"FleetKickNo", "Keep"}})
        lang::dic[k] = v;
    // The labels are the translated texts from the dictionary above, not the keys, because that is
    // what CancelButtonIndex receives. The expected value is a position in the list, or -1 when no
    // button qualifies, as for an empty list.
    const struct {
        std::vector<std::string> labels;
        int cancel;
    } cases[] = {
        // A notice's only button: Escape closes it as a tap would.
        {{"OK"}, 0},
        {{"Show on map"}, 0},
        {{"Accept", "Show on map"}, -1},
        {{"Yes", "No"}, 1},
        {{"Accept", "Decline", "Show on map"}, 1},
        // Giving a mission up is never what Escape does.
        {{"Carry on", "Give up"}, 0},
        {{"Show on map", "Carry on", "Give up"}, 1},
        {{"Go", "Delete", "Cancel"}, 2},
        {{"Dismiss", "Keep"}, 1},
        {{}, -1},
    };
    for (const auto& c : cases) {
        // Joins the labels, for example into Yes|No|, so a failing case can be told from the
        // others in the output.
        std::string joined;
        for (const auto& l : c.labels) joined += l + "|";
        EXPECT_EQ(Tools::CancelButtonIndex(c.labels), c.cancel) << joined;
    }
    lang::reset();
}

