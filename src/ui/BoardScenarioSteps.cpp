#include "ui/BoardScenarioSteps.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/ScenarioHooks.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/geom/Rectangle.h"
#include "engine/text/TextField.h"
#include "engine/ui/Header.h"
#include "render/CanvasButton.h"
#include "render/MessagePanel.h"
#include "ui/DialogBoard.h"
#include "ui/enemiesControl.h"
#include "ui/inGameUI.h"
#include "universe/Managers/DialogManager.h"

using engine::ScenarioHooks;

namespace {

using engine::DisplayObject;
using engine::Rectangle;

DialogBoard* boardScnBoard() { return dynamic_cast<DialogBoard*>(DialogManager::board); }

// The board as it is drawn now, in window points; empty when it is not on show.
Rectangle boardScnDrawn() {
    DialogBoard* board = boardScnBoard();
    if (!board || !board->stage() || !engine::ScenarioHooks::shownNow(board)) return {};
    return board->getBounds(board->stage());
}

bool boardScnOverlaps(const Rectangle& a, const Rectangle& b) {
    constexpr double kSlack = 0.5;   // a shared edge is no overlap
    return !a.isEmpty() && !b.isEmpty() && a.right() > b.x + kSlack && a.x < b.right() - kSlack &&
           a.bottom() > b.y + kSlack && a.y < b.bottom() - kSlack;
}

// Every object of a kind drawn now under `root`, in drawing order.
template <class T>
void boardScnCollect(DisplayObject* root, std::vector<T*>& out) {
    if (!root || !root->visible() || root->alpha() <= 0) return;
    if (auto* t = dynamic_cast<T*>(root)) out.push_back(t);
    if (auto* c = dynamic_cast<engine::DisplayObjectContainer*>(root))
        for (int i = 0; i < c->numChildren(); ++i) boardScnCollect(c->getChildAt(i), out);
}

// Whether a finger put down at the button's centre reaches it when the board
// lets the touch through: the button is not under a page or another button.
bool boardScnReachable(CanvasButton* button, DialogBoard* board) {
    engine::Stage* stage = button->stage();
    double x = 0, y = 0;
    if (!stage || !engine::ScenarioHooks::centreOf(button, x, y)) return false;
    const bool takes = board->touchable();
    board->setTouchable(false);
    DisplayObject* hit = stage->hitTest(engine::Point{x, y});
    board->setTouchable(takes);
    for (DisplayObject* o = hit; o; o = o->parent())
        if (o == button) return true;
    return false;
}

// What the board lies over now, each named.
std::vector<std::string> boardScnCovered() {
    std::vector<std::string> covered;
    DialogBoard* board = boardScnBoard();
    const Rectangle drawn = boardScnDrawn();
    if (!board || drawn.isEmpty()) return covered;
    engine::Stage* stage = board->stage();
    std::vector<engine::Header*> headers;
    boardScnCollect(stage, headers);
    for (engine::Header* h : headers)
        if (boardScnOverlaps(h->getBounds(stage), drawn)) covered.push_back("a page's header");
    inGameUI* ui = inGameUI::_instance;
    if (!ui || !ui->stage()) return covered;
    std::vector<CanvasButton*> buttons;
    boardScnCollect(ui, buttons);
    for (CanvasButton* b : buttons)
        if (boardScnOverlaps(b->getBounds(stage), drawn) && boardScnReachable(b, board))
            covered.push_back("the HUD's button " + b->_btnName);
    auto lineOver = [&](engine::TextField* f, const std::string& what) {
        if (!f || f->text().empty() || !engine::ScenarioHooks::shownNow(f)) return;
        const Rectangle local = f->textBounds();
        const engine::Point a = f->localToGlobal(engine::Point{local.x, local.y});
        const engine::Point b = f->localToGlobal(engine::Point{local.right(), local.bottom()});
        if (boardScnOverlaps(Rectangle(a.x, a.y, b.x - a.x, b.y - a.y), drawn)) covered.push_back(what + " \"" + f->text() + "\"");
    };
    if (ui->enemyInfo)
        for (engine::TextField* f : ui->enemyInfo->fields()) lineOver(f, "the nearby-ship line");
    if (ui->messages)
        for (size_t i = 0; i < ui->messages->shownCount(); ++i) lineOver(ui->messages->shownField(i), "the message");
    return covered;
}

// board_covers: how many things the board lies over now (a page's header, a
// HUD button a finger could reach, a nearby-ship line, a message); the note
// names each.
std::optional<double> boardScnBoardCovers() {
    const std::vector<std::string> covered = boardScnCovered();
    std::string note;
    for (const std::string& c : covered) note += (note.empty() ? "the board lies over " : "; ") + c;
    ScenarioHooks::setProbeNote(note);
    return static_cast<double>(covered.size());
}

// board-place-remember: the resting board's edges kept, for board_place_changed.
std::string boardScnBoardPlaceRemember(std::optional<Rectangle>& kept, const std::vector<std::string>&) {
    DialogBoard* board = boardScnBoard();
    if (!board || !board->atRest()) return "the dialog board is not resting on the screen";
    kept = boardScnDrawn();
    return "";
}

// board_place_changed: how far the resting board has moved since board-place-remember, in points.
std::optional<double> boardScnBoardPlaceChanged(std::optional<Rectangle>& kept) {
    DialogBoard* board = boardScnBoard();
    if (!kept.has_value() || !board || !board->atRest()) return std::nullopt;
    const Rectangle now = boardScnDrawn(), was = *kept;
    // The top edge and the width: the height follows the line shown.
    return std::max({std::fabs(now.x - was.x), std::fabs(now.y - was.y), std::fabs(now.width - was.width)});
}

// board_at_rest: 1 once the board has come to rest at its place, 0 before.
std::optional<double> boardScnBoardAtRest() {
    DialogBoard* board = boardScnBoard();
    if (!board) return std::nullopt;
    return board->atRest() ? 1.0 : 0.0;
}

} // namespace

void BoardScenarioSteps::install() {
    // The resting board's edges kept by board-place-remember, in window points.
    auto kept = std::make_shared<std::optional<Rectangle>>();
    ScenarioHooks::addProbes({
        {"board_covers", boardScnBoardCovers, true},
        {"board_at_rest", boardScnBoardAtRest},
    });
    ScenarioHooks::addProbes(kept, {
        {"board_place_changed", boardScnBoardPlaceChanged},
    });
    ScenarioHooks::addActions(kept, {
        {"board-place-remember", boardScnBoardPlaceRemember},
    });
}
