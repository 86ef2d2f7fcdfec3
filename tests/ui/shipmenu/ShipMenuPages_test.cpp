// The pages of the ship menu, the map menu and the help menu in their hosts:
// every page opens and closes back to its host's root; jettisoning keeps a
// story delivery's goods; module switches and priorities; weapon groups take
// effect when the page is left; a failed mission leaves the log with its
// reputation loss; rewards are paid once and saturate the balance; bookmarks
// are added, refused past the limit and deleted; the planet sheet leaves the
// shared generator where it stood.
#include <gtest/gtest.h>
#include <algorithm>

#include <filesystem>
#include <functional>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/anim/Juggler.h"
#include "engine/events/Bus.h"
#include "engine/input/Keyboard.h"
#include "engine/input/KeyboardEvent.h"
#include "engine/services/GameServices.h"
#include "engine/ui/Alert.h"
#include "engine/ui/Button.h"
#include "engine/ui/Callout.h"
#include "engine/ui/DeviceCapabilities.h"
#include "engine/ui/PickerList.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/FeathersControl.h"
#include "engine/ui/Header.h"
#include "engine/ui/FocusManager.h"
#include "engine/ui/StackScreenNavigator.h"
#include "engine/ui/TextInput.h"
#include "ui/elements/ModulesPanlelItem.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "system/ShipType.h"
#include "base/screen.h"
#include "base/GameGlobals.h"
#include "base/GameAtlases.h"
#include "base/Platform.h"
#include "base/lang.h"
#include "support/CatalogueUiFixture.h"
#include "assets/DBs.h"
#include "data/StationDBItem.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "data/GoodsType.h"
#include "system/MapBookmark.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionType.h"
#include "system/Quests/QuestSettings.h"
#include "system/Quests/StoryMod.h"
#include "system/Quests/StoryPart.h"
#include "render/Render.h"
#include "universe/Managers/ManagerBase.h"
#include "universe/Managers/StoryManager.h"
#include "universe/Universe.h"
#include "base/Rndm.h"
#include "system/Save/Achievement.h"
#include "system/Save/CloudLeaderboards.h"
#include "system/Save/GameServiceFlags.h"
#include "system/Save/GameServicesState.h"
#include "system/Save/GoogleGameServices.h"
#include "system/Save/QuestsSave.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ExtraData2.h"
#include "system/Save/Module.h"
#include "system/Fleet.h"
#include "universe/Managers/FleetManager.h"
#include "system/Save/ModulesData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "system/Save/StationProgressData.h"
#include "system/Tasks/ExpeditionProcessor.h"
#include "system/Tasks/ExpeditionTask.h"
#include "system/Tasks/ExpeditionTasksItem.h"
#include "system/chances/PlanetConfig.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleCatalogue.h"
#include "system/modules/ModuleType.h"
#include "system/Fitting/Modules.h"
#include "data/PlanetType.h"
#include "ui/GameMenu.h"
#include "ui/HelpMenu.h"
#include "engine/ui/Label.h"
#include "ui/MapMenu.h"
#include "ui/keyboard/SoftKeyboard.h"
#include "ui/screens/MAP_Screen.h"
#include "ui/elements/AchievementRow.h"
#include "ui/elements/ButtonPanleWithIcon.h"
#include "ui/elements/QuestItemPlnel.h"
#include "ui/hud/HudScreenData.h"
#include "ui/hud/HudScreens.h"
#include "ui/screens/CargoScreen.h"
#include "ui/screens/FleetScreen.h"
#include "ui/screens/GameServicesScreen.h"
#include "ui/screens/LeadersAndAchivsScreen.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/screens/MAP_BookmarksScreen.h"
#include "ui/screens/MAP_FILTER_SCREEN.h"
#include "ui/screens/MainScreen.h"
#include "ui/screens/MenuScreens.h"
#include "ui/screens/MissionsShipScreen.h"
#include <functional>
#include "ui/screens/TileList.h"
#include "ui/elements/ExpeditionTaskItem.h"
#include "ui/elements/DailyTaskItem.h"
#include "system/Tasks/TimeServer.h"
#include "system/Events.h"
#include "engine/geom/Rectangle.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/textures/Texture.h"
#include "engine/textures/Bitmap.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/ui/Toast.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/ArrayCollection.h"
#include "engine/ui/PageIndicator.h"
#include "engine/ui/List.h"
#include "engine/ui/DefaultListItemRenderer.h"
#include "ui/screens/ModulesScreen.h"
#include "ui/screens/PlanetInfoScreen.h"
#include "ui/screens/ScreenFrame.h"
#include "universe/Galaxy/GalaxyCoords.h"
#include "universe/Managers/ShipsManager.h"
#include "data/RealStar.h"

using namespace engine;

namespace {

// The stage owns the three menu hosts and the fixture keeps plain pointers to them, good until
// TearDown removes them. Tests move between pages through the hosts' navigators and call settle()
// after a change, so that the active page is laid out before they look at it.
class ShipMenuPages : public ui_test::CatalogueUiFixture {
protected:
    void SetUp() override {
        CatalogueUiFixture::SetUp();
        ShipsManager::reset();
        Platform::isIOS = false;
        // These are the answers of the questions the pages ask; the tests press them by position
        // with AnswerAlert.
        for (const auto& [k, v] : std::vector<std::pair<const char*, const char*>>{
                 {"YesAnswer", "Yes"}, {"NoAnswer", "No"}, {"BOOKMARK_USE_goto", "Go"},
                 {"BOOKMARK_USE_delete", "Delete"}, {"GarageActionCancel", "Cancel"}, {"OkButton", "OK"}})
            lang::dic[k] = v;
        // The save, settings, stage size, page factories and player's ship are in place before the
        // hosts are made, because the pages draw on them when they are built.
        Save::current = std::make_shared<Save>();
        GameGlobals::save_settings = std::make_shared<SettingsSave>();
        GameGlobals::save_settings->_settings2.landscape = true;
        screen::width = screen::width_no_shifts = kStageW;
        screen::height = kStageH;
        MenuScreens::install();
        ship = std::make_shared<Ship>(ShipType::VERTEX, false);
        ship->behaivor = &NPCType::Player;
        ShipsManager::player_ship = ship;
        // The ship and the save share one hold, so goods jettisoned on a page are gone for both.
        if (ship->info) ship->info->cargo = Save::current->_cargo;
        game = stage().addChild(std::make_shared<GameMenu>(MenuScreens::shipPages()));
        map = stage().addChild(std::make_shared<MapMenu>(MenuScreens::mapPages()));
        help = stage().addChild(std::make_shared<HelpMenu>(MenuScreens::helpPages()));
        settle();
    }
    void TearDown() override {
        // The hosts are removed while the save, settings and ship still exist, since their pages
        // work on them. The null check covers a set-up that ended before the hosts were made.
        for (DisplayObject* host : {static_cast<DisplayObject*>(game), static_cast<DisplayObject*>(map),
                                    static_cast<DisplayObject*>(help)})
            if (host) host->removeFromParent(true);
        ShipsManager::player_ship.reset();
        ship.reset();
        ShipsManager::reset();
        Save::current.reset();
        GameGlobals::save_settings.reset();
        HudScreenData::reset();
        Bus::reset();
        UiFixture::TearDown();
    }
    // Lays out the pages on show, as a drawn frame does.
    void settle() {
        app().juggler().advanceTime(0.001);   // deferred disposals of pages left
        frame();
        // The active page of each host is laid out whether or not the host is visible; a host
        // without a navigator or an active page is passed over.
        for (MenuPageHost h : {MenuPageHost{game ? game->navigator() : nullptr}, MenuPageHost{map ? map->navigator() : nullptr},
                               MenuPageHost{help ? help->navigator() : nullptr}})
            if (h.nav && h.nav->activeScreen()) FeathersControl::validateObject(h.nav->activeScreen());
    }
    struct MenuPageHost {
        StackScreenNavigator* nav;
    };
    // Opens a ship-menu page from the root page, as the HUD does.
    DisplayObject* open(const std::string& id) {
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. If the
        // opening fails, the page still on show is returned, so callers check its id or type.
        EXPECT_TRUE(HudScreens::Open(HudScreens::Host::Game, GameMenu::SCREEN_MAIN_ID, id)) << id;
        settle();
        return game->navigator()->activeScreen();
    }
    // Gives null when the active page is of another type, which the callers' ASSERT_NE catches
    // before the page is used.
    template <typename T> T* openAs(const std::string& id) { return dynamic_cast<T*>(open(id)); }
    void backToRoot() {
        // The event's name is the id of the page to go to, so the page is left by the same route
        // it would use itself.
        game->navigator()->activeScreen()->dispatchEventWith(GameMenu::SCREEN_MAIN_ID);
        settle();
    }
    // A story mission taken, to deliver 10 gold: the hold keeps that much on board.
    static void takeStoryGoldDelivery() {
        // All four fields matter: a card that is not a story mission, or not a goods delivery,
        // reserves nothing. Call this before opening the cargo page, so the page sees the mission
        // from the start.
        auto card = std::make_shared<MissionCard>();
        card->Type = &MissionType::TransferGoods;
        card->Story = true;
        card->TargetGoods = GoodsType::Gold;
        card->TargetGoodsCount = 10;
        Save::current->_progress->missions.push_back(card);
    }
    std::shared_ptr<Ship> ship;
    GameMenu* game = nullptr;
    MapMenu* map = nullptr;
    HelpMenu* help = nullptr;
};

TEST_F(ShipMenuPages, EveryPageOpensAndClosesToTheRoot) {
    const std::string pages[] = {GameMenu::SCREEN_CARGO_ID,        GameMenu::SCREEN_OBJECTs_ID,
                                 GameMenu::SCREEN_MODULES_ID,      GameMenu::SCREEN_SHIP_MISSIONS_ID,
                                 GameMenu::SCREEN_PLANET_INFO_ID,  GameMenu::SCREEN_REPAIR_MODULE_ID,
                                 GameMenu::SCREEN_INFO_ID,         GameMenu::SCREEN_FLEET_ID,
                                 GameMenu::SCREEN_DISCOVERIES_ID};
    // The pages whose header button is the back arrow at the left; the others
    // with a button have a plain one at the right.
    const std::string backArrow[] = {GameMenu::SCREEN_CARGO_ID, GameMenu::SCREEN_SHIP_MISSIONS_ID,
                                     GameMenu::SCREEN_INFO_ID};
    for (const std::string& id : pages) {
        DisplayObject* page = open(id);
        ASSERT_NE(page, nullptr) << id;
        EXPECT_EQ(game->navigator()->activeScreenID(), id);
        // A ScreenFrame behind the id shows that it has a built page and not just an entry in the
        // navigator.
        EXPECT_EQ(dynamic_cast<ScreenFrame*>(page) != nullptr, true) << id << " has a page of its own";
        // The discoveries page has no button in its header, so it is left out here; its header has
        // a test of its own further down.
        if (id != GameMenu::SCREEN_DISCOVERIES_ID) {
            auto* header = dynamic_cast<ScreenFrame*>(page)->header();
            ASSERT_NE(header, nullptr) << id;
            // Membership in the short list decides the side. The button must be alone there, the
            // other side must be empty, and the back style must be present exactly on the left.
            const bool left = std::find(std::begin(backArrow), std::end(backArrow), id) != std::end(backArrow);
            const auto& items = left ? header->leftItems() : header->rightItems();
            EXPECT_TRUE((left ? header->rightItems() : header->leftItems()).empty()) << id;
            ASSERT_EQ(items.size(), 1u) << id;
            auto* button = dynamic_cast<Button*>(items.front().get());
            ASSERT_NE(button, nullptr) << id;
            EXPECT_EQ(button->hasStyleName(Button::ALTERNATE_STYLE_NAME_BACK_BUTTON), left) << id;
        }
        backToRoot();
        EXPECT_EQ(game->navigator()->activeScreenID(), GameMenu::SCREEN_MAIN_ID) << id;
        // The static instance has to follow the root page that was just built and not keep
        // pointing at the one that was left.
        EXPECT_EQ(MainScreen::_instance, game->navigator()->activeScreen());
    }
    // Pages reached from other pages.
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {GameMenu::SCREEN_INFO_ID, GameMenu::SCREEN_RATING_BATTLES_ID},
             {GameMenu::SCREEN_INFO_ID, GameMenu::SCREEN_DISCOVERIES_PLANETS_ID},
             {GameMenu::SCREEN_DISCOVERIES_ID, GameMenu::SCREEN_STARS_ID},
             {GameMenu::SCREEN_DISCOVERIES_ID, GameMenu::SCREEN_PLANETS_ID}}) {
        // A second-level page is opened by its parent, so the parent comes first. The way back
        // runs through the parent too, before backToRoot() returns to the main page.
        open(from)->dispatchEventWith(to);
        settle();
        EXPECT_EQ(game->navigator()->activeScreenID(), to);
        EXPECT_NE(dynamic_cast<ScreenFrame*>(game->navigator()->activeScreen()), nullptr) << to;
        game->navigator()->activeScreen()->dispatchEventWith(from);
        settle();
        backToRoot();
    }
    // The map host goes through the same round trip, with its own root page as the place to return
    // to.
    for (const std::string& id : {MapMenu::FILTER_SCREEN_ID, MapMenu::BOOKMARKS_SCREEN_ID}) {
        ASSERT_TRUE(HudScreens::Open(HudScreens::Host::Map, MapMenu::MAP_MAIN_SCREEN_ID, id)) << id;
        settle();
        EXPECT_NE(dynamic_cast<ScreenFrame*>(map->navigator()->activeScreen()), nullptr) << id;
        map->navigator()->activeScreen()->dispatchEventWith(MapMenu::MAP_MAIN_SCREEN_ID);
        settle();
    }
    EXPECT_TRUE(HudScreens::Open(HudScreens::Host::Help, HelpMenu::SCREEN_HELP_HEADERS_ID, HelpMenu::SCREEN_ACHIVES_ID));
    settle();
    EXPECT_NE(dynamic_cast<ScreenFrame*>(help->navigator()->activeScreen()), nullptr);
}

// The map's page puts away the on-screen keyboard the game handed its host.
TEST_F(ShipMenuPages, TheMapPageHidesTheKeyboardTheGameHandedItsHost) {
    auto keyboard = std::make_shared<SoftKeyboard>();
    keyboard->setVisible(true);
    // The host gets a function that supplies the keyboard, not the keyboard itself. The function
    // holds a shared reference, so the object lives as long as the host can ask for it.
    map->keyboard = [keyboard] { return keyboard.get(); };
    map->setVisible(true);
    settle();
    auto* page = dynamic_cast<MAP_Screen*>(map->navigator()->activeScreen());
    ASSERT_NE(page, nullptr);
    page->backButton_triggeredHandler();
    EXPECT_FALSE(keyboard->visible());
    // Clearing the function drops its reference, so the keyboard ends with this test and not with
    // the host.
    map->keyboard = nullptr;
}

TEST_F(ShipMenuPages, CloseHidesTheMenuWithTheRootActive) {
    auto* cargo = openAs<CargoScreen>(GameMenu::SCREEN_CARGO_ID);
    ASSERT_NE(cargo, nullptr);
    // The back arrow of a page opened from the root closes the whole menu. The navigator still has
    // to return to the root page, so that the next opening does not start in the cargo page.
    cargo->backButton_triggeredHandler();
    settle();
    EXPECT_FALSE(game->visible());
    EXPECT_EQ(game->navigator()->activeScreenID(), GameMenu::SCREEN_MAIN_ID);
}

TEST_F(ShipMenuPages, JettisonKeepsTheStoryDeliveryGoods) {
    // This is a reference to the save's own hold, so the checks after the answers see what the
    // page did to it.
    CargoData& hold = *Save::current->_cargo;
    hold.cargoType = {GoodsType::Coltan->_typeName, GoodsType::Gold->_typeName};
    // With 25 gold and 10 reserved, 15 may go. The coltan lies in row 0 and the gold in row 1, the
    // positions passed to onCargoSelected below.
    hold.cargoCount = {5, 25};
    takeStoryGoldDelivery();
    // View is static and keeps its value between tests, so it is set before the page is built from
    // it.
    CargoScreen::View = 0;
    auto* page = openAs<CargoScreen>(GameMenu::SCREEN_CARGO_ID);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->panelsCargo.size(), 2u);
    page->onCargoSelected(1);
    ASSERT_TRUE(ScreenFrame::AnswerAlert(0));   // yes
    // Saying yes drops the 15 spare units and leaves the reserved 10; the coltan beside them is
    // untouched.
    EXPECT_EQ(hold.GetCargoTypeCountByName(GoodsType::Gold->_typeName), 10);
    EXPECT_EQ(hold.GetCargoTypeCountByName(GoodsType::Coltan->_typeName), 5);
    page->onCargoSelected(0);
    ASSERT_TRUE(ScreenFrame::AnswerAlert(1));   // no
    EXPECT_EQ(hold.GetCargoTypeCountByName(GoodsType::Coltan->_typeName), 5);
}

// Jettison all looks idle while it would put nothing into space: an empty
// hold, or one holding only what a story delivery keeps on board.
TEST_F(ShipMenuPages, JettisonAllLooksIdleWhileItWouldDropNothing) {
    CargoData& hold = *Save::current->_cargo;
    takeStoryGoldDelivery();
    struct Case {
        const char* what;
        std::vector<std::string> goods;
        std::vector<int32_t> counts;
        bool lit;
    };
    // The delivery reserves 10 gold, so a hold of exactly 10 has nothing to drop, while 12 leaves
    // 2 and lights the button. Coltan is not reserved, so 3 of it are enough.
    const Case cases[] = {
        {"an empty hold", {}, {}, false},
        {"only the story delivery's gold", {GoodsType::Gold->_typeName}, {10}, false},
        {"gold beyond the delivery's", {GoodsType::Gold->_typeName}, {12}, true},
        {"other goods", {GoodsType::Coltan->_typeName}, {3}, true},
    };
    CargoScreen::View = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The hold is filled before the page opens, because the button's look is checked right
        // after the opening.
        hold.cargoType = c.goods;
        hold.cargoCount = c.counts;
        auto* page = openAs<CargoScreen>(GameMenu::SCREEN_CARGO_ID);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->DropAllCargoBTN, nullptr);
        EXPECT_DOUBLE_EQ(page->DropAllCargoBTN->alpha(), c.lit ? 1.0 : 0.3);
        // Going back to the root makes the next case open a newly built page instead of reading
        // the old one's button.
        backToRoot();
    }
    // Emptied by the button itself, it goes idle at once.
    hold.cargoType = {GoodsType::Coltan->_typeName};
    hold.cargoCount = {3};
    auto* page = openAs<CargoScreen>(GameMenu::SCREEN_CARGO_ID);
    ASSERT_NE(page, nullptr);
    page->DropAllCargoButton_triggeredHandler();
    ASSERT_TRUE(ScreenFrame::AnswerAlert(0));   // yes
    // The story mission is still in the log, but it reserves gold and the hold has just coltan, so
    // all of it goes. The button must dim on the same page, without opening it again.
    EXPECT_EQ(hold.cargoTotal(), 0);
    EXPECT_DOUBLE_EQ(page->DropAllCargoBTN->alpha(), 0.3);
}

// Regroup looks idle while no escort flies in this system (one on its way
// counts for nothing), and "Service all" while there is nothing to pay for
// (no escort, one away, one here in full repair); each lights up at the
// page's redraw once it has something to do.
TEST_F(ShipMenuPages, RegroupAndServiceAllLookIdleWithNothingToDo) {
    auto escortShip = std::make_shared<Ship>(ShipType::ION, false);
    ASSERT_NE(escortShip->modules, nullptr);
    // The module in slot 0 is the one the cases wear down; half its full integrity is enough to
    // make a repair due.
    Module* hull = escortShip->modules->at(0);
    ASSERT_NE(hull, nullptr);
    auto escort = std::make_shared<Fleet>();
    escort->Name = "Ann";
    escort->shipType = ShipType::ION;
    struct Case {
        const char* what;
        bool inFleet, here, worn;
        double regroup, service;
    };
    // The escort on its way is worn as well, which shows that the damage of a ship that is not
    // here does not light up the service.
    const Case cases[] = {
        {"no escort", false, false, false, 0.3, 0.3},
        {"an escort on its way", true, false, true, 0.3, 0.3},
        {"an escort here in full repair", true, true, false, 1.0, 0.3},
        {"a worn escort here", true, true, true, 1.0, 1.0},
    };
    auto* page = openAs<FleetScreen>(GameMenu::SCREEN_FLEET_ID);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->RegroupButton, nullptr);
    ASSERT_NE(page->RepairAllButton, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FleetManager::fleet.clear();
        if (c.inFleet) FleetManager::fleet = {escort};
        // The link is cleared first and set again just for the cases with the escort here, so no
        // case depends on the one before.
        escort->shipLink.reset();
        if (c.here) escort->shipLink = escortShip;
        hull->integrity = c.worn ? hull->integrityMax / 2 : hull->integrityMax;
        // The page stays open for all the cases; this event makes it redraw, as a change in the
        // fleet does.
        Bus::get().dispatchEventWith(Events::FLEET_CHANGED);
        EXPECT_DOUBLE_EQ(page->RegroupButton->alpha(), c.regroup);
        EXPECT_DOUBLE_EQ(page->RepairAllButton->alpha(), c.service);
    }
    // The press calls the escort back to the player's ship.
    page->RegroupButton->dispatchEventWith(EventType::TRIGGERED);
    EXPECT_EQ(escortShip->target(), ship.get());
    // The fleet list is static and would carry the escort into the next test.
    FleetManager::fleet.clear();
}

TEST_F(ShipMenuPages, ModuleSwitchAndPriorityCycle) {
    ModulesScreen::View = 0;
    auto* page = openAs<ModulesScreen>(GameMenu::SCREEN_MODULES_ID);
    ASSERT_NE(page, nullptr);
    ASSERT_GE(page->rows.size(), 2u);
    // The slot number is read from the row, since the position in the list need not be the slot's
    // position in the ship.
    const int32_t slot = page->rows[1]->_index;
    Module* m = ship->modules->at(slot);
    ASSERT_NE(m, nullptr);
    const bool before = m->IsOnManual();
    // Two presses bring the switch back to where it stood, so the check does not depend on how the
    // module starts.
    page->onModuleChecked(slot);
    EXPECT_EQ(m->IsOnManual(), !before);
    page->onModuleChecked(slot);
    EXPECT_EQ(m->IsOnManual(), before);
    // Starting from 1, three presses run through 2 and 3 and come back to 1.
    m->priority(1);
    for (uint32_t expected : {2u, 3u, 1u}) {
        page->onModuleSelected(slot);
        EXPECT_EQ(m->priority(), expected);
    }
    EXPECT_NE(page->PowerLabelReq3, nullptr);
}

TEST_F(ShipMenuPages, EditedWeaponGroupsTakeEffectWhenThePageIsLeft) {
    std::vector<Module*> weapons;
    for (int32_t i = 0; i < ship->modules->size(); ++i)
        if (Module* m = ship->modules->at(i); m && m->Type() && m->Type()->type == &ModuleType::Weapon) weapons.push_back(m);
    ASSERT_FALSE(weapons.empty());
    // All memberships are cleared first, so the one set next, weapons[0] in group B, is the sole
    // one whatever the ship starts with.
    for (Module* w : weapons) w->weaponGroups = 0;
    weapons[0]->weaponGroupTwo(1);
    ship->modules->AttackModeWeaponGroup = 0;
    // View 1 shows the weapon groups. It is static, so the test sets it back to 0 at the end for
    // those that follow.
    ModulesScreen::View = 1;
    auto* page = openAs<ModulesScreen>(GameMenu::SCREEN_MODULES_ID);
    ASSERT_NE(page, nullptr);
    // Each weapon takes three cells, one a group, or blanks fill up the last row; either way the
    // cells come in complete rows of three.
    EXPECT_EQ(page->PanelsWeapons.size() % 3, 0u);
    page->onWeaponModuleSelected();
    backToRoot();
    // The change comes from leaving the page. Starting from no group, with A empty and B holding a
    // weapon, the choice falls on B, number 2, and that weapon is switched on.
    EXPECT_EQ(ship->modules->AttackModeWeaponGroup, 2);
    EXPECT_TRUE(weapons[0]->IsOnManual());
    ModulesScreen::View = 0;
}

TEST_F(ShipMenuPages, FailedMissionLeavesTheLogWithItsReputationLoss) {
    auto card = std::make_shared<MissionCard>();
    card->Type = &MissionType::Courier;
    card->HomeStation = "Test Station";
    card->Reputation = 7;
    card->TimeStart = 0;
    // A start at 0 and a very long time played put the courier mission past its time, which
    // card->Failed() confirms before the row is pressed.
    Save::current->_progress->timeSpentInGame = 1e9;
    Save::current->_progress->AddStationReputation("Test Station", 20);
    Save::current->_progress->missions.push_back(card);
    auto* page = openAs<MissionsShipScreen>(GameMenu::SCREEN_SHIP_MISSIONS_ID);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->cards.size(), 1u);
    ASSERT_TRUE(card->Failed());
    page->onMissionSelect(0);
    settle();
    // The card must leave both the save's log and the page's own list; a card left on the page
    // could be pressed again.
    EXPECT_TRUE(Save::current->_progress->missions.empty());
    EXPECT_TRUE(page->cards.empty());
    // The station had 20 and the mission was worth 7, so 13 remain.
    EXPECT_DOUBLE_EQ(Save::current->_progress->GetStationReputation("Test Station"), 13);
}

// The log's side quests carry the difficulty the bar gave them: the quest's
// strongest enemy against the flown ship, at least normal with enemies of the
// player's level.
TEST_F(ShipMenuPages, SideQuestRowsShowTheirDifficultyAsTheBarDoes) {
    const int32_t own = ship->type->baseCost;
    // The enemies' costs are worked out from the ship's own, so a cost of 0 would make the three
    // cases alike.
    ASSERT_GT(own, 0);
    // Three times the ship's cost gives "VeryHard" and a tenth of it "Easy". With automatic level
    // the same tenth is raised to "Normal", the least such a quest shows.
    const struct {
        int32_t enemyCost;
        bool autoLevel;
        const char* shown;
    } quests[] = {{own * 3, false, "VeryHard"}, {own / 10, false, "Easy"}, {own / 10, true, "Normal"}};
    // The quest settings are a static list shared by all the tests; this copy is put back at the
    // end.
    const auto settingsBefore = StoryMod::eQuestsSettings;
    StoryMod::eQuestsSettings.clear();
    for (size_t i = 0; i < 3; ++i) {
        auto qs = std::make_shared<QuestSettings>();
        qs->ID = 700 + static_cast<uint32_t>(i);
        qs->QuestName = "Quest " + std::to_string(i);
        qs->MaxEnemyShipCost = quests[i].enemyCost;
        qs->EnemyAutoLVL = quests[i].autoLevel;
        StoryMod::eQuestsSettings.push_back(qs);
        // The save names its active quests by ID, so each ID stored here must match a settings
        // entry, or the row has no quest to judge.
        Save::current->_quests->questsActiveID[i] = qs->ID;
    }
    // A world whose three side-story runners each stand on a step (no main story).
    Universe::resetStatics();
    auto hooks = std::make_shared<WorldHooks>();
    // The hook supplies no renderer, as this world is needed just for its story runners.
    hooks->makeRender = [] { return std::shared_ptr<Render>(); };
    auto world = std::make_shared<Universe>(hooks);
    // Pointers to the three members let the loop below fill them by number.
    std::shared_ptr<ManagerBase>* sides[] = {&world->sideStoryManager1, &world->sideStoryManager2,
                                             &world->sideStoryManager3};
    for (int32_t slot = 0; slot < 3; ++slot) {
        // The runners are numbered from 1 while the save's list starts at 0, so quest i belongs to
        // runner i + 1.
        auto runner = std::make_shared<StoryManager>(slot + 1);
        auto step = std::make_shared<StoryPart>();
        step->ToDO = "Step " + std::to_string(slot);
        runner->storyTasks = std::make_shared<StoryManager::Steps>(StoryManager::Steps{step});
        runner->storyQuestID = 0;
        *sides[slot] = runner;
    }
    auto* page = openAs<MissionsShipScreen>(GameMenu::SCREEN_SHIP_MISSIONS_ID);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->questPanels.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_NE(page->questPanels[i]->DiffText, nullptr);
        EXPECT_TRUE(page->questPanels[i]->DiffText->visible());
        const std::string text = page->questPanels[i]->DiffText->text();
        // The word is searched for within the text, so any caption around it does not matter.
        EXPECT_NE(text.find(quests[i].shown), std::string::npos) << i << ": " << text;
    }
    // The page is left before the world goes, because its rows were built from that world's
    // runners. The statics are reset last, when the world no longer exists.
    backToRoot();
    StoryMod::eQuestsSettings = settingsBefore;
    world.reset();
    Universe::resetStatics();
}

TEST_F(ShipMenuPages, ExpeditionPaysOncePerSetAndRewardsSaturate) {
    auto set = std::make_shared<ExpeditionTasksItem>();
    set->seed = 12;
    auto task = std::make_shared<ExpeditionTask>();
    // One of one done makes the task, and with it the set, ready to be paid.
    task->count = 1;
    task->done = 1;
    set->CurrentExpeditions.push_back(task);
    ExpeditionProcessor::CurrentExpeditions = set;
    // Seed 112 is paid already. It ends in the same digits as this set's seed, 12, which must
    // still count as unpaid.
    Save::current->_extra2->expeditionSave = "-112;";
    // This leaves room for 967295 below the largest 32-bit value; the reward is larger, so a plain
    // addition would wrap to a small balance.
    Save::current->_cargo->balance = 4294000000u;
    auto* page = openAs<MissionsShipScreen>(GameMenu::SCREEN_SHIP_MISSIONS_ID);
    ASSERT_NE(page, nullptr);
    // The count is taken before the reward, as the storage may already hold modules; one more must
    // be there afterwards, with its station at the same end of the list.
    const size_t stored = Save::current->_modulesStorage->Modules.size();
    page->onExpeditionSelected();
    EXPECT_EQ(Save::current->_cargo->balance, 4294967295u) << "saturates instead of wrapping";
    EXPECT_EQ(Save::current->_extra2->expeditionSave, "-112;12;");
    EXPECT_EQ(Save::current->_modulesStorage->Modules.size(), stored + 1);
    EXPECT_EQ(Save::current->_modulesStorage->Station.back(), "Frontier Lab");
    // Claimed: a second touch pays nothing, and a new set with a paid seed pays nothing.
    Save::current->_cargo->balance = 0;
    page->onExpeditionSelected();
    // Clearing the flag stands for a set made anew with the same seed. The save's record of paid
    // seeds then refuses it, and the flag is set again.
    set->rewardTaked = false;
    page->onExpeditionSelected();
    EXPECT_EQ(Save::current->_cargo->balance, 0u);
    EXPECT_TRUE(set->rewardTaked);
    ExpeditionProcessor::CurrentExpeditions.reset();
}

TEST_F(ShipMenuPages, BookmarksAddRefuseAndDelete) {
    // The star to be bookmarked is handed over through these statics, so they are filled before
    // the page opens.
    HudScreenData::newBookmarkStarName = "Sol";
    HudScreenData::newBookmarkStarX = 1025.5;
    HudScreenData::newBookmarkStarY = 1591;
    ASSERT_TRUE(HudScreens::Open(HudScreens::Host::Map, MapMenu::MAP_MAIN_SCREEN_ID, MapMenu::BOOKMARKS_SCREEN_ID));
    settle();
    auto* page = dynamic_cast<MAP_BookmarksScreen*>(map->navigator()->activeScreen());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->bookmarkNameNewInput, nullptr);
    // The note holds both characters that the packing has to keep apart from its own marks.
    page->bookmarkNameNewInput->setText("home | base # one");
    page->onAdd();
    page->onAdd();   // already added: nothing
    // The bookmarks are read back from the save's text and not from the page, which shows that the
    // addition was stored.
    auto saved = MapBookmark::GetBookMarks(Save::current->_extra->MapBookmarks);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].Name, "Sol");
    EXPECT_EQ(saved[0].Description, "home | base # one");
    // Escape on the action question is its Cancel: the bookmark stays.
    page->onBookmarkSelect(0);
    ASSERT_NE(ScreenFrame::OpenAlert(), nullptr);
    // Focus handling is switched on just around the key press and off again afterwards, so the
    // rest of the test runs without it.
    FocusManager::setEnabledForStage(stage(), true);
    KeyboardEvent escape(EventType::KEY_DOWN, Keyboard::ESCAPE, 0);
    stage().broadcastEvent(escape);
    FocusManager::setEnabledForStage(stage(), false);
    EXPECT_EQ(ScreenFrame::OpenAlert(), nullptr);
    EXPECT_EQ(MapBookmark::GetBookMarks(Save::current->_extra->MapBookmarks).size(), 1u);
    page->onBookmarkSelect(0);
    ASSERT_TRUE(ScreenFrame::AnswerAlert(1));   // delete
    EXPECT_TRUE(MapBookmark::GetBookMarks(Save::current->_extra->MapBookmarks).empty());
    // An empty list shows nothing below the add panel: no rows and no words.
    settle();
    std::vector<std::string> shown;
    // Collects the texts of visible labels. A hidden object ends the walk with its children, since
    // they cannot be seen either.
    std::function<void(DisplayObject*)> walk = [&](DisplayObject* o) {
        if (!o || !o->visible()) return;
        if (auto* label = dynamic_cast<Label*>(o)) shown.push_back(label->text());
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(o))
            for (int i = 0; i < c->numChildren(); ++i) walk(c->getChildAt(i));
    };
    walk(page->columnLayout);
    DisplayObjectContainer* items = page->columnLayout->parent();
    ASSERT_NE(items, nullptr);
    // The panel itself was walked above; whatever stands after it in the same container is walked
    // here, and neither may show a word.
    for (int i = items->getChildIndex(page->columnLayout) + 1; i < items->numChildren(); ++i) walk(items->getChildAt(i));
    // front() on an empty list would be invalid, but the message after << is evaluated just when
    // the check fails, and then the list has an entry.
    EXPECT_TRUE(shown.empty()) << shown.front();
    EXPECT_TRUE(page->bookmarksItems.empty());
    // Refused only over 50: a list of 50 takes one more, one of 51 none.
    page->bookMarksAll.assign(50, saved[0]);
    // One page adds its star once and then locks itself. Clearing the flag and enabling the field
    // again lets the same page be used for two more tries.
    page->alreadyAdded = false;
    page->bookmarkNameNewInput->setIsEnabled(true);
    page->bookmarkNameNewInput->setText("more");
    page->onAdd();
    // With 50 in the list the addition passes and makes 51, on the page and in the save, without
    // an alert.
    EXPECT_EQ(page->bookMarksAll.size(), 51u);
    EXPECT_EQ(MapBookmark::GetBookMarks(Save::current->_extra->MapBookmarks).size(), 51u);
    EXPECT_EQ(ScreenFrame::OpenAlert(), nullptr);
    page->alreadyAdded = false;
    page->bookmarkNameNewInput->setText("one more");
    page->onAdd();
    // With 51 in the list the next one is refused: the length stays and an alert opens instead.
    EXPECT_EQ(page->bookMarksAll.size(), 51u);
    EXPECT_NE(ScreenFrame::OpenAlert(), nullptr);
}

// The map search: three words are read as a generated star and nothing else;
// other texts go to the stations by the start of their names, after a try as
// a generated star whose zone name holds blanks.
TEST_F(ShipMenuPages, MapSearchReadsThreeWordsAsAGeneratedStarOnly) {
    auto star = std::make_shared<RealStar>();
    star->Name = "Wolf 424";
    star->x_pixel = 900;
    star->y_pixel = 700;
    // A station names its star and also links to it; the link gives the search a place to go to.
    auto station = [&](const std::string& name) {
        auto st = std::make_shared<StationDBItem>(name, star->Name, nullptr, "", 0);
        st->systemObject = star;
        return st;
    };
    // Both catalogues are replaced for this test and put back from these copies at the end,
    // because other tests read the same ones.
    const auto starsBefore = DBs::STARS();
    const auto stationsBefore = DBs::STATIONS();
    DBs::STARS({star});
    DBs::STATIONS({station("Tetra Survey Post"), station("Port of the Seven Seas")});
    // The three lists belong together by position: Lyra lies at 500, 600 and Vela Cradle at 800,
    // 900.
    GalaxyCoords::Sectors = {"Lyra", "Vela Cradle"};
    GalaxyCoords::SectorsX = {500, 800};
    GalaxyCoords::SectorsY = {600, 900};
    const struct {
        const char* text;
        bool found;
        const char* why;
    } cases[] = {
        {"Lyra Ab-Ac B7", true, "a generated star of a one-word zone"},
        {"Vela Cradle Ab-Ac B7", true, "a generated star of a two-word zone"},
        {"Tetra Survey Post", false, "three words are never a station"},
        {"Lyra Ab B7", false, "three words that do not decode: no station search either"},
        {"Nowhere Ab-Ac B7", false, "an unknown zone"},
        {"Tetra Survey", true, "a station by the start of its name"},
        {"port of the seven", true, "four words: a station, in any case"},
        {"Vela Cradle Ab-Ac B0", false, "star number 0, and no station starts so"},
        {"wolf", true, "a real star by part of its name"},
    };
    // A search that succeeds leaves the page, so each text gets a newly opened one.
    for (const auto& c : cases) {
        ASSERT_TRUE(HudScreens::Open(HudScreens::Host::Map, MapMenu::MAP_MAIN_SCREEN_ID, MapMenu::FILTER_SCREEN_ID));
        settle();
        auto* page = dynamic_cast<MAP_FILTER_SCREEN*>(map->navigator()->activeScreen());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Search(c.text), c.found) << c.text << ": " << c.why;
        // A search that finds a place leaves the page and hides the map menu; one that does not stays.
        EXPECT_EQ(map->navigator()->activeScreenID() == MapMenu::MAP_MAIN_SCREEN_ID, c.found) << c.text;
        // After a search without a result the page is still open; the back button returns to the
        // map's root, from which the next Open starts.
        if (!c.found) page->backButton_triggeredHandler();
        settle();
    }
    DBs::STARS(starsBefore);
    DBs::STATIONS(stationsBefore);
    GalaxyCoords::reset();
}

// The leaderboard and achievement rows of the help host: the desktop's
// service answers with what its screen would show, and the page that asked
// moves to the game services' page with it; back returns to the rows.
TEST_F(ShipMenuPages, RatingRowsShowTheLocalScoresAndEveryAchievement) {
    namespace fs = std::filesystem;
    // The process number in the name keeps test runs at the same time out of each other's folder.
    // Removing it first clears what a run with the same number may have left.
    const fs::path folder = fs::temp_directory_path() / ("orvandel_services_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    auto service = std::make_shared<engine::GameServices>(folder.string());
    service->initialize();
    service->pump();
    // The worker and the leaderboards work on one service, so what is unlocked and submitted below
    // is what the pages get as answers.
    GameServicesState::GameServicesWorker = std::make_shared<GoogleGameServices>(service);
    GameServicesState::CloudLeaderbords = std::make_shared<CloudLeaderboards>();
    GameServicesState::CloudLeaderbords->service = service;
    // The rows ask the service just while these flags are set; the end of the test clears them and
    // finds the rows silent.
    GameServiceFlags::GameAchivesReady = GameServiceFlags::GameLeaderboardsReady = true;
    service->unlock(Achievement::Courier->_typeName);
    service->unlock(Achievement::TheTransporter->_typeName);   // shared with AnExperiencedMiner
    service->submitScore(CloudLeaderboards::ArenaScoreId, 1234567);
    // The service works through its requests in pump(), so the unlocks and the score are handled
    // before a page asks for them.
    service->pump();

    ASSERT_TRUE(HudScreens::Open(HudScreens::Host::Help, HelpMenu::SCREEN_HELP_HEADERS_ID, HelpMenu::SCREEN_ACHIVES_ID));
    settle();
    auto* rows = dynamic_cast<LeadersAndAchivsScreen*>(help->navigator()->activeScreen());
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->buttons.size(), 4u);
    // A tap on a row; the service answers on its next pump, as once a frame in the game.
    auto tapRow = [&](size_t i) {
        // The tap goes through the stage at the middle of the row and so tests the touch handling
        // as well, not just the handler.
        const Point at = centreOf(rows->buttons[i]);
        tap(at.x, at.y);
        service->pump();
        settle();
    };
    tapRow(3);   // achievements
    auto* page = dynamic_cast<GameServicesScreen*>(help->navigator()->activeScreen());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(help->navigator()->activeScreenID(), HelpMenu::SCREEN_GAME_SERVICES_ID);
    ASSERT_EQ(page->shown.size(), 27u) << "28 achievements, two of them under one identifier";
    ASSERT_EQ(page->rows.size(), page->shown.size());
    for (size_t i = 0; i < page->shown.size(); ++i) {
        const std::string& id = page->shown[i].id;
        // Everything but the two unlocked above must show as locked, both in the page's data and
        // in the row drawn from it.
        const bool expected = id == Achievement::Courier->_typeName || id == Achievement::TheTransporter->_typeName;
        EXPECT_EQ(page->shown[i].unlocked, expected) << id;
        EXPECT_EQ(page->rows[i]->unlocked(), expected) << id;
    }
    page->backButton_triggeredHandler();
    settle();
    // The rows' page was left in between, so its pointer is fetched again before the next tap.
    rows = dynamic_cast<LeadersAndAchivsScreen*>(help->navigator()->activeScreen());
    ASSERT_NE(rows, nullptr);
    tapRow(2);   // arena score
    page = dynamic_cast<GameServicesScreen*>(help->navigator()->activeScreen());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->content.kind, GameServicesScreen::Kind::Leaderboard);
    EXPECT_EQ(page->content.boardTitleKey, "Arena_Score");
    ASSERT_EQ(page->content.scores.size(), 1u);
    // The value is kept as a number in the content, while the label below shows it with
    // separators, 1,234,567.
    EXPECT_EQ(page->content.scores[0].value, 1234567);
    EXPECT_TRUE(page->shown.empty());
    bool scoreShown = false;
    for (Label* l : page->labels) scoreShown = scoreShown || (l && l->text() == "1,234,567");
    EXPECT_TRUE(scoreShown);
    page->backButton_triggeredHandler();
    settle();
    rows = dynamic_cast<LeadersAndAchivsScreen*>(help->navigator()->activeScreen());
    ASSERT_NE(rows, nullptr);
    // An answer nobody on the page asked for moves nothing.
    service->loadAchievements();
    service->pump();
    settle();
    EXPECT_EQ(help->navigator()->activeScreenID(), HelpMenu::SCREEN_ACHIVES_ID);
    // Without a ready service a row only plays its sound.
    GameServiceFlags::GameAchivesReady = GameServiceFlags::GameLeaderboardsReady = false;
    tapRow(3);
    tapRow(0);
    EXPECT_EQ(help->navigator()->activeScreenID(), HelpMenu::SCREEN_ACHIVES_ID);

    // The holders let go of the service before the last reference here does, so the folder is
    // removed when nothing uses it any more.
    GameServicesState::CloudLeaderbords.reset();
    GameServicesState::GameServicesWorker.reset();
    service.reset();
    fs::remove_all(folder);
}

// The craft materials' shares come from their rarities; working them out
// draws once a material from the shared generator, and only when the sheet
// lists them (a scanned body).
TEST_F(ShipMenuPages, PlanetSheetDrawsOnceAMaterialFromTheSharedGenerator) {
    auto body = std::make_shared<PlanetConfig>(&PlanetType::Enum[0], 0, 0, false, 288, 0, 0, 7);
    // Three materials mean three draws when they are listed, which the pointer checks below count.
    body->_prop_CraftMaterials = {CraftMaterial::Enum[0], CraftMaterial::Enum[1], CraftMaterial::Enum[2]};
    game->planetInfoObject = body;
    game->planetInfoScanned = false;
    // The generator is set to a known seed and position. The pointer moves on by one a draw, so
    // its value tells how many draws were made.
    Rndm::seed(4242);
    Rndm::pointer(17);
    ASSERT_NE(openAs<PlanetInfoScreen>(GameMenu::SCREEN_PLANET_INFO_ID), nullptr);
    EXPECT_EQ(Rndm::seed(), 4242u);
    EXPECT_EQ(Rndm::pointer(), 17u);   // not scanned: the materials are not listed
    backToRoot();
    game->planetInfoObject = body;
    game->planetInfoScanned = true;
    ASSERT_NE(openAs<PlanetInfoScreen>(GameMenu::SCREEN_PLANET_INFO_ID), nullptr);
    EXPECT_EQ(Rndm::seed(), 4242u);
    // The scanned sheet lists three materials, 17 + 3 = 20; calling CraftShares directly
    // afterwards makes three more draws, 23. The seed does not change.
    EXPECT_EQ(Rndm::pointer(), 20u);
    const auto shares = PlanetInfoScreen::CraftShares(body->_prop_CraftMaterials);
    EXPECT_EQ(Rndm::pointer(), 23u);
    ASSERT_EQ(shares.size(), 3u);
    // A share is the material's rarity over the sum of all: rarities of 1, 1 and 2 would give
    // 0.25, 0.25 and 0.5. The numbers drawn do not alter the shares.
    double rarities = 0;
    for (const CraftMaterial* m : body->_prop_CraftMaterials) rarities += m->_rare;
    for (size_t i = 0; i < shares.size(); ++i)
        EXPECT_DOUBLE_EQ(shares[i], body->_prop_CraftMaterials[i]->_rare / rarities) << i;
    const struct {
        double share;
        const char* text;
    } percents[] = {{0.4567, "45.7"}, {1, "100"}, {12, "12"}, {0.5, "50"}, {1.25, "1.25"}, {0.456, "45.6"}};
    for (const auto& p : percents) EXPECT_EQ(PlanetInfoScreen::ToPercent(p.share), p.text);
}

// The fleet page: its mode list opens beside the picker, as wide as it, and
// "Service all" with every escort that owes something out in space says why
// nothing is done instead of sounding like a service.
TEST_F(ShipMenuPages, FleetModeListLinesUpAndServiceAllFarFromStationsSaysSo) {
    // The page looks its message up under this key, and the alert's text is compared with it
    // below.
    lang::dic["FleetRepairAllFarQ"] = "Escorts are serviced only beside a station.";
    auto escortShip = std::make_shared<Ship>(ShipType::ION, false);
    ASSERT_NE(escortShip->modules, nullptr);
    Module* hull = escortShip->modules->at(0);
    ASSERT_NE(hull, nullptr);
    auto escort = std::make_shared<Fleet>();
    escort->Name = "Ann";
    escort->shipType = ShipType::ION;
    escort->shipLink = escortShip;
    FleetManager::fleet = {escort};
    Save::current->_cargo->balance = 100000;

    // The screen density is a static setting, so its old value is kept and put back once the
    // callout is closed.
    const double oldDpi = DeviceCapabilities::dpi;
    DeviceCapabilities::dpi = 100;   // a desktop screen: the list opens in a callout
    auto* page = openAs<FleetScreen>(GameMenu::SCREEN_FLEET_ID);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->comboBoxMode, nullptr);
    page->comboBoxMode->openList();
    settle();
    Callout* callout = nullptr;
    // The search runs from the last child down, because the pop-up opened latest lies on top.
    for (int i = PopUpManager::root()->numChildren() - 1; i >= 0 && !callout; --i)
        callout = dynamic_cast<Callout*>(PopUpManager::root()->getChildAt(i));
    ASSERT_NE(callout, nullptr);
    // The callout's place and size are settled when it is validated; measured earlier they could
    // be out of date.
    callout->validate();
    // The callout's frame (its place and size, without its hidden arrows).
    const Rectangle button = page->comboBoxMode->button()->getBounds(callout->parent());
    EXPECT_NEAR(callout->x(), button.left(), 0.5);
    EXPECT_NEAR(callout->x() + callout->width(), button.right(), 0.5);
    callout->close(true);
    DeviceCapabilities::dpi = oldDpi;

    hull->integrity = hull->integrityMax / 2;
    // A bill above 0 makes sure that the refusal below is due to the place and not to an empty
    // bill.
    ASSERT_GT(FleetScreen::CalcRepairAll(), 0);
    page->repairAllTrigger();
    Alert* told = ScreenFrame::OpenAlert();
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->messageLabel()->text(), "Escorts are serviced only beside a station.");
    // Neither side of the deal happened: the balance is whole and the module is still worn.
    EXPECT_EQ(Save::current->_cargo->balance, 100000u);
    EXPECT_LT(hull->integrity, hull->integrityMax);
    // The alert is closed here, so an alert found after the next press could come from that press
    // alone.
    ASSERT_TRUE(ScreenFrame::AnswerAlert(0));
    // With nothing owed there is nothing to tell: the empty service goes through.
    hull->integrity = hull->integrityMax;
    page->repairAllTrigger();
    EXPECT_EQ(ScreenFrame::OpenAlert(), nullptr);
    FleetManager::fleet.clear();
}

} // namespace

// The ship menu's root page and the discoveries menu keep the kit's header:
// their title, and no button in it.
TEST_F(ShipMenuPages, TheRootAndDiscoveriesPagesShowTheirTitleInTheirHeader) {
    // The root page was built in SetUp, before these texts were there, so it has to be left and
    // entered again to show its title.
    lang::dic["SystemPanelName"] = "Ship menu";
    lang::dic["MenuDiscoveries"] = "Discoveries";
    for (const auto& [id, title] : std::vector<std::pair<std::string, std::string>>{
             {GameMenu::SCREEN_DISCOVERIES_ID, "Discoveries"}, {GameMenu::SCREEN_MAIN_ID, "Ship menu"}}) {
        SCOPED_TRACE(id);
        // The root page built anew, as every return to it builds it.
        DisplayObject* page = id == GameMenu::SCREEN_MAIN_ID ? (open(GameMenu::SCREEN_DISCOVERIES_ID), backToRoot(),
                                                                game->navigator()->activeScreen())
                                                             : open(id);
        auto* frame = dynamic_cast<ScreenFrame*>(page);
        ASSERT_NE(frame, nullptr);
        Header* header = frame->header();
        ASSERT_NE(header, nullptr);
        EXPECT_TRUE(header->visible());
        EXPECT_GT(header->height(), 0);
        EXPECT_EQ(header->title(), title);
        // Both sides of the header must be empty, unlike on the pages whose button leads back or
        // closes.
        EXPECT_TRUE(header->leftItems().empty());
        EXPECT_TRUE(header->rightItems().empty());
        backToRoot();
    }
}

// The star and planet catalogues: a grid of tiles paged sideways, the page
// dots under it following the grid and turning it.
TEST_F(ShipMenuPages, CataloguesPageTheirTilesWithDotsUnderThem) {
    // An empty `first` or `last` means that this label is not checked for the catalogue.
    struct Case {
        std::string id;
        size_t tiles;
        std::string first, last;
    };
    for (const Case& c : {Case{GameMenu::SCREEN_STARS_ID, 58, "M-RedDwarf", ""},
                          Case{GameMenu::SCREEN_PLANETS_ID, 17, "", "Asteroids"}}) {
        SCOPED_TRACE(c.id);
        // The catalogues are opened from the discoveries page and return to it, so each pass goes
        // through it both ways.
        open(GameMenu::SCREEN_DISCOVERIES_ID)->dispatchEventWith(c.id);
        settle();
        auto* page = dynamic_cast<TileList*>(game->navigator()->activeScreen());
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->_list, nullptr);
        ASSERT_NE(page->_pageIndicator, nullptr);
        List& list = *page->_list;
        PageIndicator& dots = *page->_pageIndicator;
        ASSERT_TRUE(list.dataProvider());
        ASSERT_EQ(static_cast<size_t>(list.dataProvider()->length()), c.tiles);
        if (!c.first.empty()) EXPECT_EQ(list.itemToLabel(*list.dataProvider()->getItemAt(0)), c.first);
        if (!c.last.empty())
            EXPECT_EQ(list.itemToLabel(*list.dataProvider()->getItemAt(static_cast<int>(c.tiles) - 1)), c.last);
        // Three tiles a row; the dots stand under the grid, one a page.
        ASSERT_GE(list.numRenderers(), 3);
        // Two neighbouring tiles lie a third of the grid's width apart, which gives three in a
        // row.
        EXPECT_NEAR(list.rendererAt(1)->x() - list.rendererAt(0)->x(), list.viewWidth() / 3, 1);
        // The grid must end where the dots begin, and the dots must end at the page's lower edge;
        // the small allowances take up rounding.
        EXPECT_LE(list.y() + list.height(), dots.y() + 0.5);
        EXPECT_NEAR(dots.y() + dots.height(), page->viewHeight(), 1);
        const int pages = list.horizontalPageCount();
        EXPECT_EQ(dots.pageCount(), pages);
        EXPECT_EQ(dots.selectedIndex(), 0);
        // The turning is tried on the larger catalogue, where the tiles need more than one page.
        if (c.tiles == 58) {
            ASSERT_GT(pages, 1);
            // A dot chosen turns the grid to its page.
            dots.setSelectedIndex(pages - 1);
            // The grid slides to the page over pageThrowDuration(). Moving the time a little
            // beyond that completes the slide before the page number is read.
            app().juggler().advanceTime(list.pageThrowDuration() + 0.1);
            settle();
            EXPECT_EQ(list.horizontalPageIndex(), pages - 1);
            EXPECT_EQ(dots.selectedIndex(), pages - 1);
            // The grid turned back: the dots follow.
            list.scrollToPageIndex(0, 0);
            // The dots are right as soon as the call returns; no time has to pass for them.
            EXPECT_EQ(dots.selectedIndex(), 0);
        }
        game->navigator()->activeScreen()->dispatchEventWith(GameMenu::SCREEN_DISCOVERIES_ID);
        settle();
        backToRoot();
    }
}

// The pilot log's result pop-up comes in the page's own toast: no gap, a
// one-point edge and the white background.
TEST_F(ShipMenuPages, ThePilotLogsResultComesInItsOwnToast) {
    // The shared atlas is replaced by a small one that has just the region needed here, and put
    // back at the end.
    const auto keep = GameAtlases::VECTOR_INTERFACE;
    auto atlas = std::make_shared<TextureAtlas>(Texture::fromBitmap(Bitmap(32, 32, 0xFFFFFFFF)));
    atlas->addRegion("bg_white", Rectangle(0, 16, 32, 16));
    GameAtlases::VECTOR_INTERFACE = atlas;
    auto card = std::make_shared<MissionCard>();
    card->Type = &MissionType::Courier;
    card->HomeStation = "Test Station";
    // As with the failed courier mission above, a start at 0 and a long time played make the
    // mission overdue, so pressing its row brings up a result.
    card->TimeStart = 0;
    Save::current->_progress->timeSpentInGame = 1e9;
    Save::current->_progress->missions.push_back(card);
    auto* page = openAs<MissionsShipScreen>(GameMenu::SCREEN_SHIP_MISSIONS_ID);
    ASSERT_NE(page, nullptr);
    page->onMissionSelect(0);
    settle();
    Toast* toast = nullptr;
    // The toast's place in the display tree is not assumed: the whole stage is searched, and the
    // loop stops going down once a toast is found.
    std::function<void(DisplayObject*)> find = [&](DisplayObject* o) {
        if (auto* t = dynamic_cast<Toast*>(o)) toast = t;
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(o))
            for (int i = 0; i < c->numChildren() && !toast; ++i) find(c->getChildAt(i));
    };
    find(&stage());
    ASSERT_NE(toast, nullptr);
    auto* l = dynamic_cast<LinearLayout*>(toast->layout().get());
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->gap, 0);
    EXPECT_EQ(l->paddingTop, 1);
    EXPECT_EQ(l->paddingLeft, 1);
    auto* background = dynamic_cast<Image*>(toast->backgroundSkin().get());
    ASSERT_NE(background, nullptr);
    // The background must be the atlas's own "bg_white" region; a toast with its usual skin would
    // not match.
    EXPECT_EQ(background->texture(), atlas->getTexture("bg_white"));
    // The toast is taken down while the small atlas is still in place, since its background comes
    // from there.
    Toast::hideAll();
    GameAtlases::VECTOR_INTERFACE = keep;
}

// With online tasks on, the pilot log's task rows stay empty until the
// processors announce their tasks; each announcement fills its own row.
TEST_F(ShipMenuPages, ThePilotLogsTaskRowsWaitForTheProcessors) {
    lang::dic["DailyTaskHeader"] = "Daily task";
    lang::dic["ExpeditionTaskHeader"] = "Expedition";
    lang::dic["DailyTaskNoConn"] = "No connection";
    // With this setting on, the rows wait for an announcement, so it is set before the log opens.
    GameGlobals::save_settings->_settings4.onlineTasks = true;
    // A query already under way: opening the log asks the time of no server.
    TimeServer::reset();
    TimeServer::requestSended = true;
    auto* page = openAs<MissionsShipScreen>(GameMenu::SCREEN_SHIP_MISSIONS_ID);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->dailyTask, nullptr);
    ASSERT_NE(page->expeditionTask, nullptr);
    // Until a processor reports, both the heading and the text are blank, not just the task's
    // figures.
    EXPECT_EQ(page->dailyTask->Header->text(), "");
    EXPECT_EQ(page->dailyTask->DiffText->text(), "");
    EXPECT_EQ(page->expeditionTask->Header->text(), "");
    // This announcement concerns the daily task alone: its row gets its heading in brackets and,
    // with no task at hand, the text about the connection, while the expedition's row must stay
    // blank.
    Bus::get().dispatchEventWith(Events::DAILY_TASK_CHANGED, true);
    EXPECT_EQ(page->dailyTask->Header->text(), "[Daily task]");
    EXPECT_EQ(page->dailyTask->DiffText->text(), "No connection");
    EXPECT_EQ(page->expeditionTask->Header->text(), "");
    Bus::get().dispatchEventWith(Events::EXPEDITION_TASK_CHANGED, true);
    EXPECT_EQ(page->expeditionTask->Header->text(), "[Expedition]");
    backToRoot();
    // The mark of a query under way is static; left set, it would keep a later test from asking
    // the time.
    TimeServer::reset();
}
