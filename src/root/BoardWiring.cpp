#include "root/BoardWiring.h"

#include <algorithm>
#include <cmath>

#include "engine/geom/Point.h"
#include "engine/geom/Rectangle.h"
#include "ui/DialogBoard.h"
#include "ui/MenuHostBuilder.h"
#include "ui/inGameUI.h"

void BoardWiring::place(const std::shared_ptr<DialogBoard>& board, const std::shared_ptr<engine::DisplayObject>& hud,
                        const std::vector<std::shared_ptr<engine::DisplayObject>>& hosts) {
    if (!board) return;
    constexpr double kGap = DialogBoard::BAND_GAP;   // points between the board and what stands beside it
    std::weak_ptr<DialogBoard> weakBoard = board;
    std::weak_ptr<engine::DisplayObject> weakHud = hud;
    std::vector<std::weak_ptr<engine::DisplayObject>> pageHosts(hosts.begin(), hosts.end());
    board->setPlace([weakBoard, weakHud, pageHosts] {
        DialogBoard::Place p;
        auto b = weakBoard.lock();
        auto h = weakHud.lock();
        auto* ui = dynamic_cast<inGameUI*>(h.get());
        if (!b || !b->parent()) return p;
        // In flight and on the map: under the HUD's top row;
        if (ui && ui->stage()) {
            const engine::Rectangle a = ui->dialogBoardArea();
            const engine::Point tl = b->parent()->globalToLocal(ui->localToGlobal(engine::Point(a.x, a.y)));
            const engine::Point tr = b->parent()->globalToLocal(ui->localToGlobal(engine::Point(a.right(), a.y)));
            p.x = tl.x;
            p.top = tl.y;
            p.width = std::max(1.0, tr.x - tl.x);
            p.away = ui->listOverDialogBand();
        }
        // over a page: in the band its header keeps, between the header's buttons.
        if (const auto room = MenuHostBuilder::OpenHeaderRoom(pageHosts, b->parent())) {
            p.x = room->x + kGap;
            p.top = room->y + kGap;
            p.width = std::max(1.0, room->width - 2 * kGap);
            p.away = false;
        }
        return p;
    });
}
