// What each row shows for the data it is given.
#include <gtest/gtest.h>

#include "RowsFixture.h"
#include "engine/display/Image.h"
#include "engine/ui/ButtonGroup.h"
#include "engine/ui/Button.h"
#include "objects/GameObject.h"
#include "objects/CargoBox.h"
#include "objects/ui/EventPoint.h"
#include "system/SystemEvents/StarSystemEventType.h"
#include "base/lang.h"
#include "data/PlanetType.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "data/ShipLevel.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Events.h"
#include "system/Fleet.h"
#include "data/GoodsType.h"
#include "system/Goods/TradeRouteInfo.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Module.h"
#include "system/Fitting/ModuleUpgrade.h"
#include "data/TextColor.h"
#include "ui/elements/CharacterPanel.h"
#include "ui/elements/DiscoveryItem.h"
#include "ui/elements/MarketPanel_Item.h"
#include "ui/elements/MissionRewardGroup.h"
#include "ui/elements/OwnStationCargo.h"
#include "ui/elements/OwnStationTradeRoute.h"
#include "ui/elements/ParamString.h"
#include "ui/elements/ParamsPanel.h"
#include "ui/elements/ReputationBar.h"
#include "ui/elements/RewardPanel.h"
#include "ui/elements/ShipFleetPanel.h"
#include "ui/elements/ShipPaintBrush.h"
#include "ui/elements/StarPlanetDiscoveryItem.h"
#include "engine/text/TextField.h"
#include "engine/ui/FeathersControl.h"
#include "ui/elements/SystemObjectPanel.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/UpgradePanel.h"
#include "ui/elements/Tools.h"
#include "data/StationType.h"
#include "objects/Stations/StationOrbital.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Toast.h"
#include "data/CharacterType.h"

using namespace rows_test;

class Rows : public RowsFixture {};

// ---------------------------------------------------------------- objects list

// The kind's word always goes before a station's name, also when the name holds it.
TEST_F(Rows, SystemObjectStationRowSaysItsKindBeforeAnyName) {
    for (const char* name : {"Cooper City", "Thunder Station"}) {
        SCOPED_TRACE(name);
        auto station = std::make_shared<StationOrbital>(&StationType::FarmStation);
        station->Name = name;
        // The name has to be set before this line: Line1 is read right after construction, with no
        // Update() in between.
        SystemObjectPanel row(station);
        EXPECT_EQ(row.targetType, 2);
        // The expected prefix comes from the same Tools::Text lookup, so the check holds whatever
        // wording the key gives.
        EXPECT_EQ(row.Line1->text(), Tools::Text("StationType") + " " + name);
    }
}

// An event marker's line names the kind and the danger.
TEST_F(Rows, MarkerLinesNameTheKindAndDanger) {
    // Replaces the whole dictionary, the fixture's keys included. The target text brings its own
    // space and brackets, while the arena and danger words are bare and get theirs from the code:
    // "Arena" becomes " [Arena]", and "Danger" with level 3 becomes " [Danger: 3]".
    lang::dic = {{"SystemObjectsEvent", "Signal"}, {"SystemObjectsEventLevel", "Danger"}, {"Arena_Event", "Arena"},
                 {"MissionTargetEvent", " [Target]"}};
    std::string line;
    EXPECT_TRUE(SystemObjectPanel::EventMarkerLine(EventPoint(0, 0, &StarSystemEventType::Shipwreck, 3), line));
    EXPECT_EQ(line, "Signal [Danger: 3]");
    // The level 5 given here must not appear, as an arena shows its word in place of the danger.
    // The string is reused from the call before, so a result that was appended instead of assigned
    // would fail.
    EXPECT_TRUE(SystemObjectPanel::EventMarkerLine(EventPoint(0, 0, &StarSystemEventType::Arena, 5), line));
    EXPECT_EQ(line, "Signal [Arena]");
    EXPECT_TRUE(SystemObjectPanel::EventMarkerLine(EventPoint(0, 0, &StarSystemEventType::PirateMission, 3), line));
    EXPECT_EQ(line, "Signal [Target]");
    // An object that is no event marker is refused through the return value, which callers must
    // look at before using the line.
    EXPECT_FALSE(SystemObjectPanel::EventMarkerLine(GameObject(0, 0), line));
}

// ---------------------------------------------------------------- market goods

TEST_F(Rows, MarketRowTextsAndDemandTable) {
    struct Case {
        int32_t cargo;
        const char* cargoText;
        int32_t price;
        const char* priceText;
    } texts[] = {{0, "-", 999, "999CR"}, {7, "7", 1234567, "1,234,567CR"}, {12000, "12000", 0, "0CR"}};
    // Cargo and price follow different rules. A cargo of 0 turns into a dash and 12000 stays
    // ungrouped, while a price of 0 is written out and 1234567 gets its commas.
    for (const auto& c : texts) {
        MarketPanel_Item row(1, "Water", c.cargo, c.price, 0, false);
        EXPECT_EQ(row.cargoName->text(), "Water");
        EXPECT_EQ(row.Cargo->text(), c.cargoText);
        EXPECT_EQ(row.Price->text(), c.priceText);
    }
    // Demand steps with their icon, text colour and background. 2 and 3 count as high and -3 as
    // low, each with its own numbered icon. Values beyond 3 in either direction do not continue
    // the scale: 4 and -4 look just like 0.
    struct Demand {
        int32_t demand;
        const char* icon;
        uint32_t color;
        const char* bg;
    } demands[] = {{3, "icon_demandHigh3", MarketPanel_Item::greenColor, "BG_CompleteMission"},
                   {2, "icon_demandHigh2", MarketPanel_Item::greenColor, "BG_CompleteMission"},
                   {0, "icon_demandMed", MarketPanel_Item::blueColor, "BG_ActiveMission"},
                   {4, "icon_demandMed", MarketPanel_Item::blueColor, "BG_ActiveMission"},
                   {-4, "icon_demandMed", MarketPanel_Item::blueColor, "BG_ActiveMission"},
                   {-3, "icon_demandLow3", MarketPanel_Item::redColor, "BG_FailedMission"}};
    for (const auto& d : demands) {
        SCOPED_TRACE(d.demand);
        EXPECT_STREQ(MarketPanel_Item::IconFor(d.demand), d.icon);
        EXPECT_STREQ(MarketPanel_Item::BackgroundFor(d.demand), d.bg);
        MarketPanel_Item row(1, "Water", 1, 1, d.demand, false);
        // The mask keeps the 24 colour bits. A missing label cannot slip through, because colorOf
        // then returns 0xDEADBEEF, which has bits above those 24.
        EXPECT_EQ(colorOf(row.Price), d.color & 0xFFFFFF);
        ASSERT_NE(row.backgroundSkin(), nullptr);
        EXPECT_DOUBLE_EQ(row.backgroundSkin()->alpha(), 0.3);
        EXPECT_NE(row.iconLayoutG, nullptr);
    }
}

TEST_F(Rows, MarketHeaderIsUpperCaseWhiteAndInert) {
    auto heard = listen(Events::MARKET_ITEM_SELECTED);
    // The last argument makes this a header: its captions come from the language table and the
    // index and figures are not shown. The fixture stores "name" and "demand" in lower case so
    // that the capitals expected below prove the conversion.
    auto* row = place(std::make_shared<MarketPanel_Item>(-1, "", 0, 0, 0, true));
    EXPECT_EQ(row->cargoName->text(), "NAME");
    EXPECT_EQ(row->Demand->text(), "DEMAND");
    EXPECT_TRUE(row->cargoName->fontStyles().bold);
    EXPECT_EQ(colorOf(row->Cargo), 0xFFFFFFu);
    EXPECT_EQ(row->imgBg, nullptr);
    EXPECT_EQ(row->DemandIcon, nullptr);
    // Lands inside the 400 wide row, where an ordinary market row would answer with a selection.
    tap(50, 20);
    EXPECT_TRUE(heard->data.empty());
    // A missing caption key gives an empty caption, not a failure.
    lang::dic.erase("MarketCargoHeader");
    MarketPanel_Item again(-1, "", 0, 0, 0, true);
    EXPECT_EQ(again.Cargo->text(), "");
}

// ---------------------------------------------------------------- parameters

TEST_F(Rows, ParamsPanelRebuildsOnlyWhenTheCountChanges) {
    ParamsPanel p;
    EXPECT_EQ(p.numChildren(), 0);
    p.SetValues("head", 0x111111, {"a", "b", "c"}, {0x1, 0x2, 0x3});
    ASSERT_EQ(p.ParamLabels.size(), 3u);
    // The lines sit together in one child of the panel. The count has to be 1 again after the
    // rebuild to five lines, which shows that the old group was removed and not left beside the
    // new one.
    EXPECT_EQ(p.numChildren(), 1);
    EXPECT_EQ(colorOf(p.ParamLabels[2]), 0x3u);
    // Kept to compare addresses: three values after three values must reuse the labels and change
    // just their text and colour. The next call with five values rebuilds them, so this pointer
    // must not be used from there on.
    auto* first = p.ParamLabels[0];
    p.SetValues("head", 0x111111, {"x", "y", "z"}, {0x4, 0x5, 0x6});
    EXPECT_EQ(p.ParamLabels[0], first);
    EXPECT_EQ(first->text(), "x");
    p.SetValues("h5", 0x111111, {"1", "2", "3", "4", "5"}, {0, 0, 0, 0, 0});
    EXPECT_EQ(p.ParamLabels.size(), 5u);
    EXPECT_EQ(p.numChildren(), 1);
    EXPECT_EQ(p.HeaderLabel->text(), "h5");
    // An empty list still gives one line, a placeholder in the header's colour, so readers of
    // ParamLabels[0] find a label even without values.
    p.SetValues("none", 0x222222, {}, {});
    ASSERT_EQ(p.ParamLabels.size(), 1u);
    EXPECT_EQ(p.ParamLabels[0]->text(), "- - -");
    EXPECT_EQ(colorOf(p.ParamLabels[0]), 0x222222u);
    p.SetValues("none", 0x222222, {}, {});   // rebuilt (1 line kept for 0 values)
    EXPECT_EQ(p.ParamLabels[0]->text(), "- - -");
    // Fewer colours than values: the header colour stands in.
    p.SetValues("h", 0x333333, {"a", "b"}, {0x9});
    // Two values but one colour: index 0 takes 0x9, index 1 has none and falls back to 0x333333.
    EXPECT_EQ(colorOf(p.ParamLabels[1]), 0x333333u);
    // A negative count is raised to the minimum of one line; -3 gives the same single label as an
    // empty list.
    p.Init(0x1, -3);
    EXPECT_EQ(p.ParamLabels.size(), 1u);
}

TEST_F(Rows, ParamStringColourPicksBackgroundAndSplit) {
    // The 70 is the first column's share in percent, so the second gets 100 - 70 = 30. The last
    // argument is the alpha of the background, which the colour selects.
    ParamString row(0, "Hull", "120", TextColorScreens::Red, 70, 0.15);
    ASSERT_EQ(row.labels.size(), 2u);
    EXPECT_EQ(colorOf(row.labels[0]), TextColorScreens::Red->rgb());
    auto* d = dynamic_cast<engine::HorizontalLayoutData*>(row.labels[1]->layoutData().get());
    ASSERT_NE(d, nullptr);
    EXPECT_DOUBLE_EQ(d->percentWidth, 30);
    EXPECT_DOUBLE_EQ(row.backgroundSkin()->alpha(), 0.15);
    EXPECT_FALSE(row.backgroundSkin()->touchable());
    EXPECT_EQ(ParamString::BackgroundFor(TextColorScreens::Red), "BG_FailedMission");
    EXPECT_EQ(ParamString::BackgroundFor(TextColorScreens::Gold), "BG_storyMission");
    EXPECT_EQ(ParamString::BackgroundFor(TextColorScreens::White), "BG_NonActiveMission");
}

// ---------------------------------------------------------------- module upgrade

namespace {
// Two recipes and one module for the upgrade rows. The third constructor argument, 1 or 2, is what
// the tests set as the module's upgradeType to make that recipe the installed one. Each recipe
// raises a single, different value.
struct UpgradeSetup {
    ModuleUpgrade a{nullptr, "Damage", 1};
    ModuleUpgrade b{nullptr, "Speed", 2};
    std::shared_ptr<Module> module = std::make_shared<Module>();
    UpgradeSetup() {
        a._upgradeMax.damage = 0.25;
        b._upgradeMax.speedfire = 0.5;
        for (auto* u : {&a, &b}) {
            // Each band starts with a different material, 0, 2, 3, 4 and 5 by index, so the first
            // line of the resource list is enough to tell which band a row picked. Keep these
            // first entries distinct when changing the set-up.
            u->_materials_1_5 = {CraftMaterial::Enum[0], CraftMaterial::Enum[1]};
            u->_materials_6_10 = {CraftMaterial::Enum[2]};
            u->_materials_11_15 = {CraftMaterial::Enum[3]};
            u->_materials_16_20 = {CraftMaterial::Enum[4]};
            u->_materials_21_25 = {CraftMaterial::Enum[5], CraftMaterial::Enum[5]};
        }
    }
};
} // namespace

TEST_F(Rows, UpgradeRowNotInstalledShowsLevelOneAndFirstBand) {
    UpgradeSetup s;
    // The stock is looked up in the save by the material's _id and shown in brackets. This one
    // reads [3]; the second material of the band has no stock and reads [0] instead of being left
    // out.
    Save::current->_extra->materials[CraftMaterial::Enum[0]->_id] = 3;
    UpgradePanel row(s.module, &s.a);
    row.UpdateValues();
    EXPECT_EQ(row.LevelLabel->text(), "<ModLevel> 0");
    EXPECT_EQ(row.CurrentInfo->ParamLabels[0]->text(), "- - -");
    // With nothing installed the row previews the first level: the current column holds the
    // placeholder, the next column one real line for the recipe's only raised value. The wording
    // of that line is not pinned, just that it is no placeholder.
    EXPECT_EQ(row.NextInfo->ParamLabels.size(), 1u);
    EXPECT_NE(row.NextInfo->ParamLabels[0]->text(), "- - -");
    ASSERT_EQ(row.ReqResources->ParamLabels.size(), 2u);
    EXPECT_EQ(row.ReqResources->ParamLabels[0]->text(), CraftMaterial::Enum[0]->Name() + " [3]");
    EXPECT_EQ(row.ReqResources->ParamLabels[1]->text(), CraftMaterial::Enum[1]->Name() + " [0]");
    EXPECT_EQ(colorOf(row.UpgradeName), TextColorScreens::Blue->rgb());
    EXPECT_DOUBLE_EQ(row.UpgradeName->alpha(), 1);
    EXPECT_EQ(colorOf(row.LevelLabel), TextColorScreens::Green->rgb());
}

// A tap on the upgrade's name selects the row; one on its level caption,
// which takes its own touches, does not.
TEST_F(Rows, UpgradeRowTapOnTheNameNotOnTheLevel) {
    UpgradeSetup s;
    auto heard = listen(Events::MODULE_UPGRADE_SELECTED);
    auto* row = place(std::make_shared<UpgradePanel>(s.module, &s.a));
    row->UpdateValues();
    // UpdateValues() has just put new texts into the labels, so another frame lets the layout
    // settle before their centres are read. Centres taken earlier could miss the labels.
    frame();
    const auto level = centreOf(row->LevelLabel);
    tap(level.x, level.y);
    EXPECT_TRUE(heard->data.empty());
    EXPECT_DOUBLE_EQ(row->alpha(), 1);
    const auto name = centreOf(row->UpgradeName);
    tap(name.x, name.y);
    EXPECT_EQ(heard->data.size(), 1u);
}

TEST_F(Rows, UpgradeRowBandsByInstalledLevel) {
    UpgradeSetup s;
    // Matches the 1 of recipe a, so the rows built from it below count as installed and turn
    // purple.
    s.module->upgradeType(1);
    struct Case {
        uint32_t level;
        size_t bandIndex;   // CraftMaterial::Enum index of the band's first material
        bool nextEmpty;
    } cases[] = {{4, 0, false}, {5, 2, false}, {20, 5, false}, {25, 5, true}};
    // The resources belong to the level to be bought, not the one installed. At 4 the next level
    // is 5, still in band 1-5 and material 0; at 5 it is 6, so band 6-10 and material 2; at 20 it
    // is 21, the last band and material 5. At 25 nothing follows: the next column is a
    // placeholder, but the resources stay on the last band.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        s.module->level(c.level);
        UpgradePanel row(s.module, &s.a);
        row.UpdateValues();
        EXPECT_EQ(row.LevelLabel->text(), "<ModLevel> " + std::to_string(c.level));
        EXPECT_EQ(row.ReqResources->ParamLabels[0]->text(), CraftMaterial::Enum[c.bandIndex]->Name() + " [0]");
        EXPECT_EQ(row.NextInfo->ParamLabels[0]->text() == "- - -", c.nextEmpty);
        EXPECT_EQ(colorOf(row.UpgradeName), TextColorScreens::Purple->rgb());
        EXPECT_EQ(colorOf(row.LevelLabel), TextColorScreens::Purple->rgb());
    }
}

TEST_F(Rows, UpgradeRowsFollowTheInstalledRecipe) {
    UpgradeSetup s;
    s.module->upgradeType(1);
    // Both rows watch the same module, so one change of its upgradeType must move the purple look
    // from one row to the other at their next UpdateValues().
    UpgradePanel rowA(s.module, &s.a), rowB(s.module, &s.b);
    rowA.UpdateValues();
    rowB.UpdateValues();
    EXPECT_EQ(rowA.prevBGName, "BG_Purple");
    EXPECT_EQ(rowB.prevBGName, "BG_ActiveMission");
    EXPECT_DOUBLE_EQ(rowB.UpgradeName->alpha(), 1);   // never installed: full alpha
    s.module->upgradeType(2);
    rowA.UpdateValues();
    rowB.UpdateValues();
    EXPECT_EQ(rowA.prevBGName, "BG_ActiveMission");
    // The replaced recipe is dimmed. Apart from that it looks like one that was never installed,
    // so this alpha is what tells the two apart; row B had full alpha in the same colours before
    // its turn.
    EXPECT_DOUBLE_EQ(rowA.UpgradeName->alpha(), 0.5);
    EXPECT_EQ(colorOf(rowA.UpgradeName), TextColorScreens::Blue->rgb());
    EXPECT_EQ(colorOf(rowA.LevelLabel), TextColorScreens::Green->rgb());
    EXPECT_EQ(rowB.prevBGName, "BG_Purple");
    EXPECT_EQ(colorOf(rowB.UpgradeName), TextColorScreens::Purple->rgb());
    EXPECT_DOUBLE_EQ(rowB.UpgradeName->alpha(), 1);
}

// ---------------------------------------------------------------- reward card

TEST_F(Rows, RewardCardLinesByArguments) {
    // Card arguments and the panels they must produce, in the order credits, reputation,
    // materials. A zero amount gets no panel, gains carry a plus sign, and the fraction of 2.5 is
    // kept. When there is nothing to list a red failure panel stands in, except under the name
    // ARENA, where the card stays without panels. INT32_MIN is there because its positive
    // counterpart does not fit in int32_t, so the text cannot be made by negating the number
    // first.
    struct Case {
        double reputation;
        const char* name;
        int32_t credits;
        const char* materials;
        std::vector<std::pair<const TextColorScreens*, std::string>> lines;   // colour, first line
    } cases[] = {
        {0, "", 1234567, "", {{TextColorScreens::Blue, "+1,234,567"}}},
        {0, "", -500, "", {{TextColorScreens::Red, "-500"}}},
        {-3, "traders", 0, "", {{TextColorScreens::Red, "-3 <MissionRewardReputation>"}}},
        {2.5, "x", 0, "", {{TextColorScreens::Green, "+2.5 <MissionRewardReputation>"}}},
        {2, "x", 100, "2 iron",
         {{TextColorScreens::Blue, "+100"},
          {TextColorScreens::Green, "+2 <MissionRewardReputation>"},
          {TextColorScreens::Purple, "2 iron"}}},
        {0, "", 0, "", {{TextColorScreens::Red, "<QUESTFAILUREDISCRHEADER>"}}},
        {0, "ARENA", 0, "", {}},
        {0, "", INT32_MIN, "", {{TextColorScreens::Red, "-2,147,483,648"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.credits);
        MissionRewardGroup card("head", c.reputation, c.name, c.credits, c.materials);
        // Must stop the test on a mismatch, since the loop below indexes panels by the expected
        // count.
        ASSERT_EQ(card.panels.size(), c.lines.size());
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(card.panels[i]->color(), c.lines[i].first);
            EXPECT_EQ(card.panels[i]->firstLine->text(), c.lines[i].second);
            EXPECT_EQ(colorOf(card.panels[i]->firstLine), c.lines[i].first->rgb());
        }
        // Index -1 is the last child: the button has to stay below the panels, also on a card that
        // has none.
        EXPECT_EQ(card.getChildAt(-1), card.AcceptButton);
    }
    MissionRewardGroup rep("h", -3, "traders", 0, "");
    EXPECT_EQ(rep.panels[0]->secondLine->text(), "TRADERS");
    EXPECT_STREQ(RewardPanel::BackgroundFor(TextColorScreens::Gold), "bg_blue");
    EXPECT_STREQ(RewardPanel::BackgroundFor(TextColorScreens::Purple), "bg_purple");
}

TEST_F(Rows, RewardAcceptClosesItsToastOnce) {
    // The test keeps its own reference, so the card can still be read after the toast has closed
    // and disposed it.
    auto card = std::make_shared<MissionRewardGroup>("head", 0, "", 100, "");
    engine::Event e(engine::EventType::TRIGGERED);
    card->button_triggeredHandler(e);   // no toast: only the click
    auto* t = engine::Toast::showContent(card, 100);
    // The card learns its toast through this call alone; showContent() does not replace it here.
    // Until then the handler has nothing to close, as the first click shows.
    card->setToast(t);
    frame();
    card->button_triggeredHandler(e);
    // Closing starts at once but takes time. The half second below lets it finish, after which the
    // toast pointer is not used again.
    EXPECT_TRUE(t->isClosing());
    advance(0.5);
    EXPECT_TRUE(card->isDisposed());
    EXPECT_TRUE(card->panels.empty());
}

// ---------------------------------------------------------------- discovery

TEST_F(Rows, DiscoveryPriceColourAndText) {
    // The limit belongs to the lower side: 2000000 is still blue and one credit more is purple.
    // The other pair sits on both sides of the first thousands comma.
    DiscoveryItem blue("Sol", 2000000), purple("Vega", 2000001), small("A", 999), thousand("B", 1000);
    EXPECT_EQ(blue.rowColor(), DiscoveryItem::blueColor);
    EXPECT_EQ(blue.backgroundName(), "BG_ActiveMission");
    EXPECT_EQ(purple.rowColor(), TextColorScreens::Purple->_color);
    EXPECT_EQ(purple.backgroundName(), "BG_Purple");
    EXPECT_EQ(small.labels[1]->text(), "999 CR");
    EXPECT_EQ(thousand.labels[1]->text(), "1,000 CR");
}

TEST_F(Rows, BodyTypeRarityPayDiscoveryAndColumns) {
    struct R {
        int32_t chance;
        const char* key;
    } rar[] = {{15, "PlanetsStarsDiscRare5"},  {16, "PlanetsStarsDiscRare4"},    {150, "PlanetsStarsDiscRare4"},
               {151, "PlanetsStarsDiscRare3"}, {75000, "PlanetsStarsDiscRare2"}, {75001, "PlanetsStarsDiscRare1"}};
    // The upper bounds are inclusive: 15 is still Rare5 and 16 is Rare4, 150 is Rare4 and 151 is
    // Rare3, 75000 is Rare2 and 75001 is Rare1. A higher chance means a lower number. Where Rare3
    // gives way to Rare2 is not pinned by this table.
    for (const auto& r : rar) EXPECT_STREQ(StarPlanetDiscoveryItem::RarityKey(r.chance), r.key);
    // Equal ends collapse to one figure instead of a range from a value to itself.
    EXPECT_EQ(StarPlanetDiscoveryItem::PayText(1000, 1000), "1,000 CR");
    EXPECT_EQ(StarPlanetDiscoveryItem::PayText(1000, 5000), "1,000-5,000 CR");

    const PlanetType& planet = PlanetType::Enum[0];
    // The entry right after Asteroids stands for the stars. Its discovery is recorded in
    // starDiscover1, while the planet's is in planetsDiscover1, so a row has to pick the mask that
    // fits its type.
    const PlanetType& star = PlanetType::Enum[static_cast<size_t>(PlanetType::Asteroids->_id + 1)];
    StarPlanetDiscoveryItem unknown(&planet, false);
    EXPECT_EQ(unknown.rowColor(), TextColor::Red._color);
    EXPECT_EQ(unknown.backgroundName(), "BG_FailedMission");
    EXPECT_EQ(unknown.labels.size(), 5u);   // landscape by default

    // One bit per type, at the type's index. The bits are set before the next rows are built, as
    // these are checked without any further update.
    Save::current->_extra->planetsDiscover1 |= 1u << planet.index;
    Save::current->_extra->starDiscover1 |= 1u << star.index;
    StarPlanetDiscoveryItem found(&planet, false), foundStar(&star, false);
    EXPECT_EQ(found.rowColor(), StarPlanetDiscoveryItem::blueColor);
    EXPECT_EQ(found.backgroundName(), "BG_ActiveMission");
    EXPECT_EQ(foundStar.rowColor(), StarPlanetDiscoveryItem::blueColor);

    // Portrait drops one of the five columns. A header must drop it as well, or its captions would
    // no longer stand above the cells. The header is built without a type, so that branch must not
    // read it.
    Game::save_settings->_settings2.landscape = false;
    StarPlanetDiscoveryItem portrait(&planet, false), header(nullptr, true);
    EXPECT_EQ(portrait.labels.size(), 4u);
    EXPECT_EQ(header.labels.size(), 4u);
    EXPECT_EQ(header.backgroundSkin(), nullptr);
    EXPECT_FALSE(header.hasEventListener(engine::EventType::TOUCH));
}

// The longest names and pays of the planets-and-stars table keep off the
// row's edges at the widths the page has (800x480 and 1280x800 windows).
TEST_F(Rows, BodyTypeCellsKeepOffTheRowsEdges) {
    const PlanetType* longest = nullptr;
    for (const PlanetType& type : PlanetType::Enum)
        if (type._typeName == std::string("GasGiantwithAmmoniaLife")) longest = &type;
    ASSERT_NE(longest, nullptr);
    for (double width : {400.0, 533.0, 640.0}) {
        auto row = std::make_shared<StarPlanetDiscoveryItem>(longest, false);
        stage().addChild(row);
        row->setWidth(width);
        // Validates the row directly instead of waiting for a frame, so the bounds read next
        // already belong to the width just set.
        engine::FeathersControl::validateObject(row.get());
        const engine::Rectangle first = row->labels.front()->textRenderer()->getBounds(row.get());
        const engine::Rectangle last = row->labels.back()->textRenderer()->getBounds(row.get());
        // getBounds() covers the text field, while textBounds() gives the glyphs inside it. The
        // two are added to get where the letters really begin and end in the row; the field alone
        // could reach the edge with its text well inside. Half a unit is allowed for rounding.
        const engine::Rectangle ink = row->labels.front()->textRenderer()->textBounds();
        EXPECT_GE(first.x + ink.x, StarPlanetDiscoveryItem::kSidePadding - 0.5) << width;
        EXPECT_LE(last.x + row->labels.back()->textRenderer()->textBounds().right(),
                  width - StarPlanetDiscoveryItem::kSidePadding + 0.5)
            << width;
        row->removeFromParent(true);
    }
}

// ---------------------------------------------------------------- fleet

TEST_F(Rows, FleetShareIsCutNotRounded) {
    struct C {
        double x;
        uint32_t whole;
    } cases[] = {{150, 150}, {42, 42}, {99.9, 99}, {0.29 * 100, 28}, {std::nan(""), 0}, {1.0 / 0.0, 0}};
    for (const auto& c : cases) EXPECT_EQ(ShipFleetPanel::Whole(c.x), c.whole) << c.x;
}

TEST_F(Rows, FleetRowPresentAndAway) {
    Fleet f;
    f.Name = "Ada";
    f.shipType = ShipType::ION;
    f.Level = &ShipLevel::Level2;
    f.awayFromPlayer = 12;
    f.damage = 0;
    // No ship is linked yet, so the row shows the travel time of 12 between its two captions and a
    // dash for each figure.
    ShipFleetPanel away(0, f);
    EXPECT_FALSE(away.present());
    EXPECT_EQ(away.Labels[1]->text(), "<FleetTimeTravelT>12<FleetTimeTravelU>");
    for (auto* l : away.figureLabels) EXPECT_EQ(l->text(), "-");
    EXPECT_DOUBLE_EQ(away.backgroundSkin()->alpha(), 0.2);

    auto ship = std::make_shared<Ship>(ShipType::ION, false);
    ASSERT_NE(ship->info, nullptr);
    // A zero maximum would make the hull share a division by zero; the row must answer 0% instead.
    ship->info->HullMax = 0;
    ship->info->JumpMaxFullFuel = 12.37;
    f.shipLink = ship;
    ShipFleetPanel here(0, f);
    EXPECT_TRUE(here.present());
    ASSERT_EQ(here.figureLabels.size(), 5u);
    EXPECT_EQ(here.figureLabels[0]->text(), "0%");
    // 12.37 is cut to one decimal; rounding would show 12.4.
    EXPECT_EQ(here.figureLabels[3]->text(), "12.3 ly");
    EXPECT_EQ(here.figureLabels[4]->text(), "0 <Unit_dps>");
    EXPECT_EQ(here.Labels[0]->text(), ShipType::ION->shipName().value_or("") + " [Ada]");
    // The link still leads to a living object here. Being marked is enough for the fleet to count
    // as away, so checking the pointer alone would not do.
    ship->killMe = true;
    ShipFleetPanel gone(0, f);
    EXPECT_FALSE(gone.present());
}

// A tap on the title selects the row; a tap on one of its figures does not.
TEST_F(Rows, FleetRowTapOnTheTitleNotOnAFigure) {
    Fleet f;
    f.Name = "Ada";
    f.shipType = ShipType::ION;
    f.Level = &ShipLevel::Level2;
    auto heard = listen(Events::SHIP_FLEET_SELECTED);
    auto* row = place(std::make_shared<ShipFleetPanel>(3, f));
    frame();
    // No ship is linked, so this figure is just a dash, yet a tap on it must still leave the row
    // unselected and undimmed.
    const auto figure = centreOf(row->figureLabels[0]);
    tap(figure.x, figure.y);
    EXPECT_TRUE(heard->data.empty());
    EXPECT_DOUBLE_EQ(row->alpha(), 1);
    const auto title = centreOf(row->Labels[0]);
    tap(title.x, title.y);
    ASSERT_EQ(heard->data.size(), 1u);
}

// ---------------------------------------------------------------- system objects

TEST_F(Rows, SystemObjectDistanceRangeAndGoneObjects) {
    auto player = std::make_shared<Ship>(ShipType::ION, false);
    ASSERT_NE(player->info, nullptr);
    // Range in the unit of the Distance line. With the fixture's systemScale of 20, the ship at
    // 1000 is 1000 / 20 = 50 away and just inside, and at 1020 it is 51 and outside.
    player->info->SensorsDistance = 50;
    ShipsManager::player_ship = player;

    auto npc = std::make_shared<Ship>(ShipType::ION, false);
    npc->behaivor = &NPCType::Pirate;
    npc->Name = "Rex";
    npc->setPosition(1000, 0);
    // A plain GameObject despite the variable's name, so the row finds no known kind and reports
    // targetType -1.
    auto station = std::make_shared<GameObject>(0, 0);
    station->setPosition(1020, 0);

    SystemObjectPanel shipRow(npc);
    EXPECT_EQ(shipRow.targetType, 0);
    EXPECT_EQ(shipRow.Line2->text(), "<Distance>: 50 ls");
    EXPECT_FALSE(shipRow.killMe);
    EXPECT_EQ(shipRow.rowColor(), TextColorScreens::Red);
    EXPECT_EQ(shipRow.backgroundName(), "BG_FailedMission");
    EXPECT_NE(shipRow.Line1->text().find("Rex [<WantedStatus>]"), std::string::npos);

    npc->setPosition(1020, 0);
    // Moving the ship does not reach the row by itself; distance and killMe are worked out again
    // in Update().
    shipRow.Update();
    EXPECT_EQ(shipRow.Line2->text(), "<Distance>: 51 ls");
    EXPECT_TRUE(shipRow.killMe);

    SystemObjectPanel other(station);   // any other object stays, even out of range
    EXPECT_EQ(other.targetType, -1);
    EXPECT_FALSE(other.killMe);

    station->killMe = true;
    other.Update();
    EXPECT_TRUE(other.killMe);
    // A marked target is no longer measured: it still stands at 1020, which would read 51.
    EXPECT_EQ(other.Line2->text(), "<Distance>: 0 ls");

    // A freed object: the row never reaches it again.
    auto temp = std::make_shared<GameObject>(0, 0);
    SystemObjectPanel tempRow(temp);
    // This frees the object only if the row holds no owning reference, which the null
    // targetObject() below confirms.
    temp.reset();
    tempRow.Update();
    EXPECT_TRUE(tempRow.killMe);
    EXPECT_EQ(tempRow.targetObject(), nullptr);

    // No player ship: nothing changes.
    ShipsManager::player_ship.reset();
    SystemObjectPanel noPlayer(npc);
    // The ship is still at 1020, out of the former range. With nobody to measure from, the row
    // leaves its distance line blank and does not ask to be removed.
    EXPECT_EQ(noPlayer.Line2->text(), "");
    EXPECT_FALSE(noPlayer.killMe);

    npc->behaivor = &NPCType::Mercenary;
    SystemObjectPanel friendRow(npc);
    EXPECT_EQ(friendRow.rowColor(), TextColorScreens::Green);
}

TEST_F(Rows, SystemObjectRecycledCargoBoxIsGone) {
    auto player = std::make_shared<Ship>(ShipType::ION, false);
    // Wide enough that the box at 10, 10 cannot drop out by distance, which leaves the change of
    // contents as the reason for killMe below.
    player->info->SensorsDistance = 1000;
    ShipsManager::player_ship = player;
    auto box = CargoBox::Get("cargo", nullptr, 10, 10, std::string(GoodsType::Enum[0]->_typeName), 3, 0xFFFFFF, false);
    ASSERT_NE(box, nullptr);
    SystemObjectPanel row(box);
    EXPECT_EQ(row.targetType, 3);
    EXPECT_NE(row.Line1->text().find(" [3] "), std::string::npos);
    EXPECT_NE(row.targetObject(), nullptr);
    // The pool hands the same object out again with other contents.
    box->UpdateParams(nullptr, 10, 10, std::string(GoodsType::Enum[1]->_typeName), 5, false);
    // The box is the same living object, so a weak reference would still lock. The row has to
    // notice the changed contents as well, or it would show the new cargo under the old line.
    EXPECT_EQ(row.targetObject(), nullptr);
    row.Update();
    EXPECT_TRUE(row.killMe);
    box->Destroy();
}

// ---------------------------------------------------------------- own-station rows

TEST_F(Rows, OwnStationCargoCheckBoxAndBackgroundPerUpdate) {
    auto heardCheck = listen(Events::OWNSTATION_CARGO_CHECK);
    auto heardSelect = listen(Events::OWNSTATION_CARGO_SELECT);
    auto* row = place(std::make_shared<OwnStationCargo>());
    row->Update(1, true, "Water", "10", "5");
    // The second call must replace all of the first: other count, other check state, and no second
    // check box stacked in checkLayout.
    row->Update(2, false, "Ore", "3", "7");
    EXPECT_EQ(row->Count->text(), "3");
    EXPECT_EQ(row->checkLayout->numChildren() <= 1, true);
    EXPECT_FALSE(row->isOnSaved);
    EXPECT_TRUE(row->CountSaved);
    // The check box may be absent, so its part runs only when there is one; the selection at the
    // end is checked either way.
    if (row->isOnCheckbox) {
        EXPECT_EQ(row->isOnCheckbox->color(), OwnStationCargo::greyColor & 0xFFFFFF);
        frame();
        auto p = centreOf(row->isOnCheckbox);
        // The box lies inside the row but answers for itself: one check event, no selection and no
        // dimming of the row.
        tap(p.x, p.y);
        EXPECT_EQ(heardCheck->data.size(), 1u);
        EXPECT_TRUE(heardSelect->data.empty());
        EXPECT_DOUBLE_EQ(row->alpha(), 1);
        touch(1, engine::TouchPhase::Began, p.x, p.y);
        // 11 units of vertical travel is past the limit of 10, so the check box treats it as a
        // scroll just as the rows do.
        touch(1, engine::TouchPhase::Ended, p.x, p.y + 11);
        EXPECT_EQ(heardCheck->data.size(), 1u);
    }
    // Near the right end of the 400 wide row, away from the check box. The single selection
    // counted here also shows that the touches on the box never selected the row.
    tap(390, 20);
    EXPECT_EQ(heardSelect->data.size(), 1u);
}

TEST_F(Rows, TradeRouteDemandNotes) {
    struct C {
        double demand;
        const char* line;
    } cases[] = {{1.2, " <OwnStationLowDemand>"}, {1.4, " <OwnStationHighDemand>"}, {1.3, ""}};
    // A demand of 1.2 earns the low note and 1.4 the high one, with 1.3 between them getting none.
    // The exact limits are not pinned. The distance was never set, hence the 0ly.
    for (const auto& c : cases) {
        OwnStationTradeRoute row;
        TradeRouteInfo r;
        r.CargoType = GoodsType::Enum[0];
        r.demand = c.demand;
        r.SystemName = "Sol";
        r.StationName = "Port";
        row.Update(r);
        EXPECT_EQ(row.SystemNameHeader->text(), GoodsType::Enum[0]->Name() + c.line);
        EXPECT_EQ(row.InfoHeader->text(), "Sol [Port] 0ly");
    }
}

// ---------------------------------------------------------------- display-only elements

TEST_F(Rows, ReputationBarSegments) {
    // Each number starts a segment that runs to the next one, and the last runs to 100: widths 10,
    // 20, 60 and 10 percent. The reputation of 45 is held within each segment's limits, so the
    // first two are full at 10 and 30, the third stands at 45, and the last rests at its start,
    // 90.
    ReputationBar bar(45, {0, 10, 30, 90});
    ASSERT_EQ(bar.numChildren(), 4);
    // The fixture's width of 800 and shifts of 2 give 796 * 0.5 - 22 = 376 for all segments
    // together.
    const double W = (800.0 - 2 - 2) * 0.5 - 22;
    EXPECT_DOUBLE_EQ(ReputationBar::BarsWidth(800, 2, 2, 4), W);
    double expectW[] = {0.1 * W, 0.2 * W, 0.6 * W, 0.1 * W};
    double expectV[] = {10, 30, 45, 90};
    for (int i = 0; i < 4; ++i) {
        auto* b = dynamic_cast<engine::ProgressBar*>(bar.getChildAt(i));
        ASSERT_NE(b, nullptr);
        EXPECT_NEAR(b->explicitWidth(), expectW[i], 1e-9);
        EXPECT_DOUBLE_EQ(b->value(), expectV[i]);
    }
    ReputationBar empty(50, {});
    EXPECT_EQ(empty.numChildren(), 0);
}

TEST_F(Rows, PaintBrushAlphaFromTheAlphaByte) {
    // The top byte is divided by 256, not 255: 0x80 gives 128 / 256 = 0.5, and 0xFF gives 255 /
    // 256, just short of 1. A zero byte does not mean invisible but falls back to 0.85.
    EXPECT_DOUBLE_EQ(ShipPaintBrush::AlphaFor(0x80FF0000), 0.5);
    EXPECT_DOUBLE_EQ(ShipPaintBrush::AlphaFor(0x00FF0000), 0.85);
    EXPECT_DOUBLE_EQ(ShipPaintBrush::AlphaFor(0xFF00FF00), 0.99609375);
    ShipPaintBrush brush;   // without art: an empty swatch that takes colours safely
    brush.setColor(0x80FF0000);
    brush.dispose();
}

TEST_F(Rows, CharacterPanelWidthsByOrientation) {
    // The portrait takes 200 of 1400 in landscape and 150 of 750 in portrait, a seventh and a
    // fifth, so the two orientations must not share one ratio.
    EXPECT_DOUBLE_EQ(CharacterPanel::PortraitWidth(1400, true), 200);
    EXPECT_DOUBLE_EQ(CharacterPanel::TextWidth(1400, 2, 2, true), 1096);
    EXPECT_DOUBLE_EQ(CharacterPanel::PortraitWidth(750, false), 150);
    EXPECT_DOUBLE_EQ(CharacterPanel::TextWidth(750, 20, 20, false), 428.75);
    auto panel = std::make_shared<CharacterPanel>(&CharacterType::Assistant, "Hello there", 0xFFFFFF);
    EXPECT_EQ(panel->charName->text(), CharacterType::Assistant.Name());
    // Ties the built panel to the static formula, fed with the fixture's screen width and shifts
    // and its default landscape setting.
    EXPECT_DOUBLE_EQ(panel->TextLabel->explicitWidth(), CharacterPanel::TextWidth(800, 2, 2, true));
    panel->dispose();
    // dispose() has to clear the pointer as well as drop the label, so later code can tell that it
    // is gone.
    EXPECT_EQ(panel->TextLabel, nullptr);
}
