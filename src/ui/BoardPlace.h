#pragma once
// Where the dialog board rests, worked out in this one place for whatever the
// player has open, and asked by the board each frame it shows (and by the
// scenario probes through the board):
//   - in flight, in the room under the ship and over the status and device
//     panels, between the engine area and the right-hand cluster;
//   - over the galaxy map, along its foot beside the jump lines, or else under
//     its top row, whichever the picked star's box, pin and name leave free;
//     a drag begun on the board there moves the map;
//   - over the star system's map and a landing, under their top buttons;
//   - over a page, in the band its header keeps, between the header's buttons.
// Nothing a player taps or reads shares the place, and nothing of the HUD
// moves for it. Where no room is free (a radial menu or the Menu list open,
// the spectrum panel up, the ship zoomed into the room, the star box in both
// of the map's rooms) the board waits out of view.
#include <memory>
#include <vector>

#include "ui/DialogBoard.h"

namespace engine {
class DisplayObject;
class TouchEvent;
} // namespace engine

class BoardPlace {
public:
    // Points kept free between the board and whatever stands beside it.
    static constexpr double GAP = 4;
    // The band a page keeps at its top for the board: the board and a gap above and below it.
    static constexpr double PAGE_BAND = DialogBoard::HEIGHT + 2 * GAP;
    // Narrower than this a room holds no board (it waits out of view).
    static constexpr double MIN_WIDTH = 180;

    // What the board may rest over, each held weakly: the in-flight HUD (an
    // inGameUI), the menu hosts (bottom to top), the galaxy map and the star
    // system's map. A landing is found as the game shows it.
    struct Screens {
        std::weak_ptr<engine::DisplayObject> hud;
        std::vector<std::weak_ptr<engine::DisplayObject>> hosts;
        std::weak_ptr<engine::DisplayObject> galaxyMap;
        std::weak_ptr<engine::DisplayObject> systemMap;
    };
    explicit BoardPlace(Screens screens) : screens_(std::move(screens)) {}

    // The board's place now, in `space` (the board's parent).
    DialogBoard::Place place(engine::DisplayObject* space) const;
    // A drag begun on the board over the galaxy map: the map takes it as its own.
    void passDrag(const engine::TouchEvent& e) const;

private:
    DialogBoard::Place flight(engine::DisplayObject* space) const;
    DialogBoard::Place galaxyMap(engine::DisplayObject* space) const;
    DialogBoard::Place systemMap(engine::DisplayObject* space) const;
    DialogBoard::Place landing(engine::DisplayObject* space) const;
    Screens screens_;
};
