#pragma once
// Help pages, leaderboards and achievements, and the game services' page. The help topics live inside the
// help-headers page; the other help ids have no page of their own.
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

class HelpMenu : public engine::LayoutGroup {
public:
    static inline const std::string SCREEN_HELP_HEADERS_ID = "SCREEN_HELP_HEADERS_ID";
    static inline const std::string SCREEN_HELP_DANGEROUS_ID = "SCREEN_HELP_DANGEROUS_ID";
    static inline const std::string SCREEN_HELP_POWER_ID = "SCREEN_HELP_POWER_ID";
    static inline const std::string SCREEN_HELP_MISSIONS_ID = "SCREEN_HELP_MISSIONS_ID";
    static inline const std::string SCREEN_HELP_BOUNTY_ID = "SCREEN_HELP_BOUNTY_ID";
    static inline const std::string SCREEN_HELP_CARGO_ID = "SCREEN_HELP_CARGO_ID";
    static inline const std::string SCREEN_HELP_DISCOVERY_ID = "SCREEN_HELP_DISCOVERY_ID";
    static inline const std::string SCREEN_ACHIVES_ID = "SCREEN_ACHIVES_ID";
    // The game services' own page (a leaderboard or the achievements), reached from SCREEN_ACHIVES_ID.
    static inline const std::string SCREEN_GAME_SERVICES_ID = "SCREEN_GAME_SERVICES_ID";

    static inline HelpMenu* _instance = nullptr;
    // How each page is made, by id, as the menu's maker handed it (pages
    // without one show a placeholder).
    MenuScreenFactories screenFactories;
    // The pages in registration order with the ids each one pushes.
    static const std::vector<MenuPage>& pages();

    explicit HelpMenu(MenuScreenFactories pageFactories = {});
    ~HelpMenu() override;

    engine::StackScreenNavigator* navigator() const { return _navigator; }

protected:
    // Builds the navigator; runs once, when the host first reaches the stage.
    void initialize() override;

private:
    engine::StackScreenNavigator* _navigator = nullptr;
};
