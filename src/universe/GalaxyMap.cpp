/*
 * Builds, updates and takes down the map screen, whose children are placed in map pixels while the
 * sprite's own scale is the zoom. Init creates the data stores and the drawn layers and registers
 * the listeners; from then on onEnterFrame does the work, serving the static request flags and
 * easing the selection mark. The view is defined by currPositionX and currPositionY together with
 * the scale, and relayout derives position, sizes and drawn content from them after a change of
 * zoom or screen size. The route and PointCurrent move together: planning and warps change them,
 * and the handlers redraw and announce the result.
 */
#include "universe/GalaxyMap.h"

#include <algorithm>

#include "engine/TimedSection.h"
#include "engine/io/NumberFormat.h"

#include "universe/GalaxyMapParts.h"

GalaxyMap* GalaxyMap::_instance = nullptr;
std::shared_ptr<engine::Texture> GalaxyMap::textureColor;
std::string GalaxyMap::goodsFilter;
std::string GalaxyMap::factionFilter;
bool GalaxyMap::visibility = true;
bool GalaxyMap::zoomIn = false;
bool GalaxyMap::zoomOut = false;
bool GalaxyMap::calcPath = false;
bool GalaxyMap::addPoint = false;
bool GalaxyMap::visibleChange = false;

namespace {

// The procedural nebulae are generated once per run; the flag remembers it.
bool s_proceduralNebulas = false;

} // namespace

void GalaxyMap::resetStatics() {
    _instance = nullptr;
    _view = nullptr;
    textureColor = nullptr;
    goodsFilter.clear();
    factionFilter.clear();
    visibility = true;
    zoomIn = zoomOut = calcPath = addPoint = visibleChange = false;
    // The nebulae already in NebulaDB are not removed here; DrawAllNebulas recognises generated
    // ones by the name "A1B1" and does not add them twice.
    s_proceduralNebulas = false;
}

// Null links are replaced by an empty MapLinks, so links_ can be used without a test. The newest
// map takes over _instance and _view.
GalaxyMap::GalaxyMap(std::shared_ptr<const MapLinks> links)
    : links_(links ? std::move(links) : std::make_shared<const MapLinks>()) {
    PointCurrent = std::make_shared<RoutePoint>(startX, startY, startX, startY, "Sol", PlanetType::StarG_WhiteYellow, 0,
                                                nullptr, &SystemSafety::High, 100);
    PointSelected = std::make_shared<RoutePoint>(startX, startY, startX, startY, "Sol", PlanetType::StarG_WhiteYellow,
                                                 0, nullptr, &SystemSafety::High, 100);
    SelectedStar = PlanetType::BlackHole;
    _instance = this;
    _view = this;
}

GalaxyMap::~GalaxyMap() {
    engine::Bus::get().removeListenersOf(this);
    // A newer map may have taken these pointers over, so they are cleared just when they still
    // name this one.
    if (_instance == this) _instance = nullptr;
    if (_view == this) _view = nullptr;
}

double GalaxyMap::distFromSol() const {
    return PointSelected ? GalaxyCoords::distFromSol(PointSelected->secX, PointSelected->secY) : 0;
}

double GalaxyMap::distFromVoid() const {
    return PointSelected ? GalaxyCoords::distFromVoid(PointSelected->secX, PointSelected->secY) : 0;
}

std::vector<MarkerInfo> GalaxyMap::GetStars(int32_t x, int32_t y) {
    // stars_ is null until Init has made it, and a sector outside the map gives an empty list.
    if (!stars_ || x < 0 || y < 0 || x >= GalaxyStars::MAP_SIZE || y >= GalaxyStars::MAP_SIZE) return {};
    return stars_->GetStars(x, y);
}

// ---------------------------------------------------------------- lifecycle

void GalaxyMap::Init(double x, double y, const std::function<void()>& beforeAnnouncing,
                     const std::function<void()>& beforeStars) {
    // A place off the map has no sectors to draw: the map opens at the start.
    if (!GalaxyCoords::onMap(x, y)) {
        engine::Log::error("galaxy map: the position " + engine::NumberFormat::toString(x) + ", " +
                           engine::NumberFormat::toString(y) + " lies outside the galaxy; the map opens at the start");
        x = GalaxyCoords::startX;
        y = GalaxyCoords::startY;
    }
    Nebulas = std::make_unique<NebulaDB>();
    MarkerPoints = std::make_unique<MapMarkersDB>();
    GalaxyCoords::GenSectors();
    stars_ = std::make_unique<GalaxyStars>();

    const double W = screen::width, H = screen::height;
    auto bgTex = MapTextures::FromManagerAtlas("Stars", "staticBG");
    auto sbg = std::make_shared<engine::Image>(bgTex);
    // The backdrop covers the whole screen whatever the picture's proportions.
    staticBGTexW_ = std::max(1.0, bgTex->width());
    staticBGTexH_ = std::max(1.0, bgTex->height());
    screenW_ = W;
    screenH_ = H;
    // The larger ratio covers both sides: a 1024 by 1024 picture on a 1920 by 1080 screen is
    // scaled by 1.875, not by 1.05.
    double sbgScale = std::max(W / staticBGTexW_, H / staticBGTexH_);
    sbg->setScale(sbgScale);
    staticBGBaseScale = sbgScale;
    staticBG = addChildAt(std::move(sbg), 0);

    makePicture();

    staticBG->addEventListener(engine::EventType::TOUCH, this, [this](engine::Event& e) { onTouchEvent(e); });

    // This is the sprite's offset at scale 1 that puts map point x at the middle of the screen;
    // onEnterFrame and relayout work out the offset for other scales from it.
    currPositionX = W * 0.5 - x;
    currPositionY = H * 0.5 - y;

    addEventListener(engine::EventType::ENTER_FRAME, this, [this](engine::Event& e) {
        // An event without a time step in its data counts as one sixtieth of a second.
        const double* dt = std::any_cast<double>(&e.data());
        onEnterFrame(dt ? *dt : 1.0 / 60.0);
    });
    auto& bus = engine::Bus::get();
    // A new screen size: the view keeps its centre and the backdrop covers the new screen.
    bus.addEventListener(engine::EventType::RESIZE, this, [this](engine::Event&) {
        const double W = screen::width, H = screen::height;
        if (inited_ && (W != screenW_ || H != screenH_)) fitScreen(W, H);
    });
    bus.addEventListener(Events::SHIP_INFO, this, [this](engine::Event& e) {
        if (const auto* p = std::any_cast<std::shared_ptr<ShipInfo>>(&e.data())) {
            ShipInfoChanged(*p);
        }
    });

    stars_->makeDistributionMap();

    setX(-x);
    setY(-y);
    xx = engine::toUint32(x);
    yy = engine::toUint32(y);
    xx_float = xx_selection = x;
    yy_float = yy_selection = y;

    if (CalcStatistic) stars_->CalcStatisticFunc();
    DrawGrid(false, 0, 0);
    setScale(400);
    DrawAllNebulas();
    // The stars around the player are the largest part: a loading page shows a frame first.
    if (beforeStars) beforeStars();
    DrawStars();
    DrawMapPoints();

    auto sel = std::make_shared<MapSelection>(0xFFFFBA00, 0xFFD17509);
    sel->setPosition(x, y);
    selection = addChild(std::move(sel));
    auto cur = std::make_shared<MapSelection>(0xFF16B0FF, 0xFF1E86BC);
    cur->setPosition(x, y);
    currPosition = addChild(std::move(cur));

    // The first frame thus doubles the scale of 400, held to the 600 that maxZoom starts with, and
    // runs relayout once for the finished map.
    zoomIn = true;
    FindSelection();
    // A clone, so the player's point and the selection are separate objects once the selection
    // moves on.
    PointCurrent = PointSelected->Clone();

    bus.addEventListener(Events::WARPED, this, [this](engine::Event&) { OnWarped(); });
    bus.addEventListener(Events::MARKET_MAP_FILTER_CHANGE, this, [this](engine::Event&) { RefreshMarks(); });
    if (beforeAnnouncing) beforeAnnouncing();
    bus.dispatchEventWith(Events::MAP_CURRENT_POINT, true, PointCurrent);
    // These two handlers are registered after the announcement, so a recalculation or redraw
    // request raised while it is dispatched does not reach this map.
    bus.addEventListener(Events::SHIP_RECALC, this, [this](engine::Event&) { OnShipRecalc(); });
    bus.addEventListener(Events::REDRAW_GALAXYMAP, this, [this](engine::Event&) { OnGalaxyMapRedrawRequest(); });

    for (Text** t : {&infoText1, &infoText2}) {
        auto label = std::make_shared<Text>("", Platform::ConsoleFontSizePlus + 7, 0xFF179999, "left", Platform::Console2_name,
                                            false);
        label->setTouchable(false);
        *t = addChild(std::move(label));
    }
    // Size changes are ignored up to here because the parts that relayout places are still being
    // made. One that came meanwhile is caught by the comparison in the next frame.
    inited_ = true;
    UpdateJumpsInfo(false);
    pictureForFirstFrame();
}

void GalaxyMap::placeStaticBG() {
    double s = scale();
    // The backdrop is a child of the scaled map, so its place is divided by the scale to stay at
    // the screen's corner: with x() at -100 and scale 2 it goes to 50, and -100 + 2 * 50 is 0. A
    // scale of 0 would divide by zero.
    if (!staticBG || s == 0) return;
    staticBG->setX(-x() / s);
    staticBG->setY(-y() / s);
}

void GalaxyMap::render(engine::Painter& painter) {
    if (!skipDrawing_) engine::Sprite::render(painter);
}

void GalaxyMap::onEnterFrame(double dt) {
    ORVANDEL_TIMED_SECTION("galaxy map frame");
    skipDrawing_ = false;
    const double W = screen::width, H = screen::height;
    if (inited_ && (W != screenW_ || H != screenH_)) fitScreen(W, H);
    double s = scale();
    if (!moving) {
        // Keeps map point W / 2 - currPositionX at the middle of the screen at any scale. With W
        // 1000 and currPositionX 200 that is point 300: at scale 2 the sprite goes to 400 - 500 =
        // -100, and 300 * 2 - 100 is 500. During a drag (`moving`) the position is left alone.
        setX(currPositionX * s - W * 0.5 * (s - 1));
        setY(currPositionY * s - H * 0.5 * (s - 1));
        placeStaticBG();
    }
    // Zooming out comes before zooming in, and both can happen in one frame; OnWarped relies on
    // this.
    if (zoomOut) {
        zoomOut = false;
        setScale(std::max(scale() * 0.5, 0.5));
        relayout();
    }
    if (zoomIn) {
        zoomIn = false;
        setScale(std::min(scale() * 2, static_cast<double>(maxZoom)));
        relayout();
    }
    if (calcPath) {
        // Cleared before the warp test, so a request made during a warp is dropped rather than
        // served later. addPoint works the same way.
        calcPath = false;
        if (!warping()) {
            calculatePath();
            DrawRoute();
        }
    }
    if (addPoint) {
        addPoint = false;
        if (!warping()) {
            addNextRoutePoint();
            DrawRoute();
        }
    }
    if (visibleChange) {
        if (visible()) {
            setVisible(false);
            links_->ScannerSound(false);
        } else {
            setVisible(true);
            links_->ScannerSound(true);
        }
        // The world is shown exactly when the map is hidden, so it gets the opposite of the map's
        // new state.
        if (links_->setWorldVisible) links_->setWorldVisible(!visible());
        visibleChange = false;
        visibility = visible();
    }
    s = scale();
    if (selection) {
        deltaSelectX = selection->x() - xx_selection;
        deltaSelectY = selection->y() - yy_selection;
        if (deltaSelectX != 0 || deltaSelectY != 0) {
            // 1 / s is one screen pixel in map units. Farther away, the mark covers half the
            // remaining way per frame: 8 pixels become 4, 2, 1 and 0.5, then it snaps to the
            // target. The snap makes both deltas 0, which ends the easing and lets the star box
            // show again at scales over 32.
            if (std::fabs(deltaSelectX) < 1 / s && std::fabs(deltaSelectY) < 1 / s) {
                selection->setPosition(xx_selection, yy_selection);
                if (infoPanel && s > 32) infoPanel->setVisible(true);
            } else {
                selection->setX(selection->x() - (selection->x() - xx_selection) * 0.5);
                selection->setY(selection->y() - (selection->y() - yy_selection) * 0.5);
                if (infoPanel) infoPanel->setVisible(false);
            }
        }
    }
    // The star box follows its star and its own size (its text changes with the selection).
    placeInfoPanel();
    if (currPosition && PointCurrent) currPosition->setPosition(PointCurrent->secXf, PointCurrent->secYf);
    // Picture pixels read ahead become the picture rather than wait in memory.
    takePictureWhenReady();
    if (visible()) {
        ticktack += dt;
        if (ticktack > 1) ticktack = 0;
    }
}

// Half the growth goes to each side: from width 1000 to 1200 a currPositionX of 200 becomes 300,
// and the centre stays at map point 300. The old screen size is needed for this, so it is
// overwritten afterwards.
void GalaxyMap::fitScreen(double W, double H) {
    // The view's centre lies at map point W / 2 - currPosition: keep that point.
    currPositionX += (W - screenW_) / 2;
    currPositionY += (H - screenH_) / 2;
    screenW_ = W;
    screenH_ = H;
    staticBGBaseScale = std::max(W / staticBGTexW_, H / staticBGTexH_);
    relayout();
}

// Position and scale are settled first, because the layers drawn after them are laid out for the
// current view. Callers set the scale or currPosition beforehand.
void GalaxyMap::relayout() {
    const double W = screen::width, H = screen::height;
    double s = scale();
    setX(currPositionX * s - W * 0.5 * (s - 1));
    setY(currPositionY * s - H * 0.5 * (s - 1));
    CheckBGBounds();
    showPicture(pictureAlpha());
    if (infoPanel) infoPanel->setVisible(s > 32);
    // Dividing by the map's scale cancels the zoom, so both marks keep the same size on the
    // screen.
    if (currPosition) currPosition->setScale(selectionZoom / s);
    if (selection) selection->setScale(selectionZoom / s);
    if (staticBG) {
        staticBG->setScale(staticBGBaseScale / s);
        placeStaticBG();
        // With maxZoom at 600 the backdrop goes from about 0.33 far out to 0.99 at scale 480.
        staticBG->setAlpha(s / (maxZoom * 0.8) * 0.66 + 0.33);
    }
    placeInfoPanel();
    DrawStars();
    SetStarsAlphas();
    ShowStarLabels();
    DrawGrid(false, 0, 0);
    DrawMapPoints();
    DrawRoute();
}

bool GalaxyMap::warping() const {
    if (ShipsManager::warpIn || ShipsManager::warpOut || ShipsManager::jumpOut) return true;
    return links_->isWarping && links_->isWarping();
}

// Takes the screen apart while the object itself may live on. Pointers to children are nulled as
// the children go, since the class holds them without owning them.
void GalaxyMap::Destroy() {
    if (infoPanel) {
        infoPanel->Destroy();
        removeChild(infoPanel, true);
        infoPanel = nullptr;
    }
    auto drop = [this](engine::DisplayObject* d) {
        if (!d) return;
        d->removeListenersOf(this);
        removeChild(d, true);
    };
    drop(selection);
    selection = nullptr;
    drop(currPosition);
    currPosition = nullptr;
    drop(mapBG);
    mapBG = nullptr;
    // The image sits inside the mapBG layer removed just above, so only the pointer is left to
    // forget.
    pictureImage_ = nullptr;
    pictureTiles.clear();
    tilesAhead_.clear();
    drop(staticBG);
    staticBG = nullptr;
    for (auto& m : markersStars) {
        if (m) {
            m->removeListenersOf(this);
            m->Destroy();
        }
    }
    markersStars.clear();
    // It pointed at one of the markers just released and would dangle.
    PointMarker = nullptr;
    for (LinesBatch** g : {&GridNavigation, &GridRoute}) {
        if (*g) {
            (*g)->clear();
            removeChild(*g, true);
            *g = nullptr;
        }
    }
    GridText.clear();
    MapPoints.clear();
    NebulasIMGS.clear();
    // The nebula records are shared with NebulaDB and outlive this map, so their pointers to its
    // images must be cleared.
    for (auto& n : NebulasDrawed)
        if (n) n->image = nullptr;
    NebulasDrawed.clear();
    engine::Bus::get().removeListenersOf(this);
    removeEventListeners();
    inited_ = false;
    if (parent()) {
        // The parent may hold the last reference; this one keeps the map alive until the method
        // has returned.
        auto self = shared_from_this();
        removeFromParent(true);
    }
}

std::vector<std::shared_ptr<PlanetConfig>> GalaxyMap::MakePlanetsFromDB(const std::string& system) {
    std::vector<std::shared_ptr<PlanetConfig>> out;
    for (const auto& row : DBs::PLANETS) {
        // Just the type of the row is carried over, the other figures are 0. The system name must
        // match exactly, and null rows are skipped.
        if (row && row->system == system) out.push_back(std::make_shared<PlanetConfig>(row->type, 0, 0, false, 0, 0, 0, 0));
    }
    return out;
}

// ---------------------------------------------------------------- handlers

void GalaxyMap::ShipInfoChanged(const std::shared_ptr<ShipInfo>& info) { shipInfo = info; }

void GalaxyMap::OnShipRecalc() {
    // The whole plan is dropped, since its hops were measured with the earlier jump figures.
    route = Route();
    DrawRoute();
    sendRouteChanged();
}

void GalaxyMap::OnWarped() {
    // The first element is the system just left and the second the one reached. A route of A, B, C
    // becomes B, C with B as the current point, so the rule that a route starts at the ship's
    // place still holds.
    if (route.size() >= 2 && route[1]) {
        PointCurrent = route[1];
        route.erase(route.begin());
    } else {
        // A warp ended without a planned hop (the route was emptied meanwhile):
        // the current system stays as it was and the route is dropped.
        engine::Log::warning("galaxy map: a warp ended without a route to follow; the current point is kept");
        route.clear();
    }
    // Both flags together make the next frame halve and double the scale, such as 400 to 200 and
    // back to 400, with a full relayout at each step.
    zoomOut = true;
    zoomIn = true;
    sendRouteChanged();
}

// Throws all star markers away and draws the layers anew at the present zoom and position; the
// route and the selected point stay.
void GalaxyMap::OnGalaxyMapRedrawRequest() {
    for (auto& m : markersStars) {
        if (m) {
            m->removeListenersOf(this);
            m->Destroy();
        }
    }
    markersStars.clear();
    PointMarker = nullptr;
    GeneratedSectors.clear();
    prev_draw_x = prev_draw_y = 3000;
    DrawStars();
    SetStarsAlphas();
    ShowStarLabels();
    DrawGrid(false, 0, 0);
    DrawMapPoints();
    DrawRoute();
}

// ---------------------------------------------------------------- nebulae (made once, by Init)

void GalaxyMap::DrawAllNebulas() {
    ORVANDEL_TIMED_SECTION("galaxy map.DrawAllNebulas");
    const bool generated =
        s_proceduralNebulas ||
        std::any_of(NebulaDB::nebulas.begin(), NebulaDB::nebulas.end(),
                    [](const std::shared_ptr<NebulaItem>& n) { return n && n->Name == "A1B1"; });
    if (!generated) {
        static const uint32_t palette[4] = {0xFF7E578C, 0xFF8E6D5E, 0xFF6A839A, 0xFF9A6A91};
        // The fixed seed gives the same nebulae on each run. The order of the random calls below
        // is part of this: one more or one fewer changes all that follow.
        Rndm::seed(1);
        int32_t count = 0;
        int32_t c = 1;
        // The ranges give 19 columns of 19 cells, each 3000 light-years wide, so 361 nebulae.
        // `count` runs on across columns: the first ends with A1B19 and the second starts with
        // A2B20.
        for (double m = -28900; m < 25580; m += 3000, ++c) {
            for (double n = 50800; n > -3280; n -= 3000) {
                ++count;
                auto item = std::make_shared<NebulaItem>();
                item->type = Rndm::integer(0, 2) == 0 ? "n" : "p";
                item->Name = "A" + std::to_string(c) + "B" + std::to_string(count);
                // The margin of 200 on each side keeps the centres in neighbouring cells at least
                // 400 light-years apart.
                item->x = Rndm::Float(m + 200, m + 2800);
                item->y = Rndm::Float(n + 200, n + 2800);
                item->z = 0;
                item->nebulaSizeLy = static_cast<uint32_t>(item->type == "n" ? Rndm::integer(50, 120)
                                                                              : Rndm::integer(30, 50));
                item->colors = {palette[Rndm::integer(0, 4)], 0xFF000000u};
                item->colors_steps = 25;
                item->colors_noiseSize = 2;
                NebulaDB::nebulas.push_back(item);
                // The count has to grow with the list, because the drawing loop below stops at the
                // smaller of the two.
                NebulaDB::nebulas_count += 1;
            }
        }
        s_proceduralNebulas = true;
    }
    std::shared_ptr<engine::Texture> missing;   // one stand-in for the nebulae without art
    for (uint32_t i = 0; i < NebulaDB::nebulas_count && i < NebulaDB::nebulas.size(); ++i) {
        const auto& neb = NebulaDB::nebulas[i];
        if (!neb) continue;
        auto tex = neb->GetTexture();
        if (!tex) tex = missing ? missing : (missing = MapTextures::Missing());
        auto img = std::make_shared<engine::Image>(tex);
        img->setTouchable(false);
        img->alignPivot();
        // A nebula without art of its own is shown half transparent, tinted with its first colour
        // and turned at random, so that shared pictures look different. The mask strips the alpha
        // byte: 0xFF7E578C becomes 0x7E578C.
        if (!neb->textureOwn) {
            img->setAlpha(0.5);
            if (!neb->colors.empty()) img->setColor(neb->colors[0] & 0xFFFFFF);
            img->setRotation(Rndm::Float(0, 2 * kPi));
        }
        // Light-years count upwards from the start point while map pixels count downwards, hence
        // the minus for y.
        img->setPosition(neb->x / yearsInPixel + startX, startY - neb->y / yearsInPixel);
        // Dividing by the texture's width makes the drawn width depend on the nebula alone: its
        // size in map pixels times 1.3, whatever the picture's resolution. The lower limit of 1
        // prevents a division by zero.
        img->setScale(neb->nebulaSizeLy / (std::max(1.0, tex->width()) * yearsInPixel) * 1.3);
        img->setTextureSmoothing(engine::TextureSmoothing::Trilinear);
        engine::Image* raw = addChild(std::move(img));
        neb->image = raw;
        NebulasDrawed.push_back(neb);
        NebulasIMGS.push_back(raw);
        neb->nebulaSizePixel = neb->nebulaSizeLy / yearsInPixel * 1.15;
    }
}
