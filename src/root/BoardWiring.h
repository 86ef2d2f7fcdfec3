#pragma once
// The dialog board's place in the running game: a band nothing a player taps
// shares. In flight and on the galaxy map, under the HUD's top row of buttons
// and left of the map's column of route buttons (the radial menus stand under
// that band, with a board or without); the board waits out of view while the
// HUD's Menu list hangs over the band. Over a page, in the band every page of
// the game keeps at its top: over the header's title, between its buttons.
#include <memory>
#include <vector>

namespace engine {
class DisplayObject;
}
class DialogBoard;

class BoardWiring {
public:
    // `hud`: the in-flight HUD (null: the board rests at the top across the
    // screen); `hosts`: the menu hosts, bottom to top.
    static void place(const std::shared_ptr<DialogBoard>& board, const std::shared_ptr<engine::DisplayObject>& hud,
                      const std::vector<std::shared_ptr<engine::DisplayObject>>& hosts);
};
