#pragma once
// One star on the galaxy map: the star's picture by its type, a ring coloured
// by the system's security when it has stations, the market icon and the name
// label. Built from a sector star record.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "objects/GameObject.h"

namespace engine {
class Canvas;
class Image;
class Painter;
class Texture;
}
class MarkerInfo;
class MarketIcon;
class NebulaItem;
class PlanetType;
class StationDBItem;
class SystemSafety;
class Text;

class StarMarker : public GameObject {
public:
    explicit StarMarker(MarkerInfo& info);

    void Destroy() override;
    // A star wholly outside the target draws nothing: the map keeps the stars of
    // the sectors around the view, most of them off the screen. Nor does one
    // faded past a pixel's worth (the map zoomed well out).
    void render(engine::Painter& painter) override;
    // The database stations of the star when it has any, else empty.
    std::vector<std::shared_ptr<StationDBItem>> Stations() const;

    MarketIcon* marketIcon = nullptr;
    engine::Canvas* star = nullptr;
    engine::Image* star_img = nullptr;
    engine::Image* stationIcon = nullptr;
    engine::Image* shipIcon = nullptr;
    Text* txt = nullptr;
    // The name label's scale in the marker: with the marker's and the map's
    // scales it gives the size the name is drawn at.
    static constexpr double kNameScale = 0.12;
    double imgW = 0, imgH = 0;
    int32_t sectorId = 0;
    int32_t starId = 0;
    const PlanetType* Type = nullptr;
    std::string StarName;
    const SystemSafety* security = nullptr;
    bool hasStations = false;
    std::shared_ptr<NebulaItem> Nebula;
    int32_t secX = 0, secY = 0;

    static std::shared_ptr<engine::Texture> stationIconTexture;
    static std::shared_ptr<engine::Texture> stationConflictIconTexture;
    static std::shared_ptr<engine::Texture> shipIconTexture;
    static void resetStatics();
};
