#pragma once
// The pages of every menu host, by id (ids without a page of their own keep
// the placeholder), handed to each host when it is made: the title menu for
// the game root and the in-game hosts for the world.
#include <functional>
#include <memory>
#include <vector>

#include "ui/MenuPage.h"

namespace engine {
class DisplayObject;
}
class SaveStore;

class MenuScreens {
public:
    // What the pages keep past themselves (the market list, the mission board).
    static void install();
    // The pages of each host; the settings pages call `lightingOn` when dynamic
    // lighting is turned on, and the save pages keep their games in `saves`.
    static MenuScreenFactories titlePages(const std::function<void()>& lightingOn,
                                          const std::shared_ptr<SaveStore>& saves);
    static MenuScreenFactories settingsPages(const std::function<void()>& lightingOn,
                                             const std::shared_ptr<SaveStore>& saves);
    static MenuScreenFactories portPages();
    static MenuScreenFactories shipPages();
    static MenuScreenFactories mapPages();
    static MenuScreenFactories helpPages();
    // The title menu host, with its pages.
    static std::shared_ptr<engine::DisplayObject> makeTitleMenu(const std::function<void()>& lightingOn,
                                                                const std::shared_ptr<SaveStore>& saves);
    // The in-game menu hosts with their pages, bottom to top as the world stacks them.
    static std::vector<std::shared_ptr<engine::DisplayObject>> makeMenuHosts(const std::function<void()>& lightingOn,
                                                                             const std::shared_ptr<SaveStore>& saves);
};
