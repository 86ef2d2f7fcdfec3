#include "ui/BoardPlace.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/Platform.h"
#include "base/Text.h"
#include "base/screen.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/geom/Point.h"
#include "engine/geom/Rectangle.h"
#include "engine/input/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/ui/Header.h"
#include "objects/Ships/Ship.h"
#include "objects/ui/MapRoundButton.h"
#include "objects/ui/MapSelection.h"
#include "objects/ui/StarMarker.h"
#include "render/CanvasButton.h"
#include "render/MessagePanel.h"
#include "system/StickControl.h"
#include "ui/DropDownMenu.h"
#include "ui/PopOutMenu.h"
#include "ui/MiniMap.h"
#include "ui/enemiesControl.h"
#include "ui/inGameUI.h"
#include "ui/weaponControl.h"
#include "universe/GalaxyMap.h"
#include "universe/InfoPanel.h"
#include "universe/Landing/PlanetSurfaceScanner.h"
#include "universe/Landing/PlanetUI.h"
#include "universe/Landing/ProgressBarColored.h"
#include "universe/Landing/UniversePlanet.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/PlanetSystemMap.h"
#include "universe/systemMapInfo.h"

using engine::DisplayObject;
using engine::Rectangle;

namespace {

constexpr double kGap = BoardPlace::GAP;
constexpr double kHeight = DialogBoard::HEIGHT;

// A room the board may take: its edges in the board's parent's space.
struct Room {
    double left = 0, right = 0, top = 0, bottom = 0;
    Rectangle rect() const { return Rectangle(left, top, std::max(0.0, right - left), bottom - top); }
    double width() const { return right - left; }
};

bool shown(DisplayObject* o) { return o && o->visibleOnStage(); }

// The bounds of an object on show, in `space`; empty when it is not on show.
Rectangle boundsOf(DisplayObject* o, DisplayObject* space) {
    if (!shown(o)) return {};
    return o->getBounds(space);
}

// Where a text's words are drawn, in `space`; empty for no words.
Rectangle inkOf(engine::TextField* f, DisplayObject* space) {
    if (!shown(f) || f->text().empty()) return {};
    const Rectangle ink = f->textBounds();
    if (ink.isEmpty()) return {};
    return f->getTransformationMatrix(space).transformRect(ink);
}

// The whole screen, as the HUD (or another full-screen layer) lays it out, in `space`.
Rectangle screenIn(DisplayObject* layer, DisplayObject* space) {
    const Rectangle s(0, 0, screen::width, screen::height);
    return layer ? layer->getTransformationMatrix(space).transformRect(s) : s;
}

// Narrows the room by what stands in its height: what stands left of
// `centre` moves its left edge, what stands right of it its right edge, each
// a gap clear; false when something stands across the centre.
bool cut(Room& room, const Rectangle& r, double centre) {
    if (r.isEmpty() || r.bottom() <= room.top - kGap || r.y >= room.bottom + kGap) return true;
    if (r.x <= centre && r.right() >= centre) return false;
    if (r.right() < centre)
        room.left = std::max(room.left, r.right() + kGap);
    else
        room.right = std::min(room.right, r.x - kGap);
    return true;
}

DialogBoard::Place placeOf(const Room& room, bool free, const char* name) {
    DialogBoard::Place p;
    p.x = room.left;
    p.top = room.top;
    p.width = std::max(1.0, room.width());
    p.away = !free || room.width() < BoardPlace::MIN_WIDTH;
    p.room = name;
    return p;
}

// The first header on show in the tree under `o`, in drawing order.
engine::Header* headerOnShow(DisplayObject* o) {
    if (!o || !o->visible() || o->alpha() <= 0) return nullptr;
    if (auto* h = dynamic_cast<engine::Header*>(o)) return h;
    if (auto* c = dynamic_cast<engine::DisplayObjectContainer*>(o))
        for (int i = 0; i < c->numChildren(); ++i)
            if (engine::Header* h = headerOnShow(c->getChildAt(i))) return h;
    return nullptr;
}

// The page shown by the topmost open host (the last of the list lies on
// top): the free middle of its header, between its buttons, or the host's
// top edge across its width when its page shows no header.
std::optional<DialogBoard::Place> pagePlace(const std::vector<std::weak_ptr<DisplayObject>>& hosts,
                                            DisplayObject* space) {
    for (auto it = hosts.rbegin(); it != hosts.rend(); ++it) {
        auto host = it->lock();
        if (!host || !host->visible() || !host->stage()) continue;
        Rectangle band;
        if (engine::Header* header = headerOnShow(host.get())) {
            const Rectangle h = header->getBounds(space);
            double left = h.x, right = h.right();
            for (const auto& item : header->leftItems())
                if (item && item->visible()) left = std::max(left, item->getBounds(space).right());
            for (const auto& item : header->rightItems())
                if (item && item->visible()) right = std::min(right, item->getBounds(space).left());
            band = Rectangle(left, h.y, std::max(0.0, right - left), h.height);
        } else {
            const Rectangle b = host->getBounds(space);
            band = Rectangle(b.x, b.y, b.width, 0);
        }
        DialogBoard::Place p;
        p.x = band.x + kGap;
        p.top = band.y + kGap;
        p.width = std::max(1.0, band.width - 2 * kGap);
        p.room = "page";
        return p;
    }
    return std::nullopt;
}

} // namespace

DialogBoard::Place BoardPlace::place(DisplayObject* space) const {
    if (!space) return {};
    if (UniversePlanet* surface = UniversePlanet::getInstance();
        surface && !surface->destroyed() && shown(surface) && surface->UI)
        return landing(space);
    if (auto map = std::dynamic_pointer_cast<PlanetSystemMap>(screens_.systemMap.lock()); map && shown(map.get()))
        return systemMap(space);
    if (auto p = pagePlace(screens_.hosts, space)) return *p;
    auto* ui = dynamic_cast<inGameUI*>(screens_.hud.lock().get());
    if (!ui || !ui->stage()) return {};
    if (auto map = std::dynamic_pointer_cast<GalaxyMap>(screens_.galaxyMap.lock()); map && shown(map.get()))
        return galaxyMap(space);
    return flight(space);
}

DialogBoard::Place BoardPlace::flight(DisplayObject* space) const {
    auto* ui = dynamic_cast<inGameUI*>(screens_.hud.lock().get());
    const Rectangle scr = screenIn(ui, space);
    const double centre = scr.x + scr.width / 2;
    // Over the status panel and the device panel,
    double floor = scr.bottom() - kGap;
    if (shown(ui->sprite_hud) && ui->panelBg_) floor = std::min(floor, boundsOf(ui->panelBg_, space).top() - kGap);
    if (ui->sprite_quickPanel && ui->sprite_quickPanel->numChildren() > 0 && shown(ui->sprite_quickPanel))
        floor = std::min(floor, boundsOf(ui->sprite_quickPanel, space).top() - kGap);
    Room room{scr.x + kGap + Platform::_SHIFT_LEFT, scr.right() - kGap - Platform::_SHIFT_RIGHT, floor - kHeight,
              floor};
    // between what stands left and right of the ship: the engine areas, the
    // right-hand cluster and every other control and panel of the HUD.
    bool free = true;
    std::vector<Rectangle> beside;
    for (DisplayObject* c : ui->flightControls())
        if (c != static_cast<DisplayObject*>(ui->Stick) && c != static_cast<DisplayObject*>(ui->enemyInfo)) beside.push_back(boundsOf(c, space));
    for (DisplayObject* o : {static_cast<DisplayObject*>(ui->leftEngineButton),
                             static_cast<DisplayObject*>(ui->rightEngineButton), static_cast<DisplayObject*>(ui->iconFire),
                             static_cast<DisplayObject*>(ui->miniMap), static_cast<DisplayObject*>(ui->weaponsInfo)})
        beside.push_back(boundsOf(o, space));
    // The nearby ships' list keeps its column, the message log its lines, whether they show words or not.
    if (ui->enemyInfo) {
        const double x = scr.x + 2 + Platform::_SHIFT_LEFT;
        beside.push_back(Rectangle(x, scr.y + ui->enemyInfo->y(), ui->enemyInfo->setWidth,
                                   enemiesControl::kMaxLines * enemiesControl::kLineHeight));
    }
    if (ui->messages)
        beside.push_back(Rectangle(scr.x + ui->messages->x(), scr.y + ui->messages->y(), ui->messages->panelWidth(),
                                   ui->messages->maxMsg * ui->messages->messageHeight));
    for (const Rectangle& r : beside) free = cut(room, r, centre) && free;
    // Away while something opens over it: a radial menu, the Menu list, the
    // spectrum panel (back as soon as a menu starts to close: its entries
    // flying home take no tap); or while the ship, zoomed in, reaches into it.
    // (A target arrow's words pass under it as the ship turns: a line that
    // waited for them could wait a whole flight.)
    for (PopOutMenu* m : ui->radialMenus())
        if (m && m->isOpen()) free = false;
    if (inGameUI::isSpectrumActive()) free = false;
    const Rectangle r = room.rect();
    const Rectangle clear(r.x - kGap, r.y - kGap, r.width + 2 * kGap, r.height + 2 * kGap);
    if (Ship* ship = ShipsManager::player_ship.get(); ship && ship->rendered && boundsOf(ship, space).intersects(clear))
        free = false;
    return placeOf(room, free, "flight");
}

DialogBoard::Place BoardPlace::galaxyMap(DisplayObject* space) const {
    auto* ui = dynamic_cast<inGameUI*>(screens_.hud.lock().get());
    auto map = std::dynamic_pointer_cast<GalaxyMap>(screens_.galaxyMap.lock());
    const Rectangle scr = screenIn(ui, space);
    const double centre = scr.x + scr.width / 2;
    const double left = scr.x + kGap + Platform::_SHIFT_LEFT, right = scr.right() - kGap - Platform::_SHIFT_RIGHT;
    // What stands still over the map: the HUD's buttons for it, the jump
    // lines, the grid's numbers along the left and the bottom edges.
    std::vector<Rectangle> still;
    for (DisplayObject* o : ui->MapShowElements) still.push_back(boundsOf(o, space));
    still.push_back(boundsOf(ui->mapBtn, space));
    for (Text* t : {map->infoText1, map->infoText2})
        if (t && t->text_field) still.push_back(inkOf(t->text_field, space));
    double foot = scr.bottom() - kGap - Platform::_SHIFT_BOTTOM;
    double leftColumn = left;
    for (Text* t : map->GridText) {
        if (!t || !t->visible() || !t->text_field) continue;
        const Rectangle r = inkOf(t->text_field, space);
        if (r.isEmpty()) continue;
        if (std::fabs(boundsOf(t, space).x - (scr.x + Platform::_SHIFT_LEFT)) < 1)
            leftColumn = std::max(leftColumn, r.right() + kGap);
        else if (r.y > scr.y + scr.height * 0.75)
            foot = std::min(foot, r.y - kGap);
    }
    // What moves with the map and is read: the picked star's box, its pin and its name.
    std::vector<Rectangle> picked;
    if (map->infoPanel && map->infoPanel->visible())
        picked.push_back(boundsOf(map->infoPanel->bgImage ? static_cast<DisplayObject*>(map->infoPanel->bgImage)
                                                          : static_cast<DisplayObject*>(map->infoPanel),
                                  space));
    picked.push_back(boundsOf(map->selection, space));
    if (map->PointMarker && map->PointMarker->txt) picked.push_back(boundsOf(map->PointMarker->txt, space));
    auto take = [&](Room room, const char* name) {
        room.left = std::max(room.left, leftColumn);
        bool free = true;
        for (const Rectangle& r : still) free = cut(room, r, centre) && free;
        const Rectangle r = room.rect();
        const Rectangle clear(r.x - kGap, r.y - kGap, r.width + 2 * kGap, r.height + 2 * kGap);
        for (const Rectangle& p : picked) free = free && !p.intersects(clear);
        DialogBoard::Place place = placeOf(room, free, name);
        place.passesDrags = true;
        return place;
    };
    // Along the foot, on the row of the grid's numbers; else under the top row.
    const DialogBoard::Place atFoot = take(Room{left, right, foot - kHeight, foot}, "galaxy map foot");
    if (!atFoot.away) return atFoot;
    double top = scr.y;
    for (CanvasButton* b : {ui->mapBtn, ui->mapFilterBtn, ui->routeBtn})
        top = std::max(top, boundsOf(b, space).bottom());
    const DialogBoard::Place atTop = take(Room{left, right, top + kGap, top + kGap + kHeight}, "galaxy map top");
    return atTop.away ? atFoot : atTop;
}

DialogBoard::Place BoardPlace::systemMap(DisplayObject* space) const {
    auto map = std::dynamic_pointer_cast<PlanetSystemMap>(screens_.systemMap.lock());
    const Rectangle scr = screenIn(map.get(), space);
    // Under its two buttons, across the screen, over the bodies' orbits.
    double top = scr.y;
    for (DisplayObject* b : {static_cast<DisplayObject*>(map->ExitBTN), static_cast<DisplayObject*>(map->SelectBTN)})
        top = std::max(top, boundsOf(b, space).bottom());
    Room room{scr.x + kGap + Platform::_SHIFT_LEFT, scr.right() - kGap - Platform::_SHIFT_RIGHT, top + kGap,
              top + kGap + kHeight};
    const Rectangle panel = boundsOf(map->panel, space);
    const bool free = panel.isEmpty() || panel.y >= room.bottom + kGap;
    return placeOf(room, free, "system map");
}

DialogBoard::Place BoardPlace::landing(DisplayObject* space) const {
    UniversePlanet* surface = UniversePlanet::getInstance();
    PlanetUI& hud = *surface->UI;
    const Rectangle scr = screenIn(surface, space);
    const double centre = scr.x + scr.width / 2;
    // Under the surface's message lines and bars,
    double top = scr.y;
    if (hud.messages && hud.messages->stage()) {
        const Rectangle log = hud.messages->getTransformationMatrix(space).transformRect(
            Rectangle(0, 0, hud.messages->panelWidth(), hud.messages->maxMsg * hud.messages->messageHeight));
        top = std::max(top, log.bottom());
    }
    for (DisplayObject* bar : {static_cast<DisplayObject*>(hud.progressFuel.get()),
                               static_cast<DisplayObject*>(hud.progressHull.get())})
        top = std::max(top, boundsOf(bar, space).bottom());
    Room room{scr.x + kGap + Platform::_SHIFT_LEFT, scr.right() - kGap - Platform::_SHIFT_RIGHT, top + kGap,
              top + kGap + kHeight};
    // between the buttons at its sides.
    bool free = true;
    for (int i = 0; i < 6; ++i) free = cut(room, boundsOf(hud.button(i), space), centre) && free;
    free = cut(room, boundsOf(hud.Scanner.get(), space), centre) && free;
    return placeOf(room, free, "landing");
}

void BoardPlace::passDrag(const engine::TouchEvent& e) const {
    auto map = std::dynamic_pointer_cast<GalaxyMap>(screens_.galaxyMap.lock());
    if (map && shown(map.get())) map->onBGTouch(e);
}
