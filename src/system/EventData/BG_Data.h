#pragma once
// Data of BG_COLOR_CHANGED: the background colour and brightness near the
// player's ship, a position and the stars of the nearest star group. The bodies
// belong to the planet manager; hearers read them while handling the event.
#include <cstdint>
#include <utility>
#include <vector>

class PlanetSputAst;

class BG_Data {
public:
    BG_Data(uint32_t color, double brightness, int32_t x, int32_t y,
            std::vector<PlanetSputAst*> starsInGroup)
        : Color(color), Brightness(brightness), X(x), Y(y), StarsInGroup(std::move(starsInGroup)) {}

    uint32_t Color;
    double Brightness;
    int32_t X;
    int32_t Y;
    std::vector<PlanetSputAst*> StarsInGroup;
};
