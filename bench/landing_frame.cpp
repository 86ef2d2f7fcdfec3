// One frame of the planet surface without drawing: the rover's drive, the
// ground's streaming (floor parts, rocks, deposit marks, the surface drawing
// into its line batch), the horizon and dust managers, the renderer's removal
// pass and camera, and the physics step, with the rover driving on rough
// ground so that floor parts and rocks come and go.
#include <benchmark/benchmark.h>

#include <box2d/b2_world.h>

#include <memory>

#include "engine/Random.h"
#include "data/PlanetType.h"
#include "base/Rndm.h"
#include "universe/Landing/CarBase.h"
#include "universe/Landing/ContactListener.h"
#include "universe/Landing/PlanetCarsManager.h"
#include "universe/Landing/PlanetParticlesManager.h"
#include "universe/Landing/PlanetRender.h"
#include "universe/Landing/PlanetSurfaceManager.h"
#include "universe/Landing/PlanetVisual.h"

static void BM_SurfaceFrame(benchmark::State& state) {
    engine::Random::seed(5);
    b2World world(b2Vec2(0, 9));
    ContactListener listener;
    world.SetContactListener(&listener);
    auto render = std::make_shared<PlanetRender>(&world);
    PlanetVisual look = PlanetVisual::GetColors(PlanetType::planetRocky);
    auto surface = std::make_unique<PlanetSurfaceManager>(render.get(), &world, 15, 1234, 0.5);
    surface->MakeWorld(look);
    auto rover = std::make_unique<PlanetCarsManager>(render.get(), &world, 15, 0xFFFFFFFF);
    auto dust = std::make_unique<PlanetParticlesManager>(render.get(), &world, 15);
    render->CAMERA_OBJECT = rover->carObject;
    const double dt = 1.0 / 60;
    int frame = 0;
    for (auto _ : state) {
        // Drive one way for ten seconds, then the other, so the rover keeps moving over new ground.
        const bool left = (frame / 600) % 2 == 1;
        rover->left = left;
        rover->right = !left;
        if (frame % 6 == 0) dust->AddDirt(rover->carObject->x(), rover->carObject->y(), 10, -10, 0xFF808080, 1);
        rover->Update(dt, 15);
        surface->Update(dt, 15);
        dust->Update(dt, 15);
        render->Update(dt);
        world.Step(static_cast<float>(dt), 6, 2);
        world.ClearForces();
        ++frame;
        benchmark::DoNotOptimize(surface->currFloorPoint);
    }
    state.counters["floor_points_passed"] = surface->currFloorPoint;
    rover->Destroy();
    surface->Destroy();
    dust->Destroy();
    render->Destroy();
    Rndm::resetInstance();
}
BENCHMARK(BM_SurfaceFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);
