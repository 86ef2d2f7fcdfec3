#pragma once
// The streamed ground of a landing: three neighbouring groups of generated
// heights, and around the rover a window of 29 floor parts with their static
// physics edges, loose rocks, the drawn surface over a tiled ground texture
// and the deposit marks the scanner shows. Driving on moves the window of
// groups, generating each new group from its neighbour's end height.
#include <cstdint>
#include <memory>
#include <vector>

#include "universe/Landing/SurfaceMaker.h"
#include "universe/Landing/VisualPlanetManager.h"

class b2World;
class b2PolygonShape;
class BodyWithId;
class PlanetVisual;
class Rock;
namespace engine { class MeshBatch; }

class PlanetSurfaceManager : public VisualPlanetManager {
public:
    PlanetSurfaceManager(PlanetRender* render, b2World* world, double worldScale, uint32_t seed = 6,
                         double difficulty = 0.6, int32_t gravity = 9);
    ~PlanetSurfaceManager() override;

    void MakeWorld(const PlanetVisual& visual);
    void Update(double dt, double scale) override;
    // The terrain update for a camera position in world units.
    void CheckFloor(double x, double y);
    void RemoveResource(int32_t p);
    // The ground's texture and depth made again for a screen of another size.
    void fitToScreen(double width, double height);
    void Destroy() override;

    // The ground height (profile units) of a global point, read through its group.
    int32_t HeightAt(int32_t p) const;
    int32_t liveFloorParts() const { return static_cast<int32_t>(FloorShapes.size()); }
    int32_t liveRocks() const { return static_cast<int32_t>(FloorRocksBodies.size()); }

    static constexpr int32_t gravity_world = 9;
    static constexpr uint32_t FloorPartWidth = 40;
    static constexpr uint32_t FloorPartHeight = 2;
    static constexpr uint32_t FloorPartsView = 14;

    std::vector<int32_t> ResourcesCurrent = std::vector<int32_t>(29, 0);
    int32_t currFloorPoint = 0;
    double currHeight = 0;

    // Within the surface package.
    uint32_t surface_seed = 6;
    double surface_difficulty = 0.6;
    double surfaceHeight = 1000;
    uint32_t surfaceLineColor = 0x33281D, surfaceRocksColor = 0x483A2B, surfaceColor = 0xFF19130D;
    int32_t floorPartHeight = 0;
    std::shared_ptr<engine::MeshBatch> meshBatch;
    double meshSingleWidth = 0, meshSingleHeight = 0;
    std::vector<std::vector<uint32_t>> FloorPoints;
    std::vector<std::vector<int32_t>> FloorResources;
    std::vector<int32_t> FloorPointsGroup;
    SurfaceMaker maker;
    int32_t PrevFloorPos = 2147483647;
    int32_t pointsPerGroup = 1;

private:
    struct Place { int32_t group, index, slot; };
    Place PlaceOf(int32_t p) const;
    void ShiftWindow(const Place& place);
    void CreateFloorPart(int32_t p, int32_t slot);
    void MakeRock(int32_t p);
    void CreateMesh(double width, double height);
    void DrawSurface(int32_t cur);

    b2World* world = nullptr;
    double worldScale = 1;
    std::vector<std::unique_ptr<BodyWithId>> FloorShapes;
    std::vector<std::shared_ptr<Rock>> FloorRocksBodies;
    std::vector<std::unique_ptr<b2PolygonShape>> RockShapes;
    double RockHeight = 0;
    std::vector<double> fillAlpha{1, 1, 1, 1};
};
