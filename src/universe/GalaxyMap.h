#pragma once
// The galaxy map screen: a sprite laid over the flight view whose own
// coordinates are map pixels and whose scale is the zoom. It shows the galaxy
// picture, the stars of the sectors around the view centre, nebulae, named map
// points, the light-year grid, the player's position, the selected star and the
// planned route; it is panned with one finger and zoomed with two, and the star
// nearest the screen centre is selected when the finger is lifted.
//
// The galaxy model itself (coordinates, sector stars, route planning) lives in
// GalaxyCoords, GalaxyStars and RoutePlanner; the map owns the one GalaxyStars.
// Requests from the HUD and keys arrive as the static one-shot flags (zoomIn,
// zoomOut, calcPath, addPoint, visibleChange), served by the next frame update.
//
// The class is written over files along its seams: GalaxyMap.cpp (life
// cycle, frame update, handlers, the nebulae), GalaxyMapDrawing.cpp (stars,
// grid, regions' points and the marks on the stars), GalaxyMapLabels.cpp
// (where its words stand), GalaxyMapSelection.cpp (touches, the picked star
// and its box), GalaxyMapRoute.cpp (route and jump lines, planning) and
// GalaxyMapPicture.cpp (the galaxy picture).
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/geom/Rectangle.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/PictureTiles.h"
#include "universe/Galaxy/GalaxyCoords.h"
#include "assets/RoutePoint.h"
#include "universe/Managers/GalaxyMapView.h"

namespace engine {
class Event;
class Image;
class TouchEvent;
class Texture;
}
class GalaxyStars;
class GameObject;
class InfoPanel;
class LinesBatch;
class MapLinks;
class MapMarkersDB;
class MapPoint;
class MapSelection;
class MarkerInfo;
class NebulaDB;
class NebulaItem;
class PlanetConfig;
class PlanetType;
class RealStar;
class ShipInfo;
class StarMarker;
class Text;

class GalaxyMap : public engine::Sprite, public GalaxyMapView {
public:
    // `links`: what the map asks of the game (sounds, the world's visibility,
    // missions, quests, engineers, the journey); null asks nothing.
    explicit GalaxyMap(std::shared_ptr<const MapLinks> links);
    ~GalaxyMap() override;

    static GalaxyMap* _instance;

    // --- the model's constants and conversions (from GalaxyCoords) ---
    static constexpr double yearsInPixel = GalaxyCoords::yearsInPixel;
    static constexpr int32_t startX = GalaxyCoords::startX;
    static constexpr int32_t startY = GalaxyCoords::startY;
    double pixelToYearX(double p) const { return GalaxyCoords::pixelToYearX(p); }
    double yearToPixelX(double v) const { return GalaxyCoords::yearToPixelX(v); }
    double pixelToYearY(double p) const { return GalaxyCoords::pixelToYearY(p); }
    double yearToPixelY(double v) const { return GalaxyCoords::yearToPixelY(v); }
    static uint32_t GetStarGlobalId(uint32_t secX, uint32_t secY, uint32_t index) {
        return GalaxyCoords::GetStarGlobalId(secX, secY, index);
    }
    int32_t GetSectorId(int32_t x, int32_t y) const { return GalaxyCoords::GetSectorId(x, y); }
    // Light-years of the selected point from Sol and from the distant colony.
    double distFromSol() const override;
    double distFromVoid() const;

    // The stars of a sector (database stars first); empty outside the map.
    std::vector<MarkerInfo> GetStars(int32_t x, int32_t y);
    GalaxyStars* Stars() const { return stars_.get(); }

    // --- lifecycle ---
    // Builds the screen with the view centred on map point (x, y).
    // `beforeAnnouncing` runs once the map is built, just before it announces
    // the player's point (MAP_CURRENT_POINT, on which the world enters the system).
    void Init(double x, double y, const std::function<void()>& beforeAnnouncing = {},
              const std::function<void()>& beforeStars = {});
    // Draws nothing until its first frame: a map made with a new game is hidden
    // by that frame, and the frame that made it does not draw all its stars.
    void skipDrawingUntilFirstFrame() { skipDrawing_ = true; }
    void render(engine::Painter& painter) override;
    // The frame update (also driven by tests with their own time steps).
    void onEnterFrame(double dt = 1.0 / 60.0);
    void Destroy();
    // The database planets of a system as body records, or an empty list when it has none.
    static std::vector<std::shared_ptr<PlanetConfig>> MakePlanetsFromDB(const std::string& system);

    // --- handlers ---
    void ShipInfoChanged(const std::shared_ptr<ShipInfo>& info);
    void OnShipRecalc();
    void OnWarped();
    void OnGalaxyMapRedrawRequest();
    void onMarketFilerChange();
    // What the world changed that the map shows (a mission taken, done or
    // failed, the arena's next fight, the markets): the market icons and
    // the picked star's box are made again from it, the star kept.
    void RefreshMarks();

    // --- drawing ---
    void DrawStars();
    void SetStarsAlphas();
    void ShowStarLabels();
    void DrawGrid(bool labelsOnly = false, double dx = 0, double dy = 0);
    void DrawMapPoints();
    void DrawAllNebulas();
    void DrawRoute();
    void UpdateJumpsInfo(bool dragging = false);
    // Scales the star box to its normal size and places it beside the
    // selected star's pin, moved as little as keeps it on the screen and clear
    // of the HUD, the jump lines and the star's own name; raises it and the
    // jump figures over the stars.
    void placeInfoPanel();
    // Each region's description beside its point, on the side that keeps it
    // on the screen and clear of the HUD, the other regions' points and
    // descriptions.
    void placeMapPointLabels();
    // The screen areas what the HUD shows over the map covers, as the HUD
    // reports them; none without a HUD.
    std::vector<engine::Rectangle> coveredAreas() const;

    // --- selection and navigation ---
    void onBGTouch(const engine::TouchEvent& e);
    void CheckBGBounds();
    void FindSelection();
    // The picked star's box: its facts gathered and written into the panel.
    void ShowSelectionFacts(const StarMarker& best);
    void MoveToPoint(double px, double py);
    void SelectStarByName(const std::string& name);
    void JumpTo(double px, double py);

    // --- route ---
    void calculatePath();
    void addNextRoutePoint();

    // --- fields ---
    std::unique_ptr<NebulaDB> Nebulas;
    std::unique_ptr<MapMarkersDB> MarkerPoints;
    // The galaxy picture's layer, at the picture's place and scale: one image
    // in it (the first frame's few texels, the stand-in of a missing picture,
    // a picture loaded whole) or the tiles of the picture read ahead.
    engine::Sprite* mapBG = nullptr;
    engine::Image* staticBG = nullptr;
    double sectorSize = 5;
    InfoPanel* infoPanel = nullptr;
    Text* infoText1 = nullptr;
    Text* infoText2 = nullptr;
    MapSelection* selection = nullptr;
    MapSelection* currPosition = nullptr;
    double selectionZoom = 3;
    LinesBatch* GridNavigation = nullptr;
    LinesBatch* GridRoute = nullptr;
    int32_t maxZoom = 600;
    Route route;
    std::shared_ptr<RoutePoint> PointCurrent;
    // What the managers read of the map (GalaxyMapView).
    const Route& plannedRoute() const override { return route; }
    const std::shared_ptr<RoutePoint>& currentPoint() const override { return PointCurrent; }
    std::shared_ptr<RoutePoint> PointSelected;
    StarMarker* PointMarker = nullptr;
    bool CalcStatistic = false;
    double staticBGBaseScale = 1;
    std::shared_ptr<ShipInfo> shipInfo;
    std::vector<MapPoint*> MapPoints;
    bool MapPointsInited = false;
    std::vector<Text*> GridText;
    bool GridTextInited = false;
    uint32_t prevGridColor = 0;
    bool needChangeTextColor = false;
    bool moving = false;
    double startMovingX = 0, startMovingY = 0;
    double currPositionX = 0, currPositionY = 0;
    double deltaSelectX = 0, deltaSelectY = 0;
    double ticktack = 0, lastTick = 0;
    std::vector<std::shared_ptr<StarMarker>> markersStars;
    uint32_t prev_draw_x = 0, prev_draw_y = 0;
    double prev_scale = 9999;
    uint32_t xx = 0, yy = 0;
    double xx_float = 0, yy_float = 0;
    double xx_selection = 0, yy_selection = 0;
    double xx_year = 0, yy_year = 0;
    const PlanetType* SelectedStar = nullptr;
    double StarsVisibleZoom = 50;
    // The map's scale when the stars' names were last laid out (0: never).
    double starLabelsScale = 0;
    double NebulaVisibleZoom = 20;
    std::vector<int32_t> GeneratedSectors;
    std::vector<std::shared_ptr<NebulaItem>> NebulasDrawed;
    std::vector<engine::Image*> NebulasIMGS;
    std::vector<std::shared_ptr<NebulaItem>> NebulasFound;

    // --- statics ---
    static std::shared_ptr<engine::Texture> textureColor;
    // The picture read ahead, made a tile a map frame: the tiles made so far,
    // each with its place in texels, all of them once it is complete.
    struct PictureTile {
        double x = 0, y = 0;
        std::shared_ptr<engine::Texture> texture;
    };
    std::vector<PictureTile> pictureTiles;
    bool pictureTilesComplete() const;
    static std::string goodsFilter;
    static std::string factionFilter;
    static bool visibility;
    static bool zoomIn, zoomOut, calcPath, addPoint, visibleChange;
    // The plain and the formatted text last written to the info panel (tests, logs).
    std::string infoPlain, infoFormatted;

    // Statics back to their start values (tests).
    static void resetStatics();

private:
    void relayout();
    // The galaxy picture (see GalaxyMapPicture.cpp): the image made at Init, the
    // few texels the first frame shows, the pixels read ahead from the first
    // zoom out, the whole picture once they are ready or it shows, and its alpha.
    void makePicture();
    void pictureForFirstFrame();
    void showPatch(const engine::Bitmap& patch, int texelX, int texelY);
    // Shows the texels x0..x1, y0..y1 from the tables' corner when it holds them all.
    bool showCorner(const engine::Bitmap& corner, int x0, int y0, int x1, int y1);
    void preparePicture();
    bool takePicture();
    // Makes a tile of the picture read ahead once its pixels are ready (no
    // waiting), and shows the whole once its last tile is made.
    void takePictureWhenReady();
    // Makes the next tile still to be made; false when it could not be made
    // (the tiles read ahead are dropped then, and the picture is loaded whole when it shows).
    bool makePictureTile();
    void showPictureTiles();
    // Whether pixels read ahead are still on their way to tiles.
    bool picturePending() const;
    // The picture's alpha at the map's zoom: 0 until the player zooms well out.
    double pictureAlpha() const;
    void showPicture(double alpha);
    bool pictureMissing_ = false;
    // The image of the picture's layer while it holds one (see mapBG).
    engine::Image* pictureImage_ = nullptr;
    // The picture's pixels read ahead, premultiplied and cut into tiles on a
    // worker; once taken, the tiles whose textures are still to be made.
    std::future<std::vector<engine::PictureTiles::Tile>> pictureAhead_;
    std::vector<engine::PictureTiles::Tile> tilesAhead_;
    // A new screen size keeps the map point at the centre where it was, the
    // backdrop covering the whole screen and the stars, grid and hit areas laid
    // out for the new view.
    void fitScreen(double W, double H);
    void placeStaticBG();
    bool warping() const;
    void sendRouteChanged();
    void onTouchEvent(engine::Event& e);
    std::shared_ptr<const MapLinks> links_;
    std::unique_ptr<GalaxyStars> stars_;
    bool inited_ = false;
    bool skipDrawing_ = false;
    double screenW_ = 0, screenH_ = 0;   // the screen size the view is laid out for
    double staticBGTexW_ = 1, staticBGTexH_ = 1;
};
