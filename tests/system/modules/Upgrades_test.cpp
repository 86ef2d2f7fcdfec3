// Engineer upgrades: the recipe table and its material bands, the player's
// stock, the deltas by level and their display, and the engineers.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "base/lang.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Save.h"
#include "system/modules/Engineer.h"
#include "system/modules/ModuleSubType.h"
#include "system/Fitting/ModuleUpgrade.h"
#include "system/modules/ModuleUpgradeBoost.h"
#include "system/modules/ModuleUpgradeBoostInfo.h"
#include "system/Fitting/ModuleUpgrades.h"
#include "data/CharacterType.h"

namespace {

using S = ModuleSubType;

// The recipe table, the dictionary and the save are all global. Clearing the dictionary before and
// after matters because names and parameter labels are read from it, and a leftover entry would
// change the expected texts.
class Upgrades : public ::testing::Test {
protected:
    void SetUp() override {
        lang::dic.clear();
        ModuleUpgrades::MakeUpgrades();
        Save::current = std::make_shared<Save>();
    }
    void TearDown() override {
        Save::current = nullptr;
        lang::dic.clear();
    }
    // Returned by reference, so writing stock()[id] changes the save that the upgrade code reads.
    // Material ids serve directly as indexes.
    std::vector<uint32_t>& stock() { return Save::current->_extra->materials; }
};

// SetUp has already built the table once, so this second build would leave 56 entries instead of
// 28 if it appended rather than replaced.
TEST_F(Upgrades, TableIsUniqueAndRebuildsWithoutDuplicates) {
    ModuleUpgrades::MakeUpgrades();
    ASSERT_EQ(ModuleUpgrades::upgrades.size(), 28u);
    std::set<std::pair<const ModuleSubType*, uint32_t>> keys;
    std::set<const ModuleSubType*> categories;
    std::set<int32_t> materials;
    for (const auto& u : ModuleUpgrades::upgrades) {
        // A recipe is identified by category and kind together, since one category can have
        // several kinds. The insert fails on a repeated pair, and Find() could then return only
        // one of the two.
        EXPECT_TRUE(keys.insert({u->_moduleType, u->_upgradeType}).second) << u->_upgradeTypeName;
        categories.insert(u->_moduleType);
        // These levels are the first of each five-level band, so one pass visits all five material
        // lists of a recipe.
        for (uint32_t level : {1u, 6u, 11u, 16u, 21u}) {
            const auto& band = u->GetMaterialsByLevel(level);
            ASSERT_EQ(band.size(), 2u);
            EXPECT_NE(band[0], band[1]);
            for (const CraftMaterial* m : band) materials.insert(m->_id);
        }
    }
    EXPECT_EQ(categories.size(), 15u);
    EXPECT_EQ(materials.size(), 32u); // every craft material is used somewhere

    struct Lookup {
        const ModuleSubType* category;
        uint32_t kind;
        const char* name;
    } lookups[] = {
        {&S::PowerDistributor, 3, "PowerBandwidthSys"},
        {&S::DeepSpaceDrive, 2, "WaprBootTime"},
        {&S::TitanLanceWeapon, 1, "WeaponDamageEnergy"},
        {&S::PowerPlant, 2, nullptr},
    };
    // A null name marks a pair that must not be found: kind 2 exists for other categories but not
    // for the power plant, so the lookup has to match both parts.
    for (const Lookup& l : lookups) {
        const ModuleUpgrade* u = ModuleUpgrades::Find(l.category, l.kind);
        if (l.name == nullptr) EXPECT_EQ(u, nullptr);
        else {
            ASSERT_NE(u, nullptr) << l.name;
            EXPECT_EQ(u->_upgradeTypeName, l.name);
        }
    }
    const ModuleUpgrade* drive = ModuleUpgrades::Find(&S::DeepSpaceDrive, 2);
    // Exact comparison works because the table holds these limits as written, with no arithmetic
    // applied. A parameter the recipe does not touch stays at 0.
    EXPECT_EQ(drive->_upgradeMax.bootTime, -0.8);
    EXPECT_EQ(drive->_upgradeMax.optimalMass, 0.15);
    EXPECT_EQ(drive->_upgradeMax.power, 0);
}

// The rows sit on the band edges: 5 still uses the first list and 6 the second. Levels outside 1
// to 25 are clamped, so 0 falls in the first band and 26 in the last.
TEST_F(Upgrades, MaterialBandsByLevel) {
    const ModuleUpgrade* u = ModuleUpgrades::Find(&S::DeepSpaceDrive, 1);
    struct Case {
        uint32_t level;
        const std::vector<const CraftMaterial*>* band;
        const CraftMaterial* first;
    } cases[] = {
        {0, &u->_materials_1_5, CraftMaterial::WarpAnalysis},
        {5, &u->_materials_1_5, CraftMaterial::WarpAnalysis},
        {6, &u->_materials_6_10, CraftMaterial::MicroResistors},
        {15, &u->_materials_11_15, CraftMaterial::LegacyFirmware},
        {20, &u->_materials_16_20, CraftMaterial::FocusCrystals},
        {21, &u->_materials_21_25, CraftMaterial::AutomatonComponent},
        {25, &u->_materials_21_25, CraftMaterial::AutomatonComponent},
        {26, &u->_materials_21_25, CraftMaterial::AutomatonComponent},
    };
    for (const Case& c : cases) {
        // Comparing addresses shows that a reference to the recipe's own vector is returned, so
        // the result stays valid as long as the recipe does.
        EXPECT_EQ(&u->GetMaterialsByLevel(c.level), c.band) << c.level; // the recipe's own list
        EXPECT_EQ(u->GetMaterialsByLevel(c.level)[0], c.first) << c.level;
    }
}

TEST_F(Upgrades, StockCheckAndConsumption) {
    const ModuleUpgrade* u = ModuleUpgrades::Find(&S::Shields, 1); // 1-5: MicroResistors, Nickel
    const size_t a = CraftMaterial::MicroResistors->_id, b = CraftMaterial::Nickel->_id;
    struct Case {
        uint32_t a, b;
        bool ok;
    } cases[] = {{1, 1, true}, {1, 0, false}, {0, 1, false}, {0, 0, false}, {7, 2, true}};
    // One unit of each of the two materials is enough, and having only one of them is not. The
    // stock is read again after each check because checking must not consume anything.
    for (const Case& c : cases) {
        stock()[a] = c.a;
        stock()[b] = c.b;
        EXPECT_EQ(u->CheckResourcesAvailable(3), c.ok) << c.a << "/" << c.b;
        EXPECT_EQ(stock()[a], c.a);
    }
    stock()[a] = 1;
    stock()[b] = 1;
    // Level 5 lies in the same band as the level 3 checked above, so the same two counters drop
    // from 1 to 0.
    u->UseResources(5);
    EXPECT_EQ(stock()[a], 0u);
    EXPECT_EQ(stock()[b], 0u);
    EXPECT_FALSE(u->CheckResourcesAvailable(5));
    u->UseResources(5); // a counter at 0 never wraps round
    EXPECT_EQ(stock()[a], 0u);
    // With no save loaded there is no stock to read, and the answer has to be false rather than a
    // crash.
    Save::current = nullptr;
    EXPECT_FALSE(u->CheckResourcesAvailable(1));
}

// The dictionary key is "Mod" followed by the recipe name. With the dictionary still empty from
// SetUp, the bare recipe name is returned.
TEST_F(Upgrades, NamesFallBackToTheRecipeName) {
    const ModuleUpgrade* u = ModuleUpgrades::Find(&S::DeepSpaceDrive, 1);
    EXPECT_EQ(u->Name(), "WaprRange");
    lang::dic["ModWaprRange"] = "Jump range";
    EXPECT_EQ(u->Name(), "Jump range");
}

TEST_F(Upgrades, DeltasByLevelAndTheirDisplay) {
    lang::dic["param_bootTime"] = "Boot";
    lang::dic["param_mass"] = "Mass";
    lang::dic["param_damage"] = "Damage";
    lang::dic["param_bulletSpeed"] = "Speed";

    ModuleUpgradeBoost full;
    full.bootTime = -0.8;
    // The delta grows linearly with level out of 25: -0.8 * 7 / 25 = -0.224, shown as -22.4%. A
    // shorter boot time is an improvement, hence the better colour despite the minus sign.
    const ModuleUpgradeBoost at7 = ModuleUpgradeBoost::GetUpgradeByLevel(full, 7);
    EXPECT_DOUBLE_EQ(at7.bootTime, -0.224);
    auto info = at7.GetParams();
    ASSERT_EQ(info.params.size(), 1u);
    EXPECT_EQ(info.params[0], "Boot -22.4%");
    EXPECT_EQ(info.colors[0], ModuleUpgradeBoost::ColorBetter);
    EXPECT_EQ(at7.GetString(), "Boot -22.4% ");
    EXPECT_EQ(ModuleUpgradeBoost::GetUpgradeByLevel(full, 25).bootTime, -0.8);
    // Level 0 scales each delta to zero, and zero deltas are left out of the display.
    EXPECT_TRUE(ModuleUpgradeBoost::GetUpgradeByLevel(full, 0).GetParams().params.empty());

    struct Shown {
        double value;
        const char* text;
    } shown[] = {{0.15, "15"}, {-0.8, "-80"}, {0.006, "0.6"}, {0.0625, "6.3"}, {-0.0625, "-6.2"}};
    // Values become percentages with at most one decimal, and a trailing zero is dropped. The last
    // two rows pin the ties: 6.25 becomes 6.3 but -6.25 becomes -6.2, so a half is rounded
    // upwards, not away from zero.
    for (const Shown& s : shown) EXPECT_EQ(ModuleUpgradeBoost::PercentText(s.value), s.text) << s.value;

    ModuleUpgradeBoost mixed;
    mixed.mass = 0.1;        // heavier: worse
    mixed.damage = 0.5;      // better
    mixed.bulletSpeed = -0.3; // slower: worse
    info = mixed.GetParams();
    ASSERT_EQ(info.params.size(), 3u);
    EXPECT_EQ(info.params[0], "Mass +10%");
    EXPECT_EQ(info.colors, (std::vector<uint32_t>{ModuleUpgradeBoost::ColorWorse, ModuleUpgradeBoost::ColorBetter,
                                                  ModuleUpgradeBoost::ColorWorse}));
    // Parameters appear in the record's fixed order, each followed by a space, so the text ends
    // with one too.
    EXPECT_EQ(mixed.GetString(), "Mass +10% Damage +50% Speed -30% ");

    // Unlike GetParams(), the dictionary keeps all 21 parameters even when they are zero, so
    // callers can rely on fixed positions such as 18 and 20.
    const auto dict = ModuleUpgradeBoost().GetParamsDictionary();
    ASSERT_EQ(dict.size(), 21u);
    EXPECT_EQ(dict[18].first, "powerDistWep");
    EXPECT_EQ(dict[20].first, "powerDistEng");
    EXPECT_EQ(ModuleUpgradeBoost().GetString(), "");
}

TEST_F(Upgrades, EngineersAtTheirStations) {
    lang::dic["VostrikText"] = "Hello.";
    lang::dic["RemoteEngineer"] = "[remote] ";
    lang::dic["EngrBralenVostrik"] = "Bralen Vostrik";
    // Built twice so that the count of 10 also shows that a rebuild does not add the engineers
    // again.
    Engineer::MakeEngineers();
    Engineer::MakeEngineers();
    ASSERT_EQ(Engineer::Enum().size(), 10u);
    // The two lists are parallel: the level cap at an index belongs to the category at the same
    // index, so they must be extended together.
    for (const auto& e : Engineer::Enum()) EXPECT_EQ(e->upgrades.size(), e->levels_max.size());

    const Engineer* remote = Engineer::FindByStation("Ziyou Base");
    EXPECT_EQ(remote, Engineer::BralenVostrikRemote);
    EXPECT_EQ(remote->Name(), Engineer::BralenVostrik->Name());
    EXPECT_EQ(remote->Name(), "Bralen Vostrik");
    EXPECT_EQ(remote->Text, "[remote] Hello.");
    EXPECT_EQ(remote->ColorFilter, 0xFF52ACDBu);
    EXPECT_EQ(remote->Character, &CharacterType::BralenVostrik);
    // Station names are matched with case, so the lower-case spelling finds nobody while the exact
    // one finds the engineer.
    EXPECT_EQ(Engineer::FindByStation("mark-01 outpost"), nullptr);
    EXPECT_EQ(Engineer::FindByStation("Mark-01 Outpost"), Engineer::BralenVostrik);
    EXPECT_EQ(Engineer::FindBySystem("Vega 6"), Engineer::MirethRemote);

    struct Cap {
        const Engineer* engineer;
        const ModuleSubType* category;
        uint32_t level;
    } caps[] = {
        {Engineer::BralenVostrik, &S::Sensors, 25},   {Engineer::DrQuillam, &S::Sensors, 15},
        {Engineer::BralenVostrik, &S::PowerPlant, 10}, {Engineer::SeraphaTamsk, &S::PowerPlant, 15},
        {Engineer::Yorel, &S::RailgunWeapon, 10},      {Engineer::Mireth, &S::LaserWeapon, 0},
    };
    // A category the engineer does not serve gives 0, as the laser row for Mireth shows, so
    // callers need no separate test for it.
    for (const Cap& c : caps) EXPECT_EQ(c.engineer->MaxLevelFor(c.category), c.level) << c.engineer->TypeName;

    // Together the engineers serve exactly the categories of the recipes.
    std::set<const ModuleSubType*> served, recipes;
    // Comparing the two sets works both ways: a recipe category without an engineer fails, and so
    // does an engineer offering a category that has no recipe.
    for (const auto& e : Engineer::Enum()) served.insert(e->upgrades.begin(), e->upgrades.end());
    for (const auto& u : ModuleUpgrades::upgrades) recipes.insert(u->_moduleType);
    EXPECT_EQ(served, recipes);
}

} // namespace
