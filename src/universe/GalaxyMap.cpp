#include "universe/GalaxyMap.h"

#include <algorithm>

#include "engine/TimedSection.h"
#include "engine/io/NumberFormat.h"

#include "universe/GalaxyMapParts.h"
#include "universe/MapLabelPlaces.h"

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
    s_proceduralNebulas = false;
}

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
    double sbgScale = std::max(W / staticBGTexW_, H / staticBGTexH_);
    sbg->setScale(sbgScale);
    staticBGBaseScale = sbgScale;
    staticBG = addChildAt(std::move(sbg), 0);

    makePicture();

    staticBG->addEventListener(engine::EventType::TOUCH, this, [this](engine::Event& e) { onTouchEvent(e); });

    currPositionX = W * 0.5 - x;
    currPositionY = H * 0.5 - y;

    addEventListener(engine::EventType::ENTER_FRAME, this, [this](engine::Event& e) {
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

    zoomIn = true;
    FindSelection();
    PointCurrent = PointSelected->Clone();

    bus.addEventListener(Events::WARPED, this, [this](engine::Event&) { OnWarped(); });
    bus.addEventListener(Events::MARKET_MAP_FILTER_CHANGE, this, [this](engine::Event&) { RefreshMarks(); });
    if (beforeAnnouncing) beforeAnnouncing();
    bus.dispatchEventWith(Events::MAP_CURRENT_POINT, true, PointCurrent);
    bus.addEventListener(Events::SHIP_RECALC, this, [this](engine::Event&) { OnShipRecalc(); });
    bus.addEventListener(Events::REDRAW_GALAXYMAP, this, [this](engine::Event&) { OnGalaxyMapRedrawRequest(); });

    for (Text** t : {&infoText1, &infoText2}) {
        auto label = std::make_shared<Text>("", Platform::ConsoleFontSizePlus + 7, 0xFF179999, "left", Platform::Console2_name,
                                            false);
        label->setTouchable(false);
        *t = addChild(std::move(label));
    }
    inited_ = true;
    UpdateJumpsInfo(false);
    pictureForFirstFrame();
}

void GalaxyMap::placeStaticBG() {
    double s = scale();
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
        setX(currPositionX * s - W * 0.5 * (s - 1));
        setY(currPositionY * s - H * 0.5 * (s - 1));
        placeStaticBG();
    }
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
        if (links_->setWorldVisible) links_->setWorldVisible(!visible());
        visibleChange = false;
        visibility = visible();
    }
    s = scale();
    if (selection) {
        deltaSelectX = selection->x() - xx_selection;
        deltaSelectY = selection->y() - yy_selection;
        if (deltaSelectX != 0 || deltaSelectY != 0) {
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

void GalaxyMap::fitScreen(double W, double H) {
    // The view's centre lies at map point W / 2 - currPosition: keep that point.
    currPositionX += (W - screenW_) / 2;
    currPositionY += (H - screenH_) / 2;
    screenW_ = W;
    screenH_ = H;
    staticBGBaseScale = std::max(W / staticBGTexW_, H / staticBGTexH_);
    relayout();
}

std::vector<engine::Rectangle> GalaxyMap::coveredAreas() const {
    return links_->coveredAreas ? links_->coveredAreas() : std::vector<engine::Rectangle>{};
}

void GalaxyMap::placeInfoPanel() {
    const double s = scale();
    engine::DisplayObject* space = parent();
    if (!infoPanel || !selection || s <= 0 || !space) return;
    infoPanel->setScale(1 / s);
    // On the screen: the star, and the box at its normal size.
    const double starX = x() + selection->x() * s, starY = y() + selection->y() * s;
    // The box is its background (the panel also holds the text it is sized by, unseen).
    engine::DisplayObject* box = infoPanel->bgImage ? static_cast<engine::DisplayObject*>(infoPanel->bgImage)
                                                    : static_cast<engine::DisplayObject*>(infoPanel);
    const engine::Rectangle r = box->getBounds(infoPanel);
    const double w = r.right() * infoPanel->scaleX() * s, h = r.bottom() * infoPanel->scaleY() * s;
    // Its place is beside the pin, above the star. Where that is off the
    // screen or under what the HUD shows, the box moves as little as it must
    // to keep clear of that, of the jump lines, and of the star, its pin and
    // its name.
    MapLabelPlaces places(screen::width, screen::height, coveredAreas());
    for (Text* t : {infoText1, infoText2})
        if (t && t->parent() == this && t->visible()) places.take(t->getBounds(space));
    places.take(selection->getBounds(space).united(engine::Rectangle(starX - 1, starY - 1, 2, 2)));
    if (PointMarker && PointMarker->txt && PointMarker->txt->visible() && PointMarker->parent() == this)
        places.take(PointMarker->txt->getBounds(space));
    const engine::Rectangle at = places.nearestFree(engine::Rectangle(starX + 10, starY - h, w, h));
    infoPanel->setPosition((at.x - x()) / s, (at.y - y()) / s);
    // Over the stars, markers and names, and under the jump figures.
    setChildIndex(infoPanel, numChildren() - 1);
    for (Text* t : {infoText1, infoText2})
        if (t && t->parent() == this) setChildIndex(t, numChildren() - 1);
}

void GalaxyMap::relayout() {
    const double W = screen::width, H = screen::height;
    double s = scale();
    setX(currPositionX * s - W * 0.5 * (s - 1));
    setY(currPositionY * s - H * 0.5 * (s - 1));
    CheckBGBounds();
    showPicture(pictureAlpha());
    if (infoPanel) infoPanel->setVisible(s > 32);
    if (currPosition) currPosition->setScale(selectionZoom / s);
    if (selection) selection->setScale(selectionZoom / s);
    if (staticBG) {
        staticBG->setScale(staticBGBaseScale / s);
        placeStaticBG();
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
    for (auto& n : NebulasDrawed)
        if (n) n->image = nullptr;
    NebulasDrawed.clear();
    engine::Bus::get().removeListenersOf(this);
    removeEventListeners();
    inited_ = false;
    if (parent()) {
        auto self = shared_from_this();
        removeFromParent(true);
    }
}

std::vector<std::shared_ptr<PlanetConfig>> GalaxyMap::MakePlanetsFromDB(const std::string& system) {
    std::vector<std::shared_ptr<PlanetConfig>> out;
    for (const auto& row : DBs::PLANETS) {
        if (row && row->system == system) out.push_back(std::make_shared<PlanetConfig>(row->type, 0, 0, false, 0, 0, 0, 0));
    }
    return out;
}

// ---------------------------------------------------------------- handlers

void GalaxyMap::ShipInfoChanged(const std::shared_ptr<ShipInfo>& info) { shipInfo = info; }

void GalaxyMap::sendRouteChanged() {
    std::vector<RoutePoint*> raw;
    raw.reserve(route.size());
    for (auto& p : route) raw.push_back(p.get());
    engine::Bus::get().dispatchEventWith(Events::ROUTE_CHANGED, true, std::make_shared<ROUTE_Data>(std::move(raw)));
}

void GalaxyMap::OnShipRecalc() {
    route = Route();
    DrawRoute();
    sendRouteChanged();
}

void GalaxyMap::OnWarped() {
    if (route.size() >= 2 && route[1]) {
        PointCurrent = route[1];
        route.erase(route.begin());
    } else {
        // A warp ended without a planned hop (the route was emptied meanwhile):
        // the current system stays as it was and the route is dropped.
        engine::Log::warning("galaxy map: a warp ended without a route to follow; the current point is kept");
        route.clear();
    }
    zoomOut = true;
    zoomIn = true;
    sendRouteChanged();
}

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

// ---------------------------------------------------------------- drawing

void GalaxyMap::DrawStars() {
    ORVANDEL_TIMED_SECTION("galaxy map.DrawStars");
    NebulasFound.clear();
    double s = scale();
    if (s >= StarsVisibleZoom && prev_scale < StarsVisibleZoom) prev_draw_x = prev_draw_y = 3000;
    prev_scale = s;
    if (prev_draw_x == xx && prev_draw_y == yy) return;
    prev_draw_x = xx;
    prev_draw_y = yy;
    const double h = (sectorSize - 1) * 0.5;
    std::vector<int32_t> visibleIds;
    for (int32_t i = engine::toInt32(double(xx) - h); i < double(xx) + h; ++i) {
        for (int32_t j = engine::toInt32(double(yy) - h); j < double(yy) + h; ++j) {
            // Sectors beyond the map's edge hold no stars.
            if (i < 0 || j < 0 || i >= GalaxyStars::MAP_SIZE || j >= GalaxyStars::MAP_SIZE) continue;
            int32_t id = GetSectorId(i, j);
            visibleIds.push_back(id);
            if (std::find(GeneratedSectors.begin(), GeneratedSectors.end(), id) != GeneratedSectors.end()) continue;
            for (MarkerInfo& info : GetStars(i, j)) {
                auto m = std::make_shared<StarMarker>(info);
                m->setTouchable(false);
                m->setScale(0.02);
                addChild(m);
                markersStars.push_back(std::move(m));
            }
        }
    }
    NebulasFound.clear();
    std::vector<std::shared_ptr<StarMarker>> kept;
    kept.reserve(markersStars.size());
    for (auto& m : markersStars) {
        if (!m) continue;
        bool stale = std::find(visibleIds.begin(), visibleIds.end(), m->sectorId) == visibleIds.end();
        if (stale) {
            if (PointMarker == m.get()) PointMarker = nullptr;
            m->removeListenersOf(this);
            m->Destroy();
        } else {
            kept.push_back(m);
        }
    }
    markersStars = std::move(kept);
    GeneratedSectors = std::move(visibleIds);
    // Markers stay under the pins and the info texts.
    onMarketFilerChange();
    for (engine::DisplayObject* top : {static_cast<engine::DisplayObject*>(selection),
                                       static_cast<engine::DisplayObject*>(currPosition),
                                       static_cast<engine::DisplayObject*>(GridRoute),
                                       static_cast<engine::DisplayObject*>(infoText1),
                                       static_cast<engine::DisplayObject*>(infoText2),
                                       static_cast<engine::DisplayObject*>(infoPanel)}) {
        if (top && top->parent() == this) setChildIndex(top, numChildren() - 1);
    }
}

void GalaxyMap::SetStarsAlphas() {
    const double h = (sectorSize - 1) * 0.5;
    for (auto& m : markersStars) {
        if (!m) continue;
        double dx = m->x() - double(xx), dy = m->y() - double(yy);
        double d = std::sqrt(dx * dx + dy * dy);
        double r = std::sqrt(d / h);
        m->setAlpha((1 - r) * 2 * std::max(0.0, prev_scale) / (maxZoom * 0.5 - StarsVisibleZoom));
    }
    for (size_t j = 0; j < NebulasIMGS.size() && j < NebulasDrawed.size(); ++j) {
        engine::Image* img = NebulasIMGS[j];
        if (!img) continue;
        double a = prev_scale / NebulaVisibleZoom;
        img->setAlpha(a);
        img->setVisible(a >= 0.1);
        double n = std::max(1.0, NebulasDrawed[j]->nebulaSizeLy / 20.0);
        double lim = n * 600 / prev_scale;
        if (std::fabs(double(xx) - img->x()) > lim || std::fabs(double(yy) - img->y()) > lim) img->setVisible(false);
    }
}

void GalaxyMap::ShowStarLabels() {
    ORVANDEL_TIMED_SECTION("galaxy map.ShowStarLabels");
    double s = scale();
    if (s < StarsVisibleZoom) {
        // Zoomed out past the stars the names stay as they were laid out,
        // shrinking with the map and fading with their stars; only a name
        // that would shrink under the smallest size text is drawn at is held
        // at that size, so that what is seen of it can be read.
        const double least = engine::TextField::smallestSize();
        if (!(least > 0) || !(starLabelsScale > 0)) return;
        for (auto& m : markersStars) {
            if (!m || !m->txt || !m->txt->visible() || !m->txt->text_field || !(m->scale() > 0)) continue;
            const double laidOut = 1 / (m->scale() * starLabelsScale);
            const double readable = least / (m->txt->text_field->drawnSize() * m->scale() * s);
            m->txt->setScale(std::max(laidOut, readable));
        }
        return;
    }
    starLabelsScale = s;
    bool selectedFound = false;
    for (auto& m : markersStars) {
        if (!m || !m->txt) continue;
        double dx = m->x() - xx_selection, dy = m->y() - yy_selection;
        double d = std::sqrt(dx * dx + dy * dy);
        if (!selectedFound && m->x() == xx_selection && m->y() == yy_selection) {
            selectedFound = true;
            m->txt->setAlpha(1);
            m->txt->setVisible(true);
            m->setScale(6 / s * 1.5);
        } else {
            bool near = d < 0.2;
            m->txt->setAlpha(near ? 0.4 : 0);
            m->txt->setVisible(near);
            m->setScale(6 / s);
        }
        if (m->scale() > 0.02) m->setScale(0.02);
        // Names are drawn at their font's own size: the pixel face loses strokes
        // when scaled ("Alpha Centau-i").
        if (m->scale() > 0) m->txt->setScale(1 / (m->scale() * s));
    }
    // Names never cover each other nor what the HUD shows over the map: the
    // selected star's name is placed first, then the others by closeness to it.
    engine::DisplayObject* space = parent();
    if (!space) return;
    std::vector<std::pair<double, StarMarker*>> shown;
    for (auto& m : markersStars) {
        if (!m || !m->txt || !m->txt->visible()) continue;
        const bool selected = m->x() == xx_selection && m->y() == yy_selection;
        shown.emplace_back(selected ? -1.0 : std::hypot(m->x() - xx_selection, m->y() - yy_selection), m.get());
    }
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    MapLabelPlaces places(screen::width, screen::height, coveredAreas());
    for (const auto& [d, m] : shown) {
        const engine::Rectangle r = m->txt->getBounds(space);
        if (d < 0) places.take(r);
        else if (places.takeFirst({r}) < 0) m->txt->setVisible(false);
    }
    // A named star is drawn over the other stars, so that no star's picture
    // covers a letter of a name (the selected star's name on top of all).
    int32_t top = -1;
    for (auto& m : markersStars)
        if (m && m->parent() == this) top = std::max(top, getChildIndex(m.get()));
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (top >= 0 && it->second->txt->visible()) setChildIndex(it->second, top);
}

void GalaxyMap::DrawGrid(bool labelsOnly, double dx, double dy) {
    ORVANDEL_TIMED_SECTION("galaxy map.DrawGrid");
    const double W = screen::width, H = screen::height;
    double s = scale();
    uint32_t b = GalaxyStars::GetPixelBrightness(
        GalaxyStars::bgBrightnessMap.at(engine::toInt32(xx * 0.125), engine::toInt32(yy * 0.125)));
    uint32_t colour = (b > 250 && s < 180) ? 0xFF111111u : 0xFF179999u;
    needChangeTextColor = colour != prevGridColor;
    prevGridColor = colour;
    bool rebuild = needChangeTextColor || !labelsOnly;
    if (rebuild) {
        if (!GridNavigation) {
            auto g = std::make_shared<LinesBatch>();
            g->setTouchable(false);
            GridNavigation = addChild(std::move(g));
        }
        GridNavigation->clear();
        GridNavigation->lineStyle(1 / s, colour, 1);
    }
    double a = W / H;
    int32_t columns = engine::toInt32(std::floor(a * 3));
    int32_t rows = engine::toInt32(std::floor(3 / a));
    if (columns % 2 != 0) columns -= 1;
    if (rows % 2 != 0) rows -= 1;
    double stepX = W / s / std::max(columns, 2);
    double stepY = H / s / std::max(rows, 2);
    size_t label = 0;
    const bool makeLabels = !GridTextInited;
    auto useLabel = [&](const std::string& value, double lx, double ly) {
        Text* t = nullptr;
        if (makeLabels) {
            auto nt = std::make_shared<Text>(value, Platform::ConsoleFontSizePlus + 9, colour, "left", Platform::Console2_name,
                                             false);
            nt->setAlpha(0.6);
            nt->setTouchable(false);
            t = addChild(std::move(nt));
            GridText.push_back(t);
        } else if (label < GridText.size()) {
            t = GridText[label];
            t->setText(value);
            if (needChangeTextColor && t->text_field) t->text_field->setColor(colour & 0xFFFFFF);
        }
        ++label;
        if (!t) return;
        t->setPosition(lx, ly);
        t->setScale(1 / s);
        t->setVisible(true);
    };
    const double left = xx_float - W * 0.5 / s + dx, right = xx_float + W * 0.5 / s + dx;
    const double top = yy_float - H * 0.5 / s, bottom = yy_float + H * 0.5 / s;
    for (double x = left; x <= right; x += stepX) {
        if (rebuild) {
            GridNavigation->moveTo(x, top);
            GridNavigation->lineTo(x, bottom);
        }
        if (x > left + 0.01 / s && x < right - 0.01 / s) {
            useLabel(std::to_string(engine::toInt32(pixelToYearX(x))), x,
                     yy_float + (H * 0.5 - (Platform::ConsoleFontSizePlus + 12) - Platform::_SHIFT_BOTTOM) / s + dy);
        }
    }
    const double top2 = yy_float - H * 0.5 / s + dy, bottom2 = yy_float + H * 0.5 / s + dy;
    const double left2 = xx_float - W * 0.5 / s, right2 = xx_float + W * 0.5 / s;
    for (double y = top2; y <= bottom2; y += stepY) {
        if (rebuild) {
            GridNavigation->moveTo(left2, y);
            GridNavigation->lineTo(right2, y);
        }
        if (y > top2 + 0.01 / s && y < bottom2 - 0.01 / s) {
            useLabel(std::to_string(engine::toInt32(pixelToYearY(y))),
                     xx_float - (W * 0.5 - Platform::_SHIFT_LEFT) / s + dx, y);
        }
    }
    // A new screen size can leave fewer lines than labels: the labels no line
    // takes are hidden, not left where the last size put them.
    for (size_t i = label; i < GridText.size(); ++i) GridText[i]->setVisible(false);
    if (!infoPanel) {
        auto p = std::make_shared<InfoPanel>();
        p->setVisible(false);
        infoPanel = addChild(std::move(p));
    } else {
        infoPanel->setScale(1 / s);
    }
    GridNavigation->setAlpha(0.6);
    GridTextInited = true;
}

void GalaxyMap::DrawMapPoints() {
    if (!MapPointsInited) {
        for (uint32_t k = 0; k < MapMarkersDB::markersCount && k < MapMarkersDB::markers.size(); ++k) {
            const auto& p = MapMarkersDB::markers[k];
            if (!p) continue;
            int32_t px = engine::toInt32(p->x / yearsInPixel + startX);
            int32_t py = engine::toInt32(startY - p->y / yearsInPixel);
            uint32_t b = GalaxyStars::GetPixelBrightness(GalaxyStars::bgBrightnessMap.at(px / 8, py / 8));
            uint32_t colour = b <= 300 ? 0xFFFFFFFFu : 0xFF222222u;
            auto mp = std::make_shared<MapPoint>(p, colour);
            MapPoints.push_back(addChild(std::move(mp)));
        }
        MapPointsInited = true;
    }
    double s = scale();
    for (MapPoint* mp : MapPoints) {
        if (!mp || !mp->point) continue;
        if (s > 40) {
            mp->setVisible(false);
            continue;
        }
        mp->setScale(1 / s);
        mp->setAlpha(s > 20 ? 1 - s / 40 : 1);
        mp->setVisible(true);
        mp->setPosition(mp->point->x / yearsInPixel + startX, startY - mp->point->y / yearsInPixel);
    }
    placeMapPointLabels();
}

void GalaxyMap::placeMapPointLabels() {
    // A region's description stands to the right of its point, or to its left
    // where the window's edge, what the HUD shows, another region's point or
    // description is in the way; where both sides are, it waits until the map
    // is moved.
    engine::DisplayObject* space = parent();
    if (!space) return;
    const double W = screen::width, H = screen::height;
    // A line runs at most a third of the screen's width.
    const double lineWidth = std::min(MapPoint::kLabelWidth, W * 0.3);
    MapLabelPlaces places(W, H, coveredAreas());
    for (MapPoint* mp : MapPoints)
        if (mp && mp->img && mp->visible()) places.take(mp->img->getBounds(space));
    for (MapPoint* mp : MapPoints) {
        if (!mp || !mp->txt || !mp->visible()) continue;
        std::vector<engine::Rectangle> sides;
        for (bool left : {false, true}) {
            mp->PlaceLabel(left, lineWidth);
            sides.push_back(mp->txt->getBounds(space));
        }
        const int side = places.takeFirst(sides);
        mp->PlaceLabel(side == 1, lineWidth);
        mp->txt->setVisible(side >= 0);
    }
}

void GalaxyMap::DrawAllNebulas() {
    ORVANDEL_TIMED_SECTION("galaxy map.DrawAllNebulas");
    const bool generated =
        s_proceduralNebulas ||
        std::any_of(NebulaDB::nebulas.begin(), NebulaDB::nebulas.end(),
                    [](const std::shared_ptr<NebulaItem>& n) { return n && n->Name == "A1B1"; });
    if (!generated) {
        static const uint32_t palette[4] = {0xFF7E578C, 0xFF8E6D5E, 0xFF6A839A, 0xFF9A6A91};
        Rndm::seed(1);
        int32_t count = 0;
        int32_t c = 1;
        for (double m = -28900; m < 25580; m += 3000, ++c) {
            for (double n = 50800; n > -3280; n -= 3000) {
                ++count;
                auto item = std::make_shared<NebulaItem>();
                item->type = Rndm::integer(0, 2) == 0 ? "n" : "p";
                item->Name = "A" + std::to_string(c) + "B" + std::to_string(count);
                item->x = Rndm::Float(m + 200, m + 2800);
                item->y = Rndm::Float(n + 200, n + 2800);
                item->z = 0;
                item->nebulaSizeLy = static_cast<uint32_t>(item->type == "n" ? Rndm::integer(50, 120)
                                                                              : Rndm::integer(30, 50));
                item->colors = {palette[Rndm::integer(0, 4)], 0xFF000000u};
                item->colors_steps = 25;
                item->colors_noiseSize = 2;
                NebulaDB::nebulas.push_back(item);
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
        if (!neb->textureOwn) {
            img->setAlpha(0.5);
            if (!neb->colors.empty()) img->setColor(neb->colors[0] & 0xFFFFFF);
            img->setRotation(Rndm::Float(0, 2 * kPi));
        }
        img->setPosition(neb->x / yearsInPixel + startX, startY - neb->y / yearsInPixel);
        img->setScale(neb->nebulaSizeLy / (std::max(1.0, tex->width()) * yearsInPixel) * 1.3);
        img->setTextureSmoothing(engine::TextureSmoothing::Trilinear);
        engine::Image* raw = addChild(std::move(img));
        neb->image = raw;
        NebulasDrawed.push_back(neb);
        NebulasIMGS.push_back(raw);
        neb->nebulaSizePixel = neb->nebulaSizeLy / yearsInPixel * 1.15;
    }
}

void GalaxyMap::DrawRoute() {
    if (!GridRoute) {
        auto g = std::make_shared<LinesBatch>();
        g->setTouchable(false);
        GridRoute = addChild(std::move(g));
    } else {
        GridRoute->clear();
    }
    if (!shipInfo) {
        // No ship figures yet: the lines keep their words but follow the zoom,
        // or they would stay where the last zoom left them, off the screen.
        UpdateJumpsInfo(true);
        return;
    }
    const double s = scale();
    const double rangePx = shipInfo->JumpMaxFullFuel / yearsInPixel;
    if (route.size() >= 2) {
        GridRoute->lineStyle(2 / s, 0xFFFFA800, 1);
        for (size_t i = 1; i < route.size(); ++i) {
            const auto& a = route[i - 1];
            const auto& b = route[i];
            if (!a || !b) continue;
            double d = std::hypot(b->secXf - a->secXf, b->secYf - a->secYf);
            bool longHop = d > rangePx;
            if (longHop) GridRoute->lineStyle(2 / s, 0xFF00D0FF, 1);
            GridRoute->moveTo(a->secXf, a->secYf);
            GridRoute->lineTo(b->secXf, b->secYf);
            if (longHop) GridRoute->lineStyle(2 / s, 0xFFFFA800, 1);
        }
    }
    if (links_->showJourney && links_->showJourney() && links_->journey) {
        auto journey = links_->journey();
        if (journey.size() >= 2) {
            GridRoute->lineStyle(1.4 / s, 0xFFA9F249, 1);
            for (size_t i = 1; i < journey.size(); ++i) {
                GridRoute->moveTo(journey[i - 1].first, journey[i - 1].second);
                GridRoute->lineTo(journey[i].first, journey[i].second);
            }
        }
    }
    GridRoute->setAlpha(0.6);
    UpdateJumpsInfo(false);
}

void GalaxyMap::UpdateJumpsInfo(bool dragging) {
    if (!infoText1 || !infoText2) return;
    const double s = scale();
    const double H = screen::height;
    const double F = Platform::ConsoleFontSizePlus + 9;
    infoText1->setPosition(-x() / s, (H - y() - 3 * F) / s);
    infoText1->setScale(1 / s);
    infoText2->setPosition(-x() / s, (H - y() - 2 * F) / s);
    infoText2->setScale(1 / s);
    infoText1->setAlpha(0.7);
    infoText2->setAlpha(0.7);
    // Over the stars and markers drawn since.
    setChildIndex(infoText1, numChildren() - 1);
    setChildIndex(infoText2, numChildren() - 1);
    if (dragging) return;
    std::shared_ptr<RoutePoint> E = PointCurrent;
    long jumps = std::max<long>(0, static_cast<long>(route.size()) - 1);
    infoText1->setText(upper(text("JumpsCount")) + " [" + std::to_string(jumps) + "]");
    if (route.size() >= 2) E = route.back();
    // The next hop starts where the route ends: 0 when the route ends at the
    // picked star, the length of the next hand-made hop while one is added.
    if (!PointSelected || !E) return;
    double rangePx = shipInfo ? shipInfo->JumpMaxFullFuel / yearsInPixel : 0;
    double d = std::hypot(PointSelected->secXf - E->secXf, PointSelected->secYf - E->secYf);
    double m = RoutePlanner::isBoostingNeutronStar(E->star) ? 5 : 1;
    int32_t over = 0;
    if (ShipsManager::player_ship && ShipsManager::player_ship->type) over = ShipsManager::player_ship->type->baseOvercharge;
    else if (links_->playerBaseOvercharge) over = links_->playerBaseOvercharge();
    if (over >= 2) m = std::floor(std::max(m, static_cast<double>(over)));
    double ly = std::floor(d * yearsInPixel * 10) / 10;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", ly);
    std::string lyText = buf;
    if (lyText.size() > 2 && lyText.compare(lyText.size() - 2, 2, ".0") == 0) lyText.resize(lyText.size() - 2);
    infoText2->setText(upper(text("NextJump")) + " [" + lyText + " ly]");
    if (infoText2->text_field) infoText2->text_field->setColor(rangePx * m >= d ? 0x179999 : 0xE56E6E);
}

// ---------------------------------------------------------------- market filter

void GalaxyMap::onMarketFilerChange() {
    const std::string faction = factionFilter;
    const std::string goods = goodsFilter;
    std::vector<MapLinks::Mission> missions;
    if (faction.empty() && goods.empty() && links_->missions) missions = links_->missions();
    const std::string arena = links_->nextArenaSystem ? links_->nextArenaSystem() : std::string();
    for (auto& m : markersStars) {
        if (!m || !m->marketIcon) continue;
        MarketIcon* icon = m->marketIcon;
        icon->Hide();
        if (!faction.empty()) {
            if (!m->hasStations) continue;
            for (const auto& st : m->Stations()) {
                const FactionType* f = st ? st->fractionType() : nullptr;
                if (f && faction == f->_typeName) {
                    icon->Set(0);
                    break;
                }
            }
        } else if (!goods.empty()) {
            if (!m->hasStations) continue;
            int32_t kind = -2;
            for (const auto& st : m->Stations()) {
                if (!st) continue;
                if (st->GoodsSelling && goods == st->GoodsSelling->_typeName) {
                    kind = 1;
                } else if (st->GoodsBuyingNeutral && goods == st->GoodsBuyingNeutral->_typeName) {
                    if (kind < 0) kind = 0;
                } else if (st->GoodsBuyingHigh && goods == st->GoodsBuyingHigh->_typeName) {
                    if (kind <= -2) kind = -1;
                }
            }
            icon->Set(kind);
        } else {
            const std::string& name = m->StarName;
            bool done = false;
            for (const auto& mc : missions) {
                if (!mc.Complete && !mc.TargetSystem.empty() && mc.TargetSystem == name && !mc.isRescue) {
                    icon->Set(7);
                    done = true;
                    break;
                }
                if (mc.Complete && !mc.HomeSystem.empty() && mc.HomeSystem == name) {
                    icon->Set(10);
                    done = true;
                    break;
                }
            }
            if (done) continue;
            if (links_->questStartsIn && links_->questStartsIn(name)) {
                icon->Set(9);
                continue;
            }
            if (links_->engineerIn && !links_->engineerIn(name).empty()) {
                icon->Set(8);
                continue;
            }
            if (!arena.empty() && arena == name) {
                icon->Set(11);
                continue;
            }
            if (Save::current && Save::current->_extra2 && Save::current->_extra2->GateAt(name)) icon->Set(12);
        }
    }
}

void GalaxyMap::RefreshMarks() {
    onMarketFilerChange();
    if (!PointMarker || !PointSelected) return;
    for (const auto& m : markersStars)
        if (m.get() == PointMarker) {
            ShowSelectionFacts(*m);
            return;
        }
}

// ---------------------------------------------------------------- route

namespace {
RoutePlanner::JumpFigures jumpFigures(const std::shared_ptr<ShipInfo>& info, const MapLinks& links) {
    RoutePlanner::JumpFigures f;
    f.known = info != nullptr;
    f.JumpMaxFullFuel = info ? info->JumpMaxFullFuel : 0;
    f.neutronCharging = ShipsWorld::_instance ? ShipsWorld::_instance->neutronCharging : 0;
    if (ShipsManager::player_ship && ShipsManager::player_ship->type)
        f.baseOvercharge = ShipsManager::player_ship->type->baseOvercharge;
    else if (links.playerBaseOvercharge)
        f.baseOvercharge = links.playerBaseOvercharge();
    return f;
}
} // namespace

namespace {
// A short line of the ship's assistant over the map: why no route was built.
void mapAssistantSays(const std::string& key) {
    auto line = std::make_shared<DialogText>();
    line->showTimeSec = 2;
    line->text = text(key);
    line->character = &CharacterType::Assistant;
    engine::Bus::get().dispatchEventWith(Events::SHOW_DIALOG, true, std::vector<std::shared_ptr<DialogText>>{line});
}
} // namespace

void GalaxyMap::calculatePath() {
    if (!stars_ || !PointCurrent || !PointSelected) return;
    RoutePlanner::Result r = RoutePlanner::calculatePath(route, *PointCurrent, *PointSelected, jumpFigures(shipInfo, *links_), *stars_);
    if (r.noRouteDialog) mapAssistantSays("UnableToBuildRouteMSG");
    if (r.errorSound) links_->ErrorSound();
    if (r.routeChanged) sendRouteChanged();
}

void GalaxyMap::addNextRoutePoint() {
    if (!PointCurrent || !PointSelected) return;
    RoutePlanner::Result r = RoutePlanner::addNextRoutePoint(route, *PointCurrent, *PointSelected, jumpFigures(shipInfo, *links_));
    if (r.errorSound) links_->ErrorSound();
    if (r.routeChanged) sendRouteChanged();
}
