/*
 * Draws one star system as a map the player can drag and zoom, and lets them pick the object
 * nearest the view's centre as a destination. Draw takes the bodies and stations, keeps them, and
 * rebuilds the images; Redraw repeats it from the kept lists after a zoom, a resize or a
 * discovery. The view is held in zoom, distMultiplier and the map's own x and y, with
 * currPositionX and currPositionY as the resting shift between gestures. Touches on the backdrop
 * change these and then call FindSelection, which moves the frame, fills the panel and returns the
 * object that the select button sends out on the bus. Code that moves the map must call
 * placeFixedParts afterwards, or the buttons, panel and backdrop drift off with it.
 */
#include "universe/PlanetSystemMap.h"

#include <algorithm>
#include <cmath>

#include "engine/TimedSection.h"
#include "engine/Clock.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/geom/Point.h"
#include "engine/input/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "objects/GameObject.h"
#include "data/PlanetType.h"
#include "objects/Ships/Ship.h"
#include "objects/ui/MapLinks.h"
#include "objects/ui/MapRoundButton.h"
#include "objects/ui/MapTextures.h"
#include "objects/ui/PlanetSystemMapMarker.h"
#include "objects/ui/SquareSelection.h"
#include "render/LinesBatch.h"
#include "base/Text.h"
#include "base/screen.h"
#include "base/GameAtlases.h"
#include "base/Platform.h"
#include "base/lang.h"
#include "system/Events.h"
#include "base/Rndm.h"
#include "system/SystemEvents/StarSystemEventType.h"
#include "system/chances/PlanetConfig.h"
#include "system/modules/ModuleSubType.h"
#include "system/Fitting/Modules.h"
#include "data/ArrowTarget.h"
#include "universe/systemMapInfo.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Managers/ManagersWorld.h"
#if __has_include("objects/Stations/StationBase.h")
#include "objects/Stations/StationBase.h"
// Guards the cast in planetIdOf: when the header is absent the branch is not compiled and stations
// report -1, so they are drawn at their own coordinates.
#define ORVANDEL_HAS_STATION_BASE 1
#endif

// The map constructed last. It is a bare pointer that owns nothing, and the destructor clears it
// only when it still points to the map being destroyed.
PlanetSystemMap* PlanetSystemMap::_instance = nullptr;
std::vector<std::shared_ptr<engine::Image>> PlanetSystemMap::starHalos;

namespace {

// Orbits of generated bodies are measured from this offset (system units).
constexpr double kSystemOffset = 25;

// The key is also handed over as the fallback text, so a label with no translation shows its key
// rather than nothing.
std::string text(const std::string& key) { return lang::textOr(key, key); }

// An event of the map is of the kind by its type name (a kill contract's name is spelled its own way).
bool isKind(const MapLinks::SystemEvent& ev, const StarSystemEventType& kind) { return ev.type == kind._typeName; }

// Divisor that turns the positions of game objects into the units of PlanetConfig. A scale of zero
// is replaced by 1 to keep those divisions finite.
double systemScale() { return screen::systemScale != 0 ? screen::systemScale : 1; }

std::shared_ptr<engine::Image> mapImage(const std::string& name) {
    return MapTextures::MakeImage(GameAtlases::VECTOR_SYSTEM_MAP, name, true, "VECTOR_SYSTEM_MAP");
}

// An image whose pivots are both half its width (the station, gate, event and dot icons).
std::shared_ptr<engine::Image> iconImage(const std::string& name) {
    auto img = mapImage(name);
    double half = img->texture() ? img->texture()->width() / 2 : 0;
    img->setPivotX(half);
    img->setPivotY(half);
    return img;
}

// Depends on the order of the type ids: an id below StarM_RedDwarf counts as a planet, and a null
// type does not. A type added to the table must get an id on the right side of that border.
// Callers sort out Asteroids before they ask.
bool isPlanet(const PlanetType* t) { return t && t->_id < PlanetType::StarM_RedDwarf->_id; }

} // namespace

void PlanetSystemMap::resetStatics() {
    _instance = nullptr;
    starHalos.clear();
    PlanetSystemMapMarker::cache.clear();
}

// A positive id is used as an index into planets, the body the station belongs to. Zero means the
// station stands on its own in space, and -1 means the object is no StationBase.
int32_t PlanetSystemMap::planetIdOf(const GameObject* station) {
#ifdef ORVANDEL_HAS_STATION_BASE
    if (const auto* st = dynamic_cast<const StationBase*>(station)) return st->planetID;
#endif
    (void)station;
    return -1;
}

// A null links becomes an empty MapLinks, so later code can dereference links_ unchecked and has
// to test just the single callbacks. The order of the addChild calls is the drawing order. No
// bodies appear until Draw is called.
PlanetSystemMap::PlanetSystemMap(int32_t width, int32_t height, std::shared_ptr<const MapLinks> links)
    : links_(links ? std::move(links) : std::make_shared<const MapLinks>()) {
    lastTick = engine::Clock::getTimer();
    _instance = this;
    w = width;
    h = height;

    auto layer = std::make_shared<engine::Sprite>();
    bg_layer = addChild(std::move(layer));
    auto back = mapImage("starMapBGBlur");
    back->setPivotX(0);
    back->setPivotY(0);
    back->setWidth(w);
    back->setHeight(h);
    back->setTouchable(true);
    bg = bg_layer->addChild(std::move(back));
    // Drags and pinches arrive through the backdrop, which is why the dots, filterLayer and the
    // icons above it are made untouchable: a touchable one would take the finger first.
    bg->addEventListener(engine::EventType::TOUCH, this, [this](engine::Event& e) { onTouchEvent(e); });

    filterLayer = addChild(std::make_shared<engine::Sprite>());
    filterLayer->setTouchable(false);
    auto back2 = mapImage("starMapBGBlur");
    back2->setPivotX(0);
    back2->setPivotY(0);
    back2->setWidth(w);
    back2->setHeight(h);
    back2->setBlendMode(engine::BlendMode::Multiply);
    back2->setAlpha(1);
    back2->setTouchable(false);
    bg_bg = filterLayer->addChild(std::move(back2));

    static const uint32_t palette[4] = {0xFFFF3366, 0xFFFFC433, 0xFF33CCFF, 0xFFD7F5FF};
    for (int i = 0; i < 60; ++i) {
        auto dot = iconImage("systemMapStar");
        double dx = w * Rndm::Float(0, 1);
        // Each random value is drawn in a statement of its own, which fixes the order x, y, a, b,
        // colour. Adding, removing or reordering a draw shifts what later users of the same stream
        // get. The scale a * b lies between 0.025 * 0.03 = 0.00075 and 0.05 * 0.8 = 0.04.
        double dy = h * Rndm::Float(0, 1);
        double a = Rndm::Float(0.025, 0.05);
        double b = Rndm::Float(0.03, 0.8);
        dot->setPosition(dx, dy);
        dot->setScale(a * b);
        dot->setBlendMode(engine::BlendMode::Add);
        dot->setAlpha(1);
        dot->setTouchable(false);
        dot->setColor(palette[Rndm::integer(0, 4)] & 0xFFFFFF);
        bg_images.push_back(bg_layer->addChild(std::move(dot)));
    }

    // The halos are shared by every map; a map made after the holder of the
    // halos was destroyed makes new ones.
    bool orphaned = !starHalos.empty() && (!starHalos[0] || !starHalos[0]->parent() || starHalos[0]->isDisposed());
    if (starHalos.empty() || orphaned) {
        starHalos.clear();
        // Six halos, one for each body group from 0 to 5 that Draw accepts. They start with alpha
        // 0 and get their working scale and alpha in SetZoom, which the first Draw triggers.
        for (int i = 0; i < 6; ++i) {
            auto halo = mapImage("starHalo");
            halo->setPosition(w / 2.0, h / 2.0);
            halo->setScaleX(0.65);
            halo->setScaleY(yScale * 0.5 * zoom * 1.3);
            halo->setTouchable(false);
            halo->setBlendMode(engine::BlendMode::Add);
            halo->setAlpha(0);
            filterLayer->addChild(halo);
            starHalos.push_back(halo);
        }
    }

    auto target = mapImage("systemMapCenterPointer");
    target->setAlpha(0.5);
    target->setScale(0.2);
    target->setTouchable(false);
    targetImg = addChild(std::move(target));
    auto player = mapImage("iconPlayer");
    player->setAlpha(1);
    player->setScale(iconsScale);
    player->setTouchable(false);
    player->setPosition(w / 2.0, h / 2.0);
    playerImg = addChild(std::move(player));

    auto batch = std::make_shared<LinesBatch>();
    batch->setTouchable(false);
    drawBatch = filterLayer->addChild(std::move(batch));
    auto sel = std::make_shared<SquareSelection>(links_);
    sel->setTouchable(false);
    // Holds the frame until the end of the constructor, where it is added after the panel and the
    // buttons and so lies above them.
    std::shared_ptr<SquareSelection> selKeep = sel;

    auto info = std::make_shared<systemMapInfo>(w);
    info->setY(h - info->hhh);
    panel = addChild(std::move(info));

    auto exitB = std::make_shared<MapRoundButton>("ExitSystemMap", 20, "icon_map", 0.4, text("MenuClose"));
    double m = exitB->radius + 5;
    exitB->setPosition(m + Platform::_SHIFT_LEFT, m + Platform::_SHIFT_TOP);
    exitB->setAlpha(1);
    auto selectB = std::make_shared<MapRoundButton>("SystemMapSelect", 20, "icon_route", 0.4,
                                                    text("BTN_SetDestination"));
    selectB->setAlpha(1);
    // A label wider than the button would run off the right edge: keep it on screen.
    selectHalf_ = std::max(m, selectB->labelText ? selectB->labelText->width() / 2 + 5 : 0.0);
    selectB->setPosition(screen::width - selectHalf_ - Platform::_SHIFT_RIGHT, exitB->y());
    ExitBTN = addChild(std::move(exitB));
    SelectBTN = addChild(std::move(selectB));
    // Remembers the buttons' places on the screen. Their x and y change with each move of the map,
    // so placeFixedParts has to start from these and not from the current positions.
    exitBTNX = ExitBTN->x();
    exitBTNY = ExitBTN->y();
    selectBTNX = SelectBTN->x();
    selectBTNY = SelectBTN->y();
    selection = addChild(std::move(selKeep));
    selection->setPosition(w / 2.0, h / 2.0);
    placeFixedParts();

    addEventListener(engine::EventType::ENTER_FRAME, this, [this](engine::Event&) { onEnterFrame(); });
    auto& bus = engine::Bus::get();
    // The position may come as a point, an object or a ship. any_cast matches the exact stored
    // type, so a shared_ptr to Ship is not found by the GameObject test and needs its own branch.
    // Other payloads and null pointers are ignored.
    bus.addEventListener(Events::SHIP_POSITION, this, [this](engine::Event& e) {
        const std::any& d = e.data();
        if (const auto* p = std::any_cast<engine::Point>(&d)) {
            onPlayerPosition(p->x, p->y);
        } else if (const auto* o = std::any_cast<std::shared_ptr<GameObject>>(&d)) {
            if (*o) onPlayerPosition((*o)->x(), (*o)->y());
        } else if (const auto* s = std::any_cast<std::shared_ptr<Ship>>(&d)) {
            if (*s) onPlayerPosition((*s)->x(), (*s)->y());
        }
    });
    // Buttons are told apart by the name in the payload; an event whose payload is not a
    // std::string is ignored.
    bus.addEventListener(Events::BUTTON_END_TOUCH, this, [this](engine::Event& e) {
        if (const auto* name = std::any_cast<std::string>(&e.data())) OnButtonEndTouch(*name);
    });
    bus.addEventListener(Events::SYSTEM_OBJECT_DISCOVERED, this, [this](engine::Event&) { OnDiscovered(); });
    // A new screen size: the map lays itself out on it.
    bus.addEventListener(engine::EventType::RESIZE, this, [this](engine::Event&) {
        fitToScreen(screen::width, screen::height);
    });
}

// Does nothing for an empty size or an unchanged one. The order matters: the ratios and half
// growths need the old w and h, Redraw needs the new ones, and placeFixedParts comes last because
// it reads the final x and y.
void PlanetSystemMap::fitToScreen(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0 || (width == w && height == h)) return;
    const double kx = static_cast<double>(width) / std::max(1, w), ky = static_cast<double>(height) / std::max(1, h);
    // The view's centre keeps its place on the map.
    const double s = scale() != 0 ? scale() : 1;
    // Half the growth on each axis. From 800 to 1000 wide dx is 100, exactly how far w / 2, the
    // origin of mapX, moves.
    const double dx = (width - w) / 2.0, dy = (height - h) / 2.0;
    w = width;
    h = height;
    for (engine::DisplayObject* back : {static_cast<engine::DisplayObject*>(bg), static_cast<engine::DisplayObject*>(bg_bg)}) {
        if (!back) continue;
        back->setWidth(w);
        back->setHeight(h);
    }
    // The backdrop's stars spread over the new screen (drawn once, from the seeded stream).
    for (engine::DisplayObject* dot : bg_images)
        if (dot) dot->setPosition(dot->x() * kx, dot->y() * ky);
    // Both were placed relative to the old centre, so adding the half growth keeps their offset
    // from the new one.
    if (playerImg) playerImg->setPosition(playerImg->x() + dx, playerImg->y() + dy);
    if (selection) selection->setPosition(selection->x() + dx, selection->y() + dy);
    if (panel) panel->setPanelWidth(w);
    // Only the select button hangs on the right edge and needs a new x; the exit button is
    // measured from the top left corner, which does not move.
    selectBTNX = screen::width - selectHalf_ - Platform::_SHIFT_RIGHT;
    // The content moves by half the growth with its centre, the screen's centre
    // too: the view follows so that the point at the old centre is at the new one.
    setX(x() + dx * (1 - s));
    setY(y() + dy * (1 - s));
    // Solves the drag formula of onBGTouch for currPositionX, so that the next drag starts from
    // where the map now is. At scale 1 it is simply x.
    currPositionX = (x() + (w / 2.0) * (s - 1)) / s;
    currPositionY = (y() + (h / 2.0) * (s - 1)) / s;
    Redraw();
    placeFixedParts();
}

// The bus outlives the map and its handlers capture this, so they must be removed before the
// object is gone. A newer map that has already taken _instance keeps it.
PlanetSystemMap::~PlanetSystemMap() {
    engine::Bus::get().removeListenersOf(this);
    if (_instance == this) _instance = nullptr;
}

// From system units to the map's own coordinates, with the system's origin at w / 2. With w 800,
// distMultiplier 0.5 and zoom 2, a body at 100 lands on 400 + 100 * 0.5 * 2 = 500. mapY also
// applies yScale, which flattens circular orbits into ellipses.
double PlanetSystemMap::mapX(double px) const { return w / 2.0 + px * distMultiplier * zoom; }
double PlanetSystemMap::mapY(double py) const { return h / 2.0 + py * distMultiplier * zoom * yScale; }

// Throws away the previous images and orbit lines and builds new ones, so the bare pointers in
// images do not stay valid across a call. The first call also makes the first selection and sets
// the first zoom.
void PlanetSystemMap::Draw(const Bodies& bodies, const Objects& stationList) {
    ORVANDEL_TIMED_SECTION("system map.Draw");
    const bool canSee = CheckCanSeeUnknown();
    // When the call comes from Redraw, both arguments are these very members. Assigning a vector
    // to itself leaves it as it is, so nothing may be cleared before this point.
    planets = bodies;
    stations = stationList;
    // Set before the FindSelection call further down, which returns at once while this is false.
    listsSet = true;

    drawBatch->clear();
    for (engine::Image* img : images) {
        if (img) img->removeFromParent(true);
    }
    images.clear();
    for (auto& halo : starHalos)
        if (halo) halo->setVisible(false);

    // Starts at 1, so the division below cannot be by zero even with no bodies or with a single
    // one at the origin.
    double maxDist = 1;
    for (const auto& p : planets) {
        if (!p) continue;
        double d = std::sqrt(p->x * p->x + p->y * p->y);
        if (d > maxDist) maxDist = std::trunc(d);
    }
    // Makes the farthest body fit into half of the shorter screen side at zoom 1. On 800 by 600
    // with the farthest body at 1200 it is 300 / 1200 = 0.25. A small system is not stretched: a
    // body at 100 would give 3, which is cut to 1.
    distMultiplier = std::min(h / 2.0, w / 2.0) / maxDist;
    if (distMultiplier > 1) distMultiplier = 1;
    const double ms = mapScale();

    engine::Image* lastImage = nullptr;
    for (size_t k = 0; k < planets.size(); ++k) {
        PlanetConfig* p = planets[k].get();
        if (!p || !p->type) continue;
        if (p->type == PlanetType::Asteroids) {
            if (!p->centerObject) continue;
            // A value of -1 means not worked out yet. The results are written into the shared
            // PlanetConfig, so later draws reuse them. A belt from 100 to 130 gets orbitReal 125
            // and orbitWidth 30; a negative width, from swapped borders, becomes 1.
            if (p->orbitReal == -1) p->orbitReal = p->orbitFrom + kSystemOffset;
            if (p->orbitWidth == -1) {
                p->orbitWidth = p->orbitTo - p->orbitFrom;
                if (p->orbitWidth < 0) p->orbitWidth = 1;
            }
            double cx = mapX(p->centerObject->x), cy = mapY(p->centerObject->y);
            // The added 1 keeps the band at least one unit thick when the scale shrinks orbitWidth
            // to almost nothing.
            double inner = ms * p->orbitReal, outer = ms * (p->orbitReal + p->orbitWidth) + 1;
            drawBatch->circlePart(cx, cy, inner, outer, 0xFFFFFFFF, 0.1, -1, yScale);
            drawBatch->circlePart(cx, cy, inner, outer, 0xFFFFFFFF, 0.1, 1, yScale);
            continue;
        }
        const bool planet = isPlanet(p->type);
        std::string tex = planet ? (p->rings > 0 ? "systemMapPlanetWithRings" : "systemMapPlanet") : "systemMapStar";
        engine::BlendMode blend = planet ? engine::BlendMode::Normal : engine::BlendMode::Add;
        double alpha = planet ? 0.5 : 1;
        // An undiscovered body is left out unless the analyzer is on. Then it gets the same icon
        // whatever its type, so the picture does not tell a planet from a star.
        if (!p->discovered) {
            if (!canSee) continue;
            tex = "unknowPlanet";
            blend = engine::BlendMode::Normal;
            alpha = 1;
        }
        // The first body in the list tints the backdrop. This stands after the skip above, so a
        // first body that is hidden leaves the backdrop's colour alone.
        if (k == 0) bg->setColor(p->type->color & 0xFFFFFF);
        auto img = mapImage(tex);
        img->setBlendMode(blend);
        img->setAlpha(alpha);
        img->setPosition(mapX(p->x), mapY(p->y));
        double sc = 0.15;
        // The factor is 1 / 64, so the size runs on smoothly from the threshold: 0.15 at zoom 64,
        // 0.3 at zoom 128. Below that, bodies keep their size however far the map is zoomed.
        if (zoom > 64) sc *= zoom * 0.015625;
        img->setScale(sc);
        img->setTouchable(false);
        if (p->type->_id >= PlanetType::StarM_RedDwarf->_id) img->setColor(p->type->color & 0xFFFFFF);
        engine::Image* raw = filterLayer->addChild(std::move(img));
        images.push_back(raw);
        lastImage = raw;
        if (p->centerObject) {
            // Worked out once from the body's distance to its centre and then kept in the config;
            // offsets of 3 and 4 give a radius of 5.
            if (p->orbitReal == -1) p->orbitReal = std::hypot(p->x - p->centerObject->x, p->y - p->centerObject->y);
            double cx = mapX(p->centerObject->x), cy = mapY(p->centerObject->y);
            double r = ms * p->orbitReal;
            drawBatch->circlePart(cx, cy, r, r + 1, 0xFFFFFFFF, 0.1, -1, yScale);
            drawBatch->circlePart(cx, cy, r, r + 1, 0xFFFFFFFF, 0.1, 1, yScale);
        }
        // One body per group, the one with index 0, lights the group's halo. Halos of groups
        // without such a body stay hidden from the reset above. The range test protects the index
        // into starHalos.
        if (p->indexInGroup == 0 && p->group >= 0 && p->group <= 5 && static_cast<size_t>(p->group) < starHalos.size()) {
            auto& halo = starHalos[static_cast<size_t>(p->group)];
            if (halo) {
                halo->setVisible(true);
                halo->setColor(p->type->color & 0xFFFFFF);
                halo->setPosition(raw->x(), raw->y());
            }
        }
    }

    const double ss = systemScale();
    for (const auto& st : stations) {
        if (!st) continue;
        auto icon = iconImage("iconStation");
        icon->setScale(iconsScale);
        icon->setTouchable(false);
        int32_t pid = planetIdOf(st.get());
        // A station without a usable host is drawn at its own position, which is in game units and
        // must be divided by ss. With a host it follows the body's map position instead.
        if (pid == 0 || pid < 0 || static_cast<size_t>(pid) >= planets.size() || !planets[static_cast<size_t>(pid)]) {
            icon->setPosition(mapX(st->x() / ss), mapY(st->y() / ss));
        } else {
            const PlanetConfig& host = *planets[static_cast<size_t>(pid)];
            double down = (lastImage ? lastImage->height() / 2 : 0) + icon->height() / 3 + 1;
            // A belt has no icon of its own to sit under, so the station is drawn right on the
            // belt's point.
            if (host.type == PlanetType::Asteroids) down = 0;
            icon->setPosition(mapX(host.x), mapY(host.y) + down);
        }
        images.push_back(filterLayer->addChild(std::move(icon)));
    }

    // The callbacks in links_ may be unset, and calling an empty one would fail, so each is tested
    // before use.
    if (links_->systemGate) {
        MapLinks::Gate gate = links_->systemGate();
        if (gate.obj) {
            auto icon = iconImage("iconGates");
            icon->setScale(iconsScale);
            icon->setTouchable(false);
            icon->setPosition(mapX(gate.obj->x() / ss), mapY(gate.obj->y() / ss));
            images.push_back(filterLayer->addChild(std::move(icon)));
        }
    }

    if (links_->systemEvents) {
        for (const auto& ev : links_->systemEvents()) {
            if (ev.ended) continue;
            auto icon = iconImage("systemEventIcon");
            icon->setScale(iconsScale);
            icon->setTouchable(false);
            // Event coordinates are already in system units, unlike those of stations and gates,
            // and are not divided by ss.
            icon->setPosition(mapX(ev.X), mapY(ev.Y));
            uint32_t colour = 0xFFFFCB3B;
            using K = StarSystemEventType;
            if (isKind(ev, K::PirateMission) || isKind(ev, K::AlienBugsSpawn) || isKind(ev, K::NPCKillContract) ||
                isKind(ev, K::Intimidate) || isKind(ev, K::Caravan))
                colour = 0xFF5ACBED;
            else if (isKind(ev, K::Arena))
                colour = 0xFFA083F7;
            icon->setColor(colour & 0xFFFFFF);
            images.push_back(filterLayer->addChild(std::move(icon)));
        }
    }

    drawBatch->setBlendMode(engine::BlendMode::Add);
    if (selection) {
        // Taking the frame out and adding it again puts it on top of its siblings. The shared
        // pointer keeps it alive between the two calls; without it the bare selection pointer
        // could be left dangling.
        auto keep = getChildPtr(selection);
        if (keep) {
            removeChild(selection, false);
            addChild(keep);
        }
    }
    if (!initedSelecteion) {
        initedSelecteion = true;
        FindSelection();
    }
    if (!zoomInited) {
        // The flag must be set before the call: SetZoom runs Redraw, which enters Draw again, and
        // with the flag still false that would never end.
        zoomInited = true;
        SetZoom(1);
    }
}

void PlanetSystemMap::Redraw() {
    if (listsSet) Draw(planets, stations);
}

// Children move with the map, so those that must stand still on the screen get the map's shift
// subtracted. With the map dragged 40 to the right, a button meant for 25 is put at -15 and still
// shows at 25.
void PlanetSystemMap::placeFixedParts() {
    const double px = x(), py = y();
    const double s = scale() != 0 ? scale() : 1;
    if (bg_layer) bg_layer->setPosition(-px / s, -py / s);
    if (bg_bg && bg_layer) bg_bg->setPosition(bg_layer->x(), bg_layer->y());
    if (targetImg) targetImg->setPosition(w / 2.0 - px, h / 2.0 - py);
    if (panel) panel->setPosition(-px, h - py - panel->hhh);
    if (ExitBTN) ExitBTN->setPosition(exitBTNX - px, exitBTNY - py);
    if (SelectBTN) SelectBTN->setPosition(selectBTNX - px, selectBTNY - py);
}

// Requests below 1 are ignored. The upper limit is where distMultiplier * zoom reaches 1: with a
// distMultiplier of 0.25 the zoom stops at 4.
void PlanetSystemMap::SetZoom(double z) {
    if (z < 1) return;
    const double prev = zoom;
    zoom = z;
    if (distMultiplier * z > 1) zoom = 1 / distMultiplier;
    Redraw();
    // Scaling the shift by the same ratio keeps the same point of the system at the centre. A
    // shift of -100 at zoom 1 becomes -200 at zoom 2. The ratio uses the limited zoom, not the
    // requested z.
    setX(currPositionX * zoom / prev);
    setY(currPositionY * zoom / prev);
    const double s = scale() != 0 ? scale() : 1;
    currPositionX = (x() + (w / 2.0) * (s - 1)) / s;
    currPositionY = (y() + (h / 2.0) * (s - 1)) / s;
    placeFixedParts();
    for (auto& halo : starHalos) {
        if (!halo) continue;
        halo->setScaleX(0.78);
        halo->setScaleY(yScale * 0.6 * 1.3);
        halo->setAlpha(std::min(mapScale(), 1.0));
    }
    // Markers carry their own copy of the scales, so they have to be told of each change; new ones
    // get the same values in Update.
    for (auto& m : Markers) {
        if (!m) continue;
        m->_scaleX = zoom * distMultiplier;
        m->_scaleY = zoom * distMultiplier * yScale;
    }
    // The chosen object now has other map coordinates, and this call puts the frame back on it.
    FindSelection();
}

void PlanetSystemMap::onTouchEvent(engine::Event& e) {
    if (auto* te = dynamic_cast<engine::TouchEvent*>(&e)) onBGTouch(*te);
}

// One finger drags the map, two fingers zoom it. Both work on the map's x and y, while
// currPositionX and currPositionY change just at the end of a drag or after a zoom.
void PlanetSystemMap::onBGTouch(const engine::TouchEvent& e) {
    const auto& touches = e.touches();
    const double s = scale() != 0 ? scale() : 1;
    if (touches.size() == 1) {
        const engine::Touch& t = touches[0];
        switch (t.phase) {
        case engine::TouchPhase::Hover:
            return;
        case engine::TouchPhase::Moved:
            // A pinch clears this flag, so a finger that remains on the glass afterwards does not
            // make the map jump; dragging resumes with the next Began.
            if (moving) {
                // The finger's way in the map's parent's units: the map follows the
                // finger also where the game's layer is scaled onto the screen.
                engine::Point now{t.globalX, t.globalY}, from{startMovingX, startMovingY};
                if (engine::DisplayObject* space = parent()) {
                    now = space->globalToLocal(now);
                    from = space->globalToLocal(from);
                }
                // The place is computed from the start of the drag and the resting shift, not
                // added up move by move, so rounding does not build up. That is why currPositionX
                // must stay untouched until the finger lifts.
                setX((now.x - from.x) + currPositionX * s - (w / 2.0) * (s - 1));
                setY((now.y - from.y) + currPositionY * s - (h / 2.0) * (s - 1));
                placeFixedParts();
                if (panel && panel->CoordsText) {
                    // Turns the shift back into the system coordinates at the screen's centre,
                    // undoing the scale and, for Y, the flattening. A shift of -50 at a scale of
                    // 0.5 reads as 100.
                    const double ms = mapScale();
                    panel->CoordsText->setText("X: " + std::to_string(engine::toInt32(-x() / ms)) + " ls   Y: " +
                                               std::to_string(engine::toInt32(-(y() / yScale) / ms)) + " ls");
                }
            }
            break;
        case engine::TouchPhase::Ended:
            // The resting shift has to be stored before FindSelection runs, because the distances
            // there are measured from it.
            currPositionX = (x() + (w / 2.0) * (s - 1)) / s;
            currPositionY = (y() + (h / 2.0) * (s - 1)) / s;
            moving = false;
            FindSelection();
            break;
        case engine::TouchPhase::Began:
            moving = true;
            startMovingX = t.globalX;
            startMovingY = t.globalY;
            break;
        default:
            break;
        }
    }
    std::vector<const engine::Touch*> moved;
    for (const auto& t : touches)
        if (t.phase == engine::TouchPhase::Moved) moved.push_back(&t);
    // Zooming needs both fingers to have moved in the same event.
    if (moved.size() == 2) {
        moving = false;
        engine::DisplayObject* space = parent();
        engine::Point a = moved[0]->getLocation(space), b = moved[1]->getLocation(space);
        engine::Point pa = moved[0]->getPreviousLocation(space), pb = moved[1]->getPreviousLocation(space);
        double prev = std::hypot(pa.x - pb.x, pa.y - pb.y);
        // Two fingers on one spot give no distance to divide by, so that step is skipped.
        if (prev <= 0) return;
        // Zooms by the change in finger distance: from 100 to 150 apart at zoom 2 asks for zoom 3,
        // which SetZoom may still limit.
        SetZoom(zoom * (std::hypot(a.x - b.x, a.y - b.y) / prev));
    }
}

// Besides returning the nearest object it moves the frame, writes the panel and sets
// selectedStation, so calling it is not a mere query. The result can be null although a body was
// chosen, when the body's game object no longer exists.
std::shared_ptr<GameObject> PlanetSystemMap::FindSelection() {
    if (!listsSet) return nullptr;
    const bool canSee = CheckCanSeeUnknown();
    const double ms = mapScale();
    const double ss = systemScale();
    auto dist = [&](double px, double py) {
        // A point is at the view's centre when px equals -currPositionX / ms: with a shift of -50
        // and ms 0.5, that is px 100. The y term is flattened first, so nearness is judged as it
        // looks on the screen.
        double dx = px + currPositionX / ms;
        double dy = py * yScale + currPositionY / ms;
        return std::sqrt(dx * dx + dy * dy);
    };
    // Each kind keeps its best as a whole number; a later candidate wins only when strictly nearer.
    double bestBody = 999999999, bestEvent = 999999999, bestStation = 999999999, bestGate = 999999999;
    int32_t bodyIndex = -1;
    std::shared_ptr<GameObject> station;
    MapLinks::SystemEvent event;
    bool haveEvent = false;
    for (size_t k = 0; k < planets.size(); ++k) {
        const PlanetConfig* p = planets[k].get();
        if (!p) continue;
        if (p->type == PlanetType::Asteroids) {
            bool hosts = false;
            for (const auto& st : stations)
                if (st && planetIdOf(st.get()) == static_cast<int32_t>(k)) hosts = true;
            // A belt can be chosen only when a station belongs to it.
            if (!hosts) continue;
        }
        double d = dist(p->x, p->y);
        if (d < bestBody) {
            // Cutting off the fraction favours the earlier entry: a best of 10.9 is stored as 10,
            // and a later body at 10.2 does not replace it.
            bestBody = std::trunc(d);
            bodyIndex = static_cast<int32_t>(k);
        }
    }
    if (links_->systemEvents) {
        for (const auto& ev : links_->systemEvents()) {
            if (ev.ended) continue;
            double d = dist(ev.X, ev.Y);
            if (d < bestEvent) {
                bestEvent = std::trunc(d);
                // Copied, because the chosen event is used long after the loop over the list has
                // ended.
                event = ev;
                haveEvent = true;
            }
        }
    }
    for (const auto& st : stations) {
        // Stations that belong to a body are reached through that body; here just those with id 0
        // compete by themselves.
        if (!st || planetIdOf(st.get()) != 0) continue;
        double d = dist(st->x() / ss, st->y() / ss);
        if (d < bestStation) {
            bestStation = std::trunc(d);
            station = st;
        }
    }
    MapLinks::Gate gate;
    if (links_->systemGate) gate = links_->systemGate();
    if (gate.obj) bestGate = std::trunc(dist(gate.obj->x() / ss, gate.obj->y() / ss));

    enum class Kind { None, Station, Event, Body, Gate } kind = Kind::None;
    // Strict comparisons settle ties in favour of the kind tested later. A station and a body both
    // at 10 give the body, and a body level with the gate gives the gate.
    if (station && bestStation < bestBody && bestStation < bestEvent && bestStation < bestGate)
        kind = Kind::Station;
    else if (haveEvent && bestEvent < bestBody && bestEvent < bestGate)
        kind = Kind::Event;
    else if (bodyIndex >= 0 && bestBody < bestGate)
        kind = Kind::Body;
    else if (gate.obj)
        kind = Kind::Gate;
    if (kind == Kind::None) return nullptr;

    double wx = 0, wy = 0;
    switch (kind) {
    case Kind::Station: wx = station->x() / ss; wy = station->y() / ss; break;
    case Kind::Event: wx = event.X; wy = event.Y; break;
    case Kind::Body: wx = planets[static_cast<size_t>(bodyIndex)]->x; wy = planets[static_cast<size_t>(bodyIndex)]->y; break;
    case Kind::Gate: wx = gate.obj->x() / ss; wy = gate.obj->y() / ss; break;
    default: break;
    }
    // Leaves before anything is touched, so the frame, the panel and selectedStation still show
    // the previous choice.
    if (kind == Kind::Body && !planets[static_cast<size_t>(bodyIndex)]->discovered && !canSee) return nullptr;

    if (selection) {
        double sx = mapX(wx), sy = mapY(wy);
        // Animate starts only when the frame really changes place; repeated calls for the same
        // object in an unmoved view do not restart it.
        if (sx != selection->x() || sy != selection->y()) {
            selection->setPosition(sx, sy);
            selection->Animate(0xFF33CCFF);
        }
    }

    std::string nameLine, infoLine;
    uint32_t infoColour = 0xFFFFFFFF;
    std::shared_ptr<GameObject> result;
    switch (kind) {
    case Kind::Body: {
        const auto& bp = planets[static_cast<size_t>(bodyIndex)];
        PlanetConfig& p = *bp;
        selectedStation = nullptr;
        result = p.obj.lock();
        if (!p.discovered) {
            nameLine = text("UnknownPlanet");
            infoLine = text("UnknownType");
            // The lower bound is included and the upper one is not: 273 qualifies, 354 does not.
            if (p.temperature >= 273 && p.temperature < 354) {
                infoLine += " " + text("HabitableZoneInfo");
                infoColour = 0xFF9DEA74;
            }
        } else {
            const std::string names = " " + p.shortName + " " + p.fullName;
            if (p.type == PlanetType::Asteroids)
                // A belt is no planet: it goes by its own name, or by its kind when nameless.
                nameLine = !p.fullName.empty() ? p.fullName : p.type->Name();
            else if (isPlanet(p.type))
                nameLine = text("SystemObjectsTypePlanet") + names;
            else if (p.type == PlanetType::BlackHole)
                nameLine = text("SystemObjectsTypeBlackHole") + names;
            else
                nameLine = text("SystemObjectsTypeStar") + names;
            infoLine = p.type ? p.type->Name() : std::string();
        }
        // Index 0 is left out because a planet id of 0 marks a station without a host. The first
        // station found on the body is the one named.
        if (bodyIndex >= 1) {
            for (const auto& st : stations) {
                if (st && planetIdOf(st.get()) == bodyIndex) {
                    infoLine += " [" + text("SystemObjectsTypeStation") + ": " + st->Name + "]";
                    infoColour = 0xFFFF9A37;
                    selectedStation = st;
                    // For a belt the destination is the station itself. For other bodies the
                    // result stays the body, and selectedStation alone tells that it has a
                    // station.
                    if (p.type == PlanetType::Asteroids) result = st;
                    break;
                }
            }
        }
        break;
    }
    case Kind::Station:
        nameLine = "- - -";
        infoLine = "[" + text("SystemObjectsTypeStation") + ": " + station->Name + "]";
        infoColour = 0xFFFF9A37;
        selectedStation = station;
        result = station;
        break;
    case Kind::Event: {
        nameLine = text("SystemObjectsEvent");
        infoLine = text("SystemObjectsEventLevel") + ": " + std::to_string(event.dangerousLevel);
        infoColour = 0xFFFFE837;
        if (isKind(event, StarSystemEventType::PirateStationAttack)) {
            infoLine += " " + text("StationAssaultType");
            infoColour = 0xFF83D2F7;
        } else if (isKind(event, StarSystemEventType::PirateMission)) {
            infoLine += " " + text("MissionTargetEvent");
            infoColour = 0xFF83D2F7;
        } else if (isKind(event, StarSystemEventType::Arena)) {
            infoLine += " " + text("Arena_Event");
            infoColour = 0xFFA083F7;
        }
        selectedStation = nullptr;
        result = event.point;
        break;
    }
    case Kind::Gate:
        nameLine = text("GateOnMap");
        infoLine = text("GatesDestination") + ": " + gate.destination;
        infoColour = 0xFFA083F7;
        selectedStation = nullptr;
        result = gate.obj;
        break;
    default:
        break;
    }
    // A bare pointer that does not keep the object alive.
    if (selection) selection->tag = result.get();
    if (panel) {
        if (panel->PlanetNameText) panel->PlanetNameText->setText(nameLine);
        if (panel->PlanetInfo) {
            panel->PlanetInfo->setText(infoLine);
            if (panel->PlanetInfo->text_field) panel->PlanetInfo->text_field->setColor(infoColour & 0xFFFFFF);
        }
    }
    return result;
}

// True only for a living, rendered player ship that carries a SpectrumAnalyzer module which is
// switched on. A negative index means that none is fitted, and it must be ruled out before
// isOnModule is asked.
bool PlanetSystemMap::CheckCanSeeUnknown() const {
    const auto& ship = ShipsManager::player_ship;
    if (!ship || ship->killMe || !ship->rendered || !ship->modules) return false;
    int32_t idx = ship->modules->GetModulesIndexByCategory(&ModuleSubType::SpectrumAnalyzer);
    return idx >= 0 && ship->modules->isOnModule(idx);
}

void PlanetSystemMap::onEnterFrame() {
    ORVANDEL_TIMED_SECTION("system map frame");
    if (!visible()) {
        // The clock is moved on while the map is hidden. Otherwise the first frame after 30 hidden
        // seconds would pass a dt of 30 to Update.
        lastTick = engine::Clock::getTimer();
        return;
    }
    double now = engine::Clock::getTimer();
    double dt = (now - lastTick) / 1000.0;
    lastTick = now;
    Update(dt);
}

// Without a living ship whose sensors are on, the frame and the markers stand still and the timers
// do not advance.
void PlanetSystemMap::Update(double dt) {
    const auto& ship = ShipsManager::player_ship;
    if (!ship || ship->killMe || !ship->modules || !ship->modules->isSensorsOn()) return;
    if (selection) selection->Update(dt * 4);
    timeSkip1sec += dt;
    timeSkip0_3sec += dt;
    if (timeSkip0_3sec > 0.1) {
        // Keeping the remainder holds the average pace: 0.12 leaves 0.02 towards the next pass.
        // The interval is 0.1 second, whatever the variable's name suggests.
        timeSkip0_3sec = std::fmod(timeSkip0_3sec, 0.1);
        for (size_t i = 0; i < Markers.size(); ++i) {
            auto m = Markers[i];
            if (!m) continue;
            if (m->killMe) {
                // Erasing shifts the following entries, so the pass ends here; the markers behind
                // the removed one get their turn in the next pass.
                Markers.erase(Markers.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
            m->Update(dt);
        }
    }
    if (timeSkip1sec > 1) {
        timeSkip1sec = std::fmod(timeSkip1sec, 1.0);
        ManagersWorld* u = ManagersWorld::_world;
        if (u && u->shipsManager) {
            // Markers added in this loop go behind this count, so each ship is compared just with
            // those that existed before it began.
            const size_t present = Markers.size();
            for (const auto& s : u->shipsManager->shipsNPC) {
                if (!s) continue;
                bool has = false;
                for (size_t i = 0; i < present; ++i)
                    if (Markers[i] && Markers[i]->target().get() == s.get()) has = true;
                if (has) continue;
                auto m = PlanetSystemMapMarker::Get(s);
                m->_scaleX = zoom * distMultiplier;
                m->_scaleY = zoom * distMultiplier * yScale;
                Markers.push_back(m);
                filterLayer->addChild(m);
            }
        }
    }
}

// Gives the map coordinates of the first station with this name, which are those of its host body
// when it has one. When no station matches, x and y are left as they were and the result is false.
bool PlanetSystemMap::StationMapPoint(const std::string& name, double& x, double& y) const {
    for (const auto& st : stations) {
        if (!st || st->Name != name) continue;
        const int32_t pid = planetIdOf(st.get());
        if (pid > 0 && static_cast<size_t>(pid) < planets.size() && planets[static_cast<size_t>(pid)]) {
            x = mapX(planets[static_cast<size_t>(pid)]->x);
            y = mapY(planets[static_cast<size_t>(pid)]->y);
        } else {
            x = mapX(st->x() / systemScale());
            y = mapY(st->y() / systemScale());
        }
        return true;
    }
    return false;
}

void PlanetSystemMap::onPlayerPosition(double px, double py) {
    if (!playerImg) return;
    const double ss = systemScale();
    // Same mapping as mapX and mapY, with the game position first divided into system units.
    playerImg->setPosition(w / 2.0 + (px / ss) * mapScale(), h / 2.0 + (py / ss) * mapScale() * yScale);
}

void PlanetSystemMap::OnButtonEndTouch(const std::string& name) {
    if (name == "SystemMapSelect") {
        // Chosen afresh at the press, which also brings selectedStation up to date for the test
        // below. Without a target nothing is sent and the map stays open.
        std::shared_ptr<GameObject> target = FindSelection();
        if (!target) return;
        auto arrow = std::make_shared<ArrowTarget>();
        arrow->arrowObject = target;
        arrow->arrowX = target->x();
        arrow->arrowY = target->y();
        arrow->arrowText = target->Name;
        // Read before the first event goes out, since its listeners run at once and could lead to
        // another selection.
        const bool withStation = selectedStation != nullptr;
        engine::Bus::get().dispatchEventWith(Events::SET_ARROW_TO_OBJECT, true, arrow);
        if (withStation)
            engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true,
                                                 std::string(BUTTON_ACTION_SELECT_PLANET_WITH_STATION));
        setVisible(false);
    } else if (name == "ExitSystemMap") {
        setVisible(false);
    }
}

void PlanetSystemMap::OnDiscovered() {
    // Redrawing first swaps the unknown icon for the real one; the new selection then updates the
    // name and type in the panel.
    Redraw();
    FindSelection();
}

// Listeners go first, so no event reaches a half dismantled map. Each pointer is cleared after its
// part is removed, which makes a second call harmless. The two layers go after the images inside
// them, whose bare pointers are still used here.
void PlanetSystemMap::Destroy() {
    engine::Bus::get().removeListenersOf(this);
    removeEventListener(engine::EventType::ENTER_FRAME, this);
    for (auto& m : Markers) {
        // A marker that is already marked dead has been through its own end and is just dropped
        // from the list.
        if (m && !m->killMe) m->Destroy();
    }
    Markers.clear();
    if (ExitBTN) {
        ExitBTN->Destroy();
        ExitBTN = nullptr;
    }
    if (SelectBTN) {
        SelectBTN->Destroy();
        SelectBTN = nullptr;
    }
    if (panel) {
        panel->Destory();
        panel = nullptr;
    }
    if (drawBatch) {
        drawBatch->clear();
        drawBatch->removeFromParent(true);
        drawBatch = nullptr;
    }
    for (engine::Image* img : images)
        if (img) img->removeFromParent(true);
    images.clear();
    for (engine::Image* img : bg_images)
        if (img) img->removeFromParent(true);
    bg_images.clear();
    if (bg_bg) {
        bg_bg->removeFromParent(true);
        bg_bg = nullptr;
    }
    if (bg) {
        bg->removeListenersOf(this);
        bg->removeFromParent(true);
        bg = nullptr;
    }
    if (targetImg) {
        targetImg->removeFromParent(true);
        targetImg = nullptr;
    }
    if (playerImg) {
        playerImg->removeFromParent(true);
        playerImg = nullptr;
    }
    if (selection) {
        selection->Destroy();
        selection = nullptr;
    }
    if (bg_layer) {
        bg_layer->removeFromParent(true);
        bg_layer = nullptr;
    }
    // starHalos still holds its shared pointers after this. The next map looks at the first halo's
    // parent and state to decide whether to make new ones.
    if (filterLayer) {
        filterLayer->removeFromParent(true);
        filterLayer = nullptr;
    }
    planets.clear();
    stations.clear();
    // With the lists empty and this flag false, a late Redraw or FindSelection returns without
    // touching the cleared pointers.
    listsSet = false;
}
