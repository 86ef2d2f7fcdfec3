#pragma once
// The HUD's list of ships near the player: one line per ship (name and
// distance in light seconds), coloured by behaviour, nearest first. It slides
// in from the left edge while it lists any ship and out again when it lists none.
// The lines stand on a dark plate, so that they read over bright station art.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {
class Quad;
class TextField;
}
class Ship;

class enemiesControl : public engine::Sprite {
public:
    static constexpr int32_t kMaxLines = 6;
    static constexpr double kLineHeight = 14;
    static constexpr double kRange = 3000;   // display units around the ship

    explicit enemiesControl(int32_t width);

    // Rebuilds the list around the ship (none: the list empties).
    void UpdateInfo(const std::shared_ptr<Ship>& ship);
    // Visible while the galaxy map is not shown; slides towards destX.
    void Update(double dt, bool mapShown = false);
    void Destroy();

    int32_t setWidth = 80;
    double destX = 0;
    std::vector<std::string> lines;   // what is listed, in order
    engine::Quad* plate() const { return plate_; }
    const std::vector<engine::TextField*>& fields() const { return fields_; }

private:
    void placePlate();
    engine::Quad* plate_ = nullptr;
    std::vector<engine::TextField*> fields_;
};
