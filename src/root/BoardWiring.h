#pragma once
// The dialog board's place in the running game: one spot for a window size,
// under the HUD's top row of buttons and left of the map's column of route
// buttons, the same in flight, on the galaxy map and over any page (whose
// header lies above that row at every size the game takes; a taller one would
// still keep the board under it).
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
