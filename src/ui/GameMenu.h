#pragma once
// The in-flight ship menu: system objects, cargo, modules, discoveries, pilot
// log, ship information, fleet, field repair and arena ratings.
// Pages navigate by dispatching, on themselves, an event named by the id of
// the page to show; only the active page is listened to. The host's static
// _instance is the newest host (null once it is freed).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Screen.h"
#include "ui/MenuPage.h"

namespace engine {
class StackScreenNavigator;
}
class PlanetConfig;

class GameMenu : public engine::Screen {
public:
    static inline const std::string SCREEN_MAIN_ID = "SCREEN_MAIN_ID";
    static inline const std::string SCREEN_CARGO_ID = "SCREEN_CARGO_ID";
    static inline const std::string SCREEN_OBJECTs_ID = "SCREEN_OBJECTs_ID";
    static inline const std::string SCREEN_DISCOVERIES_ID = "SCREEN_DISCOVERIES_ID";
    static inline const std::string SCREEN_MODULES_ID = "SCREEN_MODULES_ID";
    static inline const std::string SCREEN_STATISTICS_ID = "SCREEN_STATISTICS_ID";
    static inline const std::string SCREEN_Settings_ID = "SCREEN_Settings_ID";
    static inline const std::string SCREEN_STARS_ID = "SCREEN_STARS_ID";
    static inline const std::string SCREEN_PLANETS_ID = "SCREEN_PLANETS_ID";
    static inline const std::string SCREEN_SHIP_MISSIONS_ID = "SCREEN_SHIP_MISSIONS_ID";
    static inline const std::string SCREEN_PLANET_INFO_ID = "SCREEN_PLANET_INFO_ID";
    static inline const std::string SCREEN_REPAIR_MODULE_ID = "SCREEN_REPAIR_MODULE_ID";
    static inline const std::string SCREEN_DISCOVERIES_PLANETS_ID = "SCREEN_DISCOVERIES_PLANETS_ID";
    static inline const std::string SCREEN_RATING_BATTLES_ID = "SCREEN_RATING_BATTLES_ID";
    static inline const std::string SCREEN_INFO_ID = "SCREEN_INFO_ID";
    static inline const std::string SCREEN_FLEET_ID = "SCREEN_FLEET_ID";

    static inline GameMenu* _instance = nullptr;
    // How each page is made, by id, as the menu's maker handed it (pages
    // without one show a placeholder).
    MenuScreenFactories screenFactories;
    // The pages in registration order with the ids each one pushes.
    static const std::vector<MenuPage>& pages();

    explicit GameMenu(MenuScreenFactories pageFactories = {});
    ~GameMenu() override;

    engine::StackScreenNavigator* navigator() const { return _navigator; }

    // The planet information sheet's body, its seed and whether it counts as
    // scanned, as the HUD opens the sheet (the sheet lets go of the body when
    // it closes).
    std::shared_ptr<PlanetConfig> planetInfoObject;
    int32_t planetInfoSeed = 0;
    bool planetInfoScanned = false;

protected:
    // Builds the navigator; runs once, when the host first reaches the stage.
    void initialize() override;

private:
    engine::StackScreenNavigator* _navigator = nullptr;
};
