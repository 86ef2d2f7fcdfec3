#pragma once
// The in-flight settings menu: settings hub, combined settings, manual saves
// and game-pad set-up.
// Pages navigate by dispatching, on themselves, an event named by the id of
// the page to show; only the active page is listened to. The host's static
// _instance is the newest host (null once it is freed).
#include <string>
#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "ui/MenuPage.h"

namespace engine {
class StackScreenNavigator;
}

class SettingsMenu : public engine::LayoutGroup {
public:
    static inline const std::string SCREEN_SETTINGS_ID = "SCREEN_SETTINGS_ID";
    static inline const std::string SCREEN_MANUAL_SAVES_ID = "SCREEN_MANUAL_SAVES_ID";
    static inline const std::string SCREEN_SETTINGS_COMBO_ID = "SCREEN_SETTINGS_COMBO_ID";
    static inline const std::string SCREEN_GAMEPAD_ID = "SCREEN_GAMEPAD_ID";

    static inline SettingsMenu* _instance = nullptr;
    // How each page is made, by id, as the menu's maker handed it (pages
    // without one show a placeholder).
    MenuScreenFactories screenFactories;
    // The pages in registration order with the ids each one pushes.
    static const std::vector<MenuPage>& pages();

    explicit SettingsMenu(MenuScreenFactories pageFactories = {});
    ~SettingsMenu() override;

    engine::StackScreenNavigator* navigator() const { return _navigator; }

protected:
    // Builds the navigator; runs once, when the host first reaches the stage.
    void initialize() override;

private:
    engine::StackScreenNavigator* _navigator = nullptr;
};
