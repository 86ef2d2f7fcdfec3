#include "ui/screens/MenuScenario.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/ScenarioHooks.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/StackScreenNavigator.h"
#include "objects/Ships/Ship.h"
#include "system/ShipType.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionType.h"
#include "system/Missions/ReputationLevel.h"
#include "system/Save/CargoData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/SaveStore.h"
#include "ui/MainMenu.h"
#include "ui/SettingsMenu.h"
#include "ui/screens/SaveInGameScreen.h"
#include "ui/screens/SaveSlotsScreen.h"
#include "ui/screens/ScreenFrame.h"
#include "ui/screens/SettingsScreen.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Universe.h"

using engine::ScenarioHooks;

namespace {

struct MenuScenarioGame {
    std::string system;
    std::string ship;
    uint32_t balance = 0;
};

// What the steps of one scenario run share: where the games are kept and the
// game the last remember-game noted.
struct MenuScnRun {
    std::shared_ptr<SaveStore> saves;
    std::optional<MenuScenarioGame> remembered;
};

std::optional<MenuScenarioGame> menuScenarioNow() {
    Universe* u = Universe::getInstance();
    if (!u || !Save::current || !Save::current->_cargo || !ShipsManager::player_ship) return std::nullopt;
    MenuScenarioGame g;
    g.system = u->currSystemName;
    g.ship = ShipsManager::player_ship->type ? ShipsManager::player_ship->type->_typeName : std::string();
    g.balance = Save::current->_cargo->balance;
    return g;
}

engine::DisplayObject* menuScenarioActive(engine::StackScreenNavigator* nav) { return nav ? nav->activeScreen() : nullptr; }

template <typename T> T* menuScenarioPage() {
    if (MainMenu::_instance)
        if (auto* p = dynamic_cast<T*>(menuScenarioActive(MainMenu::_instance->navigator()))) return p;
    if (SettingsMenu::_instance)
        if (auto* p = dynamic_cast<T*>(menuScenarioActive(SettingsMenu::_instance->navigator()))) return p;
    return nullptr;
}

std::optional<double> menuScenarioOn(bool titleHost, const std::string& id) {
    if (titleHost) {
        if (!MainMenu::_instance || !MainMenu::_instance->navigator()) return 0.0;
        return MainMenu::_instance->navigator()->activeScreenID() == id ? 1.0 : 0.0;
    }
    if (!SettingsMenu::_instance || !SettingsMenu::_instance->navigator()) return 0.0;
    return SettingsMenu::_instance->visible() && SettingsMenu::_instance->navigator()->activeScreenID() == id ? 1.0
                                                                                                            : 0.0;
}

std::string menuScenarioPress(engine::Button* b) {
    if (!b) return "no such button on the page";
    b->dispatchEventWith(engine::EventType::TRIGGERED);
    return "";
}

// What a step that presses a button of the page is told while the page is not on show.
template <typename Page> constexpr const char* menuScnNotShown = "the save page is not shown";
template <> constexpr const char* menuScnNotShown<SaveSlotsScreen> = "the save-slot page is not shown";

// slots-new, slots-load, game-save, game-load: that button of the page on
// show pressed, as a player's tap triggers it.
template <typename Page, auto button> std::string menuScnPress(const std::vector<std::string>&) {
    auto* page = menuScenarioPage<Page>();
    return page ? menuScenarioPress(page->*button) : menuScnNotShown<Page>;
}

// 1 while the title menu (true) or the settings menu over the game (false)
// shows the page of that id.
template <bool titleHost, const std::string& id> std::optional<double> menuScnShows() {
    return menuScenarioOn(titleHost, id);
}

std::optional<double> menuScnTitleMenuVisible() {
    return MainMenu::_instance && MainMenu::_instance->visible() && MainMenu::_instance->parent() ? 1.0 : 0.0;
}

std::optional<double> menuScnAlertOpen() { return ScreenFrame::OpenAlert() ? 1.0 : 0.0; }

std::optional<double> menuScnBalance() {
    if (!Save::current || !Save::current->_cargo) return std::nullopt;
    return static_cast<double>(Save::current->_cargo->balance);
}

// 1 when the game in play has the remembered system, ship type and balance.
std::optional<double> menuScnSameGame(MenuScnRun& run) {
    auto now = menuScenarioNow();
    const auto& then = run.remembered;
    if (!now || !then) return 0.0;
    return now->system == then->system && now->ship == then->ship && now->balance == then->balance ? 1.0 : 0.0;
}

// Saves and settings written from here on go to a fresh folder "stores"
// under the run's output folder, so that a scripted run leaves the
// player's own stores alone and nothing behind elsewhere.
std::string menuScnTempStores(MenuScnRun& run, const std::vector<std::string>&) {
    const auto& saves = run.saves;
    namespace fs = std::filesystem;
    if (!saves) return "no save store to move";
    std::error_code ec;
    const fs::path dir = ScenarioHooks::outputFolder().empty()
                             ? fs::temp_directory_path(ec) / ("orvandel_scenario_" + std::to_string(::getpid()))
                             : fs::path(ScenarioHooks::outputFolder()) / "stores";
    fs::remove_all(dir, ec);
    ec.clear();
    fs::create_directories(dir, ec);
    if (ec) return "no temporary folder: " + ec.message();
    // The settings are kept in the same store and follow it.
    saves->folder = dir.string();
    saves->forgetDamagedSlots();
    Save::resetStatics();
    return "";
}

// A side button of the title page released (by its name).
std::string menuScnMenuButton(const std::vector<std::string>& args) {
    if (args.empty()) return "menu-button NAME";
    engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, args[0]);
    return "";
}

// The header button of the title menu's page (return, back or close).
std::string menuScnPageBack(const std::vector<std::string>&) {
    auto* page = MainMenu::_instance ? dynamic_cast<ScreenFrame*>(menuScenarioActive(MainMenu::_instance->navigator()))
                                     : nullptr;
    if (!page || !page->onHeaderButton) return "the title menu shows no page with a header button";
    page->onHeaderButton();
    return "";
}

std::string menuScnAlertAnswer(const std::vector<std::string>& args) {
    const int index = args.empty() ? 0 : std::stoi(args[0]);
    return ScreenFrame::AnswerAlert(index) ? "" : "no alert with that button is open";
}

// A save-slot row tapped (its panel index).
std::string menuScnSlotSelect(const std::vector<std::string>& args) {
    if (args.empty()) return "slot-select INDEX";
    engine::Bus::get().dispatchEventWith(Events::SAVE_SLOT_SELECTED, true, static_cast<int32_t>(std::stoi(args[0])));
    return "";
}

// The flight interface's quick-save action: the settings menu opens on the save page.
std::string menuScnOpenGameSave(const std::vector<std::string>&) {
    if (!SettingsMenu::_instance || !SettingsScreen::_instance) return "there is no settings menu";
    SettingsMenu::_instance->setVisible(true);
    SettingsScreen::_instance->dispatchEventWith(SettingsMenu::SCREEN_MANUAL_SAVES_ID, false);
    return "";
}

std::string menuScnGameSaveClose(const std::vector<std::string>&) {
    auto* page = menuScenarioPage<SaveInGameScreen>();
    if (!page) return "the save page is not shown";
    page->closeButton_triggeredHandler();
    return "";
}

std::string menuScnRememberGame(MenuScnRun& run, const std::vector<std::string>&) {
    run.remembered = menuScenarioNow();
    return run.remembered ? "" : "no game in flight";
}

// store-mining-game SLOT GOODS...: a game of a minute's play with an
// accepted mining mission for each goods named, written into SLOT of the
// run's stores (as a game of an older version left it there).
std::string menuScnStoreMiningGame(MenuScnRun& run, const std::vector<std::string>& args) {
    const auto& saves = run.saves;
    if (args.size() < 2 || !saves || args[0].size() != 1 || args[0][0] < '0' || args[0][0] > '5')
        return "store-mining-game SLOT GOODS... (a slot 0 to 5, with the game's stores)";
    auto game = std::make_shared<Save>();
    game->store = saves;
    game->_progress->timeSpentInGame = 60;
    for (size_t i = 1; i < args.size(); ++i) {
        const GoodsType* goods = GoodsType::getByName(args[i]);
        if (!goods) return "no goods " + args[i];
        auto card = std::make_shared<MissionCard>();
        card->Type = &MissionType::Mining;
        card->TargetGoods = goods;
        card->TargetGoodsCount = 5;
        card->Level = &ReputationLevel::MediumLevel;
        card->Reward = MissionCard::BaseReward(MissionType::Mining, *card->Level);
        game->_progress->missions.push_back(card);
    }
    return game->SaveGame(std::stoi(args[0]), false) ? "" : "the game was not written: " + game->saveErrorKey;
}

std::string menuScnSetBalance(const std::vector<std::string>& args) {
    if (args.empty() || !Save::current || !Save::current->_cargo) return "set-balance N (in flight)";
    Save::current->_cargo->balance = static_cast<uint32_t>(std::stoul(args[0]));
    return "";
}

} // namespace

void MenuScenario::install(std::shared_ptr<SaveStore> saves) {
    auto run = std::make_shared<MenuScnRun>();
    run->saves = std::move(saves);
    ScenarioHooks::addProbes({
        {"page_title", menuScnShows<true, MainMenu::MAIN_SCREEN_ID>},
        {"page_slots", menuScnShows<true, MainMenu::LOAD_SLOTS_SCREEN_ID>},
        {"page_credits", menuScnShows<true, MainMenu::CREDITS_SCREEN_ID>},
        {"page_settings", menuScnShows<true, MainMenu::SETTINGS_SCREEN_ID>},
        {"page_loading", menuScnShows<true, MainMenu::LOADING_SCREEN_ID>},
        {"page_game_settings", menuScnShows<false, SettingsMenu::SCREEN_SETTINGS_COMBO_ID>},
        {"page_game_save", menuScnShows<false, SettingsMenu::SCREEN_MANUAL_SAVES_ID>},
        {"title_menu_visible", menuScnTitleMenuVisible},
        {"alert_open", menuScnAlertOpen},
        {"balance", menuScnBalance},
    });
    ScenarioHooks::addProbes(run, {
        {"same_game", menuScnSameGame},
    });
    ScenarioHooks::addActions({
        {"menu-button", menuScnMenuButton},
        {"page-back", menuScnPageBack},
        {"alert-answer", menuScnAlertAnswer},
        {"slot-select", menuScnSlotSelect},
        {"slots-new", menuScnPress<SaveSlotsScreen, &SaveSlotsScreen::NewGameButton>},
        {"slots-load", menuScnPress<SaveSlotsScreen, &SaveSlotsScreen::LoadButton>},
        {"open-game-save", menuScnOpenGameSave},
        {"game-save", menuScnPress<SaveInGameScreen, &SaveInGameScreen::SaveButton>},
        {"game-load", menuScnPress<SaveInGameScreen, &SaveInGameScreen::LoadButton>},
        {"game-save-close", menuScnGameSaveClose},
        {"set-balance", menuScnSetBalance},
    });
    ScenarioHooks::addActions(run, {
        {"temp-stores", menuScnTempStores},
        {"remember-game", menuScnRememberGame},
        {"store-mining-game", menuScnStoreMiningGame},
    });
}
