#pragma once
// The star-system map: a full-screen overlay showing the current system from
// above, squashed to half height: bodies, orbits and belts, stations, the gate,
// active events, the player's ship and (while the sensors are on) every other
// ship. One finger pans, two zoom; a selection square snaps to the object
// nearest the screen centre and the bottom panel names it. Two buttons close the
// map or make the selected object the navigation target.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {
class Event;
class Image;
class TouchEvent;
}
class GameObject;
class LinesBatch;
class MapLinks;
class MapRoundButton;
class PlanetConfig;
class PlanetSystemMapMarker;
class SquareSelection;
class systemMapInfo;

class PlanetSystemMap : public engine::Sprite {
public:
    using Bodies = std::vector<std::shared_ptr<PlanetConfig>>;
    using Objects = std::vector<std::shared_ptr<GameObject>>;

    // `links`: what the map asks of the game (the system's gate and events, the
    // selection sound); null asks nothing.
    PlanetSystemMap(int32_t w, int32_t h, std::shared_ptr<const MapLinks> links);
    // A screen of another size: the backdrop covers it, the bodies stand
    // around its centre, the info panel spans it and the buttons keep to its corners.
    void fitToScreen(int32_t width, int32_t height);
    ~PlanetSystemMap() override;

    static PlanetSystemMap* _instance;
    // The name of the notice sent when the chosen destination has a station.
    static constexpr const char* BUTTON_ACTION_SELECT_PLANET_WITH_STATION = "BUTTON_ACTION_SELECT_PLANET_WITH_STATION";

    // Rebuilds the drawing from the bodies and stations and keeps both lists.
    // Stations are world objects; their body index (planetID) is read from the station class.
    void Draw(const Bodies& planets, const Objects& stations);
    template <class S>
    void Draw(const Bodies& planets, const std::vector<std::shared_ptr<S>>& stations) {
        Draw(planets, Objects(stations.begin(), stations.end()));
    }
    void Redraw();
    void SetZoom(double z);
    // The object nearest the screen centre (selection square and panel follow), or null.
    std::shared_ptr<GameObject> FindSelection();
    bool CheckCanSeeUnknown() const;
    void onEnterFrame();
    void Update(double dt);
    void onBGTouch(const engine::TouchEvent& e);
    void onPlayerPosition(double x, double y);
    void OnButtonEndTouch(const std::string& name);
    void OnDiscovered();
    void Destroy();

    // Where the map marks a station of the system (its own dot, or the body it
    // orbits), in the map's own units; false when the map lists no such station.
    bool StationMapPoint(const std::string& name, double& x, double& y) const;
    // Map position of a point in system units.
    double mapX(double x) const;
    double mapY(double y) const;
    double mapScale() const { return distMultiplier * zoom; }

    std::vector<std::shared_ptr<PlanetSystemMapMarker>> Markers;
    LinesBatch* drawBatch = nullptr;
    double zoom = 1;
    double distMultiplier = 1;
    std::vector<engine::Image*> images;
    std::vector<engine::Image*> bg_images;
    Bodies planets;
    Objects stations;
    bool listsSet = false;
    engine::Image* bg_bg = nullptr;
    engine::Image* bg = nullptr;
    engine::Image* targetImg = nullptr;
    engine::Image* playerImg = nullptr;
    systemMapInfo* panel = nullptr;
    double yScale = 0.5;
    engine::Sprite* filterLayer = nullptr;
    engine::Sprite* bg_layer = nullptr;
    SquareSelection* selection = nullptr;
    double startMovingX = 0, startMovingY = 0;
    bool moving = false;
    double currPositionX = 0, currPositionY = 0;
    double iconsScale = 0.2;
    int32_t w = 0, h = 0;
    double selectHalf_ = 0;   // half the select button's width, its label included
    MapRoundButton* ExitBTN = nullptr;
    MapRoundButton* SelectBTN = nullptr;
    double exitBTNX = 0, exitBTNY = 0, selectBTNX = 0, selectBTNY = 0;
    bool initedSelecteion = false;
    std::shared_ptr<GameObject> selectedStation;
    bool zoomInited = false;
    double lastTick = 0;
    double timeSkip1sec = 0, timeSkip0_3sec = 0;

    static std::vector<std::shared_ptr<engine::Image>> starHalos;
    // Statics back to their start values (tests).
    static void resetStatics();

private:
    std::shared_ptr<const MapLinks> links_;
    void placeFixedParts();
    void onTouchEvent(engine::Event& e);
    static int32_t planetIdOf(const GameObject* station);
};
