#pragma once
// The station port while docked: market, missions, bar, discoveries, fines,
// own station, and the shipyard, module and service pages.
// Pages navigate by dispatching, on themselves, an event named by the id of
// the page to show; only the active page is listened to. The host's static
// _instance is the newest host (null once it is freed).
#include <string>
#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "ui/MenuPage.h"
#include "ui/PortHandOver.h"

namespace engine {
class StackScreenNavigator;
}

class MarketMenu : public engine::LayoutGroup {
public:
    static inline const std::string SCREEN_STATION_ID = "SCREEN_STATION_ID";
    static inline const std::string SCREEN_MARKET_SHOP_ID = "SCREEN_MARKET_SHOP_ID";
    static inline const std::string SCREEN_MISSIONS_ID = "SCREEN_MISSIONS_ID";
    static inline const std::string SCREEN_MISSION_RESULT_ID = "SCREEN_MISSION_RESULT_ID";
    static inline const std::string SCREEN_BUY_SELL_ID = "SCREEN_BUY_SELL_ID";
    static inline const std::string SCREEN_SHIP_SHOP_ID = "SCREEN_SHIP_SHOP_ID";
    static inline const std::string SCREEN_SHIP_SHOP_OVERVIEW_ID = "SCREEN_SHIP_SHOP_OVERVIEW_ID";
    static inline const std::string SCREEN_SHIP_MODULES_GARAGE_ID = "SCREEN_SHIP_MODULES_GARAGE_ID";
    static inline const std::string SCREEN_OWNSTATION_ID = "SCREEN_OWNSTATION_ID";
    static inline const std::string SCREEN_MODULES_SHOP_ID = "SCREEN_MODULES_SHOP_ID";
    static inline const std::string SCREEN_MODULES_SHOP_AVAILABLE_ID = "SCREEN_MODULES_SHOP_AVAILABLE_ID";
    static inline const std::string SCREEN_MODULES_STORAGE_AVAILABLE_ID = "SCREEN_MODULES_STORAGE_AVAILABLE_ID";
    static inline const std::string SCREEN_MODULES_SHOP_BUY_ID = "SCREEN_MODULES_SHOP_BUY_ID";
    static inline const std::string SCREEN_MODULES_MODULE_INFO_ID = "SCREEN_MODULES_MODULE_INFO_ID";
    static inline const std::string SCREEN_REPAIR_ID = "SCREEN_REPAIR_ID";
    static inline const std::string SCREEN_DISCOVERIES_ID = "SCREEN_DISCOVERIES_ID";
    static inline const std::string SCREEN_GARAGE_ID = "SCREEN_GARAGE_ID";
    static inline const std::string SCREEN_PAYMENTS_ID = "SCREEN_PAYMENTS_ID";
    static inline const std::string SCREEN_ENGINEER_ID = "SCREEN_ENGINEER_ID";
    static inline const std::string SCREEN_BAR_ID = "SCREEN_BAR_ID";
    static inline const std::string SCREEN_RESCUE_SERVICE_ID = "SCREEN_RESCUE_SERVICE_ID";

    static inline MarketMenu* _instance = nullptr;
    // How each page is made, by id, as the menu's maker handed it (pages
    // without one show a placeholder).
    MenuScreenFactories screenFactories;
    // The pages in registration order with the ids each one pushes.
    static const std::vector<MenuPage>& pages();

    explicit MarketMenu(MenuScreenFactories pageFactories = {});
    ~MarketMenu() override;

    engine::StackScreenNavigator* navigator() const { return _navigator; }

    // What the HUD hands the port's pages and what they tally, for this game.
    PortHandOver handOver;
    // The newest host's, or null while there is none.
    static PortHandOver* portHandOver() { return _instance ? &_instance->handOver : nullptr; }

protected:
    // Builds the navigator; runs once, when the host first reaches the stage.
    void initialize() override;

private:
    engine::StackScreenNavigator* _navigator = nullptr;
};
