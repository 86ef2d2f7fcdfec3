/*
 * Surrounds the view with drifting stars, smoke, storm clouds, warp streaks, asteroids and one
 * lightning bolt, and scrolls them by the velocity given to Update. The constructor builds the
 * parts in a fixed order into two parallel arrays; Update walks these, moves each part by its own
 * speed factor and brings it back at the opposite edge once it has left. Asteroids take on their
 * colour, materials and visibility at that re-entry, so a belt event changes the field gradually.
 * The static lookups search the most recently built field and find nothing once Destroy has
 * emptied it.
 */
#include "render/SpaceParticalsSystem.h"
#include "engine/MathConstants.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <limits>
#include <random>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/filters/FragmentFilter.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "objects/Planets/AsteroidSpace.h"
#include "render/SpacePartical.h"
#include "render/WarpLine.h"
#include "base/screen.h"
#include "base/GameAtlases.h"
#include "base/GameGlobals.h"
#include "base/globalSettings2.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "system/AsteroidInfo.h"
#include "system/Events.h"
#include "system/MathE.h"
#include "base/Rndm.h"
#include "system/Save/SettingsSave.h"

SpaceParticalsSystem* SpaceParticalsSystem::_instance = nullptr;
double SpaceParticalsSystem::borderSize = -1;   // screen.maxSide, taken on first use
uint32_t SpaceParticalsSystem::asteroidsColor = 0xFFFFFFFF;
double SpaceParticalsSystem::updateLighting = 0;
bool SpaceParticalsSystem::lightingActive = false;
// Part indices of the latest picks, two at most, with -1 for a search that found nothing. Both
// GetNearest lookups write here.
std::vector<int32_t> SpaceParticalsSystem::prevAsteroidNPCMining;

namespace {

const std::vector<uint32_t> kStarPalette = {0xFFFCD1F6, 0xFFD1E5FC, 0xFFFBFCD1, 0xFFFCDAD1,
                                            0xFFFFFFFF, 0xFFF9B4A1, 0xFFA1D1F9};
const std::vector<uint32_t> kStreakPalette = {0xFF76F768, 0xFF32BEFA, 0xFFF52F8B, 0xFFFFE32E};

// Draws from the shared Rndm and not from r(), so adding or removing a pick shifts what later
// users of Rndm receive. The clamp keeps the index inside the palette even if the draw comes out
// at its upper bound.
uint32_t palettePick(const std::vector<uint32_t>& p) {
    int32_t i = Rndm::integer(0, static_cast<double>(p.size()));
    return p[static_cast<size_t>(std::clamp<int32_t>(i, 0, static_cast<int32_t>(p.size()) - 1))];
}

// Without loaded settings the level is 3, which passes the test for 2 or more that shows smoke and
// storm clouds.
int32_t particlesSetting() {
    return GameGlobals::save_settings ? engine::toInt32(GameGlobals::save_settings->_settings.graphics_particles) : 3;
}

double uiScale() { return GameGlobals::save_settings ? GameGlobals::save_settings->_settings2.UIScale : 1.25; }

// The result is used as a divisor for the cloud and streak scales, so a scale of 0 is replaced by
// 1.
double stationsScale() {
    return GameAtlases::VECTOR_SPRITES_STATIONS_scale != 0 ? GameAtlases::VECTOR_SPRITES_STATIONS_scale : 1.0;
}
} // namespace

void SpaceParticalsSystem::resetStatics() {
    _instance = nullptr;
    borderSize = -1;
    asteroidsColor = 0xFFFFFFFF;
    updateLighting = 0;
    lightingActive = false;
    prevAsteroidNPCMining.clear();
}

// Gives a number between 0 and 1, from the hook when one is set, otherwise from a generator seeded
// on first use.
double SpaceParticalsSystem::r() {
    if (hooks.unseededRandom) return hooks.unseededRandom();
    if (!genSeeded) {
        gen.seed(std::random_device{}());
        genSeeded = true;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(gen);
}

// Spreads evenly over the square from -M to M: with M = 1000, a draw of 0.75 gives 500 and a draw
// of 0.25 gives -500.
void SpaceParticalsSystem::randomPosition(GameObject* p, int32_t M) {
    const double px = M * (r() - 0.5) * 2;
    const double py = M * (r() - 0.5) * 2;
    p->setPosition(px, py);
}

SpaceParticalsSystem::SpaceParticalsSystem(int32_t stars, double lowSpeed, int32_t smoke, double highSpeed,
                                           uint32_t starTint, double lowScale, double highScale)
    : SpaceParticalsSystem(stars, lowSpeed, smoke, highSpeed, starTint, lowScale, highScale, Hooks{}) {}

SpaceParticalsSystem::SpaceParticalsSystem(int32_t stars, double lowSpeed, int32_t smoke, double highSpeed,
                                           uint32_t starTint, double lowScale, double highScale, Hooks links)
    : hooks(std::move(links)) {
    // Only a negative value is replaced, so later fields keep the first field's wrap border until
    // resetStatics sets it back to -1.
    if (borderSize < 0) borderSize = screen::maxSide;
    // The newest field answers the static lookups. An older one destroyed later leaves this
    // pointer alone.
    _instance = this;
    starsCount = std::max(0, stars);
    smokeCount = std::max(0, smoke);
    // Half as many storm clouds again as smoke clouds, cut to a whole number: 5 smoke clouds give
    // 7 storm clouds.
    smokeStormCount = engine::toInt32(smokeCount * 1.5);
    // Must come before the parts are made, because their constructors are handed the shared
    // textures as arguments.
    SpacePartical::InitTextures();
    // The last 1 is the lightning bolt. This sum has to match the loops below exactly, since store
    // writes by index without checking the arrays' end.
    const int32_t total =
        starsCount + smokeCount + smokeStormCount + warpLinesCount + asteroidsBackgroidCount + asteroidsCount + 1;
    allParts.assign(static_cast<size_t>(total), nullptr);
    partInfo.assign(static_cast<size_t>(total), PartInfo{});
    const int32_t M = engine::toInt32(screen::maxSide * 0.5 * 2);
    // Wraps as the game's integers do: a screen measured too large to draw
    // still gives a defined border.
    borderMaxSize = engine::wrapMul(5, M);

    const double b = borderMaxSize;
    const double corners[4][2] = {{-b, -b}, {b, -b}, {-b, b}, {b, b}};
    // The four corner parts are not put into allParts, so Update never moves them and they stay at
    // the far corners.
    for (const auto& c : corners) {
        auto m = std::make_shared<SpacePartical>(SpacePartical::_txtr_partical1);
        m->setPosition(c[0], c[1]);
        addChild(m);
    }

    size_t idx = 0;
    // The child list holds the parts, while the arrays keep plain pointers at the same index. The
    // order of the calls matters: Update takes the first starsCount entries for stars, and
    // ChangeSmokeColor expects the smoke right after them.
    auto store = [&](std::shared_ptr<GameObject> part, PartInfo info) {
        GameObject* raw = addChild(std::move(part));
        allParts[idx] = raw;
        partInfo[idx] = info;
        ++idx;
        return raw;
    };
    const int32_t ps = particlesSetting();
    const double cloudScale = uiScale() * 2.5 / stationsScale();

    for (int32_t i = 0; i < starsCount; ++i) {
        auto p = std::make_shared<SpacePartical>(SpacePartical::_txtr_partical1);
        randomPosition(p.get(), M);
        // One draw sets speed, scale and drift together, so a faster star is also a larger one
        // when the high limits exceed the low ones. A draw of 0.5 gives the middle speed and scale
        // and no drift at all (0.5 * 4 - 2 = 0).
        const double rr = r();
        p->_speed_coef = lowSpeed + (highSpeed - lowSpeed) * rr;
        const double s = (lowScale + (highScale - lowScale) * rr) * 0.35;
        p->setScaleX(s);
        p->setScaleY(s);
        // Kept because Update overwrites the x scale each frame and needs the unstretched value to
        // start from.
        p->baseScale = s;
        p->_x_speed = rr * 4 - 2;
        p->_y_speed = rr * 4 - 2;
        p->setTouchable(false);
        p->setAlpha(0.5);
        const uint32_t tint = starTint != 0 ? starTint : palettePick(kStarPalette);
        if (p->_image) p->_image->setColor(tint & 0xFFFFFF);
        PartInfo info;
        info.sp = p.get();
        info.speedCoef = p->_speed_coef;
        info.baseScale = s;
        store(p, info);
    }
    const std::shared_ptr<engine::Texture>* smokeTex[3] = {&SpacePartical::_txtr_smoke1, &SpacePartical::_txtr_smoke2,
                                                           &SpacePartical::_txtr_smoke3};
    // The three smoke textures are dealt out in turn. The pivot goes to the image's middle, so
    // that the random rotation turns the cloud about its centre and not its corner.
    for (int32_t i = 0; i < smokeCount; ++i) {
        auto p = std::make_shared<SpacePartical>(*smokeTex[i % 3]);
        randomPosition(p.get(), M);
        p->_speed_coef = (r() * highSpeed * 0.25 + highSpeed) / 30;
        p->setRotation(r() * 2 * kPi);
        p->setPivotX(p->_image ? p->_image->width() / 2 : 0);
        p->setPivotY(p->_image ? p->_image->height() / 2 : 0);
        p->_x_speed = r() * 2 - 1;
        p->_y_speed = r() * 2 - 1;
        if (p->_image) p->_image->setBlendMode(engine::BlendMode::Add);
        p->setTouchable(false);
        p->setAlpha(r() * 0.2 + 0.15);
        p->setVisible(ps >= 2);
        p->setScale(cloudScale);
        PartInfo info;
        info.sp = p.get();
        info.speedCoef = p->_speed_coef;
        store(p, info);
    }
    // Storm clouds start hidden and fully transparent. Update fades them in when lightning
    // conditions hold.
    for (int32_t i = 0; i < smokeStormCount; ++i) {
        auto p = std::make_shared<SpacePartical>(*smokeTex[i % 3]);
        randomPosition(p.get(), M);
        p->_speed_coef = r() + 0.5;
        p->isStormCloud = true;
        p->setAlpha(0);
        p->setRotation(r() * 2 * kPi);
        p->setPivotX(p->_image ? p->_image->width() / 2 : 0);
        p->setPivotY(p->_image ? p->_image->height() / 2 : 0);
        p->_x_speed = r() * 2 - 1;
        p->_y_speed = r() * 2 - 1;
        if (p->_image) p->_image->setBlendMode(engine::BlendMode::Add);
        p->setTouchable(false);
        p->setVisible(false);
        p->setScale(cloudScale);
        PartInfo info;
        info.sp = p.get();
        info.speedCoef = p->_speed_coef;
        info.isStormCloud = true;
        store(p, info);
    }
    for (int32_t i = 0; i < warpLinesCount; ++i) {
        auto p = std::make_shared<WarpLine>(SpacePartical::_txtr_warpline);
        randomPosition(p.get(), M);
        p->isWarpLine = true;
        p->_speed_coef = r() * highSpeed * 0.25 + highSpeed;
        p->setRotation(r() * 2 * kPi);
        p->setPivotX(p->_image ? p->_image->width() / 2 : 0);
        p->setPivotY(p->_image ? p->_image->height() / 2 : 0);
        p->_x_speed = r() * 2 - 1;
        p->_y_speed = r() * 2 - 1;
        if (p->_image) p->_image->setBlendMode(engine::BlendMode::Add);
        p->setTouchable(false);
        p->setAlpha(0.5);
        p->setScale(uiScale() * 4.5 / stationsScale());
        // Stretches the streak along its own x axis only. Update sets just the rotation of
        // streaks, so this shape lasts.
        p->setScaleX(p->scaleX() * 1.3);
        const uint32_t tint = palettePick(kStreakPalette);
        if (p->_image) p->_image->setColor(tint & 0xFFFFFF);
        PartInfo info;
        info.sp = p.get();
        info.warp = p.get();
        info.speedCoef = p->_speed_coef;
        info.isWarpLine = true;
        store(p, info);
    }
    // Background asteroids come first, scroll slower (1.5 against 2.2) and take no touches. All
    // start hidden and can appear only at a wrap in Update, after a belt has been entered.
    for (int32_t i = 0; i < asteroidsBackgroidCount + asteroidsCount; ++i) {
        const bool background = i < asteroidsBackgroidCount;
        auto a = std::make_shared<AsteroidSpace>(background, hooks.asteroids);
        PartInfo info;
        info.ast = a.get();
        info.speedCoef = background ? 1.5 : 2.2;
        info.isAsteroid = true;
        a->setVisible(false);
        a->setTouchable(!background);
        randomPosition(a.get(), M);
        store(a, info);
    }
    // Sizes are measured once, after scaling, and serve as the margin for wrapping. The minimum is
    // 10, so a part without a measurable image still has a margin.
    for (size_t i = 0; i < idx; ++i) {
        int32_t s = engine::toInt32(std::max(allParts[i]->width(), allParts[i]->height()));
        if (s <= 9) s = 10;
        partInfo[i].size = s;
        if (partInfo[i].sp) partInfo[i].sp->size = s;
    }

    std::shared_ptr<engine::Texture> boltTex;
    if (GameAtlases::VECTOR_SPRITES_ANOMALIES) {
        auto all = GameAtlases::VECTOR_SPRITES_ANOMALIES->getTextures("lighting_bolt");
        if (!all.empty()) boltTex = all.front();
    }
    // Built even when the atlas has no bolt texture, so that the last slot is filled. It is stored
    // after the size loop and keeps the default size of PartInfo.
    auto bolt = std::make_shared<SpacePartical>(boltTex);
    randomPosition(bolt.get(), M);
    bolt->_speed_coef = (r() * highSpeed * 0.25 + highSpeed) / 30;
    bolt->setRotation(r() * 2 * kPi);
    bolt->setPivotX(bolt->_image ? bolt->_image->width() / 2 : 0);
    bolt->setPivotY(bolt->_image ? bolt->_image->height() / 2 : 0);
    bolt->_x_speed = r() * 2 - 1;
    bolt->_y_speed = r() * 2 - 1;
    if (bolt->_image) bolt->_image->setBlendMode(engine::BlendMode::Add);
    bolt->setTouchable(false);
    bolt->setAlpha(0);
    bolt->setVisible(false);
    bolt->setScale(1);
    PartInfo boltInfo;
    boltInfo.sp = bolt.get();
    boltInfo.speedCoef = bolt->_speed_coef;
    lightingPart = static_cast<SpacePartical*>(store(bolt, boltInfo));

    // any_cast matches the exact type, so each form in which a sender may pack the info is tried
    // in turn: by value, by either kind of pointer, or shared. A null pointer inside ends up in
    // the logged case below.
    engine::Bus::get().addEventListener(Events::ASTEROID_BELT_IN, this, [this](engine::Event& e) {
        const std::any& a = e.data();
        const AsteroidInfo* info = nullptr;
        if (auto p = std::any_cast<AsteroidInfo>(&a)) info = p;
        else if (auto p2 = std::any_cast<const AsteroidInfo*>(&a)) info = *p2;
        else if (auto p3 = std::any_cast<AsteroidInfo*>(&a)) info = *p3;
        else if (auto p4 = std::any_cast<std::shared_ptr<AsteroidInfo>>(&a)) info = p4->get();
        if (!info) {
            engine::Log::errorOnce("particle field: ASTEROID_BELT_IN without an AsteroidInfo payload");
            return;
        }
        onEnterAsteroids(e, *info);
    });
}

SpaceParticalsSystem::~SpaceParticalsSystem() {
    // The belt listener captures this object, so it must be off the bus before the object goes.
    engine::Bus::get().removeListenersOf(this);
    // A field that is gone must not be queried through a stale pointer.
    if (_instance == this) _instance = nullptr;
}

// A distance of 0 or less counts as inside the belt. Only the flag and the colour change here;
// asteroids already on view keep their state until they wrap.
void SpaceParticalsSystem::onEnterAsteroids(engine::Event&, const AsteroidInfo& info) {
    if (info.distance <= 0) {
        UpdateAsteroids = true;
        asteroidsColor = info.color;
    } else {
        UpdateAsteroids = false;
    }
}

// Recolours the plain smoke only; storm clouds come after this index range. After Destroy partInfo
// is empty and the call does nothing.
void SpaceParticalsSystem::ChangeSmokeColor(uint32_t color) {
    for (int32_t i = starsCount; i < starsCount + smokeCount && i < static_cast<int32_t>(partInfo.size()); ++i) {
        SpacePartical* p = partInfo[static_cast<size_t>(i)].sp;
        if (p && p->_image) p->_image->setColor(color & 0xFFFFFF);
    }
}

void SpaceParticalsSystem::Update(double dt, double vx, double vy, double) {
    if (allParts.empty()) return;
    // Above the speed limit the stars stretch and turn along the motion. With a limit of 10 and vx
    // = 25 the factor is 2.5; at or below the limit it is 1 with no rotation.
    if (std::fabs(vx) > maxAdditionalSpeed || std::fabs(vy) > maxAdditionalSpeed) {
        speedkoef = std::max(std::fabs(vx), std::fabs(vy)) / maxAdditionalSpeed;
        speedrotation = MathE::CalcAngle(0, vx, 0, vy);
    } else {
        speedkoef = 1;
        speedrotation = 0;
    }
    // This brightness range is wider than the one for a flash below, so storm clouds can gather
    // where no bolt strikes.
    lightingActive = updateLighting > 0 && bg_brightness > 0.03 && bg_brightness < 0.8;

    const bool warpIn = hooks.warpIn && hooks.warpIn();
    const bool warpOut = hooks.warpOut && hooks.warpOut();
    lightingTimeWait += dt;
    if (lightingPart) {
        if (lightingTimeWait > lightingTimeToFlash && !warpIn && !warpOut) {
            if (updateLighting > 0 && bg_brightness > 0.1 && bg_brightness < 0.69) {
                const double U = updateLighting;
                // The next wait is random, from U up to one and a half times U: for U = 10,
                // between 10 and 15.
                lightingTimeToFlash = U + U * r() * 0.5;
                lightingTimeWait = 0;
                lightingPart->setVisible(true);
                lightingPart->setAlpha(0);
                const int32_t w = engine::toInt32(lightingPart->width());
                const int32_t h = engine::toInt32(lightingPart->height());
                lightingPart->setX(w * 0.5 * r() - w * 0.25);
                lightingPart->setY(h * 0.5 * r() - h * 0.25);
                lightingPart->setScale(r() * 0.4 + 0.4);
                lightingPart->setRotation(r() * 6.28);
                engine::Bus::get().dispatchEventWith(Events::LIGHTING_FLASH, true);
                if (SoundLite* s = SoundLite::get())
                    if (const EffectsSound* e = s->GetRandomSound(s->stormArray)) s->play_effect(*e, 0);
            }
        } else if (!(lightingTimeWait > lightingTimeToFlash && !warpIn && !warpOut)) {
            // The bolt brightens during the first t and fades over the next 2t. At w = 2t the
            // alpha is (1 - 0.5) * m, half the peak, and from 3t on it is hidden.
            const double w = lightingTimeWait, t = lightingTime, m = lightingMaxAlpha;
            if (w < t) lightingPart->setAlpha(w / t * m);
            else if (w < 3 * t) lightingPart->setAlpha((1 - (w - t) / (2 * t)) * m);
            else lightingPart->setVisible(false);
        }
    }

    ++asteroidColorSkip;
    // The spectrum hook is asked, and the asteroid tints are compared, on every tenth update only.
    // The answer is kept in between.
    canUpdateAsteroidsColor = asteroidColorSkip % 10 == 0;
    if (canUpdateAsteroidsColor) {
        spectrumActive = hooks.spectrumActive && hooks.spectrumActive();
    }

    const int32_t ps = particlesSetting();
    const double B = borderSize;
    for (size_t i = 0; i < allParts.size(); ++i) {
        GameObject* p = allParts[i];
        if (!p) continue;
        PartInfo& info = partInfo[i];
        // Set before the part's own Update, so that the streak works with this frame's warp state.
        if (info.warp) info.warp->warpIn = warpIn;
        p->Update(dt);
        // The part's own drift was applied by its Update; this adds the scroll. With dt = 1/60, vx
        // = 3 and a factor of 1.5, the part shifts by 1.5.
        double px = p->x() + dt * 60 * (vx / 3 * info.speedCoef);
        double py = p->y() + dt * 60 * (vy / 3 * info.speedCoef);
        const double s = info.size;
        bool wrapped = false;
        // A part leaves only when a full size beyond the border and returns half a size beyond the
        // other, inside the limit, so it does not wrap straight back. With B = 1000 and s = 40 it
        // leaves past 1040 and returns at -1020. The other coordinate is drawn anew, so the same
        // pattern does not repeat.
        if (px > B + s) {
            px = -B - s / 2;
            py = B * (r() - 0.5) * 2;
            wrapped = true;
        }
        if (px < -B - s) {
            px = B + s / 2;
            py = B * (r() - 0.5) * 2;
            wrapped = true;
        }
        if (py > B + s) {
            py = -B - s / 2;
            px = B * (r() - 0.5) * 2;
            wrapped = true;
        }
        if (py < -B - s) {
            py = B + s / 2;
            px = B * (r() - 0.5) * 2;
            wrapped = true;
        }
        p->setPosition(px, py);

        if (static_cast<int32_t>(i) < starsCount) {
            p->setScaleX(info.baseScale * speedkoef);
            p->setRotation(speedrotation);
        } else if (info.isStormCloud) {
            if (updateLighting > 0) {
                if (lightingActive && ps >= 2) {
                    // Fading in to 0.5 takes about 1.5 units of dt, while fading out at a tenth
                    // takes about 5, so the clouds gather faster than they clear.
                    if (p->alpha() < 0.5) p->setAlpha(p->alpha() + dt / 3);
                    p->setVisible(true);
                } else if (p->visible()) {
                    p->setAlpha(p->alpha() - dt / 10);
                    if (p->alpha() < 0.01) p->setVisible(false);
                }
            } else if (wrapped) {
                // With lightning switched off, a cloud is hidden only as it wraps, beyond the
                // border.
                p->setVisible(false);
            }
        } else if (info.isWarpLine) {
            if (warpIn) p->setRotation(speedrotation + kPi / 2);
        } else if (info.isAsteroid && info.ast) {
            AsteroidSpace* a = info.ast;
            // A wrapped asteroid is reused as a new one: colour, mining progress and materials
            // start over, and an old filter is disposed of before it is taken off.
            if (wrapped) {
                if (a->_image) {
                    a->_image->setColor(asteroidsColor & 0xFFFFFF);
                    if (a->_image->filter()) {
                        a->_image->filter()->dispose();
                        a->_image->setFilter(nullptr);
                    }
                }
                a->imageColor = asteroidsColor & 0xFFFFFF;
                a->miningTime = 0;
                // Gives 1 to 5 units.
                a->availableMaterials = engine::toInt32(std::floor(r() * 5)) + 1;
                a->deepMaterials = 0;
                const double rr = r();
                int32_t sum = 0;
                bool haveSector = false;
                if (hooks.currentSectorSum) haveSector = hooks.currentSectorSum(sum);
                if (rr < globalSettings2::coreMiningAsteroidChance && !a->isBGSteroid && haveSector) {
                    // The remainder keeps the sign of the sum, so both signs are listed: 21 gives
                    // 1 and -12 gives -2. The amount reuses the draw that passed the chance test:
                    // 0.2 gives 3, and 0.6 would give 5 if the chance were higher than that.
                    const int32_t m = sum % 10;
                    if (m == 1 || m == 2 || m == -1 || m == -2) a->deepMaterials = engine::toInt32(std::floor(rr * 4)) + 3;
                }
                a->_x_speed = rr * 0.5 - 0.25;
                a->_y_speed = rr * 0.5 - 0.25;
                // The belt's state reaches an asteroid here, so asteroids enter and vanish at the
                // border, not in mid view.
                a->setVisible(UpdateAsteroids);
            } else if (canUpdateAsteroidsColor && a->_image) {
                // The tint itself marks an asteroid as highlighted. While the spectrum is active
                // those with deep materials get the marker colour, and afterwards whatever still
                // carries it goes back to the belt's colour.
                const uint32_t tint = a->_image->color() & 0xFFFFFF;
                if (spectrumActive) {
                    if (a->deepMaterials > 0 && tint != (deepMiningAsterColor & 0xFFFFFF))
                        a->_image->setColor(deepMiningAsterColor & 0xFFFFFF);
                } else if (tint == (deepMiningAsterColor & 0xFFFFFF)) {
                    a->_image->setColor(asteroidsColor & 0xFFFFFF);
                    if (a->_image->filter()) {
                        a->_image->filter()->dispose();
                        a->_image->setFilter(nullptr);
                    }
                }
            }
        }
    }
}

void SpaceParticalsSystem::Destroy() {
    // Keeps this object alive to the end of the method, since leaving the parent may drop the last
    // other reference.
    auto self = weak_from_this().lock();
    engine::Bus::get().removeListenersOf(this);
    for (size_t i = 0; i < allParts.size(); ++i) {
        GameObject* p = allParts[i];
        // The slot is cleared before the part is destroyed, so the array never points at a
        // destroyed part.
        allParts[i] = nullptr;
        if (p) p->Destroy();
    }
    allParts.clear();
    partInfo.clear();
    lightingPart = nullptr;
    removeFromParent(true);
}

// The lookups consider only visible foreground asteroids, so background ones and those hidden
// outside a belt are never returned.
bool SpaceParticalsSystem::isCandidate(const PartInfo& info) {
    return info.ast && info.isAsteroid && !info.ast->isBGSteroid && info.ast->visible();
}

// Drops the oldest entry on reaching three: 4, 7 and then 9 leaves 7 and 9. A failed search is
// recorded too, as -1.
void SpaceParticalsSystem::recordPick(int32_t index) {
    prevAsteroidNPCMining.push_back(index);
    if (prevAsteroidNPCMining.size() >= 3) prevAsteroidNPCMining.erase(prevAsteroidNPCMining.begin());
}

// Returns the closest candidate other than the previous pick. With a single candidate, repeated
// calls give it, then null, then it again, because the null result is recorded as -1 and lifts the
// exclusion. The pointer belongs to the field and must not be kept past its Destroy.
AsteroidSpace* SpaceParticalsSystem::GetNearestAsteroid(double x, double y) {
    SpaceParticalsSystem* f = _instance;
    if (!f || f->allParts.empty()) return nullptr;
    int32_t best = -1;
    double bestD = std::numeric_limits<double>::max();
    // Neither -2 nor a recorded -1 equals an index, so in both cases nothing is skipped.
    const int32_t skip = prevAsteroidNPCMining.empty() ? -2 : prevAsteroidNPCMining.back();
    for (size_t i = 0; i < f->allParts.size(); ++i) {
        const PartInfo& info = f->partInfo[i];
        if (!isCandidate(info)) continue;
        const double dx = info.ast->x() - x, dy = info.ast->y() - y;
        const double d = dx * dx + dy * dy;
        // Squared distances are compared, which gives the same order without a root. At equal
        // distance the later part wins.
        if (d > bestD) continue;
        if (static_cast<int32_t>(i) == skip) continue;
        best = static_cast<int32_t>(i);
        bestD = d;
    }
    recordPick(best);
    return best >= 0 ? f->partInfo[static_cast<size_t>(best)].ast : nullptr;
}

// Finds the closest candidate within maxAngle of the given direction. It does not skip the
// previous pick, but records its own, which the next GetNearestAsteroid will then pass over.
AsteroidSpace* SpaceParticalsSystem::GetNearestAsteroidWithAngle(double x, double y, double angle, double maxAngle,
                                                                 bool onlyTouched) {
    SpaceParticalsSystem* f = _instance;
    if (!f || f->allParts.empty()) return nullptr;
    int32_t best = -1;
    double bestD = std::numeric_limits<double>::max();
    const double range = screen::systemScale * 15;
    for (size_t i = 0; i < f->allParts.size(); ++i) {
        const PartInfo& info = f->partInfo[i];
        if (!isCandidate(info)) continue;
        if (onlyTouched && !info.ast->touched) continue;
        const double dx = info.ast->x() - x, dy = info.ast->y() - y;
        const double d = dx * dx + dy * dy;
        if (d > bestD) continue;
        if (d > range * range) continue;
        // Leaves out asteroids closer than 50 units (50 * 50 = 2500).
        if (d < 2500) continue;
        const double dir = MathE::CalcAngle(x, info.ast->x(), y, info.ast->y());
        if (maxAngle < MathE::TwoAngles2(dir, angle)) continue;
        best = static_cast<int32_t>(i);
        bestD = d;
    }
    recordPick(best);
    return best >= 0 ? f->partInfo[static_cast<size_t>(best)].ast : nullptr;
}

// Finds the nearest candidate in range first, then tests the point against that one's radius
// alone. Nothing is recorded, so checking for hits does not disturb the pick history.
AsteroidSpace* SpaceParticalsSystem::CheckAsteroidCollision(double x, double y) {
    SpaceParticalsSystem* f = _instance;
    if (!f || f->allParts.empty()) return nullptr;
    int32_t best = -1;
    double bestD = std::numeric_limits<double>::max();
    const double range = screen::systemScale * 15;
    for (size_t i = 0; i < f->allParts.size(); ++i) {
        const PartInfo& info = f->partInfo[i];
        if (!isCandidate(info)) continue;
        const double dx = info.ast->x() - x, dy = info.ast->y() - y;
        const double d = dx * dx + dy * dy;
        if (d > bestD) continue;
        if (d > range * range) continue;
        best = static_cast<int32_t>(i);
        bestD = d;
    }
    if (best < 0) return nullptr;
    AsteroidSpace* a = f->partInfo[static_cast<size_t>(best)].ast;
    // Both sides are squared: with a radius of 30, a distance of 29 hits (841 < 900) and exactly
    // 30 does not.
    return bestD < a->realRadius * a->realRadius ? a : nullptr;
}
