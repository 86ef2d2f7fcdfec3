/*
 * Gathers the screens into one BoardPlace, which the board's two callbacks share and keep alive
 * for as long as either of them exists.
 */
#include "root/BoardWiring.h"

#include "ui/BoardPlace.h"
#include "ui/DialogBoard.h"

void BoardWiring::place(const std::shared_ptr<DialogBoard>& board, const std::shared_ptr<engine::DisplayObject>& hud,
                        const std::vector<std::shared_ptr<engine::DisplayObject>>& hosts,
                        const std::shared_ptr<engine::DisplayObject>& galaxyMap,
                        const std::shared_ptr<engine::DisplayObject>& systemMap) {
    if (!board) return;
    BoardPlace::Screens screens;
    screens.hud = hud;
    screens.hosts.assign(hosts.begin(), hosts.end());
    screens.galaxyMap = galaxyMap;
    screens.systemMap = systemMap;
    auto where = std::make_shared<const BoardPlace>(std::move(screens));
    // The board stores the callback, so a strong pointer in it would make the board own itself and
    // never be freed.
    std::weak_ptr<DialogBoard> weakBoard = board;
    board->setPlace([where, weakBoard] {
        auto b = weakBoard.lock();
        return b ? where->place(b->parent()) : DialogBoard::Place{};
    });
    board->setDragThrough([where](const engine::TouchEvent& e) { where->passDrag(e); });
}
