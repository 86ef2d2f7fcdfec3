// One frame of a busy fight: 2,000 live projectiles and effects (cannon shells,
// laser bolts, missiles, smoke and impact flashes) updated, each projectile
// hit-testing its target among 50 ships. Whatever ends is returned to its pool
// and replaced by a new launch, so the count stays at 2,000. Reports the time
// per frame and how many instances had to be built after warm-up (0: the pools
// supply every launch).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Random.h"
#include "objects/GameObject.h"
#include "objects/Particles/BulletParticle.h"
#include "objects/Particles/ImpactParticle.h"
#include "objects/Particles/LaserBulletParticle.h"
#include "objects/Particles/ParticleWorld.h"
#include "objects/Particles/RocketParticle.h"
#include "objects/Particles/SmokeParticle.h"
#include "base/screen.h"
#include "objects/Particles/ParticlePools.h"

namespace {

struct BenchShip : GameObject {
    BenchShip() : GameObject(0, 0) {}
    double radius = 30;
};

// Ships that take hits; effect requests cost nothing here.
class BenchWorld : public ParticleWorld {
public:
    double particlesQuality() override { return 3; }
    bool isShip(const GameObject* o) override { return dynamic_cast<const BenchShip*>(o) != nullptr; }
    double shipRadius(const GameObject* o) override {
        auto s = dynamic_cast<const BenchShip*>(o);
        return s ? s->radius : 0;
    }
    bool shieldUp(const GameObject*) override { return true; }
    void AddDamage(GameObject*, double amount, const DamageType*, GameObject*) override { damage += amount; }
    bool ActivateMissileDefence(GameObject*) override { return false; }
    void AddImpact(double, double, uint32_t, double, double, double) override {}
    void AddShipShieldDamagePart(GameObject*, double) override {}
    void AddExplosion(GameObject*, double, double) override {}
    void AddSmoke(GameObject*) override {}
    void PlaySound(double, double, const EffectsSound&) override {}
    double damage = 0;
};

struct Fight {
    explicit Fight(BenchWorld& w) : world(w) {
        for (int i = 0; i < 50; ++i) {
            auto s = std::make_shared<BenchShip>();
            s->setPosition((i % 10) * 300.0, (i / 10) * 300.0);
            s->rendered = true;
            ships.push_back(s);
        }
        for (int i = 0; i < 2000; ++i) live.push_back(launch());
    }

    // The world the shots live in, handed to each one taken from its pool.
    BenchWorld& world;
    std::vector<std::shared_ptr<BenchShip>> ships;
    std::vector<std::shared_ptr<ParticleBase>> live;
    size_t launches = 0;

    std::shared_ptr<ParticleBase> launch() {
        size_t n = launches++;
        BenchShip* from = ships[n % 50].get();
        BenchShip* to = ships[(n * 7 + 3) % 50].get();
        switch (n % 5) {
            case 0: return BulletParticle::Get("weaponCanon", from, to, 600, 1, 0, 0, 1, 0, 0, 0, world);
            case 1: return LaserBulletParticle::Get("pulseWeapon", from, to, 700, 1, 0, 0, 1, 5, 0, world);
            case 2:
                return RocketParticle::Get("weaponTorpedo", from, to, 300, 5, 1, n % 2 == 0, 10, 0, false, world);
            case 3: return SmokeParticle::Get("rocketSmoke", from->x(), from->y(), 1, 1, 0.3);
            default: return ImpactParticle::Get("impactBase", to->x(), to->y(), 1, 1, 0.3);
        }
    }

    void frame(double dt) {
        for (auto& p : live) {
            p->Update(dt);
            if (p->killMe) {
                p->Destroy();  // the two-frame removal collapsed into one step
                p = launch();
            }
        }
    }
};

} // namespace

static void BM_ParticlesUpdate(benchmark::State& state) {
    auto world = std::make_shared<BenchWorld>();
    engine::Random::seed(7);
    screen::systemScale = 10;
    screen::calc_fps = 60;
    {
        Fight fight(*world);
        for (int i = 0; i < 600; ++i) fight.frame(1.0 / 60);  // warm-up: fills the pools
        int32_t builtBefore = ParticleBase::_count;
        size_t launchesBefore = fight.launches;
        for (auto _ : state) {
            fight.frame(1.0 / 60);
            benchmark::DoNotOptimize(world->damage);
        }
        state.counters["live"] = static_cast<double>(fight.live.size());
        state.counters["built_after_warmup"] = static_cast<double>(ParticleBase::_count - builtBefore);
        state.counters["launches_per_frame"] =
            benchmark::Counter(static_cast<double>(fight.launches - launchesBefore), benchmark::Counter::kAvgIterations);
    }
    ParticlePools::clear();
    engine::Random::reset();
    screen::reset();
}
BENCHMARK(BM_ParticlesUpdate)->Unit(benchmark::kMicrosecond);
