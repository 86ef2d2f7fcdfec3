#pragma once
// Puts the title, save-slot and settings pages into the menu hosts that show
// them (ids without a page of their own keep the placeholder) and has the
// game root make the title menu.
class MenuScreens {
public:
    // Fills only what is not set yet, so tests and other parts may put their own.
    static void install();
};
