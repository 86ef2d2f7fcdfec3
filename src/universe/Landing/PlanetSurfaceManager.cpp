/*
 * Builds and streams the ground under the camera. MakeWorld generates the first three groups of
 * heights; from then on Update passes the camera body's position to CheckFloor, which does its
 * main work when the camera reaches another floor point. It shifts the groups if needed, drops
 * parts and rocks that fell out of the window, makes the missing ones, refills ResourcesCurrent
 * and redraws. Physics edges, rocks and drawing all read heights through HeightAt, so they agree,
 * and PlaceOf is the one mapping from a global point to its stored group.
 */
#include "universe/Landing/PlanetSurfaceManager.h"

#include <box2d/b2_body.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/Convert.h"
#include "engine/Random.h"
#include "engine/display/Image.h"
#include "engine/display/MeshBatch.h"
#include "engine/geom/Point.h"
#include "render/LinesBatch.h"
#include "base/screen.h"
#include "system/PlanetUniverseData/CollisionTypes.h"
#include "base/Rndm.h"
#include "universe/Landing/BodyWithId.h"
#include "universe/Landing/LandingArt.h"
#include "universe/Landing/PlanetRender.h"
#include "universe/Landing/PlanetVisual.h"
#include "universe/Landing/Rock.h"

namespace {

// The window is the camera's point with kHalf parts on either side, 2 * 14 + 1 = 29.
// ResourcesCurrent is created with the same length and is indexed by window position, so the sizes
// must change together.
constexpr int32_t kWindow = 29;
constexpr int32_t kHalf = 14;

// A group to the left is generated outwards from the end it shares with its neighbour, then turned
// round so that its indexes rise with x like the others.
std::vector<uint32_t> reversed(std::vector<uint32_t> v) {
    std::reverse(v.begin(), v.end());
    return v;
}

} // namespace

PlanetSurfaceManager::PlanetSurfaceManager(PlanetRender* render, b2World* world_, double worldScale_, uint32_t seed,
                                           double difficulty, int32_t)
    : VisualPlanetManager(render), surface_seed(seed), surface_difficulty(difficulty), world(world_),
      worldScale(worldScale_) {
    // The depth in pixels to which the ground is filled below its line, not to be confused with
    // FloorPartHeight, the pixels per unit of height.
    floorPartHeight = 3 * screen::height;
    meshBatch = std::make_shared<engine::MeshBatch>();
    meshSingleWidth = screen::width;
    meshSingleHeight = screen::height;
    if (RENDER) {
        RENDER->layerSurface->addChild(meshBatch);
        // The texture shows only where the line batch has drawn ground, so DrawSurface also
        // decides which part of the tiles is visible.
        meshBatch->setMask(RENDER->lineBatch);
    }
}

PlanetSurfaceManager::~PlanetSurfaceManager() = default;

void PlanetSurfaceManager::MakeWorld(const PlanetVisual& visual) {
    surfaceLineColor = visual.surfaceLineColor;
    surfaceRocksColor = visual.surfaceRocksColor;
    surfaceColor = visual.surfaceColor;
    // The surface colour must be set before this call, because CreateMesh tints the tiles with it.
    CreateMesh(screen::width, screen::height);
    const uint32_t half = engine::toUint32(surfaceHeight * 0.5), top = engine::toUint32(surfaceHeight);
    // The seed depends on the group number alone, so a group gets the same seed whenever it is
    // generated; the addition wraps instead of overflowing.
    const auto seedOf = [this](int32_t group) { return engine::wrapAdd(static_cast<int32_t>(surface_seed), group); };
    FloorPoints.assign(3, {});
    FloorResources.assign(3, {});
    // Groups -1 and 0 both start from half height and grow away from each other, which makes them
    // meet at the border; group 1 continues from the last height of group 0.
    FloorPoints[0] = reversed(maker.GenerateSurface(half, 6, top, seedOf(-1), surface_difficulty));
    FloorPoints[1] = maker.GenerateSurface(half, 6, top, seedOf(0), surface_difficulty);
    FloorPoints[2] = maker.GenerateSurface(FloorPoints[1].back(), 6, top, seedOf(1), surface_difficulty);
    for (int32_t s = 0; s < 3; ++s)
        FloorResources[s] = maker.GenerateResources(static_cast<int32_t>(FloorPoints[s].size()), seedOf(s - 1),
                                                    surface_difficulty);
    FloorPointsGroup = {-1, 0, 1};
    // PlaceOf divides by this, so it relies on all groups having the same number of points.
    pointsPerGroup = static_cast<int32_t>(FloorPoints[1].size());
}

void PlanetSurfaceManager::CreateMesh(double width, double height) {
    std::shared_ptr<engine::Image> image = art().Image("groundBackground");
    if (!image || !meshBatch) return;
    image->setScale(0.5);
    image->setWidth(std::floor(image->width()));
    image->setHeight(std::floor(image->height()));
    // Tiles are laid one pixel closer than their size, so neighbours overlap and no seam shows.
    const int32_t tw = engine::toInt32(image->width() - 1), th = engine::toInt32(image->height() - 1);
    if (tw <= 0 || th <= 0) return;
    const int32_t ny = engine::toInt32(std::floor(height / th + 1));
    // Enough tiles to cover more than one screen: a 256 pixel image steps by 255, and a width of
    // 800 needs floor(3.14 + 1) = 4 of them, a repeat of 1020 pixels. The loops lay three repeats
    // each way, which gives CheckFloor room to slide the mesh.
    const int32_t nx = engine::toInt32(std::floor(width / tw + 1));
    meshSingleWidth = static_cast<double>(tw) * nx;
    meshSingleHeight = static_cast<double>(th) * ny;
    for (int32_t i = 0; i < 3 * nx; ++i) {
        for (int32_t j = 0; j < 3 * ny; ++j) {
            image->setPosition(static_cast<double>(tw) * i, static_cast<double>(th) * j);
            meshBatch->addMesh(*image, nullptr, 1);
        }
    }
    meshBatch->setColor(surfaceColor & 0xFFFFFF);
}

void PlanetSurfaceManager::fitToScreen(double width, double height) {
    if (destroyed() || !meshBatch || width <= 0 || height <= 0) return;
    // Set before the redraw below, since DrawSurface fills down to this depth.
    floorPartHeight = engine::toInt32(3 * height);
    // CreateMesh appends tiles, so the old ones have to go first.
    meshBatch->clear();
    CreateMesh(width, height);
    // The ground drawn again at its new depth, where the rover is (once the ground is made).
    if (FloorPoints.size() == 3 && PrevFloorPos != 2147483647) DrawSurface(PrevFloorPos);
}

// Splits a global point into group, index within the group and loaded slot, or slot -1 if the
// group isn't loaded. It works as a division rounded down, for negative points too: with 100
// points per group, 250 gives group 2, index 50, and -1 gives group -1, index 99.
PlanetSurfaceManager::Place PlanetSurfaceManager::PlaceOf(int32_t p) const {
    // Together with the 0.5 added below, this leaves a tiny positive offset, so an exact multiple
    // such as -100 can't be rounded into the group below.
    const double q = static_cast<double>(p) / pointsPerGroup - 0.49999999;
    const int32_t g = engine::toInt32(std::floor(q + 0.5));
    const int32_t i = p - g * pointsPerGroup;
    int32_t slot = -1;
    for (int32_t s = 0; s < static_cast<int32_t>(FloorPointsGroup.size()); ++s)
        if (FloorPointsGroup[static_cast<size_t>(s)] == g) slot = s;
    return {g, i, slot};
}

int32_t PlanetSurfaceManager::HeightAt(int32_t p) const {
    // Without the three groups, as before MakeWorld and after Destroy, the height is 0.
    if (FloorPoints.size() != 3) return 0;
    Place at = PlaceOf(p);
    if (at.slot < 0) {
        // Outside the loaded groups: the nearest loaded end holds.
        const bool before = at.group < FloorPointsGroup.front();
        const std::vector<uint32_t>& edge = before ? FloorPoints.front() : FloorPoints.back();
        return edge.empty() ? 0 : SurfaceMaker::UsableHeight(before ? edge.front() : edge.back());
    }
    const std::vector<uint32_t>& group = FloorPoints[static_cast<size_t>(at.slot)];
    if (at.index < 0 || at.index >= static_cast<int32_t>(group.size())) return 0;
    return SurfaceMaker::UsableHeight(group[static_cast<size_t>(at.index)]);
}

void PlanetSurfaceManager::Update(double dt, double scale) {
    if (destroyed()) return;
    if (RENDER) {
        if (GameObjectBox2D* cam = RENDER->camera(); cam && cam->b2Body_) {
            const b2Vec2& c = cam->b2Body_->GetWorldCenter();
            // Runs before the base update because it can add rocks to the object list and mark
            // others for removal.
            CheckFloor(c.x, c.y);
        }
    }
    PlanetManagerBase::Update(dt, scale);
}

void PlanetSurfaceManager::ShiftWindow(const Place& place) {
    const uint32_t top = engine::toUint32(surfaceHeight);
    const auto seedOf = [this](int32_t group) { return engine::wrapAdd(static_cast<int32_t>(surface_seed), group); };
    // The window moves only once the camera is past the middle of an outer group. With 100 points
    // per group and groups -1, 0, 1 loaded, point 151 loads group 2; moving back then takes a
    // return below point 50, so driving to and fro across one border doesn't regenerate groups.
    if (place.slot == 0 && place.index < pointsPerGroup * 0.5) {
        FloorPointsGroup = {FloorPointsGroup[0] - 1, FloorPointsGroup[1] - 1, FloorPointsGroup[2] - 1};
        // The far slot is filled first, so each group is moved on before its own slot is
        // overwritten. The new group comes last because it starts from the end of its moved
        // neighbour.
        FloorPoints[2] = std::move(FloorPoints[1]);
        FloorPoints[1] = std::move(FloorPoints[0]);
        FloorPoints[0] = reversed(maker.GenerateSurface(FloorPoints[1].front(), 6, top, seedOf(FloorPointsGroup[0]),
                                                        surface_difficulty));
        FloorResources[2] = std::move(FloorResources[1]);
        FloorResources[1] = std::move(FloorResources[0]);
        FloorResources[0] = maker.GenerateResources(static_cast<int32_t>(FloorPoints[0].size()),
                                                    seedOf(FloorPointsGroup[0]), surface_difficulty);
    } else if (place.slot == 2 && place.index > pointsPerGroup * 0.5) {
        FloorPointsGroup = {FloorPointsGroup[0] + 1, FloorPointsGroup[1] + 1, FloorPointsGroup[2] + 1};
        FloorPoints[0] = std::move(FloorPoints[1]);
        FloorPoints[1] = std::move(FloorPoints[2]);
        FloorPoints[2] = maker.GenerateSurface(FloorPoints[1].back(), 6, top, seedOf(FloorPointsGroup[2]),
                                               surface_difficulty);
        FloorResources[0] = std::move(FloorResources[1]);
        FloorResources[1] = std::move(FloorResources[2]);
        FloorResources[2] = maker.GenerateResources(static_cast<int32_t>(FloorPoints[2].size()),
                                                    seedOf(FloorPointsGroup[2]), surface_difficulty);
    } else if (place.slot < 0) {
        // A jump past the loaded groups (driving never makes one): load the camera's group
        // and its neighbours afresh, joined at their ends.
        const uint32_t half = engine::toUint32(surfaceHeight * 0.5);
        const int32_t g = place.group;
        FloorPointsGroup = {g - 1, g, g + 1};
        // The middle group comes first, since both neighbours start from its ends.
        FloorPoints[1] = maker.GenerateSurface(half, 6, top, seedOf(g), surface_difficulty);
        FloorPoints[0] = reversed(maker.GenerateSurface(FloorPoints[1].front(), 6, top, seedOf(g - 1), surface_difficulty));
        FloorPoints[2] = maker.GenerateSurface(FloorPoints[1].back(), 6, top, seedOf(g + 1), surface_difficulty);
        for (int32_t s = 0; s < 3; ++s)
            FloorResources[s] = maker.GenerateResources(static_cast<int32_t>(FloorPoints[s].size()),
                                                        seedOf(g - 1 + s), surface_difficulty);
    }
}

void PlanetSurfaceManager::CheckFloor(double x, double y) {
    if (FloorPoints.size() != 3 || !meshBatch) return;
    if (meshSingleWidth > 0 && meshSingleHeight > 0) {
        // The tiles repeat every meshSingleWidth, so only the remainder matters. With a repeat of
        // 1020, position 2500 gives -1480 and -2500 gives -560; X stays between -2040 and 0, and
        // the three repeats cover the screen in either direction.
        meshBatch->setX(-std::fmod(worldScale * x, meshSingleWidth) - meshSingleWidth);
        meshBatch->setY(-std::fmod(worldScale * y, meshSingleHeight));
    }
    // With a worldScale of 30, x = 10 is pixel 300, and 300 / 40 = 7.5 gives point 7.
    const int32_t cur = engine::toInt32(worldScale * x / FloorPartWidth);
    currFloorPoint = cur;
    // The rest is needed only when the camera reaches another point. The starting value of
    // PrevFloorPos lets the first call through, which builds the whole window.
    if (cur == PrevFloorPos) return;
    PrevFloorPos = cur;
    // Must come before any HeightAt or PlaceOf below, which read the shifted groups.
    ShiftWindow(PlaceOf(cur));
    currHeight = static_cast<double>(HeightAt(cur)) * FloorPartHeight;

    // Marks the window positions that already have a body. Going from point 7 to 8, the window
    // changes from -7..21 to -6..22, so part -7 is dropped and only part 22 is made.
    bool present[kWindow] = {};
    for (size_t s = 0; s < FloorShapes.size();) {
        BodyWithId& part = *FloorShapes[s];
        if (part.id2 < cur - kHalf || part.id2 > cur + kHalf) {
            // Box2D doesn't allow bodies to be destroyed during a step, so this method has to run
            // outside the physics step and its contact callbacks.
            world->DestroyBody(part.body);
            part.body = nullptr;
            FloorShapes.erase(FloorShapes.begin() + static_cast<long>(s));
            continue;
        }
        present[part.id2 - cur + kHalf] = true;
        ++s;
    }
    for (size_t s = 0; s < FloorRocksBodies.size();) {
        Rock& rock = *FloorRocksBodies[s];
        if (rock.id < cur - kHalf || rock.id > cur + kHalf) {
            // A rock is also on the display and in the object list, so it is only marked here; the
            // renderer takes it off first.
            rock.killMe = true;
            FloorRocksBodies.erase(FloorRocksBodies.begin() + static_cast<long>(s));
            continue;
        }
        ++s;
    }
    for (int32_t m = 0; m < kWindow; ++m) {
        if (present[m]) continue;
        const int32_t p = cur - kHalf + m;
        CreateFloorPart(p, m);
        // About three new parts in ten get a rock. A part that leaves the window and returns is
        // rolled for again.
        if (engine::Random::next() > 0.7) MakeRock(p);
    }
    for (int32_t e = 0; e < kWindow; ++e) {
        const Place at = PlaceOf(e + cur - kHalf);
        const std::vector<int32_t>* marks = at.slot >= 0 ? &FloorResources[static_cast<size_t>(at.slot)] : nullptr;
        // Position 14 is the camera's own point. Points without a loaded mark read as 0.
        ResourcesCurrent[static_cast<size_t>(e)] =
            marks && at.index >= 0 && at.index < static_cast<int32_t>(marks->size()) ? (*marks)[static_cast<size_t>(at.index)] : 0;
    }
    DrawSurface(cur);
}

void PlanetSurfaceManager::DrawSurface(int32_t cur) {
    if (!RENDER || !RENDER->lineBatch) return;
    LinesBatch& lines = *RENDER->lineBatch;
    lines.clear();
    lines.lineStyle(3, surfaceLineColor & 0xFFFFFF, 1);
    for (int32_t m = 0; m < kWindow; ++m) {
        const int32_t p = cur - kHalf + m;
        // The casts matter: FloorPartWidth and FloorPartHeight are unsigned, and multiplied
        // directly by a negative int they would wrap to a huge number.
        const double x1 = static_cast<double>(FloorPartWidth) * p, y1 = static_cast<double>(FloorPartHeight) * HeightAt(p);
        const double x2 = static_cast<double>(FloorPartWidth) * (p + 1.0);
        const double y2 = static_cast<double>(FloorPartHeight) * HeightAt(p + 1);
        lines.moveTo(x1, y1);
        lines.lineTo(x2, y2);
        // The fill is a four-cornered piece with a level bottom, floorPartHeight below the
        // right-hand point. These are world pixels; PlanetRender moves the whole batch with the
        // camera.
        lines.polygon({{x1, y2 + floorPartHeight}, {x1, y1}, {x2, y2}, {x2, y2 + floorPartHeight}},
                      surfaceColor & 0xFFFFFF, &fillAlpha);
    }
}

void PlanetSurfaceManager::CreateFloorPart(int32_t p, int32_t) {
    const double h1 = HeightAt(p), h2 = HeightAt(p + 1);
    const int32_t i = PlaceOf(p).index;
    // A two-point floor piece is an edge in the physics world.
    b2EdgeShape edge;
    // The edge is relative to the body, which stands at point p. With a worldScale of 30 and
    // heights 500 and 510 it ends at about (1.33, 0.67), exactly where the next part begins.
    edge.SetTwoSided(b2Vec2(0, 0), b2Vec2(static_cast<float>(FloorPartWidth / worldScale),
                                          static_cast<float>((h2 - h1) * FloorPartHeight / worldScale)));
    b2BodyDef bd;
    bd.position.Set(static_cast<float>(FloorPartWidth * static_cast<double>(p) / worldScale),
                    static_cast<float>(h1 * FloorPartHeight / worldScale));
    b2Body* body = world->CreateBody(&bd);
    b2FixtureDef fd;
    fd.shape = &edge;
    fd.density = 0;
    fd.friction = 50;
    fd.restitution = 0;
    fd.filter.categoryBits = CollisionTypes::FloorCollisionBits;
    body->CreateFixture(&fd);
    // The last argument is the global point that CheckFloor compares with the window; i is only
    // the index within the group.
    FloorShapes.push_back(std::make_unique<BodyWithId>(body, i, nullptr, p));
}

void PlanetSurfaceManager::MakeRock(int32_t p) {
    // The three shapes are built for the first rock and then reused, which works because
    // CreateFixture copies the shape it is given.
    if (RockShapes.empty()) {
        for (int32_t c = 1; c <= 3; ++c) {
            auto shape = std::make_unique<b2PolygonShape>();
            // SetAsBox takes half sizes, here in pixels divided by worldScale: 6 by 2 for the
            // first kind, 2.25 by 1.5 for the second and about 1.33 by 1.33 for the third.
            shape->SetAsBox(static_cast<float>((3.0 / c + 3) / (worldScale * c)), static_cast<float>((1.0 / c + 1) / worldScale));
            RockShapes.push_back(std::move(shape));
        }
        RockHeight = 3 / worldScale;
    }
    // The clamp keeps the kind within the three shapes if the random call returns 3.
    const int32_t kind = std::clamp(Rndm::integer(0, 3), 0, 2);
    b2FixtureDef fd;
    fd.shape = RockShapes[static_cast<size_t>(kind)].get();
    fd.density = 0.2f;
    fd.friction = 0.2f;
    fd.restitution = 0;
    fd.filter.categoryBits = CollisionTypes::RockCollisionBits;
    fd.filter.maskBits = CollisionTypes::CarCollisionBits | CollisionTypes::FloorCollisionBits |
                         CollisionTypes::Wheel1CollisionBits | CollisionTypes::Wheel2CollisionBits |
                         CollisionTypes::Wheel3CollisionBits;
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    // The rock starts over the middle of the part, raised above the height at p: 6 pixels for kind
    // 0, 3 for kind 1 and 2 for kind 2. Being dynamic, it then settles by physics.
    bd.position.Set(static_cast<float>((FloorPartWidth * static_cast<double>(p) + FloorPartWidth * 0.5) / worldScale),
                    static_cast<float>(HeightAt(p) * static_cast<double>(FloorPartHeight) / worldScale -
                                       2 * RockHeight / (kind + 1)));
    b2Body* body = world->CreateBody(&bd);
    body->CreateFixture(&fd);
    auto rock = std::make_shared<Rock>(body, kind, surfaceRocksColor, art());
    // CheckFloor drops the rock when this point leaves the window.
    rock->id = p;
    FloorRocksBodies.push_back(rock);
    AddObject(rock);
}

void PlanetSurfaceManager::RemoveResource(int32_t p) {
    // Clears the middle of the window, so p has to be the camera's current point. The group's mark
    // is cleared as well, otherwise the next refill in CheckFloor would bring it back.
    ResourcesCurrent[(ResourcesCurrent.size() - 1) / 2] = 0;
    const Place at = PlaceOf(p);
    if (at.slot < 0) return;
    std::vector<int32_t>& marks = FloorResources[static_cast<size_t>(at.slot)];
    if (at.index >= 0 && at.index < static_cast<int32_t>(marks.size())) marks[static_cast<size_t>(at.index)] = 0;
}

void PlanetSurfaceManager::Destroy() {
    if (destroyed()) return;
    if (RENDER && RENDER->lineBatch) RENDER->lineBatch->clear();
    if (meshBatch) {
        meshBatch->setMask(nullptr);   // the line batch is the renderer's: disposing the mesh must not take it
        if (meshBatch->parent()) meshBatch->removeFromParent(true);
        meshBatch.reset();
    }
    // This gives up only the manager's extra references; the rocks are still in the object list,
    // which the base class clears at the end.
    FloorRocksBodies.clear();
    for (std::unique_ptr<BodyWithId>& part : FloorShapes) {
        // The floor bodies are not world objects, so nothing in the object list would destroy
        // them; it has to happen here, while the world pointer is still set.
        if (part->body && world) world->DestroyBody(part->body);
        part->body = nullptr;
    }
    FloorShapes.clear();
    RockShapes.clear();
    // With the groups gone, CheckFloor returns at once and HeightAt gives 0.
    FloorPoints.clear();
    world = nullptr;
    VisualPlanetManager::Destroy();
}
