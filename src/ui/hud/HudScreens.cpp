/*
 * Maps a host value to its menu object, navigator and root page id, and builds showing and opening
 * on that lookup. Open shows the host first, sends a host that was hidden back to its root page,
 * and then dispatches the target id from the active page. Hosts are looked up through their static
 * instances on each call, so no pointer is kept here between calls.
 */
#include "ui/hud/HudScreens.h"

#include "engine/Log.h"
#include "engine/ui/StackScreenNavigator.h"
#include "ui/GameMenu.h"
#include "ui/HelpMenu.h"
#include "ui/MapMenu.h"
#include "ui/MarketMenu.h"
#include "ui/SettingsMenu.h"

namespace {

struct HudScreensHost {
    engine::DisplayObject* host = nullptr;
    engine::StackScreenNavigator* nav = nullptr;
};

// Both fields are null while the host's instance is not made, so callers test them before use.
HudScreensHost hudScreensHost(HudScreens::Host h) {
    switch (h) {
    case HudScreens::Host::Market:
        return {MarketMenu::_instance, MarketMenu::_instance ? MarketMenu::_instance->navigator() : nullptr};
    case HudScreens::Host::Game:
        return {GameMenu::_instance, GameMenu::_instance ? GameMenu::_instance->navigator() : nullptr};
    case HudScreens::Host::Map:
        return {MapMenu::_instance, MapMenu::_instance ? MapMenu::_instance->navigator() : nullptr};
    case HudScreens::Host::Settings:
        return {SettingsMenu::_instance, SettingsMenu::_instance ? SettingsMenu::_instance->navigator() : nullptr};
    case HudScreens::Host::Help:
        return {HelpMenu::_instance, HelpMenu::_instance ? HelpMenu::_instance->navigator() : nullptr};
    }
    return {};
}

} // namespace

const std::string& HudScreens::RootId(Host host) {
    switch (host) {
    case Host::Market: return MarketMenu::SCREEN_STATION_ID;
    case Host::Game: return GameMenu::SCREEN_MAIN_ID;
    case Host::Map: return MapMenu::MAP_MAIN_SCREEN_ID;
    case Host::Settings: return SettingsMenu::SCREEN_SETTINGS_ID;
    case Host::Help: return HelpMenu::SCREEN_HELP_HEADERS_ID;
    }
    // Reached only by a value outside the enum; a reference must still be returned, so the market
    // root stands in.
    return MarketMenu::SCREEN_STATION_ID;
}

bool HudScreens::AnyShown() {
    for (Host h : {Host::Market, Host::Game, Host::Map, Host::Settings, Host::Help}) {
        engine::DisplayObject* host = hudScreensHost(h).host;
        if (host && host->visibleOnStage()) return true;
    }
    return false;
}

void HudScreens::ShowHost(Host host) {
    HudScreensHost h = hudScreensHost(host);
    if (h.host) h.host->setVisible(true);
    else engine::Log::warning("HUD: a menu host is not made yet");
}

bool HudScreens::Open(Host host, const std::string& sender, const std::string& screen) {
    HudScreensHost h = hudScreensHost(host);
    // Read before ShowHost, which sets the visible flag and would erase the sign that the host had
    // been put away.
    const bool wasHidden = h.host && !h.host->visible();
    ShowHost(host);
    if (!h.nav || !h.nav->activeScreen()) return false;
    // A host put away on some page opens again from its first page, so that
    // each button of the HUD shows its own page, not the one shown last.
    if (wasHidden && sender == h.nav->rootScreenID() && h.nav->activeScreenID() != sender)
        h.nav->popToRootScreen(false);
    // Only the page on show is heard by its navigator.
    if (h.nav->activeScreenID() != sender) return false;
    // The result says that the id was dispatched, not that a page was pushed for it.
    h.nav->activeScreen()->dispatchEventWith(screen);
    return true;
}
