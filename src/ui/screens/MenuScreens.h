#pragma once
// The pages of every menu host, by id (ids without a page of their own keep
// the placeholder), handed to each host when it is made: the title menu for
// the game root and the in-game hosts for the world. Each page is made with
// the list of screen fits it is handed (`fits`, the game's; none: its parts
// are fitted to the screen once).
#include <functional>
#include <memory>
#include <vector>

#include "ui/MenuPage.h"

namespace engine {
class DisplayObject;
}
class SaveStore;
class ScreenFit;

class MenuScreens {
public:
    // What the pages keep past themselves (the market list, the mission board).
    static void install();
    // The pages of each host; the settings pages call `lightingOn` when dynamic
    // lighting is turned on, and the save pages keep their games in `saves`.
    using Fits = std::shared_ptr<ScreenFit>;
    static MenuScreenFactories titlePages(const Fits& fits, const std::function<void()>& lightingOn,
                                          const std::shared_ptr<SaveStore>& saves);
    static MenuScreenFactories settingsPages(const Fits& fits, const std::function<void()>& lightingOn,
                                             const std::shared_ptr<SaveStore>& saves);
    static MenuScreenFactories portPages(const Fits& fits = nullptr);
    static MenuScreenFactories shipPages(const Fits& fits = nullptr);
    static MenuScreenFactories mapPages(const Fits& fits = nullptr);
    static MenuScreenFactories helpPages(const Fits& fits = nullptr);
    // The title menu host, with its pages.
    static std::shared_ptr<engine::DisplayObject> makeTitleMenu(const Fits& fits, const std::function<void()>& lightingOn,
                                                                const std::shared_ptr<SaveStore>& saves);
    // The in-game menu hosts with their pages, bottom to top as the world stacks them.
    static std::vector<std::shared_ptr<engine::DisplayObject>> makeMenuHosts(const Fits& fits,
                                                                             const std::function<void()>& lightingOn,
                                                                             const std::shared_ptr<SaveStore>& saves);
};
