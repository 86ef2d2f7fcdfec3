/*
 * Runs one operation over the reuse pools of many particle classes, so that callers need not know
 * the classes. Each public function hands a small lambda to forEachPool, which holds the only list
 * of pools. The pools are the static cache members of the classes, so whatever is done here
 * affects later Get calls everywhere.
 */
#include "objects/Particles/ParticlePools.h"

#include <algorithm>

#include "objects/CargoBox.h"
#include "objects/Particles/AnglerPartBigParticle.h"
#include "objects/Particles/AntiRocketParticle.h"
#include "objects/Particles/AsteroidPartPartical.h"
#include "objects/Particles/BlackHolePart.h"
#include "objects/Particles/BulletParticle.h"
#include "objects/Particles/CargoDrone.h"
#include "objects/Particles/DestPoint.h"
#include "objects/Particles/Drone.h"
#include "objects/Particles/ExplosionAsteroidPartical.h"
#include "objects/Particles/ExplosionPartical.h"
#include "objects/Particles/ExplosionTorpedoPartical.h"
#include "objects/Particles/ExplosionWavePartical.h"
#include "objects/Particles/GateParticle.h"
#include "objects/Particles/GaussParticle.h"
#include "objects/Particles/GunFireParticle.h"
#include "objects/Particles/HookParticle.h"
#include "objects/Particles/ImpactParticle.h"
#include "objects/Particles/LaserBulletParticle.h"
#include "objects/Particles/LaserParticle.h"
#include "objects/Particles/LightingParticle.h"
#include "objects/Particles/MineParticle.h"
#include "objects/Particles/MiningLaserParticle.h"
#include "objects/Particles/NeutronPart.h"
#include "objects/Particles/PlasmaBulletParticle.h"
#include "objects/Particles/RailgunBulletParticle.h"
#include "objects/Particles/RailgunTailParticial.h"
#include "objects/Particles/RocketParticle.h"
#include "objects/Particles/SesmicChargeParticle.h"
#include "objects/Particles/ShieldCellPartical.h"
#include "objects/Particles/ShipPartBigParticle.h"
#include "objects/Particles/ShipPartParticle.h"
#include "objects/Particles/ShipPartParticleBio.h"
#include "objects/Particles/ShipShieldDamage.h"
#include "objects/Particles/ShipwreckPart.h"
#include "objects/Particles/SmokeBlueParticle.h"
#include "objects/Particles/SmokeColorParticle.h"
#include "objects/Particles/SmokeParticle.h"
#include "objects/Particles/SmokeSimpleParticle.h"
#include "objects/Particles/SparkParticle.h"
#include "objects/Particles/SparkParticleStatic.h"
#include "objects/Particles/SparkStarParticle.h"
#include "objects/Particles/StarTailPart.h"
#include "objects/Particles/TitanLanceParticle.h"
#include "objects/Particles/WarpPartical.h"
#include "objects/Particles/WayPoint.h"

namespace {
// The callable must accept differing types, as each cache is a ParticleCache of its own class;
// hence the generic lambdas below. A new pooled class needs its include above and a line here, or
// clear, count, unlink and names all pass it over without any error.
template <class F> void forEachPool(F&& f) {
    f(AnglerPartBigParticle::cache);
    f(AntiRocketParticle::cache);
    f(AsteroidPartPartical::cache);
    f(BlackHolePart::cache);
    f(BulletParticle::cache);
    // Cargo boxes live outside the particle folder but are pooled in the same way, so they belong
    // in this list.
    f(CargoBox::cache);
    f(CargoDrone::cache);
    f(DestPoint::cache);
    f(Drone::cache);
    f(ExplosionAsteroidPartical::cache);
    f(ExplosionPartical::cache);
    f(ExplosionTorpedoPartical::cache);
    f(ExplosionWavePartical::cache);
    f(GateParticle::cache);
    f(GaussParticle::cache);
    f(GunFireParticle::cache);
    f(HookParticle::cache);
    f(ImpactParticle::cache);
    f(LaserBulletParticle::cache);
    f(LaserParticle::cache);
    f(LightingParticle::cache);
    f(MineParticle::cache);
    f(MiningLaserParticle::cache);
    f(NeutronPart::cache);
    f(PlasmaBulletParticle::cache);
    f(RailgunBulletParticle::cache);
    f(RailgunTailParticial::cache);
    f(RocketParticle::cache);
    f(SesmicChargeParticle::cache);
    f(ShieldCellPartical::cache);
    f(ShipPartBigParticle::cache);
    f(ShipPartParticle::cache);
    f(ShipPartParticleBio::cache);
    f(ShipShieldDamage::cache);
    f(ShipwreckPart::cache);
    f(SmokeBlueParticle::cache);
    f(SmokeColorParticle::cache);
    f(SmokeParticle::cache);
    f(SmokeSimpleParticle::cache);
    f(SparkParticle::cache);
    f(SparkParticleStatic::cache);
    f(SparkStarParticle::cache);
    f(StarTailPart::cache);
    f(TitanLanceParticle::cache);
    f(WarpPartical::cache);
    f(WayPoint::cache);
}
} // namespace

// Names in keep must equal the string given to the cache's constructor, such as "MineParticle",
// exactly and with the same case. An empty list clears each listed pool, and a name that matches
// no pool has no effect.
void ParticlePools::clear(const std::vector<std::string>& keep) {
    // Taken by reference, so that the work is done on the static pool itself and not on a copy.
    forEachPool([&](auto& pool) {
        if (std::find(keep.begin(), keep.end(), pool.name()) == keep.end()) pool.clear();
    });
}

// Adds up the sizes the pools report: two pooled mines and three pooled beams, with the rest
// empty, give 5. Objects in play are not counted unless a pool's size includes them.
size_t ParticlePools::count() {
    size_t n = 0;
    forEachPool([&](auto& pool) { n += pool.size(); });
    return n;
}

// Takes no list of exceptions: pools that clear was told to keep are unlinked as well.
void ParticlePools::unlink() {
    forEachPool([](auto& pool) { pool.unlink(); });
}

// Gives the names in the order of forEachPool, in the form that clear expects. Handing the whole
// result to clear as keep would therefore clear nothing.
std::vector<std::string> ParticlePools::names() {
    std::vector<std::string> out;
    forEachPool([&](auto& pool) { out.emplace_back(pool.name()); });
    return out;
}
