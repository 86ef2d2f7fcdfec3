#pragma once
// The galaxy map's pages: the map page, its filter and the bookmarks; drawn
// at 0.9 alpha so the map shows through slightly.
// Pages navigate by dispatching, on themselves, an event named by the id of
// the page to show; only the active page is listened to. The host's static
// _instance is the newest host (null once it is freed).
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "ui/MenuPage.h"

namespace engine {
class StackScreenNavigator;
}
class SoftKeyboard;

class MapMenu : public engine::LayoutGroup {
public:
    static inline const std::string MAP_MAIN_SCREEN_ID = "MAP_MAIN_SCREEN_ID";
    static inline const std::string FILTER_SCREEN_ID = "FILTER_SCREEN_ID";
    static inline const std::string BOOKMARKS_SCREEN_ID = "BOOKMARKS_SCREEN_ID";

    static inline MapMenu* _instance = nullptr;
    // How each page is made, by id, as the menu's maker handed it (pages
    // without one show a placeholder).
    MenuScreenFactories screenFactories;
    // The pages in registration order with the ids each one pushes.
    static const std::vector<MenuPage>& pages();

    explicit MapMenu(MenuScreenFactories pageFactories = {});
    ~MapMenu() override;

    engine::StackScreenNavigator* navigator() const { return _navigator; }

    // The game's on-screen keyboard, where it has one (null elsewhere), for the
    // pages with a text field; the game fills it when it makes the host.
    std::function<SoftKeyboard*()> keyboard;

protected:
    // Builds the navigator; runs once, when the host first reaches the stage.
    void initialize() override;

private:
    engine::StackScreenNavigator* _navigator = nullptr;
};
