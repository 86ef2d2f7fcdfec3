#pragma once
// The HUD's list of ships near the player: one line per ship (name and
// distance in light seconds), coloured by behaviour, the nearest six. It slides
// in from the left edge while it lists any ship and out again when it lists none.
// The lines stand on a dark plate, so that they read over bright station art.
//
// The list refreshes once a second, and its lines keep their places: a ship
// listed before keeps its order, one newly in reach joins below (nearest
// first), and only a ship that leaves the list moves the lines under it up.
// A tap on a line makes the ship that line showed when the finger came down the
// player's target (the arrow and the target frame go to it). While a finger
// rests on the list it holds still: the refresh waits for the release, so a
// line never changes under the finger. A tap on the list never reaches the
// ships drawn in space behind it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {
class Event;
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
    // The ship line i shows (null past the lines or once the ship is gone).
    std::shared_ptr<Ship> shipOnLine(size_t i) const;
    // Whether a finger rests on the list (its refresh waits).
    bool held() const { return pressId_ >= 0; }

private:
    void rebuild(const std::shared_ptr<Ship>& ship);
    void placePlate();
    void onTouch(engine::Event& e);
    engine::Quad* plate_ = nullptr;
    std::vector<engine::TextField*> fields_;
    std::vector<std::weak_ptr<Ship>> shown_;   // the ship of each line, in order
    // The finger on the list: its id, where it came down, the ship its line showed.
    int pressId_ = -1;
    double pressY_ = 0;
    std::weak_ptr<Ship> pressed_;
    // A refresh that came while the finger rested, run at its release.
    bool refreshWaiting_ = false;
    std::weak_ptr<Ship> refreshFor_;
};
