#pragma once
// HUD actions of the maps and the warp: the star-system map, the galaxy map,
// the warp jump, route planning, and the map host's filter and bookmark pages.
#include <string>

class inGameUI;

class HudMapActions {
public:
    static bool Handle(inGameUI& ui, const std::string& name);

    static void SystemObjectsMap(inGameUI& ui);
    static void ToggleGalaxyMap(inGameUI& ui);
    static void WarpJump(inGameUI& ui);
    static void MapRoute(inGameUI& ui);
    static void MapAddPoint(inGameUI& ui);
    static void MapFilters(inGameUI& ui);
    static void MapBookmarks(inGameUI& ui);
    static void MapBookmarkAdd(inGameUI& ui);
};
