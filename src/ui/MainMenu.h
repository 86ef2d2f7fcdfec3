#pragma once
// The title menu: the title page and the pages reached from it (save slots,
// settings, game pad, credits, mods, loading), cross-fading 0.5 s between
// them; every finished fade is announced on the bus as MENU_SWIPE_END.
// Pages navigate by dispatching, on themselves, an event named by the id of
// the page to show; only the active page is listened to. The host's static
// _instance is the newest host (null once it is freed).
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "ui/MenuPage.h"
#include "ui/ModReport.h"

namespace engine {
class StackScreenNavigator;
}

class MainMenu : public engine::LayoutGroup {
public:
    static inline const std::string MAIN_SCREEN_ID = "MAIN_SCREEN_ID";
    static inline const std::string SETTINGS_SCREEN_ID = "SETTINGS_SCREEN_ID";
    static inline const std::string LOADING_SCREEN_ID = "LOADING_SCREEN_ID";
    static inline const std::string CREDITS_SCREEN_ID = "CREDITS_SCREEN_ID";
    static inline const std::string SAVES_SCREEN_ID = "SAVES_SCREEN_ID";
    static inline const std::string LOAD_SLOTS_SCREEN_ID = "LOAD_SLOTS_SCREEN_ID";
    static inline const std::string MODS_SCREEN_ID = "MODS_SCREEN_ID";
    static inline const std::string SCREEN_GAMEPAD_ID = "SCREEN_GAMEPAD_ID";

    static inline MainMenu* _instance = nullptr;
    // How each page is made, by id, as the menu's maker handed it (pages
    // without one show a placeholder).
    MenuScreenFactories screenFactories;
    // The pages in registration order with the ids each one pushes.
    static const std::vector<MenuPage>& pages();

    explicit MainMenu(MenuScreenFactories pageFactories = {});
    ~MainMenu() override;

    engine::StackScreenNavigator* navigator() const { return _navigator; }

    // What happened to each mod file of the last loading run (the mods page shows them).
    std::vector<ModReport> modReports;
    // Builds the in-flight game from the chosen save, reporting its progress
    // from 0 to 1 (the loading page runs it): given by the game that made the menu.
    std::function<void(const std::function<void(double)>& progress)> loadUniverse;

protected:
    // Builds the navigator; runs once, when the host first reaches the stage.
    void initialize() override;

private:
    // A finished page change: announced on the bus as MENU_SWIPE_END.
    void onComplete();

private:
    engine::StackScreenNavigator* _navigator = nullptr;
};
