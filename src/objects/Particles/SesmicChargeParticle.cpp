/*
 * Flies seismic charges at an asteroid, sticks them to it and sets them off together. A charge in
 * flight that meets a rock joins the shared list all, and from then on rides on the rock as it
 * turns. CheckAsteroidDamageAngle reads that list to tell how well the charges surround a rock and
 * which one is oldest. When a fuse runs out, Boom works through the whole list and calls BlowApart
 * for a rock that is fully covered. The list is static, so it has to be emptied on a system change
 * and cleared of charges that go back to the pool.
 */
#include "objects/Particles/SesmicChargeParticle.h"
#include "engine/MathConstants.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "data/DamageType.h"
#include "objects/Particles/ParticleServices.h"
#include "objects/Planets/AsteroidSpace.h"
#include "base/screen.h"
#include "base/globalSettings2.h"
#include "base/lang.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "system/MathE.h"
#include "base/Rndm.h"
#include "data/MessageInfo.h"
#include "data/TextColor.h"

// Charges stuck to a rock, in the order they stuck. The list shares ownership, so an entry keeps
// its charge alive until it is removed.
std::vector<std::shared_ptr<SesmicChargeParticle>> SesmicChargeParticle::all;
ParticleCache<SesmicChargeParticle> SesmicChargeParticle::cache{"SesmicChargeParticle"};
// The stuck charge with the earliest launch time; it alone posts the countdown, so several charges
// show a single count.
ParticleRef<SesmicChargeParticle> SesmicChargeParticle::oldestPart;

namespace {

std::string text(const char* key) {
    // Looks up without inserting: a missing key gives an empty string and leaves the dictionary as
    // it was.
    auto it = lang::dic.find(key);
    return it != lang::dic.end() ? it->second : std::string();
}

void sendMessage(const std::string& msg, const TextColor* color, const char* type) {
    engine::Bus::get().dispatchEventWith(Events::SHOW_MESSAGE, true,
                                         std::make_shared<MessageInfo>(msg, 2, color, type));
}

void sendAction(const std::string& action) {
    engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, action);
}

// Null when the world does not call the object an asteroid, or when its class is another one;
// callers have to check.
AsteroidSpace* asAsteroid(ParticleServices& world, GameObject* obj) {
    return world.isAsteroid(obj) ? dynamic_cast<AsteroidSpace*>(obj) : nullptr;
}
} // namespace

SesmicChargeParticle::SesmicChargeParticle(const std::string& textureName, GameObject* parent, GameObject* target,
                                           double speed, double shiftX, double shiftY, ParticleServices& services)
    : ParticleBase(textureName, parent ? parent->x() : 0.0, parent ? parent->y() : 0.0, 0, 0) {
    // Set first, because UpdateParams reads the game time through it.
    services_ = &services;
    auto img2 = std::make_shared<engine::Image>(ParticleBase::FindSpriteTexture("seimicMineOn"));
    _img2 = addChild(img2);
    imgPivotCentre();
    if (_img) {
        _img->setTouchable(false);
        // Both pictures share one pivot, so the lit one lies exactly over the base when it blinks.
        _img2->setPivotX(_img->pivotX());
        _img2->setPivotY(_img->pivotY());
    }
    _img2->setTouchable(false);
    setTouchable(false);
    UpdateParams(parent, target, speed, shiftX, shiftY);
}

std::shared_ptr<SesmicChargeParticle> SesmicChargeParticle::Get(const std::string& textureName, GameObject* parent,
                                                                GameObject* target, double speed, double shiftX,
                                                                double shiftY, ParticleServices& services) {
    listenForSystemChange();
    auto c = popFromPool<SesmicChargeParticle>(cache);
    if (!c) return std::make_shared<SesmicChargeParticle>(textureName, parent, target, speed, shiftX, shiftY, services);
    c->services_ = &services;
    // Shown again by the renderer's next visibility pass.
    c->setVisible(false);
    c->UpdateParams(parent, target, speed, shiftX, shiftY);
    // UpdateParams does not touch the flight state. A leftover hitInTarget would put the new
    // charge on a rock at once, and a distance other than 0 would keep Update from recording the
    // new start point.
    c->killMe = false;
    c->distanceDone = 0;
    c->distanceTailDone = 0;
    c->hitInTarget = false;
    return c;
}

void SesmicChargeParticle::UpdateParams(GameObject* parent, GameObject* target, double speed, double shiftX,
                                        double shiftY) {
    auto& world = *services_;
    // The fuse counts from the launch, not from the moment the charge sticks, so a long flight
    // leaves less time on the rock.
    timeInstall = engine::toUint32(world.gameTime());
    _target.set(target);
    _speed = speed;
    _shiftX = shiftX;
    _shiftY = shiftY;
    if (parent && target)
        _direction = MathE::CalcAngle(parent->x(), target->x(), parent->y(), target->y());
    else
        _direction = 0;
    startAngle = _direction;
    if (parent) {
        double r = parent->rotation();
        setX(parent->x() + shiftX * std::cos(r) + shiftY * std::sin(r));
        setY(parent->y() + shiftX * std::sin(r) + shiftY * std::cos(r));
    }
    // The picture is turned a quarter turn back from the heading; taking off another quarter, as
    // Update does, gives the direction back to where the charge came from.
    setRotation(_direction - kPi / 2);
    if (_img) {
        _img->setScaleX(0.4);
        _img->setScaleY(0.4);
    }
    if (_img2) {
        _img2->setScaleX(0.4);
        _img2->setScaleY(0.4);
    }
}

void SesmicChargeParticle::Update(double dt) {
    if (killMe) return;
    auto& world = *services_;
    if (distanceDone == 0) {
        startX = x();
        startY = y();
    }
    GameObject* player = world.playerShip();
    if (hitInTarget) {
        if (GameObject* t = _target.get()) {
            // The charge turns with the rock: if the rock has turned 0.3 since the hit, so has the
            // charge.
            setRotation(startAngle - kPi / 2 + (t->rotation() - hitAngel));
            double a = rotation() - kPi / 2;
            double tx = t->x(), ty = t->y();
            if (player && world.isAsteroid(t)) {
                // Asteroid positions are relative to the player's ship, so the ship's position is
                // added to get world coordinates.
                tx += player->x();
                ty += player->y();
            }
            // Dividing by 1.5 seats the charge at two thirds of the rock's radius, on the side it
            // arrived from.
            setX(tx + hitDist * std::cos(a) / 1.5);
            setY(ty + hitDist * std::sin(a) / 1.5);
        }
    } else {
        GameObject* t = _target.get();
        if (player && t && t->rendered) {
            // The rock that was met need not be the one aimed at; whichever is struck becomes the
            // target. The player's position is taken off because the lookup works in coordinates
            // relative to the ship.
            AsteroidSpace* p = dynamic_cast<AsteroidSpace*>(world.asteroidCollision(x() - player->x(), y() - player->y()));
            // A rock counts only after the charge has flown more than its diameter, so one beside
            // the launch point does not catch it. For a radius of 60 that is 120 flown; then the
            // charge must come within 30 of a point 40 from the centre, on the near side.
            if (p && distanceDone > 2 * p->realRadius) {
                double a = rotation() - kPi / 2;
                int32_t d = GameObject::DistanceToPoint(p->x() + player->x() + p->realRadius * std::cos(a) / 1.5,
                                                        p->y() + player->y() + p->realRadius * std::sin(a) / 1.5, x(),
                                                        y());
                if (d < p->realRadius * 0.5) {
                    _target.set(p);
                    hitInTarget = true;
                    hitAngel = p->rotation();
                    // Joins the list before the cover is worked out below, so the percentage shown
                    // already includes this charge.
                    all.push_back(std::static_pointer_cast<SesmicChargeParticle>(shared_from_this()));
                    hitDist = p->realRadius;
                    world.PlaySound(p->x() + player->x(), p->y() + player->y(), EffectsSound::shields_impact);
                    CheckAsteroidDamageAngle(p, true);
                }
            }
        }
        // Flight, also in the frame in which it stuck.
        setX(x() + _speed * std::cos(_direction) * dt);
        setY(y() + _speed * std::sin(_direction) * dt);
        distanceDone += _speed * dt;
        double h = world.railgunTailHeight();
        if (h > 0) {
            // A trail segment is due once the charge is more than h / 6 past the segment's start.
            // With no height the loop would not advance, so it is skipped.
            while ((distanceDone - distanceTailDone + h / 3) / h > 0.5) {
                world.AddRailgunTail(startX + distanceTailDone * std::cos(_direction),
                                     startY + distanceTailDone * std::sin(_direction), _direction + kPi / 2, 1);
                distanceTailDone += h;
            }
        }
        double scale = screen::systemScale > 0 ? screen::systemScale : 1.0;
        // Range ends only a charge still in flight; a stuck one waits for its fuse.
        if (!hitInTarget && distanceDone / scale > maxDistanceLs) killMe = true;
    }

    // Fuse and blink.
    double t = world.gameTime();
    // The sum is formed in double, so the unsigned launch time cannot wrap. Boom handles the whole
    // list, so the first fuse to run out also sets off charges launched later.
    if (t > static_cast<double>(timeInstall) + globalSettings2::timeCoreMining) Boom();
    int32_t second = engine::toInt32(t);
    // Toggles once per change of the whole game second, whatever the frame rate.
    if (prevBlinkTime != second) {
        prevBlinkTime = second;
        if (_img2) _img2->setVisible(!_img2->visible());
        if (oldestPart.lock().get() == this) {
            int32_t left = engine::toInt32(static_cast<double>(timeInstall) + globalSettings2::timeCoreMining - t);
            sendMessage(std::to_string(left) + "...", &TextColor::BlueLight, "asterCoverBoom");
        }
    }
}

// Gives the share of the rock that is covered, from 0 to 1, judged by how many charges sit at
// least 72 degrees apart. It also refreshes oldestPart over all stuck charges, including those on
// other rocks, and with showMessage reports the percentage as a message and an action.
double SesmicChargeParticle::CheckAsteroidDamageAngle(GameObject* asteroid, bool showMessage) {
    std::vector<double> angles;
    std::vector<int32_t> counts;
    double oldest = DBL_MAX;
    for (const auto& c : all) {
        if (!c) continue;
        if (asteroid && c->_target.get() == asteroid) {
            angles.push_back(c->rotation());
            counts.push_back(0);
        }
        if (oldest > c->timeInstall) {
            oldest = c->timeInstall;
            oldestPart = ParticleRef<SesmicChargeParticle>(c);
        }
    }
    // Each round drops the most crowded charge until no two are closer than 72 degrees. Angles of
    // 0, 30, 60 and 200 degrees lose 0, then 30; 60 and 200 remain, which makes 0.66. On a tie the
    // earlier charge goes, and charges at 0, 120 and 240 all stay for full cover.
    while (!angles.empty()) {
        const size_t n = angles.size();
        for (size_t p = 0; p < n; ++p)
            for (size_t r = 0; r < n; ++r)
                if (p != r && MathE::TwoAngles2(angles[p], angles[r]) < kPi / 2.5) {
                    counts[p] += 1;
                    counts[r] += 1;
                }
        int32_t best = 0;
        size_t found = n;
        for (size_t i = 0; i < n; ++i) {
            if (counts[i] > best) {
                best = counts[i];
                found = i;
            }
            counts[i] = 0;
        }
        // No charge has a close neighbour any more, so those left are the ones that count.
        if (found == n) break;
        angles.erase(angles.begin() + static_cast<std::ptrdiff_t>(found));
        counts.erase(counts.begin() + static_cast<std::ptrdiff_t>(found));
    }
    const size_t left = angles.size();
    double cover = left == 0 ? 0.0 : left == 1 ? 0.33 : left == 2 ? 0.66 : 1.0;
    if (showMessage) {
        int32_t p = engine::toInt32(std::floor(cover * 100 + 0.5));
        if (p < 1) p = 0;
        if (p > 99) p = 100;
        sendMessage(text("AsteroidCover") + std::to_string(p) + "%", &TextColor::Blue, "asterCover");
        sendAction("BUTTON_ACTION_SEISMIC_CHRG_" + std::to_string(p));
    }
    return cover;
}

// Sets off all stuck charges in list order, then flags them for removal. A rock is judged while
// the full list still stands, because its cover depends on every charge on it.
void SesmicChargeParticle::Boom() {
    auto& world = *services_;
    // The list is read afresh at every step: a detonation may change it.
    for (size_t i = 0; i < all.size(); ++i) {
        std::shared_ptr<SesmicChargeParticle> c = all[i];
        if (!c) continue;
        // The blasts are staggered by 0.2 s: the third charge in the list goes off after 0.4 s.
        world.AddAsteroidExplosion(c.get(), c->rotation(), static_cast<double>(i) * 0.2);
        GameObject* player = world.playerShip();
        if (player && !player->killMe) {
            int32_t d = GameObject::Distance(player, c.get());
            if (d < c->minDistToPlayer) {
                double k = d / c->minDistToPlayer;
                world.AddDamage(player, k * world.hullMax(player) * 0.25, &DamageType::Explosion, nullptr, k * 20);
                world.play_effect(EffectsSound::hullImpact1, 0);
                world.play_effect(EffectsSound::shields_impact, 0);
            }
        }
        GameObject* t = c->_target.get();
        if (t && world.isAsteroid(t)) {
            double cover = CheckAsteroidDamageAngle(t, false);
            // BlowApart hides the rock, so the visibility test keeps the other charges on it from
            // breaking it and paying out again.
            if (cover >= 1 && t->visible()) BlowApart(t, *c, world.playerShip());
        } else if (t && world.isShip(t)) {
            world.AddDamage(t, 100, &DamageType::Explosion, world.playerShip(), 0);
        }
    }
    // Only after the loop: clearing earlier would take away the charges that the cover is counted
    // from.
    for (const auto& c : all)
        if (c) c->killMe = true;
    all.clear();
}

// Breaks up a rock: hides it, drops its cargo, then asks for the blast effects. The rock may fail
// the cast to AsteroidSpace; it then counts as having no materials and still gives the basic
// drops.
void SesmicChargeParticle::BlowApart(GameObject* asteroid, SesmicChargeParticle& charge, GameObject* player) {
    auto& world = *services_;
    AsteroidSpace* a = asAsteroid(world, asteroid);
    asteroid->setVisible(false);
    double X = asteroid->x() + (player ? player->x() : 0.0);
    double Y = asteroid->y() + (player ? player->y() : 0.0);

    std::string rare;
    uint32_t tint = 0xFF444444;
    int32_t sum = 0;
    if (world.sectorSum(sum)) {
        // A sum of 41 gives 1 and one rare good, 42 gives 2 and the other. A negative sum leaves a
        // negative remainder and matches neither.
        int32_t m = sum % 10;   // keeps the sign of the sum
        if (m == 1) {
            rare = GoodsType::VoidOpal->_typeName;
        } else if (m == 2) {
            rare = GoodsType::Musgravite->_typeName;
            tint = 0xFFA83632;
        }
    }
    double chance;
    int32_t deep = a ? a->deepMaterials : 0;
    if (!rare.empty() && deep > 0) {
        // One rare item for each unit of deep material; this replaces the ordinary goods.
        for (int32_t i = 0; i < deep; ++i) world.AddAsteroidCargo(nullptr, X, Y, rare, 1, tint);
        chance = 0.1;
    } else {
        int32_t avail = a ? a->availableMaterials : 0;
        // Two more than the rock has available, held between 2 and 10: 0 gives 2, 5 gives 7 and 20
        // gives 10.
        int32_t n = std::min(10, std::max(avail + 2, 2));
        std::vector<const GoodsType*> mats = world.beltMaterials();
        for (int32_t i = 0; i < n; ++i) {
            const GoodsType* g = GoodsType::GetRandomGoods(mats);
            if (!g) {
                engine::Log::errorOnce("SesmicChargeParticle: the asteroid belt lists no materials");
                continue;
            }
            world.AddAsteroidCargo(nullptr, X, Y, g->_typeName, 1, tint);
        }
        chance = 0.08;
    }
    if (rnd() < chance) SpawnPirateToMiner(world);
    world.AddAsteroidCargo(nullptr, X, Y, GoodsType::LithiumHydroxide->_typeName, 1, 0xFF999999);
    world.AddAsteroidCargo(nullptr, X, Y, GoodsType::Bromellite->_typeName, 1, 0xFF999999);
    // Spent, so the same rock cannot pay out its deep materials twice.
    if (a) a->deepMaterials = 0;

    world.AddExplosionWaveEffect(&charge, 0.7);
    world.AddColorSmoke(X, Y, 8, 0xFFFFFF, 3.1, 1);
    uint32_t rockColour = world.asteroidsColor();
    for (int32_t i = 0; i < 8; ++i) world.AddAsteroidPart(X, Y, 30, 25, rockColour);
    if (world.particlesQuality() > 1) {
        for (int32_t i = 0; i < 5; ++i) {
            int32_t ox = Rndm::integer(0, 106);
            int32_t oy = Rndm::integer(0, 106);
            int32_t s = Rndm::integer(3, 10);
            double f = Rndm::Float(0, 1);
            // The draw of 0 to 106 less 53 centres the puffs on the rock.
            world.AddColorSmoke(X - 53 + ox, Y - 53 + oy, s, 0xFFFFFF, f + 1.2, 1);
        }
    }
    world.playOrContinue_effect_with_distance(X, Y, EffectsSound::asteroidbang, 0);
    world.cameraShake(4);
    sendAction("BUTTON_ACTION_SEISMIC_BOOM_S");
    // A second draw, independent of the one above, so one rock can bring pirates twice.
    if (rnd() > 0.9) SpawnPirateToMiner(world);
}

void SesmicChargeParticle::SpawnPirateToMiner(ParticleServices& services) { services.sendPiratesToMiner(); }

void SesmicChargeParticle::Destroy() {
    // A charge returned to its pool is no longer one of the stuck charges.
    auto self = std::static_pointer_cast<SesmicChargeParticle>(shared_from_this());
    all.erase(std::remove(all.begin(), all.end(), self), all.end());
    // Otherwise the charge could come back from the pool still in charge of the countdown.
    if (oldestPart.lock() == self) oldestPart.reset();
    _target.reset();
    returnToPool<SesmicChargeParticle>(cache);
}

// Empties the shared state only; the charges themselves are not flagged killMe here.
void SesmicChargeParticle::ForgetStuck() {
    all.clear();
    oldestPart.reset();
}

void SesmicChargeParticle::listenForSystemChange() {
    static const int owner = 0;
    // Re-registering the same owner is a no-op; after a bus reset it comes back.
    engine::Bus::get().addEventListener(Events::SYSTEM_CHANGED, &owner, [](engine::Event&) { ForgetStuck(); });
}
