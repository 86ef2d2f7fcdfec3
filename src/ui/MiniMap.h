#pragma once
// The radar of the star system: a round-cornered panel with the player's ship
// at its centre and one layer per kind of object (bodies, stations and gate,
// ships). Update reads the world; Draw places a given set of marks. An object
// farther than `range` world units is pinned to the rim (bodies, stations) or
// left out (ships).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {
class Quad;
}
class LinesBatch;

class MiniMap : public engine::Sprite {
public:
    enum class Kind { Star, Planet, Belt, Station, Gate, Ally, Enemy, Neutral, Target };
    struct Mark {
        Kind kind = Kind::Planet;
        double x = 0;   // world position
        double y = 0;
        double size = 1;   // relative size for bodies
    };
    struct Placed {
        Kind kind;
        double x;   // position on the minimap (panel pixels)
        double y;
        bool pinned;   // held at the rim
    };

    MiniMap(double width, double height);
    ~MiniMap() override;

    // World units from the centre to the panel's shorter half side.
    double range = 2500;

    // Reads the current system and redraws.
    void Update();
    // Redraws from marks around a centre (the player's ship).
    void Draw(const std::vector<Mark>& marks, double centreX, double centreY);
    void Destroy();

    // Panel position of a world point, and whether it had to be pinned to the rim.
    bool Place(double wx, double wy, double centreX, double centreY, double& px, double& py) const;
    const std::vector<Placed>& placed() const { return placed_; }
    double mapWidth() const { return width_; }
    double mapHeight() const { return height_; }

private:
    double width_;
    double height_;
    engine::Quad* background_ = nullptr;
    LinesBatch* bodies_ = nullptr;
    LinesBatch* stations_ = nullptr;
    LinesBatch* ships_ = nullptr;
    engine::Quad* shipMark_ = nullptr;
    std::vector<Placed> placed_;
};
