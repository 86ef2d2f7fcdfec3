#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/ui/Header.h"
#include "support/UiFixture.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/ui/PanelScreen.h"
#include "engine/ui/StackScreenNavigator.h"
#include "system/Events.h"
#include "ui/GameMenu.h"
#include "ui/HelpMenu.h"
#include "ui/MainMenu.h"
#include "ui/MapMenu.h"
#include "ui/MarketMenu.h"
#include "ui/PlaceholderScreen.h"
#include "ui/SettingsMenu.h"
#include "ui/hud/HudScreens.h"
#include "base/lang.h"
#include "ui/skin/MetalWorksMobileTheme.h"

using namespace engine;

namespace {

// Pages made through the factories handed to a host, counted and kept by id.
struct PageLog {
    std::map<std::string, int> built;
    std::map<std::string, std::weak_ptr<PanelScreen>> newest;

    MenuScreenFactory factoryFor(const std::string& id) {
        return [this, id] {
            auto page = std::make_shared<PanelScreen>();
            page->setTitle(id);
            ++built[id];
            newest[id] = page;
            return std::static_pointer_cast<DisplayObject>(page);
        };
    }
    MenuScreenFactories pagesOf(const std::vector<MenuPage>& pages) {
        MenuScreenFactories factories;
        for (const auto& p : pages) factories[p.id] = factoryFor(p.id);
        return factories;
    }
    PanelScreen* page(const std::string& id) { return newest[id].lock().get(); }
};

class MenuHosts : public ui_test::UiFixture {
protected:
    void TearDown() override {
        stage().removeChildren(0, -1, true);
        Bus::reset();
        UiFixture::TearDown();
        MetalWorksMobileTheme::releaseShared();
    }
    // Adds a host, made with these pages, to the stage as the game does; its
    // navigator shows the root page at once.
    template <typename H> std::shared_ptr<H> open(MenuScreenFactories pages = {}) {
        auto host = std::make_shared<H>(std::move(pages));
        stage().addChild(host);
        frame();
        return host;
    }
    // A page dispatches, on itself and without bubbling, the id of the page to show.
    // (A page already freed can dispatch nothing.)
    static void go(DisplayObject* page, const std::string& id) {
        if (page) page->dispatchEventWith(id, false);
    }
    PageLog log;
};

TEST_F(MenuHosts, EachHostRegistersItsPagesAndShowsItsRootWhenAdded) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<LayoutGroup>()> make;
        std::function<void*()> instance;
        const std::vector<MenuPage>* pages;
        std::string root;
        double alpha;
        bool background;
        size_t registered;
    };
    const Case cases[] = {
        {"MainMenu", [] { return std::make_shared<MainMenu>(); }, [] { return (void*)MainMenu::_instance; },
         &MainMenu::pages(), MainMenu::MAIN_SCREEN_ID, 0.9, false, 7},
        {"SettingsMenu", [] { return std::make_shared<SettingsMenu>(); }, [] { return (void*)SettingsMenu::_instance; },
         &SettingsMenu::pages(), SettingsMenu::SCREEN_SETTINGS_ID, 1, true, 4},
        {"GameMenu", [] { return std::make_shared<GameMenu>(); }, [] { return (void*)GameMenu::_instance; },
         &GameMenu::pages(), GameMenu::SCREEN_MAIN_ID, 1, true, 14},
        {"MarketMenu", [] { return std::make_shared<MarketMenu>(); }, [] { return (void*)MarketMenu::_instance; },
         &MarketMenu::pages(), MarketMenu::SCREEN_STATION_ID, 1, true, 21},
        {"MapMenu", [] { return std::make_shared<MapMenu>(); }, [] { return (void*)MapMenu::_instance; },
         &MapMenu::pages(), MapMenu::MAP_MAIN_SCREEN_ID, 0.9, true, 3},
        {"HelpMenu", [] { return std::make_shared<HelpMenu>(); }, [] { return (void*)HelpMenu::_instance; },
         &HelpMenu::pages(), HelpMenu::SCREEN_HELP_HEADERS_ID, 1, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto host = c.make();
        EXPECT_EQ(c.instance(), host.get());
        EXPECT_DOUBLE_EQ(host->alpha(), c.alpha);
        EXPECT_EQ(host->backgroundSkin() != nullptr, c.background);
        if (auto* q = dynamic_cast<Quad*>(host->backgroundSkin().get())) {
            EXPECT_EQ(q->color(), 0x333D45u);
        }
        EXPECT_EQ(c.pages->size(), c.registered);
        stage().addChild(host);   // the navigator is built on reaching the stage
        auto* nav = dynamic_cast<StackScreenNavigator*>(host->getChildAt(host->numChildren() - 1));
        ASSERT_NE(nav, nullptr);
        EXPECT_EQ(nav->activeScreenID(), c.root);
        // Without a screen hooked in, a placeholder titled with the page's name stands in.
        auto* placeholder = dynamic_cast<PlaceholderScreen*>(nav->activeScreen());
        ASSERT_NE(placeholder, nullptr);
        EXPECT_EQ(placeholder->title(), PlaceholderScreen::TitleOf(c.root));
        EXPECT_NE(placeholder->title(), c.root) << "never the raw id";
        frame();
        EXPECT_DOUBLE_EQ(nav->width(), kStageW);
        // The stand-in page can always be left: its close button puts the host away.
        ASSERT_NE(placeholder->header(), nullptr);
        EXPECT_EQ(placeholder->header()->rightItems().size(), 1u);
        placeholder->closeHost();
        EXPECT_FALSE(host->visible());
        for (const MenuPage& p : *c.pages) {
            EXPECT_TRUE(nav->hasScreen(p.id)) << p.id;
            // Every identifier holds its own name, and every push leads to a registered page.
            for (const auto& target : p.pushes) EXPECT_TRUE(nav->hasScreen(target)) << p.id << " -> " << target;
        }
        host->removeFromParent(true);
        host.reset();
        EXPECT_EQ(c.instance(), nullptr);   // a freed host is never seen through _instance
    }
}

TEST_F(MenuHosts, TitleMenuCrossFadesEveryPushAndAnnouncesItsEnd) {
    int swipeEnds = 0;
    Bus::get().addEventListener(Events::MENU_SWIPE_END, this, [&](Event&) { ++swipeEnds; });
    auto host = open<MainMenu>(log.pagesOf(MainMenu::pages()));
    auto* nav = host->navigator();
    ASSERT_NE(nav, nullptr);
    EXPECT_EQ(swipeEnds, 0);   // the root page appears without a transition
    for (int round = 0; round < 3; ++round) {
        go(log.page(MainMenu::MAIN_SCREEN_ID), MainMenu::SETTINGS_SCREEN_ID);
        EXPECT_TRUE(nav->isTransitionActive());
        advance(0.25);
        EXPECT_TRUE(nav->isTransitionActive());
        advance(0.3);
        EXPECT_FALSE(nav->isTransitionActive());
        go(log.page(MainMenu::SETTINGS_SCREEN_ID), MainMenu::MAIN_SCREEN_ID);
        advance(0.6);
    }
    // Back is a push: six entries above the root, the title page built afresh each time.
    EXPECT_EQ(nav->stackCount(), 7);
    EXPECT_EQ(log.built[MainMenu::MAIN_SCREEN_ID], 4);
    EXPECT_EQ(swipeEnds, 6);
    // An id with no page, or one the active page does not map, changes nothing.
    go(log.page(MainMenu::MAIN_SCREEN_ID), MainMenu::SAVES_SCREEN_ID);
    go(log.page(MainMenu::MAIN_SCREEN_ID), MainMenu::LOADING_SCREEN_ID);
    EXPECT_EQ(nav->activeScreenID(), MainMenu::MAIN_SCREEN_ID);
    EXPECT_EQ(nav->stackCount(), 7);
    EXPECT_DOUBLE_EQ(host->alpha(), 0.9);
}

TEST_F(MenuHosts, OnlyTheActivePageNavigates) {
    auto host = open<MainMenu>(log.pagesOf(MainMenu::pages()));
    auto* nav = host->navigator();
    auto title = log.newest[MainMenu::MAIN_SCREEN_ID].lock();
    go(title.get(), MainMenu::SETTINGS_SCREEN_ID);
    // Mid-fade, the page being left is no longer heard.
    go(title.get(), MainMenu::CREDITS_SCREEN_ID);
    EXPECT_EQ(nav->activeScreenID(), MainMenu::SETTINGS_SCREEN_ID);
    advance(0.6);
    frame();
    go(title.get(), MainMenu::MODS_SCREEN_ID);
    EXPECT_EQ(nav->activeScreenID(), MainMenu::SETTINGS_SCREEN_ID);
    // Game pad and back: a new settings page, not the one that was left.
    PanelScreen* firstSettings = log.page(MainMenu::SETTINGS_SCREEN_ID);
    go(firstSettings, MainMenu::SCREEN_GAMEPAD_ID);
    advance(0.6);
    go(log.page(MainMenu::SCREEN_GAMEPAD_ID), MainMenu::SETTINGS_SCREEN_ID);
    advance(0.6);
    EXPECT_EQ(log.built[MainMenu::SETTINGS_SCREEN_ID], 2);
    EXPECT_EQ(nav->activeScreen(), log.page(MainMenu::SETTINGS_SCREEN_ID));
}

TEST_F(MenuHosts, InGameHostsChangePagesAtOnceAndKeepThemWhileHidden) {
    auto host = open<GameMenu>(log.pagesOf(GameMenu::pages()));
    host->setVisible(false);
    auto* nav = host->navigator();
    // The HUD opens the ship menu on the cargo page.
    host->setVisible(true);
    go(log.page(GameMenu::SCREEN_MAIN_ID), GameMenu::SCREEN_CARGO_ID);
    EXPECT_FALSE(nav->isTransitionActive());
    EXPECT_EQ(nav->activeScreenID(), GameMenu::SCREEN_CARGO_ID);
    // Back: the page returns to the main page and hides the host.
    go(log.page(GameMenu::SCREEN_CARGO_ID), GameMenu::SCREEN_MAIN_ID);
    host->setVisible(false);
    frame();
    // Opened again for the modules page.
    host->setVisible(true);
    go(log.page(GameMenu::SCREEN_MAIN_ID), GameMenu::SCREEN_MODULES_ID);
    EXPECT_EQ(nav->activeScreenID(), GameMenu::SCREEN_MODULES_ID);
    // Hidden on the modules page: the next opener's dispatch from the old main page changes nothing.
    host->setVisible(false);
    frame();
    go(log.page(GameMenu::SCREEN_MAIN_ID), GameMenu::SCREEN_FLEET_ID);
    EXPECT_EQ(nav->activeScreenID(), GameMenu::SCREEN_MODULES_ID);
    // The main page's own id, and the two ids without a page, are not mapped for it.
    go(log.page(GameMenu::SCREEN_MODULES_ID), GameMenu::SCREEN_MAIN_ID);
    for (const auto& id : {GameMenu::SCREEN_MAIN_ID, GameMenu::SCREEN_STATISTICS_ID, GameMenu::SCREEN_Settings_ID})
        go(log.page(GameMenu::SCREEN_MAIN_ID), id);
    EXPECT_EQ(nav->activeScreenID(), GameMenu::SCREEN_MAIN_ID);
}

TEST_F(MenuHosts, EachShipMenuButtonOpensItsOwnStandInPageAfterTheLastWasClosed) {
    auto host = open<GameMenu>();
    host->setVisible(false);
    auto* nav = host->navigator();
    for (const std::string& id : {GameMenu::SCREEN_SHIP_MISSIONS_ID, GameMenu::SCREEN_FLEET_ID, GameMenu::SCREEN_INFO_ID,
                                  GameMenu::SCREEN_MODULES_ID, GameMenu::SCREEN_OBJECTs_ID, GameMenu::SCREEN_CARGO_ID}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(HudScreens::Open(HudScreens::Host::Game, GameMenu::SCREEN_MAIN_ID, id));
        EXPECT_TRUE(host->visible());
        EXPECT_EQ(nav->activeScreenID(), id);
        auto* page = dynamic_cast<PlaceholderScreen*>(nav->activeScreen());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->title(), PlaceholderScreen::TitleOf(id));
        page->closeHost();
        EXPECT_FALSE(host->visible());
        frame();
    }
}

TEST_F(MenuHosts, StandInTitlesComeFromTheLanguageFileElseFromTheReadableId) {
    lang::reset();
    EXPECT_EQ(PlaceholderScreen::TitleOf(GameMenu::SCREEN_SHIP_MISSIONS_ID), "Ship missions");
    EXPECT_EQ(PlaceholderScreen::TitleOf(MapMenu::MAP_MAIN_SCREEN_ID), "Map main screen");
    EXPECT_EQ(PlaceholderScreen::TitleOf(GameMenu::SCREEN_OBJECTs_ID), "Objects");
    lang::dic["PageTitle_" + GameMenu::SCREEN_FLEET_ID] = "Флот";
    EXPECT_EQ(PlaceholderScreen::TitleOf(GameMenu::SCREEN_FLEET_ID), "Флот");
    lang::reset();
}

TEST_F(MenuHosts, HelpOpenerReachesItsTargetFromEitherPage) {
    auto host = open<HelpMenu>(log.pagesOf(HelpMenu::pages()));
    auto* nav = host->navigator();
    // Achievements: dispatched by the help page.
    go(log.page(HelpMenu::SCREEN_HELP_HEADERS_ID), HelpMenu::SCREEN_ACHIVES_ID);
    EXPECT_EQ(nav->activeScreenID(), HelpMenu::SCREEN_ACHIVES_ID);
    // Help while achievements show: dispatched by the achievements page.
    go(log.page(HelpMenu::SCREEN_ACHIVES_ID), HelpMenu::SCREEN_HELP_HEADERS_ID);
    EXPECT_EQ(nav->activeScreenID(), HelpMenu::SCREEN_HELP_HEADERS_ID);
    // Help while help shows: the achievements page is gone, nothing happens.
    int built = log.built[HelpMenu::SCREEN_HELP_HEADERS_ID];
    go(log.page(HelpMenu::SCREEN_ACHIVES_ID), HelpMenu::SCREEN_HELP_HEADERS_ID);
    EXPECT_EQ(nav->activeScreenID(), HelpMenu::SCREEN_HELP_HEADERS_ID);
    EXPECT_EQ(log.built[HelpMenu::SCREEN_HELP_HEADERS_ID], built);
}

TEST_F(MenuHosts, DisposedTitleHostIsNotReachedAfterItIsFreed) {
    auto host = open<MainMenu>(log.pagesOf(MainMenu::pages()));
    go(log.page(MainMenu::MAIN_SCREEN_ID), MainMenu::LOAD_SLOTS_SCREEN_ID);
    advance(0.6);
    go(log.page(MainMenu::LOAD_SLOTS_SCREEN_ID), MainMenu::LOADING_SCREEN_ID);
    // The world starts loading: the host leaves the stage with disposal while a page still fades.
    host->removeFromParent(true);
    EXPECT_EQ(MainMenu::_instance, host.get());   // disposed, still there: hiding it is harmless
    MainMenu::_instance->setVisible(false);
    advance(0.6);
    host.reset();
    EXPECT_EQ(MainMenu::_instance, nullptr);
}

TEST_F(MenuHosts, AllHostsShareOneTheme) {
    auto a = std::make_shared<SettingsMenu>();
    auto* theme = &MetalWorksMobileTheme::shared();
    auto b = std::make_shared<MarketMenu>();
    auto c = std::make_shared<HelpMenu>();
    EXPECT_EQ(&MetalWorksMobileTheme::shared(), theme);
    EXPECT_TRUE(theme->isInForce());
}

} // namespace
