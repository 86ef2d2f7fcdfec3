/*
 * Checks four kinds of module row: the slot card, the fitted module's row, the weapon group cell
 * and the card of an available module. The tests build rows from a laser module or its catalogue
 * entry, read back skins, colours, texts and alphas, then press a row and look at what the base
 * fixture recorded in heard. The catalogue and a replaced upgrade list are shared static inputs,
 * so the fixture prepares both before a test body asks for a module. Touches go straight to the
 * rows, which are not placed on a stage here.
 */
#include <gtest/gtest.h>

#include "RowsEnv.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/ui/Label.h"
#include "system/ShipType.h"
#include "system/Events.h"
#include "system/Save/Module.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleCatalogue.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"
#include "system/Fitting/ModuleUpgrade.h"
#include "system/Fitting/ModuleUpgrades.h"
#include "ui/elements/ModuleAvailablePanel.h"
#include "ui/elements/ModulePanel.h"
#include "ui/elements/ModulesPanlelItem.h"
#include "ui/elements/RowIndexData.h"
#include "ui/elements/WeaponInGroupPanel.h"

namespace {

class ModuleRowsTest : public rows12::RowsTest {
protected:
    // GoogleTest runs this once, before the first test of the suite. entryOf searches the
    // catalogue entries, so they have to exist before laser() is called.
    static void SetUpTestSuite() { ModuleCatalogue::Init(); }
    void SetUp() override {
        RowsTest::SetUp();
        savedUpgrades = ModuleUpgrades::upgrades;
        // With this list a laser of upgrade type 2 reads as Overcharge, while types 0 and 1 give
        // it no suffix. The texts expected below depend on these entries, so a change here means
        // changing them too.
        ModuleUpgrades::upgrades = {
            nullptr, std::make_shared<ModuleUpgrade>(&ModuleSubType::Shields, "Wide", 2),
            std::make_shared<ModuleUpgrade>(&ModuleSubType::LaserWeapon, "Overcharge", 2)};
    }
    void TearDown() override {
        // The list is static, so without this step suites that run later in the same process would
        // see the two test recipes.
        ModuleUpgrades::upgrades = savedUpgrades;
        RowsTest::TearDown();
    }
    // Compares categories by address, so kind has to be the static ModuleSubType object itself; an
    // equal copy would not match. The first hit wins, and null means that no entry has this
    // category.
    static const BaseModule* entryOf(const ModuleSubType& kind) {
        for (const BaseModule* m : BaseModule::Enum())
            if (m->category == &kind) return m;
        return nullptr;
    }
    static std::shared_ptr<Module> laser() { return Module::setModule(entryOf(ModuleSubType::LaserWeapon)); }
    // Holds shared pointers, so the replaced recipes stay alive while the test list is in place.
    std::vector<std::shared_ptr<const ModuleUpgrade>> savedUpgrades;
};

// The cases fix an order of precedence. An empty slot gets the inactive skin even though red is
// set; for a fitted module red beats the upgrade's purple, and purple beats the plain look.
TEST_F(ModuleRowsTest, ModuleCardLooks) {
    struct Case {
        const char* what;
        bool hasModule;
        uint32_t upgrade;
        bool red;
        const char* skin;
        uint32_t text, slot;
        double alpha;
    } cases[] = {
        {"empty slot", false, 0, true, "BG_NonActiveMission", 0xFFFFFF, 0xD0E8A9, 0.5},
        {"plain module", true, 0, false, "BG_ActiveMission", 0x9FEBFF, 0xD0E8A9, 1},
        {"upgraded module", true, 2, false, "BG_Purple", 0xECD2FF, 0xFFFFFF, 1},
        {"module elsewhere", true, 2, true, "BG_FailedMission", 0xE8A9A9, 0xE8A9A9, 1},
    };
    for (const auto& c : cases) {
        std::shared_ptr<Module> m;
        if (c.hasModule) {
            m = laser();
            m->upgradeType(c.upgrade);
            m->level(4);
        }
        // The first argument comes back as the event payload on a press; the second is the slot
        // number printed in SlotHeader, hence the "3" below.
        auto card = std::make_shared<ModulePanel>(5, 3, m, &ModuleType::Weapon, c.red);
        EXPECT_EQ(skinName(card.get()), c.skin) << c.what;
        EXPECT_EQ(card->ModuleNameHeader->fontStyles().color, c.text) << c.what;
        EXPECT_EQ(card->SlotHeader->fontStyles().color, c.slot) << c.what;
        EXPECT_EQ(card->SlotHeader->text(), "3");
        EXPECT_DOUBLE_EQ(card->ModuleNameHeader->alpha(), c.alpha) << c.what;
        // The slot type is fainter than the name by a factor of 1.2: 1 becomes about 0.833, and
        // the empty slot's 0.5 becomes about 0.417.
        EXPECT_DOUBLE_EQ(card->SlotTypeHeader->alpha(), c.alpha / 1.2) << c.what;
        ASSERT_NE(card->icon, nullptr) << c.what;
        EXPECT_EQ(card->icon->color(), c.text) << c.what;
        const std::string type = ModuleType::Weapon.Name().value_or("");
        // The 4 is the level set above. The suffix depends on the upgrade and not on the colour,
        // so the red card carries it as well.
        EXPECT_EQ(card->SlotTypeHeader->text(), c.upgrade ? type + " [4 Overcharge]" : type) << c.what;
    }
    // The empty slot's art is "moduleNone" 72 x 48: larger side to 36.
    auto empty = std::make_shared<ModulePanel>(0, 1, nullptr, &ModuleType::Optional, false);
    EXPECT_EQ(empty->ModuleNameHeader->text(), "<ModulesFreeSlot>");
    EXPECT_DOUBLE_EQ(empty->icon->width(), 36);
    // The scale is 36 / 72 = 0.5, so the shorter side of 48 becomes 24 and the proportions are
    // kept.
    EXPECT_DOUBLE_EQ(empty->icon->height(), 24);
    press(empty.get());
    // The cards in the loop were not pressed, so a count of one also shows that building a card
    // sends none of the recorded events.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].name, Events::MODULE_IN_SHOP_SELECTED);
    EXPECT_EQ(std::any_cast<int32_t>(heard[0].data), 0);
}

// A suffix needs an upgrade type and a recipe of that type for the module's own category. A new
// laser lacks the first, type 1 lacks the second, and type 2 at level 7 has both.
TEST_F(ModuleRowsTest, UpgradeSuffixNeedsAMatchingRecipe) {
    auto m = laser();
    EXPECT_EQ(ModulePanel::UpgradeSuffix(*m), "");
    m->upgradeType(1);   // no laser recipe of kind 1
    EXPECT_EQ(ModulePanel::UpgradeSuffix(*m), "");
    m->upgradeType(2);
    m->level(7);
    EXPECT_EQ(ModulePanel::UpgradeSuffix(*m), " [7 Overcharge]");
}

TEST_F(ModuleRowsTest, FittedModuleRowDrawsPowerStateAndChecksBox) {
    auto m = laser();
    // The third argument is the total that the module's power is measured against: power / (power
    // * 4) is 25%. This needs a laser entry with non-zero power.
    auto row = std::make_shared<ModulesPanlelItem>(4, m, m->Type()->power * 4);
    EXPECT_EQ(row->ModulePower->text(), "25%");
    EXPECT_EQ(skinName(row.get()), "BG_ActiveMission");
    ASSERT_NE(row->isOnCheckbox, nullptr);
    EXPECT_EQ(row->isOnCheckbox->texture(), spriteTexture("checkBox1"));
    EXPECT_DOUBLE_EQ(row->isOnCheckbox->height(), 24);

    struct Case {
        bool manual, autoOn;
        const char* skin;
        const char* frame;
        uint32_t tint;
    } cases[] = {{true, true, "BG_ActiveMission", "checkBox1", 0x9FEBFF},
                 {false, true, "BG_NonActiveMission", "checkBox2", 0xAAAAAA},
                 {true, false, "BG_FailedMission", "checkBox1", 0xE8A9A9},
                 {false, false, "BG_FailedMission", "checkBox2", 0xE8A9A9}};
    // Skin and tint depend on both switches, the frame on manual alone. With autoOn false the row
    // is red whether the box shows checkBox1 or checkBox2. Force makes each case redraw whatever
    // state the one before it left.
    for (const auto& c : cases) {
        row->RecheckBG(c.manual, c.autoOn, 2, true);
        EXPECT_EQ(skinName(row.get()), c.skin);
        EXPECT_EQ(row->isOnCheckbox->texture(), spriteTexture(c.frame));
        EXPECT_EQ(row->isOnCheckbox->color(), c.tint);
        EXPECT_EQ(row->ModulePriority->text(), "2");
    }
    // Unchanged values without force leave everything as drawn, integrity included.
    m->integrity = 0;
    row->RecheckBG(false, false, 2, false);
    EXPECT_EQ(row->ModuleHealth->text(), "100%");
    // Only the priority differs, 3 instead of 2, yet the health text is redrawn too, and this is
    // when the integrity set to 0 reaches the label. A change of integrity alone therefore needs
    // force to become visible.
    row->RecheckBG(false, false, 3, false);
    EXPECT_EQ(row->ModuleHealth->text(), "0%");

    // The check box and the row send different events.
    press(row->isOnCheckbox);
    press(row.get());
    // Exactly two events: pressing the box must not also select the row it belongs to.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].name, Events::MODULE_ITEM_CHECKED);
    EXPECT_EQ(std::any_cast<RowIndexData>(heard[0].data).index, 4);
    EXPECT_EQ(heard[1].name, Events::MODULE_ITEM_SELECTED);
    EXPECT_EQ(row->isOnCheckbox->alpha(), 1);
}

TEST_F(ModuleRowsTest, FittedModuleRowEdgeCases) {
    auto m = laser();
    // Check box art with one frame: the unchecked box is the faded checked one.
    sprites->removeRegion("checkBox2");
    auto single = std::make_shared<ModulesPanlelItem>(0, m, 10);
    single->RecheckBG(false, true, 1, true);
    EXPECT_EQ(single->isOnCheckbox->texture(), spriteTexture("checkBox1"));
    EXPECT_LT(single->isOnCheckbox->alpha(), 0.5);
    // Both states share one texture here, so alpha alone tells them apart and has to return to 1
    // when the box is checked again.
    single->RecheckBG(true, true, 1, true);
    EXPECT_DOUBLE_EQ(single->isOnCheckbox->alpha(), 1);
    // sprites is the same atlas object as Game::VECTOR_SPRITES, so the row finds the art gone at
    // its next redraw. SetUp builds a new atlas for each test, so the removal does not spread.
    sprites->removeRegion("checkBox1");
    single->RecheckBG(false, true, 2, true);   // no art at all: no box, no crash
    EXPECT_EQ(single->isOnCheckbox, nullptr);

    // A total of zero reads as 0% and must not end in a division by zero.
    EXPECT_EQ(std::make_shared<ModulesPanlelItem>(0, m, 0)->ModulePower->text(), "0%");
    // Index -1 with a null module gives the heading line: no check box, no skin and a bold white
    // label. It is the same class as the real rows, so RecheckBG and touches have to be harmless
    // on it.
    auto header = std::make_shared<ModulesPanlelItem>(-1, nullptr, 10);
    EXPECT_EQ(header->isOnCheckbox, nullptr);
    EXPECT_EQ(skinName(header.get()), "");
    EXPECT_EQ(header->labels[0]->fontStyles().color, 0xFFFFFFu);
    EXPECT_TRUE(header->labels[0]->fontStyles().bold);
    header->RecheckBG(true, true, 1, true);   // nothing to draw, no crash
    press(header.get());
    EXPECT_TRUE(heard.empty());
}

// Cell g stands for the weapon group g + 1, so cells[1] shows and toggles weaponGroupTwo. A cell
// outside its group has the red skin or, as checked on cells[2], a name at half alpha.
TEST_F(ModuleRowsTest, WeaponGroupCellTogglesAfterReporting) {
    auto m = laser();
    m->weaponGroupOne(0);
    m->weaponGroupTwo(1);
    m->weaponGroupThird(0);
    std::shared_ptr<WeaponInGroupPanel> cells[3];
    for (int g = 0; g < 3; ++g) cells[g] = std::make_shared<WeaponInGroupPanel>(m, g);
    EXPECT_EQ(skinName(cells[1].get()), "BG_ActiveMission");
    EXPECT_EQ(cells[1]->ClassLable->fontStyles().color, 0x9FEBFFu);
    EXPECT_EQ(skinName(cells[0].get()), "BG_FailedMission");
    EXPECT_DOUBLE_EQ(cells[2]->NameLabel->alpha(), 0.5);

    // 9 is neither of the two group states, so reading 1 later proves that the listener ran. The
    // variable's address also serves as the key for removing the listener.
    uint32_t seenInGroup = 9;
    engine::Bus::get().addEventListener(Events::WEAPON_IN_GROUP_SELECTED, &seenInGroup, [&](engine::Event& e) {
        auto d = std::any_cast<WeaponInGroupPanel::SelectedData>(e.data());
        seenInGroup = d.module->weaponGroupTwo();
        EXPECT_EQ(d.id, 1);
    });
    press(cells[1].get());
    EXPECT_EQ(seenInGroup, 1u);   // listeners see the module before the toggle
    EXPECT_EQ(m->weaponGroupTwo(), 0u);
    EXPECT_EQ(skinName(cells[1].get()), "BG_FailedMission");
    // The second press shows that the toggle works both ways and leaves group two set, which the
    // mask at the end relies on.
    press(cells[1].get());
    EXPECT_EQ(m->weaponGroupTwo(), 1u);
    // The lambda holds references to locals of this test, so it leaves the bus while they still
    // exist.
    engine::Bus::get().removeEventListener(Events::WEAPON_IN_GROUP_SELECTED, &seenInGroup);

    auto filler = std::make_shared<WeaponInGroupPanel>(nullptr, 0);
    EXPECT_EQ(skinName(filler.get()), "BG_NonActiveMission");
    EXPECT_EQ(filler->ClassLable->text(), "");
    press(filler.get());
    EXPECT_EQ(skinName(filler.get()), "BG_NonActiveMission");
    auto stray = std::make_shared<WeaponInGroupPanel>(m, 5);
    stray->ChangeState();
    // The three groups are the low bits of weaponGroups, and 2 (binary 010) is group two alone. Id
    // 5 matches no group, so ChangeState on that cell must leave these bits as they were.
    EXPECT_EQ(m->weaponGroups & 7u, 2u);
}

// canUse changes the look but not the touch: the unusable card sends its event too. The payload is
// the bare entry pointer, which does not tell a listener whether the module can be used.
TEST_F(ModuleRowsTest, AvailableModuleCard) {
    const BaseModule* entry = entryOf(ModuleSubType::LaserWeapon);
    for (bool canUse : {true, false}) {
        auto card = std::make_shared<ModuleAvailablePanel>(entry, canUse);
        EXPECT_EQ(skinName(card.get()), canUse ? "BG_ActiveMission" : "BG_FailedMission");
        EXPECT_EQ(card->ClassLable->fontStyles().color, 0xD0E8A9u);
        EXPECT_DOUBLE_EQ(card->ClassLable->alpha(), 1);
        EXPECT_EQ(card->PriceLabel->fontStyles().color, canUse ? 0x9FEBFFu : 0xFFFFFFu);
        EXPECT_DOUBLE_EQ(card->PriceLabel->alpha(), canUse ? 1 : 0.5);
        press(card.get());
    }
    // The usable card is pressed first, so heard[1] comes from the unusable one.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].name, Events::MODULE_SHOP_AVAILABLE_SELECTED);
    EXPECT_EQ(std::any_cast<const BaseModule*>(heard[1].data), entry);
}

} // namespace
