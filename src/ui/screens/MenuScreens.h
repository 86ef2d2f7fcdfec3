#pragma once
// Puts the title, save-slot and settings pages into the menu hosts that show
// them (ids without a page of their own keep the placeholder) and makes the
// title menu for the game root.
#include <memory>

namespace engine {
class DisplayObject;
}

class MenuScreens {
public:
    // Fills only what is not set yet, so tests and other parts may put their own.
    static void install();
    // The title menu host.
    static std::shared_ptr<engine::DisplayObject> makeTitleMenu();
};
