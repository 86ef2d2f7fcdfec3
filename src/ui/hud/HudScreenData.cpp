/*
 * Keeps the proposed bookmark in static fields, which reset clears before reuse.
 */
#include "ui/hud/HudScreenData.h"

std::string HudScreenData::newBookmarkStarName;
double HudScreenData::newBookmarkStarX = 0, HudScreenData::newBookmarkStarY = 0;

void HudScreenData::reset() {
    newBookmarkStarName.clear();
    newBookmarkStarX = newBookmarkStarY = 0;
}
