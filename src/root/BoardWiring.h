#pragma once
// The dialog board's place in the running game: the composition hands the
// board one BoardPlace, which works out where it rests over what the player
// has open (in flight, over the galaxy map, the star system's map, a landing
// or a page), and through which a drag begun on the board over the galaxy map
// moves the map.
#include <memory>
#include <vector>

namespace engine {
class DisplayObject;
}
class DialogBoard;

class BoardWiring {
public:
    // `hud`: the in-flight HUD (null: the board rests at the top across the
    // screen); `hosts`: the menu hosts, bottom to top; the two maps.
    static void place(const std::shared_ptr<DialogBoard>& board, const std::shared_ptr<engine::DisplayObject>& hud,
                      const std::vector<std::shared_ptr<engine::DisplayObject>>& hosts,
                      const std::shared_ptr<engine::DisplayObject>& galaxyMap,
                      const std::shared_ptr<engine::DisplayObject>& systemMap);
};
