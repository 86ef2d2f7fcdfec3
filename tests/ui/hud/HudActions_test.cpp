// The flight actions of the end-of-touch dispatch: power pips, the readiness
// verdicts of the heat sink and shield cells, silent mode, attack, autopilot,
// boost, and names that do nothing.
#include <chrono>
#include <functional>
#include <thread>
#include <string>

#include "HudTestEnv.h"
#include "objects/GameObject.h"
#include "system/Save/Module.h"
#include "system/modules/Heatsink.h"
#include "system/modules/ModuleSubType.h"
#include "system/Fitting/Modules.h"
#include "system/modules/ShieldCellBank.h"
#include "system/modules/Shields.h"
#include "data/ArrowTarget.h"
#include "data/ButtonNames.h"
#include "engine/assets/AssetManager.h"
#include "engine/textures/TextureAtlas.h"
#include "render/CanvasButton.h"
#include "ui/DropDownMenu.h"
#include "ui/RoundMenu.h"
#include "universe/PlanetSystemMap.h"

namespace {

using hud_test::HudTest;

class HudActionsTest : public HudTest {
public:
    void SetUp() override {
        HudTest::SetUp();
        makeShip();
        makeHud();
    }
    Modules& modules() { return *ship->modules; }
    // Fits a fresh, whole, powered module of the entry into the slot.
    Module* fit(const BaseModule* entry, int32_t slot) {
        modules().AddToSlotNew(entry, slot);
        Module* m = modules().at(slot);
        m->integrityMax = 100;
        m->integrity = 100;
        m->IsOnManual(true);
        m->IsOnAuto(true);
        return m;
    }
    int32_t lastSlot() { return modules().size() - 1; }
};

TEST_F(HudActionsTest, PowerPipsMoveOneAtATime) {
    Modules& m = modules();
    m.powerSysPrior = 3;
    m.powerEngPrior = 2;
    m.powerWepPrior = 1;
    struct Step {
        const char* button;
        double sys, eng, wep;
    };
    const Step steps[] = {
        {ButtonNames::BUTTON_ACTION_POWER_SYS, 4, 1, 1},  // from engines (greater than weapons)
        {ButtonNames::BUTTON_ACTION_POWER_WEP, 3, 1, 2},  // from systems (engines not greater)
        {ButtonNames::BUTTON_ACTION_POWER_ENG, 2, 2, 2},  // from systems (weapons not greater)
        {ButtonNames::BUTTON_ACTION_POWER_SYS, 3, 2, 1},  // equal donors: weapons give
        {ButtonNames::BUTTON_ACTION_POWER_ENG, 2, 3, 1},  // weapons not greater than systems: systems give
        {ButtonNames::BUTTON_ACTION_POWER_ENG, 1, 4, 1},
        {ButtonNames::BUTTON_ACTION_POWER_ENG, 1, 4, 1},  // at 4 nothing moves
    };
    for (const Step& s : steps) {
        end(s.button);
        EXPECT_EQ(m.powerSysPrior, s.sys) << s.button;
        EXPECT_EQ(m.powerEngPrior, s.eng) << s.button;
        EXPECT_EQ(m.powerWepPrior, s.wep) << s.button;
    }
    // The derived figures follow the pips, also when nothing moved.
    EXPECT_DOUBLE_EQ(ship->info->SpeedMaxWithPriority, ship->info->SpeedMax * 1.3);
    EXPECT_DOUBLE_EQ(ship->info->ShieldsPipDmgKoefDecrease, 1);
    // A ship being removed changes nothing.
    ship->killMe = true;
    end(ButtonNames::BUTTON_ACTION_POWER_SYS);
    EXPECT_EQ(m.powerSysPrior, 1);
}

// One table of readiness verdicts: each case prepares the ship, releases the
// button, and expects one red line of the kind (or none) and the device state.
TEST_F(HudActionsTest, ReadinessVerdictTable) {
    ShipsManager::currentTime = 12.5;
    struct Case {
        const char* name;
        const char* button;
        std::function<void(HudActionsTest&)> prepare;
        const char* kind;
        const char* text;   // nullptr: no message
        std::function<bool(Ship&)> state;
    };
    auto heat = [](HudActionsTest& t) {
        t.fit(Heatsink::HeatsinkE, t.lastSlot());
        t.ship->info->heatCount = 1;
    };
    auto cells = [](HudActionsTest& t) {
        t.fit(Shields::SecondE, 1);
        t.fit(ShieldCellBank::FirstD, t.lastSlot());
        t.ship->info->ShieldMax = 100;
        t.ship->info->ShieldIsBroken(false);
        t.ship->info->cellsCount = 2;
    };
    auto heatOn = [](Ship& s) { return s.HeatsinkActivated; };
    auto heatOff = [](Ship& s) { return !s.HeatsinkActivated; };
    auto cellsIdle = [](Ship& s) { return s.ShieldCellActivatedTime <= 0; };
    const Case cases[] = {
        {"no heat sink", ButtonNames::BUTTON_ACTION_HEATSINK, [](HudActionsTest&) {}, "noHeatsink",
         "No module: heat sink", heatOff},
        {"unpowered", ButtonNames::BUTTON_ACTION_HEATSINK,
         [&](HudActionsTest& t) {
             heat(t);
             t.modules().at(t.lastSlot())->IsOnManual(false);
         },
         "noHeatsink", "No power: heat sink", heatOff},
        {"integrity 0.69", ButtonNames::BUTTON_ACTION_HEATSINK,
         [&](HudActionsTest& t) {
             heat(t);
             t.modules().at(t.lastSlot())->integrity = 69;
         },
         "noHeatsink", "Damaged: heat sink", heatOff},
        {"integrity 0.7 passes", ButtonNames::BUTTON_ACTION_HEATSINK,
         [&](HudActionsTest& t) {
             heat(t);
             t.modules().at(t.lastSlot())->integrity = 70;
         },
         "noHeatsink", nullptr, heatOn},
        {"no charges", ButtonNames::BUTTON_ACTION_HEATSINK,
         [&](HudActionsTest& t) {
             heat(t);
             t.ship->info->heatCount = 0;
         },
         "noHeatsink", "No charges: heat sink", heatOff},
        {"already draining", ButtonNames::BUTTON_ACTION_HEATSINK,
         [&](HudActionsTest& t) {
             heat(t);
             t.ship->HeatsinkActivated = true;
         },
         "noHeatsink", "Already on: heat sink", heatOn},
        {"heat sink in slot 0 counts", ButtonNames::BUTTON_ACTION_HEATSINK,
         [](HudActionsTest& t) {
             t.fit(Heatsink::HeatsinkE, 0);
             t.ship->info->heatCount = 1;
         },
         "noHeatsink", nullptr, heatOn},
        {"cells empty while running", ButtonNames::BUTTON_ACTION_SHIELD_CELL,
         [&](HudActionsTest& t) {
             cells(t);
             t.ship->info->cellsCount = 0;
             t.ship->ShieldCellActivatedTime = 3;
         },
         "noShieldCell", "No charges: shield cells", [](Ship& s) { return s.ShieldCellActivatedTime == 3; }},
        {"cells running", ButtonNames::BUTTON_ACTION_SHIELD_CELL,
         [&](HudActionsTest& t) {
             cells(t);
             t.ship->ShieldCellActivatedTime = 3;
         },
         "noShieldCell", "Already on: shield cells", [](Ship& s) { return s.ShieldCellActivatedTime == 3; }},
        {"shields broken", ButtonNames::BUTTON_ACTION_SHIELD_CELL,
         [&](HudActionsTest& t) {
             cells(t);
             t.ship->info->ShieldIsBroken(true);
         },
         "noShieldCell", "Shields are down", cellsIdle},
        {"shield capacity below 1", ButtonNames::BUTTON_ACTION_SHIELD_CELL,
         [&](HudActionsTest& t) {
             cells(t);
             t.ship->info->ShieldMax = 0.5;
         },
         "noShieldCell", "Shields are down", cellsIdle},
        {"cells fire", ButtonNames::BUTTON_ACTION_SHIELD_CELL, cells, "noShieldCell", nullptr,
         [](Ship& s) {
             return s.ShieldCellActivatedTime == 12.5 && s.ShieldCellDurationTime == ShieldCellBank::FirstD->duration &&
                    s.ShieldRegPerSec == ShieldCellBank::FirstD->shieldPerSec;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ShipsManager::currentTime = 12.5;
        c.prepare(*this);
        hud->externalMenu->ShowHide();
        end(c.button);
        EXPECT_EQ(message(c.kind), c.text ? c.text : "");
        EXPECT_EQ(messageCount(), c.text ? 1u : 0u);
        EXPECT_TRUE(c.state(*ship));
        EXPECT_FALSE(hud->externalMenu->isOpen());   // the menu closes whatever the outcome
    }
}

TEST_F(HudActionsTest, SilentModeDropsTheShields) {
    ASSERT_GE(ship->info->ShieldsId(), 0);
    ship->info->Shield(50);
    ship->info->ShieldIsBroken(false);
    end(ButtonNames::BUTTON_ACTION_SILENT_MODE);
    EXPECT_TRUE(ship->silentMode);
    EXPECT_EQ(ship->info->Shield(), 0);
    EXPECT_TRUE(ship->info->ShieldIsBroken());
    EXPECT_EQ(message("silent"), "Silent");
    // Off again: one line of the same kind, shields left as they are.
    end(ButtonNames::BUTTON_ACTION_SILENT_MODE);
    EXPECT_FALSE(ship->silentMode);
    EXPECT_EQ(message("silent"), "Loud");
    EXPECT_EQ(messageCount(), 1u);
    EXPECT_TRUE(ship->info->ShieldIsBroken());
    // Right after silent mode the shield cells are refused for the shields.
    fit(ShieldCellBank::FirstD, lastSlot());
    ship->info->cellsCount = 1;
    end(ButtonNames::BUTTON_ACTION_SILENT_MODE);
    end(ButtonNames::BUTTON_ACTION_SHIELD_CELL);
    EXPECT_EQ(message("noShieldCell"), "Shields are down");
}

TEST_F(HudActionsTest, AttackTapOnLongPressOff) {
    clock.set(10000);
    start(ButtonNames::BUTTON_ACTION_ATTACK);
    clock.set(10700);
    end(ButtonNames::BUTTON_ACTION_ATTACK);
    const bool armed = ship->modules->AttackModeWeaponGroup != 0;
    EXPECT_EQ(ship->AttackMode, armed);
    clock.set(20000);
    start(ButtonNames::BUTTON_ACTION_ATTACK);
    clock.set(20710);
    end(ButtonNames::BUTTON_ACTION_ATTACK);
    EXPECT_FALSE(ship->AttackMode);
    EXPECT_EQ(ship->modules->AttackModeWeaponGroup, 0);
    // Not drawn: the fire button still allows firing but arms nothing.
    ship->rendered = false;
    start(ButtonNames::BUTTON_ACTION_FIRE);
    EXPECT_TRUE(controls->fire);
    EXPECT_TRUE(ShipsManager::needCheckValid);
    EXPECT_FALSE(ship->AttackMode);
    end(ButtonNames::BUTTON_ACTION_FIRE);
    EXPECT_FALSE(controls->fire);
    EXPECT_FALSE(ShipsManager::needCheckValid);
}

TEST_F(HudActionsTest, AutopilotFollowsTheArrowUnlessWarping) {
    auto target = std::make_shared<GameObject>(0, 0);
    hud->shipMenu->ShowHide();
    end(ButtonNames::BUTTON_ACTION_AUTOPILOT);   // no arrow: nothing, menu stays
    EXPECT_TRUE(hud->shipMenu->isOpen());
    EXPECT_EQ(messageCount(), 0u) << "no line about it";
    hud->arrowTarget = std::make_shared<ArrowTarget>();
    end(ButtonNames::BUTTON_ACTION_AUTOPILOT);   // an arrow to nothing: the same
    EXPECT_TRUE(hud->shipMenu->isOpen());
    EXPECT_EQ(messageCount(), 0u);
    EXPECT_NE(ship->behaivor, &NPCType::Trader);
    hud->arrowTarget->arrowObject = target;
    ShipsManager::warpOut = true;
    end(ButtonNames::BUTTON_ACTION_AUTOPILOT);
    EXPECT_TRUE(hud->shipMenu->isOpen());
    EXPECT_NE(ship->behaivor, &NPCType::Trader);
    ShipsManager::warpOut = false;
    end(ButtonNames::BUTTON_ACTION_AUTOPILOT);
    EXPECT_EQ(ship->behaivor, &NPCType::Trader);
    EXPECT_EQ(ship->target(), target.get());
    EXPECT_FALSE(hud->shipMenu->isOpen());
}

// The ship menu's Planets entry shows the system map and closes the menu, also
// when no map is made; the same action from a quick key leaves a closed menu closed.
TEST_F(HudActionsTest, SystemMapEntryClosesTheShipMenu) {
    auto finish = [&](RoundMenu& menu) {
        for (int i = 0; i < 60 && menu.state() != PopOutMenu::Open && menu.state() != PopOutMenu::Closed; ++i)
            menu.Update(1.0 / 60);
    };
    for (const bool withMap : {true, false}) {
        std::shared_ptr<PlanetSystemMap> map;
        if (withMap) {
            map = std::make_shared<PlanetSystemMap>(screen::width, screen::height, nullptr);
            map->setVisible(false);
            stage().addChild(map);
        }
        RoundMenu& menu = *hud->shipMenu;
        end(ButtonNames::BUTTON_ACTION_SHOW_SHIP_MENU);
        finish(menu);
        ASSERT_EQ(menu.state(), PopOutMenu::Open) << withMap;
        end(ButtonNames::BUTTON_SCREEN_SYSTEM_OBJECTS_MAP);
        EXPECT_FALSE(menu.isOpen()) << withMap;
        finish(menu);
        EXPECT_EQ(menu.state(), PopOutMenu::Closed) << withMap;
        if (map) EXPECT_TRUE(map->visible());
        end(ButtonNames::BUTTON_SCREEN_SYSTEM_OBJECTS_MAP);
        EXPECT_EQ(menu.state(), PopOutMenu::Closed) << withMap;
        if (map) map->Destroy();
    }
}

TEST_F(HudActionsTest, BoostAndNamesWithoutEffect) {
    for (int i = 0; i < 3; ++i) end(ButtonNames::BUTTON_ACTION_BOOST);
    EXPECT_TRUE(controls->boost);
    const bool attack = ship->AttackMode;
    for (const char* name : {ButtonNames::BUTTON_SET_AS_TARGET, ButtonNames::BUTTON_SCAN_CARGO,
                             ButtonNames::BUTTON_ATTACK_NPC, "", "NOT_A_BUTTON", ButtonNames::BUTTON_ACTION_SESMIC_CHRG_})
        end(name);
    EXPECT_EQ(ship->AttackMode, attack);
    EXPECT_EQ(ship->target(), nullptr);
    EXPECT_EQ(messageCount(), 0u);
}

} // namespace

// A closing menu's entries still fly home on the screen but take no touch, so a
// tap on the ship right after the menu closed opens no entry; opened again,
// they take touches again.
TEST_F(HudActionsTest, AClosingMenuTakesNoTouch) {
    RoundMenu& menu = *hud->portMenu;
    auto touchable = [&] {
        size_t n = 0;
        for (auto* b : menu.buttons()) n += b->touchable() ? 1 : 0;
        return n;
    };
    menu.ShowHide();
    for (int i = 0; i < 30 && menu.state() != PopOutMenu::Open; ++i) menu.Update(1.0 / 60);
    ASSERT_EQ(menu.state(), PopOutMenu::Open);
    EXPECT_EQ(touchable(), menu.buttons().size());
    menu.ShowHide();
    menu.Update(1.0 / 60);
    ASSERT_EQ(menu.state(), PopOutMenu::Closing);
    EXPECT_GT(menu.buttons().front()->alpha(), 0);
    EXPECT_EQ(touchable(), 0u);
    menu.ShowHide();
    menu.Update(1.0 / 60);
    EXPECT_EQ(touchable(), menu.buttons().size());
}

// The Menu list leads to Help in one tap: opening it prepares the help pages'
// pictures (decoded on a worker, the atlas made in a later frame), so that the
// first help page finds them made. Closing and opening it again changes nothing.
TEST_F(HudActionsTest, TheMenuListMakesTheHelpPicturesAheadOfHelp) {
    Game::AM = std::make_shared<engine::AssetManager>(1.0);
    Game::HELP_SPRITES.reset();
    ASSERT_EQ(Game::AM->getTextureAtlas("help"), nullptr);
    app().step();
    EXPECT_EQ(Game::HELP_SPRITES, nullptr) << "nothing is made before the list opens";
    end(ButtonNames::BUTTON_ACTION_BOTTOM_MENU);
    ASSERT_TRUE(hud->bottomMenu->isOpen());
    // The worker's decoding takes its time; the frames go on meanwhile.
    for (int i = 0; i < 5000 && !Game::HELP_SPRITES; ++i) {
        app().step();
        if (!Game::HELP_SPRITES) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_NE(Game::HELP_SPRITES, nullptr);
    EXPECT_EQ(Game::AM->getTextureAtlas("help"), Game::HELP_SPRITES);
    for (const char* picture : {"combat", "missions", "fleet", "dialogs"})
        EXPECT_NE(Game::HELP_SPRITES->getTexture(picture), nullptr) << picture;
    const std::shared_ptr<engine::TextureAtlas> made = Game::HELP_SPRITES;
    end(ButtonNames::BUTTON_ACTION_BOTTOM_MENU);
    end(ButtonNames::BUTTON_ACTION_BOTTOM_MENU);
    for (int i = 0; i < 3; ++i) app().step();
    EXPECT_EQ(Game::HELP_SPRITES, made);
    EXPECT_EQ(Game::AM->getTextureAtlas("help"), made);
    Game::HELP_SPRITES.reset();
    Game::AM.reset();
}
