#include "universe/GalaxyMap.h"

#include "assets/galaxyMap2.h"
#include "engine/MathConstants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "assets/DBs.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/geom/Rectangle.h"
#include "engine/input/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "objects/Planets/PlanetType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "objects/Ships/ShipType.h"
#include "objects/ui/MapLinks.h"
#include "objects/ui/MapPoint.h"
#include "objects/ui/MapSelection.h"
#include "objects/ui/MapTextures.h"
#include "objects/ui/MarketIcon.h"
#include "objects/ui/StarMarker.h"
#include "render/LinesBatch.h"
#include "render/Text.h"
#include "render/screen.h"
#include "base/GameAtlases.h"
#include "base/Platform.h"
#include "base/globalSettings.h"
#include "base/lang.h"
#include "system/EventData/ROUTE_Data.h"
#include "system/Events.h"
#include "system/Factions/FactionType.h"
#include "system/Goods/MarketType.h"
#include "system/Missions/DialogText.h"
#include "system/Rndm.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ExtraData2.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/ScanData.h"
#include "system/StringSupport.h"
#include "system/SystemSafety.h"
#include "system/chances/PlanetConfig.h"
#include "ui/CharacterType.h"
#include "ui/elements/InfoPanel.h"
#include "universe/GalaxyStars.h"
#include "universe/MapMarkerItem.h"
#include "universe/MapMarkersDB.h"
#include "universe/MarkerInfo.h"
#include "universe/NebulaDB.h"
#include "universe/NebulaItem.h"
#include "universe/RealPlanetDBItem.h"
#include "universe/RoutePlanner.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Universe.h"
#include "objects/Stations/StationDBItem.h"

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

std::string text(const std::string& key) { return lang::textOr(key, key); }

std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string esc(const std::string& s) { return InfoPanel::Escape(s); }

double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// The procedural nebulae are generated once per run; the flag remembers it.
bool s_proceduralNebulas = false;

} // namespace

void GalaxyMap::resetStatics() {
    _instance = nullptr;
    textureColor = nullptr;
    goodsFilter.clear();
    factionFilter.clear();
    visibility = true;
    zoomIn = zoomOut = calcPath = addPoint = visibleChange = false;
    s_proceduralNebulas = false;
}

GalaxyMap::GalaxyMap() {
    PointCurrent = std::make_shared<RoutePoint>(startX, startY, startX, startY, "Sol", PlanetType::StarG_WhiteYellow, 0,
                                                nullptr, &SystemSafety::High, 100);
    PointSelected = std::make_shared<RoutePoint>(startX, startY, startX, startY, "Sol", PlanetType::StarG_WhiteYellow,
                                                 0, nullptr, &SystemSafety::High, 100);
    SelectedStar = PlanetType::BlackHole;
    _instance = this;
}

GalaxyMap::~GalaxyMap() {
    engine::Bus::get().removeListenersOf(this);
    if (_instance == this) _instance = nullptr;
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

void GalaxyMap::Init(double x, double y) {
    Nebulas = std::make_unique<NebulaDB>();
    MarkerPoints = std::make_unique<MapMarkersDB>();
    GalaxyCoords::GenSectors();
    stars_ = std::make_unique<GalaxyStars>();

    const double W = screen::width, H = screen::height;
    auto bgTex = MapTextures::FromManagerAtlas("Stars", "staticBG");
    auto sbg = std::make_shared<engine::Image>(bgTex);
    // The backdrop covers the whole screen whatever the picture's proportions.
    double sbgScale = std::max(W / std::max(1.0, bgTex->width()), H / std::max(1.0, bgTex->height()));
    sbg->setScale(sbgScale);
    staticBGBaseScale = sbgScale;
    staticBG = addChildAt(std::move(sbg), 0);

    if (!textureColor) {
        std::shared_ptr<engine::TextureAtlas> atlas = GameAtlases::AM ? GameAtlases::AM->getTextureAtlas("galaxyMapColor") : nullptr;
        // Start-up leaves the picture to the map (a player's own may be there already).
        if (!atlas && GameAtlases::AM) {
            GameAtlases::AM->loadCatalogueNow(galaxyMap2::catalogue());
            atlas = GameAtlases::AM->getTextureAtlas("galaxyMapColor");
        }
        if (atlas) textureColor = atlas->getTexture("map");
        if (!textureColor) {
            engine::Log::errorOnce("galaxy map: the galaxy picture 'map' of atlas 'galaxyMapColor' is missing");
        }
    }
    auto picture = std::make_shared<engine::Image>(textureColor ? textureColor : MapTextures::Missing());
    picture->setTouchable(false);
    if (textureColor) {
        picture->setScale(1.11);
    } else {
        picture->setWidth(2048 * 1.11);
        picture->setHeight(2048 * 1.11);
        picture->setAlpha(0);
    }
    picture->setY(-188);
    picture->setX(-88);
    picture->setTextureSmoothing(engine::TextureSmoothing::Trilinear);
    mapBG = addChild(std::move(picture));

    staticBG->addEventListener(engine::EventType::TOUCH, this, [this](engine::Event& e) { onTouchEvent(e); });

    currPositionX = W * 0.5 - x;
    currPositionY = H * 0.5 - y;

    addEventListener(engine::EventType::ENTER_FRAME, this, [this](engine::Event& e) {
        const double* dt = std::any_cast<double>(&e.data());
        onEnterFrame(dt ? *dt : 1.0 / 60.0);
    });
    auto& bus = engine::Bus::get();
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
    bus.addEventListener(Events::MARKET_MAP_FILTER_CHANGE, this, [this](engine::Event&) { onMarketFilerChange(); });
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
}

void GalaxyMap::placeStaticBG() {
    double s = scale();
    if (!staticBG || s == 0) return;
    staticBG->setX(-x() / s);
    staticBG->setY(-y() / s);
}

void GalaxyMap::onEnterFrame(double dt) {
    const double W = screen::width, H = screen::height;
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
            MapLinks::ScannerSound(false);
        } else {
            setVisible(true);
            MapLinks::ScannerSound(true);
        }
        if (MapLinks::setWorldVisible) {
            MapLinks::setWorldVisible(!visible());
        } else if (Universe* u = Universe::getInstance()) {
            u->setVisible(!visible());
        }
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
                if (infoPanel) {
                    if (s > 32) infoPanel->setVisible(true);
                    infoPanel->setPosition(selection->x() + 10 / s, selection->y() - infoPanel->height() - infoPanelLift / s);
                    setChildIndex(infoPanel, numChildren() - 1);
                }
            } else {
                selection->setX(selection->x() - (selection->x() - xx_selection) * 0.5);
                selection->setY(selection->y() - (selection->y() - yy_selection) * 0.5);
                if (infoPanel) infoPanel->setVisible(false);
            }
        }
    }
    if (currPosition && PointCurrent) currPosition->setPosition(PointCurrent->secXf, PointCurrent->secYf);
    if (visible()) {
        ticktack += dt;
        if (ticktack > 1) ticktack = 0;
    }
}

void GalaxyMap::relayout() {
    const double W = screen::width, H = screen::height;
    double s = scale();
    setX(currPositionX * s - W * 0.5 * (s - 1));
    setY(currPositionY * s - H * 0.5 * (s - 1));
    CheckBGBounds();
    if (mapBG && textureColor) mapBG->setAlpha(clamp01((maxZoom * 0.5 - s) / (maxZoom * 0.5)));
    if (infoPanel) infoPanel->setVisible(s > 32);
    if (currPosition) currPosition->setScale(selectionZoom / s);
    if (selection) selection->setScale(selectionZoom / s);
    if (staticBG) {
        staticBG->setScale(staticBGBaseScale / s);
        placeStaticBG();
        staticBG->setAlpha(s / (maxZoom * 0.8) * 0.66 + 0.33);
    }
    if (infoPanel && selection)
        infoPanel->setPosition(selection->x() + 10 / s, selection->y() - infoPanel->height() - infoPanelLift / s);
    DrawStars();
    SetStarsAlphas();
    ShowStarLabels();
    DrawGrid(false, 0, 0);
    DrawMapPoints();
    DrawRoute();
}

bool GalaxyMap::warping() const {
    if (ShipsManager::warpIn || ShipsManager::warpOut || ShipsManager::jumpOut) return true;
    return MapLinks::isWarping && MapLinks::isWarping();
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
    double s = scale();
    if (s < StarsVisibleZoom) return;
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
    }
    // Names never cover each other nor the buttons at the right edge: the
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
    const double rightEdge = screen::width - labelRightMargin;
    std::vector<engine::Rectangle> placed;
    for (const auto& [d, m] : shown) {
        const engine::Rectangle r = m->txt->getBounds(space);
        bool free = d < 0 || r.right() < rightEdge;
        for (const auto& o : placed)
            if (free && r.x < o.right() && o.x < r.right() && r.y < o.bottom() && o.y < r.bottom()) free = false;
        if (!free) {
            m->txt->setVisible(false);
            continue;
        }
        placed.push_back(r);
    }
}

void GalaxyMap::DrawGrid(bool labelsOnly, double dx, double dy) {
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
}

void GalaxyMap::DrawAllNebulas() {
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
    for (uint32_t i = 0; i < NebulaDB::nebulas_count && i < NebulaDB::nebulas.size(); ++i) {
        const auto& neb = NebulaDB::nebulas[i];
        if (!neb) continue;
        auto tex = neb->GetTexture();
        if (!tex) tex = MapTextures::Missing();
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
    if (!shipInfo) return;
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
    if (MapLinks::showJourney && MapLinks::showJourney() && MapLinks::journey) {
        auto journey = MapLinks::journey();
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
    if (dragging) return;
    std::shared_ptr<RoutePoint> E = PointCurrent;
    long jumps = std::max<long>(0, static_cast<long>(route.size()) - 1);
    infoText1->setText(upper(text("JumpsCount")) + " [" + std::to_string(jumps) + "]");
    if (route.size() >= 2) E = route.back();
    if (!PointSelected || !E) return;
    double rangePx = shipInfo ? shipInfo->JumpMaxFullFuel / yearsInPixel : 0;
    double d = std::hypot(PointSelected->secXf - E->secXf, PointSelected->secYf - E->secYf);
    double m = RoutePlanner::isBoostingNeutronStar(E->star) ? 5 : 1;
    int32_t over = 0;
    if (ShipsManager::player_ship && ShipsManager::player_ship->type) over = ShipsManager::player_ship->type->baseOvercharge;
    else if (MapLinks::playerBaseOvercharge) over = MapLinks::playerBaseOvercharge();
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
    if (faction.empty() && goods.empty() && MapLinks::missions) missions = MapLinks::missions();
    const std::string arena = MapLinks::nextArenaSystem ? MapLinks::nextArenaSystem() : std::string();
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
            if (MapLinks::questStartsIn && MapLinks::questStartsIn(name)) {
                icon->Set(9);
                continue;
            }
            if (MapLinks::engineerIn && !MapLinks::engineerIn(name).empty()) {
                icon->Set(8);
                continue;
            }
            if (!arena.empty() && arena == name) {
                icon->Set(11);
                continue;
            }
            if (Save::current && Save::current->_extra2) {
                for (const auto& g : Save::current->_extra2->GatesData) {
                    if (g.station1 == name || g.station2 == name) icon->Set(12);
                }
            }
        }
    }
}

// ---------------------------------------------------------------- selection and navigation

void GalaxyMap::onTouchEvent(engine::Event& e) {
    if (auto* te = dynamic_cast<engine::TouchEvent*>(&e)) onBGTouch(*te);
}

void GalaxyMap::CheckBGBounds() {
    const double W = screen::width, H = screen::height;
    const double s = scale();
    if (x() > W / 2) setX(W / 2);
    if (y() > H / 2) setY(H / 2);
    if (x() < W / 2 - 2048 * s) setX(W / 2 - 2048 * s);
    if (y() < H / 2 - 2048 * s) setY(H / 2 - 2048 * s);
}

void GalaxyMap::onBGTouch(const engine::TouchEvent& e) {
    const double W = screen::width, H = screen::height;
    const auto& touches = e.touches();
    if (touches.size() == 1) {
        const engine::Touch& t = touches[0];
        const double s = scale();
        switch (t.phase) {
        case engine::TouchPhase::Hover:
            return;
        case engine::TouchPhase::Moved:
            if (moving) {
                double dx = t.globalX - startMovingX, dy = t.globalY - startMovingY;
                setX(dx + currPositionX * s - (W / 2) * (s - 1));
                setY(dy + currPositionY * s - (H / 2) * (s - 1));
                CheckBGBounds();
                placeStaticBG();
                if (GridNavigation) {
                    GridNavigation->setPosition(-dx / s, -dy / s);
                    DrawGrid(true, -dx / s, -dy / s);
                }
                UpdateJumpsInfo(true);
            }
            break;
        case engine::TouchPhase::Ended: {
            // A tap (the finger barely moved) brings the star under it to the centre,
            // so the star tapped is the one selected.
            if (moving && std::hypot(t.globalX - startMovingX, t.globalY - startMovingY) < tapSlop) {
                const engine::Point at = t.getLocation(this);
                if (const StarMarker* tapped = StarNear(at.x, at.y, tapReach / s)) {
                    setX(W / 2 - s * tapped->x());
                    setY(H / 2 - s * tapped->y());
                    CheckBGBounds();
                    placeStaticBG();
                }
            }
            currPositionX = (x() + (W / 2) * (s - 1)) / s;
            currPositionY = (y() + (H / 2) * (s - 1)) / s;
            moving = false;
            const double lo = (sectorSize - 1) * 0.5, hi = 2048 - (sectorSize - 1) * 0.5;
            xx_float = std::clamp(W / 2 - currPositionX, lo, hi);
            yy_float = std::clamp(H / 2 - currPositionY, lo, hi);
            xx = engine::toUint32(std::round(xx_float));
            yy = engine::toUint32(std::round(yy_float));
            xx_selection = xx_float;
            yy_selection = yy_float;
            xx_year = pixelToYearX(xx_float);
            yy_year = pixelToYearY(yy_float);
            DrawGrid(false, 0, 0);
            if (GridNavigation) GridNavigation->setPosition(0, 0);
            DrawStars();
            DrawMapPoints();
            FindSelection();
            SetStarsAlphas();
            ShowStarLabels();
            UpdateJumpsInfo(false);
            break;
        }
        case engine::TouchPhase::Began:
            moving = true;
            startMovingX = t.globalX;
            startMovingY = t.globalY;
            break;
        default:
            break;
        }
    }
    const engine::TouchPhase movedPhase = engine::TouchPhase::Moved;
    auto m = e.getTouches(this, &movedPhase);
    if (m.size() != 2) {
        // Touches on the backdrop report the backdrop as their target.
        std::vector<const engine::Touch*> all;
        for (const auto& t : touches)
            if (t.phase == engine::TouchPhase::Moved) all.push_back(&t);
        m = all;
    }
    if (m.size() == 2) {
        moving = false;
        engine::DisplayObject* space = parent();
        engine::Point a = m[0]->getLocation(space), b = m[1]->getLocation(space);
        engine::Point pa = m[0]->getPreviousLocation(space), pb = m[1]->getPreviousLocation(space);
        double cur = std::hypot(a.x - b.x, a.y - b.y);
        double prev = std::hypot(pa.x - pb.x, pa.y - pb.y);
        if (prev <= 0) return;
        double k = cur / prev;
        double s = scale();
        if (k > 1 && s > maxZoom) return;
        if (k < 1 && s < 0.5) return;
        setScale(s * k);
        s = scale();
        setX(currPositionX * s - (W / 2) * (s - 1));
        setY(currPositionY * s - (H / 2) * (s - 1));
        if (infoPanel) infoPanel->setVisible(s > 32);
        CheckBGBounds();
        if (mapBG && textureColor) mapBG->setAlpha(clamp01((maxZoom / 2.0 - s) / (maxZoom / 2.0)));
        if (currPosition) currPosition->setScale(selectionZoom / s);
        if (selection) selection->setScale(selectionZoom / s);
        if (staticBG) {
            staticBG->setScale(staticBGBaseScale / s);
            placeStaticBG();
            staticBG->setAlpha(s / (maxZoom * 0.8) * 0.66 + 0.33);
        }
        DrawStars();
        SetStarsAlphas();
        ShowStarLabels();
        DrawGrid(false, 0, 0);
        DrawMapPoints();
        DrawRoute();
    }
}

const StarMarker* GalaxyMap::StarNear(double px, double py, double reach) const {
    const StarMarker* best = nullptr;
    double bestD = reach;
    for (const auto& m : markersStars) {
        if (!m) continue;
        const double d = std::hypot(m->x() - px, m->y() - py);
        if (d <= bestD) {
            bestD = d;
            best = m.get();
        }
    }
    return best;
}

void GalaxyMap::FindSelection() {
    if (markersStars.empty()) {
        if (selection) selection->setAlpha(0.2);
        return;
    }
    StarMarker* best = nullptr;
    double bestD = 99999999;
    for (auto& m : markersStars) {
        if (!m) continue;
        double d = std::hypot(m->x() - xx_float, m->y() - yy_float);
        if (d < bestD) {
            bestD = d;
            best = m.get();
        }
    }
    if (!best) {
        if (selection) selection->setAlpha(0.2);
        return;
    }
    RoutePoint& P = *PointSelected;
    P.name = best->StarName;
    P.star = best->Type;
    P.starId = static_cast<uint32_t>(best->starId);
    // The marker's own sector: a star near a sector's edge keeps the sector it was generated in.
    P.secX = best->secX;
    P.secY = best->secY;
    P.security = best->security;
    P.Nebula = best->Nebula;
    P.density = GalaxyStars::densityAt(P.secX, P.secY);
    const uint32_t globalId =
        GetStarGlobalId(static_cast<uint32_t>(P.secX), static_cast<uint32_t>(P.secY), P.starId);
    if (best->x() != P.secXf || best->y() != P.secYf) {
        MapLinks::SelectSound();
    }
    xx_selection = best->x();
    yy_selection = best->y();
    P.secXf = best->x();
    P.secYf = best->y();
    PointMarker = best;
    SelectedStar = best->Type;
    if (selection) selection->setAlpha(1);

    // Facts about the star.
    const std::string& name = P.name;
    const std::string yes = text("YesAnswer"), no = text("NoAnswer");
    const std::string scoop = (P.star && P.star->fuel) ? yes : no;
    const bool quest = MapLinks::isQuestInSystem && MapLinks::isQuestInSystem(name);
    const std::string engineer = MapLinks::engineerIn ? MapLinks::engineerIn(name) : std::string();
    std::string missionText;
    if (MapLinks::missions) {
        for (const auto& mc : MapLinks::missions()) {
            if (!mc.Complete && !mc.TargetSystem.empty() && mc.TargetSystem == name) {
                missionText = mc.description + " (" + StringSupport::PriceAddDots(mc.Reward, "CR") + ")";
                break;
            }
            if (mc.Complete && !mc.HomeSystem.empty() && mc.HomeSystem == name) {
                missionText = text("GetReward") + " " + StringSupport::PriceAddDots(mc.Reward, "CR");
                break;
            }
        }
    }
    const bool arena = MapLinks::nextArenaSystem && !name.empty() && MapLinks::nextArenaSystem() == name;
    bool explored = distFromSol() <= globalSettings::distFromSolToDiscover ||
                    distFromVoid() <= globalSettings::distFromVoidToDiscover;
    if (!explored && Save::current && Save::current->_scan) {
        for (const auto* list : {&Save::current->_scan->Visited, &Save::current->_scan->FreshData}) {
            for (const auto& v : *list) {
                if (v && v->systemId == globalId) explored = true;
            }
        }
    }

    std::string plain, html;
    if (arena) {
        plain += upper(text("Arena_Event")) + "\n";
        html += "<font color=\"#a496fb\">" + esc(upper(text("Arena_Event"))) + "</font><br/>";
    }
    if (!missionText.empty()) {
        plain += upper(text("MissionRewardHeader")) + ": " + missionText + "\n";
        html += "<font color=\"#a8cd61\">" + esc(upper(text("MissionRewardHeader"))) +
                ":</font> <font color=\"#dfffd1\">" + esc(missionText) + "</font><br/>";
    }
    if (quest) {
        plain += upper(text("QuestOnStation")) + "\n";
        html += "<font color=\"#ffe553\">" + esc(text("QuestOnStation")) + "</font><br/>";
    }
    if (!engineer.empty()) {
        plain += upper(text("ModMenu")) + ": " + engineer + "\n";
        html += "<font color=\"#a496fb\">" + esc(upper(text("ModMenu"))) + ":</font> <font color=\"#d7c9e6\">" +
                esc(engineer) + "</font><br/>";
    }
    // One "LABEL: value" line of the box: the label in capitals, one separator, the value.
    auto factLine = [&](const std::string& key, const std::string& value, const char* labelColour,
                        const char* valueColour) {
        std::string label = upper(text(key));
        while (!label.empty() && (label.back() == ' ' || label.back() == ':')) label.pop_back();
        plain += label + ": " + value + "\n";
        html += std::string("<font color=\"") + labelColour + "\">" + esc(label) + ":</font> <font color=\"" +
                valueColour + "\">" + esc(value) + "</font><br/>";
    };
    factLine("PlanetTypeHeader", P.star ? P.star->Name() : std::string(), "#ffb14b", "#fff4d1");
    factLine("ScoopableStar", scoop, "#ffb14b", "#fff4d1");
    factLine("ExploredHeader", explored ? yes : no, "#ffb14b", "#fff4d1");
    if (best->Nebula) factLine("NebulaInfoHeader", best->Nebula->Name, "#ffb14b", "#fff4d1");
    if (best->hasStations && !best->Stations().empty() && P.security)
        factLine("SecurityHeader", upper(P.security->Name()), "#7dd9ff", "#d1f1ff");
    const auto stations = DBs::GetStations(name);
    if (!stations.empty()) {
        plain += "\n" + upper(text("StationsHeader")) + "\n";
        html += "<br/><font color=\"#998af5\">" + esc(upper(text("StationsHeader"))) + "</font><br/>";
        for (const auto& st : stations) {
            if (!st) continue;
            const FactionType* f = st->fractionType();
            const std::string shortName = f ? f->NameShort() : std::string();
            double rep = (Save::current && Save::current->_progress)
                             ? Save::current->_progress->GetStationReputation(st->Name)
                             : 0;
            const std::string repText = std::to_string(engine::toInt32(rep));
            plain += st->Name + " [" + shortName + "] " + repText + "%\n";
            html += "<font color=\"#d2daff\">" + esc(st->Name) + " [" + esc(shortName) + "] " + repText +
                    "%</font><br/>";
        }
    }
    if (Save::current && Save::current->_extra2) {
        for (const auto& g : Save::current->_extra2->GatesData) {
            if (g.station1 == name || g.station2 == name) {
                const std::string other = g.station1 == name ? g.station2 : g.station1;
                plain += "\n" + text("GateOnMap") + " [" + text("GatesDestination") + " - " + other + "] \n";
                html += "<br/><font color=\"#d2daff\">" + esc(text("GateOnMap")) + " [" + esc(text("GatesDestination")) +
                        " - " + esc(other) + "] </font><br/>";
                break;
            }
        }
    }
    infoPlain = plain;
    infoFormatted = html;
    if (infoPanel) infoPanel->SetText(html, plain);
}

void GalaxyMap::MoveToPoint(double px, double py) {
    const double W = screen::width, H = screen::height;
    double oldX = x(), oldY = y();
    setScale(maxZoom);
    const double s = scale();
    if (mapBG && textureColor) mapBG->setAlpha(clamp01((maxZoom / 2.0 - s) / (maxZoom / 2.0)));
    if (staticBG) {
        staticBG->setAlpha(1);
        staticBG->setScale(staticBGBaseScale / s);
        staticBG->setPosition(-oldX / s, -oldY / s);
    }
    if (currPosition) currPosition->setScale(selectionZoom / s);
    if (selection) selection->setScale(selectionZoom / s);
    setX(W / 2 - s * px);
    setY(H / 2 - s * py);
    engine::Touch t;
    t.id = 0;
    t.phase = engine::TouchPhase::Ended;
    engine::TouchEvent e({t});
    onBGTouch(e);
}

void GalaxyMap::SelectStarByName(const std::string& name) {
    for (auto& m : markersStars) {
        if (m && m->StarName == name) {
            MoveToPoint(m->x(), m->y());
            return;
        }
    }
}

void GalaxyMap::JumpTo(double px, double py) {
    const double W = screen::width, H = screen::height;
    currPositionX = W / 2 - px;
    currPositionY = H / 2 - py;
    setX(-px);
    setY(-py);
    xx = engine::toUint32(px);
    yy = engine::toUint32(py);
    xx_float = xx_selection = px;
    yy_float = yy_selection = py;
    if (selection) selection->setPosition(px, py);
    if (currPosition) currPosition->setPosition(px, py);
    // The stars around the new point are drawn first, so the selection finds them
    // and not a star of the view that was left.
    DrawStars();
    FindSelection();
    PointCurrent = PointSelected->Clone();
    engine::Bus::get().dispatchEventWith(Events::MAP_CURRENT_POINT, true, PointCurrent);
}

// ---------------------------------------------------------------- route

namespace {
RoutePlanner::JumpFigures jumpFigures(const std::shared_ptr<ShipInfo>& info) {
    RoutePlanner::JumpFigures f;
    f.known = info != nullptr;
    f.JumpMaxFullFuel = info ? info->JumpMaxFullFuel : 0;
    f.neutronCharging = ShipsManager::neutronCharging;
    if (ShipsManager::player_ship && ShipsManager::player_ship->type)
        f.baseOvercharge = ShipsManager::player_ship->type->baseOvercharge;
    else if (MapLinks::playerBaseOvercharge)
        f.baseOvercharge = MapLinks::playerBaseOvercharge();
    return f;
}
} // namespace

namespace {
// A short line of the ship's assistant over the map: why a route action did nothing.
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
    RoutePlanner::Result r = RoutePlanner::calculatePath(route, *PointCurrent, *PointSelected, jumpFigures(shipInfo), *stars_);
    if (r.noRouteDialog) mapAssistantSays("UnableToBuildRouteMSG");
    if (r.errorSound) MapLinks::ErrorSound();
    if (r.routeChanged) sendRouteChanged();
}

void GalaxyMap::addNextRoutePoint() {
    if (!PointCurrent || !PointSelected) return;
    // Nothing picked yet: the selection is still the system the ship is in and
    // there is no route to extend, so there is no point to add.
    if (route.size() < 2 && PointSelected->secXf == PointCurrent->secXf &&
        PointSelected->secYf == PointCurrent->secYf) {
        MapLinks::ErrorSound();
        mapAssistantSays("RouteNothingPicked");
        return;
    }
    RoutePlanner::Result r = RoutePlanner::addNextRoutePoint(route, *PointCurrent, *PointSelected, jumpFigures(shipInfo));
    if (r.errorSound) {
        MapLinks::ErrorSound();
        mapAssistantSays("RoutePointOutOfRange");
    }
    if (r.routeChanged) sendRouteChanged();
}
