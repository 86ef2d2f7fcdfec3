#include "ui/BoardScenarioSteps.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/ScenarioHooks.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/geom/Rectangle.h"
#include "engine/text/TextField.h"
#include "engine/ui/Alert.h"
#include "engine/ui/Button.h"
#include "engine/ui/Header.h"
#include "engine/ui/LayoutProbe.h"
#include "engine/ui/PanelScreen.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/SimpleScrollBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/events/Event.h"
#include "render/CanvasButton.h"
#include "render/MessagePanel.h"
#include "ui/DialogBoard.h"
#include "ui/enemiesControl.h"
#include "ui/inGameUI.h"
#include "base/Text.h"
#include "objects/ui/MapSelection.h"
#include "objects/ui/StarMarker.h"
#include "universe/GalaxyMap.h"
#include "universe/InfoPanel.h"
#include "universe/Managers/DialogManager.h"
#include "universe/PlanetSystemMap.h"
#include "universe/Universe.h"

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

// board_covers: how many things the board lies over now (a HUD button a
// finger could reach, a nearby-ship line, a message); the note names each.
std::optional<double> boardScnBoardCovers() {
    const std::vector<std::string> covered = boardScnCovered();
    std::string note;
    for (const std::string& c : covered) note += (note.empty() ? "the board lies over " : "; ") + c;
    ScenarioHooks::setProbeNote(note);
    return static_cast<double>(covered.size());
}

// What the galaxy map shows that a player reads, each named: the picked
// star's box, its pin and its name, the jump lines, the grid's numbers, and
// the HUD's buttons over the map with their captions; on the stage.
std::vector<std::pair<std::string, Rectangle>> boardScnMapReads() {
    std::vector<std::pair<std::string, Rectangle>> out;
    GalaxyMap* map = GalaxyMap::_instance;
    inGameUI* ui = inGameUI::_instance;
    if (!map || !ScenarioHooks::shownNow(map)) return out;
    engine::Stage* stage = map->stage();
    auto add = [&](const std::string& name, DisplayObject* o) {
        if (o && ScenarioHooks::shownNow(o)) out.emplace_back(name, o->getBounds(stage));
    };
    auto words = [&](const std::string& name, Text* t) {
        if (!t || !t->text_field || !ScenarioHooks::shownNow(t) || t->text_field->text().empty()) return;
        engine::TextField* f = t->text_field;
        out.emplace_back(name + " \"" + f->text() + "\"", f->getTransformationMatrix(stage).transformRect(f->textBounds()));
    };
    if (map->infoPanel)
        add("the picked star's box", map->infoPanel->bgImage ? static_cast<DisplayObject*>(map->infoPanel->bgImage)
                                                            : static_cast<DisplayObject*>(map->infoPanel));
    add("the picked star's pin", map->selection);
    if (map->PointMarker) words("the picked star's name", map->PointMarker->txt);
    words("the jump line", map->infoText1);
    words("the jump line", map->infoText2);
    for (Text* t : map->GridText) words("the grid's number", t);
    if (ui) {
        for (DisplayObject* o : ui->MapShowElements)
            if (auto* b = dynamic_cast<CanvasButton*>(o)) add("the map's button " + b->_btnName, b);
        add("the map's button BUTTON_SCREEN_GALAXY_MAP", ui->mapBtn);
    }
    return out;
}

// board_over_map: how many of the things the galaxy map shows that a player
// reads (board_over_map's list above) the board on show lies over; the note
// names each.
std::optional<double> boardScnBoardOverMap() {
    const Rectangle drawn = boardScnDrawn();
    std::string note;
    int count = 0;
    if (!drawn.isEmpty())
        for (const auto& [name, r] : boardScnMapReads())
            if (boardScnOverlaps(r, drawn)) {
                ++count;
                note += (note.empty() ? "the board lies over " : "; ") + name;
            }
    ScenarioHooks::setProbeNote(note);
    return static_cast<double>(count);
}

// map-remember: where the galaxy map's view stands now, for map_moved.
std::string boardScnMapRemember(std::optional<engine::Point>& kept, const std::vector<std::string>&) {
    GalaxyMap* map = GalaxyMap::_instance;
    if (!map || !ScenarioHooks::shownNow(map)) return "the galaxy map is not on the screen";
    kept = engine::Point{map->x(), map->y()};
    return "";
}

// map_moved: how far, in points, the galaxy map's view has moved since map-remember.
std::optional<double> boardScnMapMoved(std::optional<engine::Point>& kept) {
    GalaxyMap* map = GalaxyMap::_instance;
    if (!kept.has_value() || !map) return std::nullopt;
    return std::hypot(map->x() - kept->x, map->y() - kept->y);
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


// --- What the board lies over of the controls a player acts on ---

// A thing a finger acts on: the kit's buttons (tabs, rows and list items among
// them), text fields, sliders and scroll bars, the game's round buttons, and
// whatever else answers a touch itself (a row of the game's own); not a
// scroller (a drag anywhere on its view scrolls it: its rows are the
// controls), nor the steering halves of the HUD.
bool boardScnIsControl(DisplayObject& o) {
    if (dynamic_cast<engine::Scroller*>(&o)) return false;
    if (inGameUI* ui = inGameUI::_instance)
        if (&o == ui->leftEngineButton || &o == ui->rightEngineButton) return false;
    return dynamic_cast<engine::Button*>(&o) || dynamic_cast<engine::TextInput*>(&o) ||
           dynamic_cast<engine::Slider*>(&o) || dynamic_cast<engine::SimpleScrollBar*>(&o) ||
           dynamic_cast<CanvasButton*>(&o) || o.hasEventListener(engine::EventType::TOUCH);
}

// The world and the two maps are scenes: their stars, planets and ships are
// panned and picked on the view, not controls that stand still.
bool boardScnIsScene(DisplayObject& o) {
    return dynamic_cast<Universe*>(&o) || dynamic_cast<GalaxyMap*>(&o) || dynamic_cast<PlanetSystemMap*>(&o);
}

struct BoardScnControl {
    DisplayObject* object = nullptr;
    std::string page;   // the page, alert or part of the game it stands on
};

// Every control shown and touchable under `o` (not those of the board, nor a
// scene's), with the page each stands on.
void boardScnControls(DisplayObject* o, DisplayObject* board, std::string page, int depth,
                      std::vector<BoardScnControl>& out) {
    if (!o || o == board || !o->visible() || !o->touchable() || boardScnIsScene(*o)) return;
    if (auto* a = dynamic_cast<engine::Alert*>(o)) {
        page = "alert \"" + (a->header() ? a->header()->title() : std::string()) + "\"";
    } else if (auto* p = dynamic_cast<engine::PanelScreen*>(o)) {
        page = "page \"" + p->title() + "\"";
    } else if (dynamic_cast<inGameUI*>(o)) {
        page = "the HUD";
    } else if (depth == 1 && page.empty()) {
        page = engine::LayoutProbe::kindOf(*o);
    }
    if (depth > 0 && o->alpha() > 0 && boardScnIsControl(*o)) {
        out.push_back({o, page});
        return;   // its parts are the control's own
    }
    if (auto* c = dynamic_cast<engine::DisplayObjectContainer*>(o))
        for (int i = 0; i < c->numChildren(); ++i) boardScnControls(c->getChildAt(i), board, page, depth + 1, out);
}

std::string boardScnControlName(DisplayObject& o) {
    std::string text;
    if (auto* b = dynamic_cast<engine::Button*>(&o)) text = b->label();
    else if (auto* t = dynamic_cast<engine::TextInput*>(&o)) text = t->text().empty() ? t->prompt() : t->text();
    else if (auto* c = dynamic_cast<CanvasButton*>(&o)) text = c->_btnName;
    const std::string kind = engine::LayoutProbe::kindOf(o);
    return text.empty() ? kind : kind + " \"" + text + "\"";
}

bool boardScnWithin(DisplayObject* o, DisplayObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// What the board does to the controls near it now: each one it lies over
// where a finger would otherwise reach the control, and each whose taps it
// takes there, named with its page. A control is looked at on a grid of
// points over the part of it near the board; a point counts where a tap
// reaches the control with the board out of the way (not where a page or
// another control lies over it).
std::vector<std::string> boardScnHidden() {
    std::vector<std::string> faults;
    DialogBoard* board = boardScnBoard();
    const Rectangle drawn = boardScnDrawn();
    if (!board || drawn.isEmpty()) return faults;
    engine::Stage* stage = board->stage();
    constexpr double kNear = 8;   // points around the board where a tap may still land on it
    constexpr double kStep = 3;   // points between the looked-at points
    const Rectangle near(drawn.x - kNear, drawn.y - kNear, drawn.width + 2 * kNear, drawn.height + 2 * kNear);
    std::vector<BoardScnControl> controls;
    boardScnControls(stage, board, std::string(), 0, controls);
    const bool takes = board->touchable();
    for (const BoardScnControl& c : controls) {
        const Rectangle r = c.object->getBounds(stage).intersection(near);
        if (r.isEmpty()) continue;
        bool hidden = false, taken = false;
        for (double y = r.y + kStep / 2; y < r.bottom() && !(hidden && taken); y += kStep) {
            for (double x = r.x + kStep / 2; x < r.right() && !(hidden && taken); x += kStep) {
                const engine::Point at{x, y};
                board->setTouchable(false);
                const bool reached = boardScnWithin(stage->hitTest(at), c.object);
                board->setTouchable(takes);
                if (!reached) continue;
                if (drawn.contains(at.x, at.y)) hidden = true;
                if (boardScnWithin(stage->hitTest(at), board)) taken = true;
            }
        }
        const std::string who = boardScnControlName(*c.object) + " on " + c.page;
        if (hidden) faults.push_back("hides " + who);
        if (taken) faults.push_back("takes the taps aimed at " + who);
    }
    return faults;
}

// board_hides: how many times the board on show hides a control a player acts
// on or takes the taps aimed at one (a control can count twice); the note names each.
std::optional<double> boardScnBoardHides() {
    const std::vector<std::string> faults = boardScnHidden();
    std::string note;
    for (const std::string& f : faults) note += (note.empty() ? "the board " : "; ") + f;
    ScenarioHooks::setProbeNote(note);
    return static_cast<double>(faults.size());
}

// Where the controls on show stood when `controls-remember` looked, each kept
// by a weak hold so that one gone since is simply passed over.
struct BoardScnKeptPlace {
    std::weak_ptr<DisplayObject> object;
    Rectangle bounds;
    std::string name;
};
using BoardScnKeptPlaces = std::vector<BoardScnKeptPlace>;

// The controls a finger reaches now: shown, touchable, and at their centre
// not under a page or another control.
std::vector<BoardScnControl> boardScnReachableControls(engine::Stage& stage) {
    std::vector<BoardScnControl> controls, reachable;
    DialogBoard* board = boardScnBoard();
    boardScnControls(&stage, board, std::string(), 0, controls);
    // With the board out of the way: a control it hid is still one that stands.
    const bool takes = board && board->touchable();
    if (board) board->setTouchable(false);
    for (const BoardScnControl& c : controls) {
        double x = 0, y = 0;
        if (ScenarioHooks::centreOf(c.object, x, y) && boardScnWithin(stage.hitTest(engine::Point{x, y}), c.object))
            reachable.push_back(c);
    }
    if (board) board->setTouchable(takes);
    return reachable;
}

// controls-remember: keeps where every control a finger reaches stands now.
std::string boardScnControlsRemember(BoardScnKeptPlaces& kept, const std::vector<std::string>&) {
    kept.clear();
    engine::Application* app = engine::Application::current();
    if (!app) return "no game is running";
    for (const BoardScnControl& c : boardScnReachableControls(app->stage()))
        kept.push_back({c.object->weak_from_this(), c.object->getBounds(&app->stage()),
                        boardScnControlName(*c.object) + " on " + c.page});
    if (kept.empty()) return "no control is on show";
    return "";
}

// controls_moved: how far, in window points, the control that moved most
// since `controls-remember` stands from where it stood (its left or top edge,
// its width or its height), counting the controls still on show; the note
// names those that moved.
std::optional<double> boardScnControlsMoved(BoardScnKeptPlaces& kept) {
    engine::Application* app = engine::Application::current();
    if (!app || kept.empty()) return std::nullopt;
    double most = 0;
    std::string note;
    for (const BoardScnKeptPlace& k : kept) {
        auto o = k.object.lock();
        if (!o || !o->stage() || !ScenarioHooks::shownNow(o.get())) continue;
        const Rectangle now = o->getBounds(&app->stage());
        const double moved = std::max({std::fabs(now.x - k.bounds.x), std::fabs(now.y - k.bounds.y),
                                       std::fabs(now.width - k.bounds.width), std::fabs(now.height - k.bounds.height)});
        if (moved > 0.5) note += (note.empty() ? "moved: " : "; ") + k.name;
        most = std::max(most, moved);
    }
    ScenarioHooks::setProbeNote(note);
    return most;
}

} // namespace

void BoardScenarioSteps::install() {
    // The resting board's edges kept by board-place-remember, in window points.
    auto kept = std::make_shared<std::optional<Rectangle>>();
    ScenarioHooks::addProbes({
        {"board_covers", boardScnBoardCovers, true},
        {"board_hides", boardScnBoardHides, true},
        {"board_at_rest", boardScnBoardAtRest},
        {"board_over_map", boardScnBoardOverMap, true},
    });
    // Where the controls on show stood when controls-remember looked.
    auto places = std::make_shared<BoardScnKeptPlaces>();
    ScenarioHooks::addProbes(places, {
        {"controls_moved", boardScnControlsMoved},
    });
    ScenarioHooks::addActions(places, {
        {"controls-remember", boardScnControlsRemember},
    });
    ScenarioHooks::addProbes(kept, {
        {"board_place_changed", boardScnBoardPlaceChanged},
    });
    // Where the galaxy map's view stood when map-remember looked.
    auto view = std::make_shared<std::optional<engine::Point>>();
    ScenarioHooks::addActions(view, {
        {"map-remember", boardScnMapRemember},
    });
    ScenarioHooks::addProbes(view, {
        {"map_moved", boardScnMapMoved},
    });
    ScenarioHooks::addActions(kept, {
        {"board-place-remember", boardScnBoardPlaceRemember},
    });
}
