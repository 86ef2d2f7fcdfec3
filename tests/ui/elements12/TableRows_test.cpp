/*
 * Builds table rows and ship cards directly, with no list around them, and compares their label
 * texts, colours and background skins with fixed expectations. Most tests then press the row and
 * look in heard, which collects the events with their name and payload and keeps growing until a
 * test clears it. Expected texts in angle brackets stand where translated words would be, and the
 * price test loads the English texts to see real ones. Ship cards also depend on the shared sprite
 * atlas Game::VECTOR_SPRITES_SHIPS4, so a picture region must be added before the card is built.
 */
#include <gtest/gtest.h>

#include "RowsEnv.h"
#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutTypes.h"
#include "data/ShipLevel.h"
#include "system/ShipType.h"
#include "root/Game.h"
#include "base/lang.h"
#include <algorithm>
#include "system/Events.h"
#include "system/Fleet.h"
#include "system/Save/ShipData.h"
#include "system/StringSupport.h"
#include "ui/elements/GarageShipPanelItem.h"
#include "ui/elements/MercenaryPlanel.h"
#include "ui/elements/RatingBattleItem.h"
#include "ui/elements/RowIndexData.h"
#include "ui/elements/ShipBuyPanel.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/io/NumberFormat.h"
#include <functional>
#include "universe/Managers/ShipsManager.h"
#include "support/EnglishTexts.h"

namespace {

class TableRowsTest : public rows12::RowsTest {
protected:
    // GoogleTest runs this once, before the first SetUp of the suite. It has to come first because
    // SetUp already dereferences ShipType::VIKING.
    static void SetUpTestSuite() { ShipType::Init(); }
    void SetUp() override {
        RowsTest::SetUp();
        // Gives one type a known display name, which the mercenary row is compared with. The entry
        // is written after the base SetUp, and its key is the prefix joined to the type name.
        lang::dic["ShipType" + ShipType::VIKING->_typeName] = "Viking Mk";
    }
    // The display name, or the type name where the language lacks it.
    static std::string nameOf(const ShipType* t) { return t->Name().value_or(t->_typeName); }
    static double percentOf(engine::Label* l) {
        // A label without horizontal layout data yields -1. That can't equal the expected 50, 25
        // or 60, so missing layout shows up as an ordinary mismatch and not as a null access.
        auto d = std::dynamic_pointer_cast<engine::HorizontalLayoutData>(l->layoutData());
        return d ? d->percentWidth : -1;
    }
    // Every label's text under a display object, in drawing order.
    static std::vector<std::string> labelTexts(engine::DisplayObject* root) {
        std::vector<std::string> texts;
        // A std::function is used because the lambda calls itself, which it can do only through a
        // named variable captured by reference.
        std::function<void(engine::DisplayObject*)> collect = [&](engine::DisplayObject* o) {
            if (auto* l = dynamic_cast<engine::Label*>(o)) texts.push_back(l->text());
            // An object's own text is stored before those of its children, and children follow in
            // index order. The purchase card test relies on this when it takes the last three
            // texts.
            if (auto* c = dynamic_cast<engine::DisplayObjectContainer*>(o))
                for (int i = 0; i < c->numChildren(); ++i) collect(c->getChildAt(i));
        };
        collect(root);
        return texts;
    }
};

TEST_F(TableRowsTest, MercenaryRowLooks) {
    Fleet pilot;
    pilot.Name = "Rook";
    pilot.Level = &ShipLevel::Level2;
    pilot.shipType = ShipType::VIKING;
    // Either rule failing turns the labels red, but only a failed level rule changes the skin.
    // With byLevel true and byBig false the row is 0xFF9393 on BG_ActiveMission; with the flags
    // swapped it is the same red on BG_FailedMission.
    struct Case {
        bool byLevel, byBig;
        uint32_t color;
        const char* skin;
    } cases[] = {{true, true, 0x9FEBFF, "BG_ActiveMission"},
                 {true, false, 0xFF9393, "BG_ActiveMission"},
                 {false, true, 0xFF9393, "BG_FailedMission"}};
    for (const auto& c : cases) {
        auto r = std::make_shared<MercenaryPlanel>(&pilot, 4, false, c.byLevel, c.byBig);
        // Asserted, not just expected, because the lines below index the labels.
        ASSERT_EQ(r->labels.size(), 3u);
        EXPECT_EQ(r->labels[0]->text(), "Rook");
        EXPECT_EQ(r->labels[1]->text(), ShipLevel::Level2.Name());
        EXPECT_EQ(r->labels[2]->text(), "Viking Mk");
        for (auto* l : r->labels) EXPECT_EQ(l->fontStyles().color, c.color);
        EXPECT_EQ(percentOf(r->labels[0]), 50);
        EXPECT_EQ(percentOf(r->labels[2]), 25);
        EXPECT_EQ(skinName(r.get()), c.skin);
        press(r.get());   // a red row still reports
    }
    // heard isn't cleared inside the loop, so the three rows leave three events. The last one
    // comes from the row with the failed skin and carries 4, the index given to the constructor.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[2].name, Events::MERCENARY_SELECTED);
    EXPECT_EQ(std::any_cast<RowIndexData>(heard[2].data).index, 4);

    // The header gets the same pilot and flags as a normal row, yet it is white, has no skin and
    // sends nothing, so the count stays at 3.
    auto header = std::make_shared<MercenaryPlanel>(&pilot, 0, true, true, true);
    EXPECT_EQ(header->labels[0]->fontStyles().color, 0xFFFFFFu);
    EXPECT_EQ(skinName(header.get()), "");
    press(header.get());
    EXPECT_EQ(heard.size(), 3u);
    // The rules read from the save: a fresh player may not hire a dear ship.
    auto fromSave = std::make_shared<MercenaryPlanel>(&pilot, 1, false);
    // Compares two yes/no answers and no fixed skin, so the check holds whichever way the save
    // decides.
    EXPECT_EQ(skinName(fromSave.get()) == "BG_ActiveMission", MercenaryPlanel::AllowedByLevel(pilot));
}

TEST_F(TableRowsTest, GarageRows) {
    auto data = std::make_shared<ShipData>();
    data->Type = ShipType::VIKING->_typeName;
    auto value = ShipsManager::CalcCurrShipDataCost(data.get());
    ASSERT_TRUE(value.has_value());
    // The flag changes the skin alone. Label colour stays the same and both rows report a tap,
    // which is why two events are expected after the loop.
    for (bool elsewhere : {false, true}) {
        auto r = std::make_shared<GarageShipPanelItem>(2, data, false, elsewhere);
        EXPECT_EQ(skinName(r.get()), elsewhere ? "BG_FailedMission" : "BG_ActiveMission");
        if (value) {
            EXPECT_EQ(r->labels[0]->text(), value->name);
            EXPECT_EQ(r->labels[1]->text(), std::to_string(value->cost));   // no grouping, no currency
        }
        EXPECT_EQ(r->labels[1]->fontStyles().color, 0x9FEBFFu);
        press(r.get());
    }
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].name, Events::GARAGE_SHIP_SELECTED);
    EXPECT_EQ(std::any_cast<RowIndexData>(heard[0].data).index, 2);

    // A header has no ship record, so its constructor gets null and its texts can't come from ship
    // data.
    auto header = std::make_shared<GarageShipPanelItem>(-1, nullptr, true, false);
    EXPECT_EQ(header->labels[0]->text(), "<SystemObjectsTypeShip>");
    EXPECT_FALSE(header->labels[0]->fontStyles().bold);
    press(header.get());
    EXPECT_EQ(heard.size(), 2u);

    auto unknown = std::make_shared<ShipData>();
    // A type name that matches no ship is shown as it stands in the record.
    unknown->Type = "NoSuchShip";
    auto r = std::make_shared<GarageShipPanelItem>(0, unknown, false, false);
    EXPECT_EQ(r->labels[0]->text(), "NoSuchShip");
}

TEST_F(TableRowsTest, ArenaLadderRows) {
    ArenaLevelRowData level{"Sol", {ShipType::VIKING, ShipType::KRAKEN, ShipType::TITAN}};
    const std::string a = nameOf(ShipType::VIKING), b = nameOf(ShipType::KRAKEN), c3 = nameOf(ShipType::TITAN);
    // Each name gets its own brackets, with one space between them and none at the end. An empty
    // list gives an empty string, not an empty pair of brackets.
    EXPECT_EQ(RatingBattleItem::ShipsText(level), "[" + a + "] [" + b + "] [" + c3 + "]");
    EXPECT_EQ(RatingBattleItem::ShipsText(ArenaLevelRowData{"X", {}}), "");

    struct Case {
        bool completed, active;
        uint32_t color;
        const char* skin;
        bool sends;
    } cases[] = {{false, true, 0x9FEBFF, "BG_ActiveMission", true},
                 {true, false, 0xB4BC39, "BG_CompleteMission", false},
                 {false, false, 0xFF9393, "BG_FailedMission", false}};
    for (const auto& c : cases) {
        // Cleared for each case so that the count below belongs to this row alone.
        heard.clear();
        auto r = std::make_shared<RatingBattleItem>(1, &level, c.completed, c.active, false);
        // The row shows the number it was given, 1, while its event carries index 0. Listeners
        // therefore receive a position counted from zero.
        EXPECT_EQ(r->labels[0]->text(), "1");
        EXPECT_EQ(r->labels[1]->text(), "Sol");
        EXPECT_EQ(r->labels[0]->fontStyles().color, c.color);
        EXPECT_EQ(skinName(r.get()), c.skin);
        EXPECT_EQ(percentOf(r->labels[2]), 60);
        // The touch is sent in two halves so that the dimmed state between them can be seen. Rows
        // that send nothing dim as well, and the move from 50 to 60 still counts as a tap.
        rows12::RowsTest::touchAt(r.get(), engine::TouchPhase::Began, 5, 50);
        EXPECT_DOUBLE_EQ(r->alpha(), 0.3);
        rows12::RowsTest::touchAt(r.get(), engine::TouchPhase::Ended, 5, 60);
        EXPECT_DOUBLE_EQ(r->alpha(), 1);
        EXPECT_EQ(heard.size(), c.sends ? 1u : 0u);
        if (c.sends) EXPECT_EQ(std::any_cast<RowIndexData>(heard[0].data).index, 0);
    }
    // The header is built with a null level and completed set to true. The header flag wins, so it
    // doesn't take the completed skin.
    auto header = std::make_shared<RatingBattleItem>(0, nullptr, true, false, true);
    EXPECT_EQ(header->labels[0]->text(), "\xE2\x84\x96");
    EXPECT_EQ(skinName(header.get()), "");
}

// In the game's own words the card's figure and the garage's column are a
// price: the card shows the type's full price, whatever the trade-in of the
// ship flown, so it is not headed "balance change".
TEST_F(TableRowsTest, ShipCardsAndTheGarageCallTheirFigureAPrice) {
    ASSERT_TRUE(testing_support::addEnglishTexts());
    // Without a region for the ship's sprite the card would come out blank, with no labels to
    // read.
    Game::VECTOR_SPRITES_SHIPS4->addRegion(ShipType::ION->spriteName, engine::Rectangle(0, 0, 96, 64));
    auto card = std::make_shared<ShipBuyPanel>(0, ShipType::ION);
    ASSERT_EQ(card->Labels.size(), 2u);
    // The trailing space is part of the label's text, so the comparison needs it too.
    EXPECT_EQ(card->Labels[1]->text(), "Price: " + StringSupport::PriceAddDots(ShipType::ION->baseCost, " CR") + " ");
    // The atlas is static and outlives the test, so the region is taken out again once the card
    // has been checked.
    Game::VECTOR_SPRITES_SHIPS4->removeRegion(ShipType::ION->spriteName);
    auto header = std::make_shared<GarageShipPanelItem>(-1, nullptr, true, false);
    const std::vector<std::string> texts = labelTexts(header.get());
    // Searches all the texts, so the check doesn't depend on which column holds the price.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Price"), texts.end());
}

TEST_F(TableRowsTest, ShipPurchaseCards) {
    Game::VECTOR_SPRITES_SHIPS4->addRegion(ShipType::VIKING->spriteName, engine::Rectangle(0, 0, 96, 64));
    auto card = std::make_shared<ShipBuyPanel>(6, ShipType::VIKING);
    ASSERT_NE(card->Icon, nullptr);   // found in the fourth atlas
    // At scale 0.5 the region 96 wide is drawn 48 wide.
    EXPECT_DOUBLE_EQ(card->Icon->scaleX(), 0.5);
    ASSERT_EQ(card->Labels.size(), 2u);
    // The expected skin follows the type's own data: a ship with a faction requirement gets the
    // purple one.
    const bool faction = ShipType::VIKING->fractionReq != nullptr;
    EXPECT_EQ(skinName(card.get()), faction ? "BG_Purple" : "BG_ActiveMission");
    EXPECT_EQ(card->Labels[1]->text(), "<MarketSellBuyBalanceChange>: " +
                                           StringSupport::PriceAddDots(ShipType::VIKING->baseCost, " CR") + " ");
    // The three figures are the type's own hull, top speed and manoeuvrability, as numbers.
    const std::vector<std::string> texts = labelTexts(card.get());
    const std::vector<std::string> figures = {engine::NumberFormat::toString(ShipType::VIKING->hull),
                                              engine::NumberFormat::toString(ShipType::VIKING->speedMax),
                                              engine::NumberFormat::toString(ShipType::VIKING->mnvr)};
    // Needed before the next line, since end() - 3 is valid only with at least three texts.
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(texts.end() - 3, texts.end()), figures);
    press(card.get());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].name, Events::SHIP_TO_BUY_SELECTED);
    // The payload is a plain int32_t and not a RowIndexData as in the other rows. std::any_cast
    // throws on any other type, so sender and listener must agree on it exactly.
    EXPECT_EQ(std::any_cast<int32_t>(heard[0].data), 6);

    // Looks for the first type with a faction requirement and stops there, as one is enough to
    // check the purple look. The icon stays white while the price label takes the purple text
    // colour.
    for (const ShipType* t : ShipType::Enum()) {
        if (!t->fractionReq) continue;
        Game::VECTOR_SPRITES_SHIPS4->addRegion(t->spriteName, engine::Rectangle(0, 0, 10, 10));
        auto bound = std::make_shared<ShipBuyPanel>(0, t);
        EXPECT_EQ(skinName(bound.get()), "BG_Purple");
        EXPECT_EQ(bound->Icon->color(), 0xFFFFFFu);
        EXPECT_EQ(bound->Labels[1]->fontStyles().color, 0xECD2FFu);
        break;
    }
    // No picture anywhere: a blank card that ignores taps.
    Game::VECTOR_SPRITES_SHIPS4->removeRegion(ShipType::VIKING->spriteName);
    auto blank = std::make_shared<ShipBuyPanel>(1, ShipType::VIKING);
    EXPECT_EQ(blank->Icon, nullptr);
    EXPECT_TRUE(blank->Labels.empty());
    EXPECT_EQ(skinName(blank.get()), "");
    // The count stays at 1, the event of the first card.
    press(blank.get());
    EXPECT_EQ(heard.size(), 1u);
}

} // namespace
