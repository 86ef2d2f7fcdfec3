// The ships' figures as the dock and ship pages write them: speeds as the
// ships keep them (the HUD's, the module shop's totals, the ship information,
// the yard's sheet and card alike), the tables that upper-case their cells
// doing so for every cell, units included, and the yard's slot rows drawn
// smaller in the two-column layout.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/GameGlobals.h"
#include "base/lang.h"
#include "engine/io/NumberFormat.h"
#include "engine/ui/FeathersControl.h"
#include "engine/ui/Label.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "ui/elements13/RowsFixture.h"
#include "system/Save/CargoData.h"
#include "system/Save/Module.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "system/ShipType.h"
#include "system/modules/BaseModule.h"
#include "system/modules/FighterHangar.h"
#include "system/modules/PowerPlant.h"
#include "ui/screens/BuySellModuleScreen.h"
#include "ui/screens/ModuleInfoScreen.h"
#include "ui/screens/ModulesShopScreen.h"
#include "ui/screens/ScreenFrame.h"
#include "ui/screens/ShipInfoScreen.h"
#include "ui/screens/ShipShopDetailsScreen.h"
#include "universe/Managers/ShipsManager.h"

using namespace engine;

namespace {

// The rows' fixture: the catalogues, a fresh save and settings, the bus and
// texts cleared; here with the player's Ion and the texts the pages read.
class ShipFigureTexts : public rows_test::RowsFixture {
protected:
    // The base set-up has to run first: it clears the texts and makes the save, so texts entered
    // earlier would be lost and there would be no cargo to link.
    void SetUp() override {
        RowsFixture::SetUp();
        // The checks below search for these words, upper-cased where a table does so: "Mass" is
        // looked up as "MASS" and "Fighters" as "FIGHTERS".
        for (const auto& [k, v] : std::vector<std::pair<const char*, const char*>>{
                 {"HUD_Speed", "Speed"}, {"MaxSpeed", "Top speed"}, {"Unit_speed", "Ls"},
                 {"Unit_acceleration", "Ls/s"}, {"Acceleration", "Acceleration"}, {"Unit_distanceYears", "ly"},
                 {"Unit_mass", "t"}, {"param_mass", "Mass"}, {"ShipSpeedLabel", "Speed"},
                 {"ShipMnvrLabel", "Agility"}, {"ShipFightersLabel", "Fighters"}})
            lang::dic[k] = v;
        ship = std::make_shared<Ship>(ShipType::ION, false);
        // The ship is given the save's own cargo object, so a page that reads the hold through the
        // ship and one that reads it through the save see the same goods.
        ship->info->cargo = Save::current->_cargo;
        ShipsManager::player_ship = ship;
    }
    void TearDown() override {
        ship.reset();
        RowsFixture::TearDown();
    }
    // The page goes on the stage before it is validated, so its labels exist and are laid out on
    // return, without waiting for a frame. The stage keeps it as well, so the caller must remove
    // it with removeFromParent(true).
    template <typename T> std::shared_ptr<T> build() {
        auto page = std::make_shared<T>();
        stage().addChild(page);
        FeathersControl::validateObject(page.get());
        return page;
    }
    // A null label becomes an empty text instead of being skipped, so that entry i still belongs
    // to label i and cells can be found by their position.
    static std::vector<std::string> texts(const std::vector<Label*>& labels) {
        std::vector<std::string> out;
        for (Label* l : labels) out.push_back(l ? l->text() : std::string());
        return out;
    }
    // The `n` cells after the first cell that reads `caption`.
    static std::vector<std::string> after(const std::vector<Label*>& labels, const std::string& caption, size_t n) {
        // The result is empty when the caption is missing and shorter than `n` when the labels run
        // out, so callers check its size or compare the whole list. A later cell with the same
        // caption is not looked at.
        std::vector<std::string> out;
        for (size_t i = 0; i < labels.size(); ++i)
            if (labels[i] && labels[i]->text() == caption) {
                for (size_t k = 1; k <= n && i + k < labels.size(); ++k) out.push_back(labels[i + k]->text());
                break;
            }
        return out;
    }
    // Cuts to one decimal instead of rounding: 12.39 gives 123.9, then 123, then 12.3.
    static std::string tenths(double x) { return NumberFormat::toString(std::floor(x * 10) / 10); }
    std::shared_ptr<Ship> ship;
};

} // namespace

TEST_F(ShipFigureTexts, TheModuleShopsTotalsHeadTheSpeedAndUpperCaseEveryCell) {
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape);
        GameGlobals::save_settings->_settings2.landscape = landscape;
        auto shop = build<ModulesShopScreen>();
        // The labels run row by row, headings first. With 5 columns the headings are 0 to 4 and
        // the figures 5 to 9; with 4 columns they are 0 to 3 and 4 to 7. The speed is thus at n -
        // 1 and 2 * n - 1.
        const size_t n = landscape ? 5 : 4;
        // Stops here if the two rows are not complete, since the indexing below would read past
        // the end.
        ASSERT_GE(shop->labels.size(), 2 * n);
        const std::vector<std::string> all = texts(shop->labels);
        EXPECT_EQ(all[n - 1], "SPEED");
        EXPECT_EQ(all[2 * n - 1], ScreenFrame::Upper(tenths(ship->info->SpeedMax) + " Ls"));
        EXPECT_EQ(all[n + 2], ScreenFrame::Upper(tenths(ship->info->CalcJump(ship->info->FuelMax(), -1)) + " ly"));
        // Taken off the stage before the next pass, so the second layout is not built beside the
        // first one's page.
        shop->removeFromParent(true);
    }
}

TEST_F(ShipFigureTexts, TheShipInformationReadsTheSpeedAsTheShipKeepsIt) {
    const auto rows = ShipInfoScreen::ShipRows(*ship);
    auto value = [&rows](const std::string& name) {
        for (const auto& [n, v] : rows)
            if (n == name) return v;
        return std::string("<none>");
    };
    // These rows keep the unit as the language text has it, "Ls", where the module shop's table
    // turns it into "LS".
    EXPECT_EQ(value("Top speed"), tenths(ship->info->SpeedMax) + " Ls");
    EXPECT_EQ(value("Acceleration"), tenths(ship->info->Acceleration) + " Ls/s");
}

TEST_F(ShipFigureTexts, TheYardsSheetShowsTheTypesOwnSpeedAndSmallerSlotRowsInTwoColumns) {
    const ShipType* type = ShipType::ION;
    // The sheet takes its ship from this static index, so it is set before the page is built.
    // Starting at -1 lets the check below catch a type that is not in the list.
    ShipShopDetailsScreen::shipIndex = -1;
    for (size_t i = 0; i < ShipType::Enum().size(); ++i)
        if (ShipType::Enum()[i] == type) ShipShopDetailsScreen::shipIndex = static_cast<int32_t>(i);
    ASSERT_GE(ShipShopDetailsScreen::shipIndex, 0);
    ASSERT_NE(type->defaultPowerPlant, nullptr);
    const std::string plant = ScreenFrame::Upper(type->defaultPowerPlant->ModuleSubTypeName().value_or(""));
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape);
        GameGlobals::save_settings->_settings2.landscape = landscape;
        auto sheet = build<ShipShopDetailsScreen>();
        // The head row of speed, agility and fighters, then its figures: the
        // speed as the yard's card shows it.
        const auto figures = after(sheet->labels, "FIGHTERS", 3);
        ASSERT_EQ(figures.size(), 3u);
        // The yard writes the type's own speedMax as it is, without the unit and without the cut
        // to tenths that the module shop's totals get.
        EXPECT_EQ(figures[0], NumberFormat::toString(type->speedMax));
        EXPECT_EQ(figures[1], ScreenFrame::Upper(NumberFormat::toString(type->mnvr)));
        // The slot row is found by the power plant's upper-cased name; its font size is 7 in the
        // landscape layout and 9 in the other.
        Label* row = nullptr;
        for (Label* l : sheet->labels)
            if (l && l->text() == plant) row = l;
        ASSERT_NE(row, nullptr) << plant;
        EXPECT_EQ(row->fontStyles().size, landscape ? 7 : 9);
        sheet->removeFromParent(true);
    }
}

TEST_F(ShipFigureTexts, ModuleParameterRowsAreUpperCasedUnitsIncluded) {
    const BaseModule* entry = FighterHangar::FighterHangarFiveD;
    const std::string mass = NumberFormat::toString(entry->mass) + " T";
    // The page reads its module and upgrade from statics, so both are set before it is built.
    ModuleInfoScreen::OldModule = Module::setModule(entry);
    ModuleInfoScreen::OldModuleUpgrade = ModuleInfoScreen::OldModule->upgrade;
    auto info = build<ModuleInfoScreen>();
    // Comparing whole lists also fails on a missing caption, which gives an empty list, without
    // indexing into it.
    EXPECT_EQ(after(info->labels, "MASS", 1), (std::vector<std::string>{mass}));
    info->removeFromParent(true);
    ModuleInfoScreen::OldModule.reset();
    // Bought into an empty slot: the new module's figures alone.
    BuySellModuleScreen::NewModule = entry;
    BuySellModuleScreen::OldModule.reset();
    BuySellModuleScreen::SelectedSlot = 8;
    auto purchase = build<BuySellModuleScreen>();
    EXPECT_EQ(after(purchase->labels, "MASS", 1), (std::vector<std::string>{mass}));
    purchase->removeFromParent(true);
    // Statics outlive the page; they go back to no module and no slot so that a later test does
    // not inherit this purchase.
    BuySellModuleScreen::NewModule = nullptr;
    BuySellModuleScreen::SelectedSlot = -1;
}
