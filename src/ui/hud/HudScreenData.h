#pragma once
// What the HUD hands the bookmarks screen before it opens it: the proposed
// bookmark. The station pages' hand-over is kept by the port's menu host
// (PortHandOver), the planet sheet's by the ship menu's host.
#include <string>

class HudScreenData {
public:
    // Bookmarks screen: an empty name proposes no star.
    static std::string newBookmarkStarName;
    static double newBookmarkStarX, newBookmarkStarY;

    static void reset();
};
