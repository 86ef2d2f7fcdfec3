#include "render/Render.h"
#include "base/EmptyTable.h"
#include "engine/MathConstants.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "engine/Convert.h"
#include "engine/rendering/Painter.h"
#include "engine/Log.h"
#include "engine/TimedSection.h"
#include "engine/anim/Juggler.h"
#include "engine/app/Application.h"
#include "engine/display/Canvas.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/display/TexturesAhead.h"
#include "engine/filters/DisplacementMapFilter.h"
#include "engine/display/LightSource.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "objects/GameObject.h"
#include "data/PlanetType.h"
#include "render/SpaceBackground.h"
#include "render/SpaceParticalsSystem.h"
#include "render/SpotlightFilter.h"
#include "base/screen.h"
#include "base/GameAtlases.h"
#include "base/GameGlobals.h"
#include "base/Platform.h"
#include "system/ColorBackgrounds.h"
#include "system/EventData/BG_Data.h"
#include "system/Events.h"
#include "system/MathE.h"
#include "base/Rndm.h"
#include "system/Save/SettingsSave.h"

double Render::viewScale = 0.6;
double Render::viewScaleDest = 0.61;

SpaceParticalsSystem::Hooks Render::fieldHooks(const Hooks* hooks) {
    SpaceParticalsSystem::Hooks f;
    if (!hooks) return f;
    const Hooks& h = *hooks;
    f.warpIn = [&h] { return h.warpIn && h.warpIn(); };
    f.warpOut = [&h] { return h.warpOut && h.warpOut(); };
    f.spectrumActive = [&h] { return h.spectrumActive && h.spectrumActive(); };
    f.currentSectorSum = [&h](int32_t& sum) { return h.currentSectorSum && h.currentSectorSum(sum); };
    f.asteroids = &h.asteroids;
    return f;
}

namespace {
const BG_Data* bgDataOf(const std::any& a) {
    if (auto p = std::any_cast<BG_Data>(&a)) return p;
    if (auto p = std::any_cast<const BG_Data*>(&a)) return *p;
    if (auto p = std::any_cast<BG_Data*>(&a)) return *p;
    if (auto p = std::any_cast<std::shared_ptr<BG_Data>>(&a)) return p->get();
    if (auto p = std::any_cast<std::shared_ptr<const BG_Data>>(&a)) return p->get();
    return nullptr;
}
} // namespace

void Render::resetStatics() {
    SHAKE = 0;
    viewScale = 0.6;
    viewScaleDest = 0.61;
}

int32_t Render::particlesSetting() {
    if (!GameGlobals::save_settings) return 3;
    return engine::toInt32(GameGlobals::save_settings->_settings.graphics_particles);
}

Render::Render(const Hooks* hooks) : hooks_(&orEmpty(hooks)) {
    obj.clear();
    bgFilterSpot = std::make_shared<SpotlightFilter>(0.5, 0.5, 0, 0);
    bg = addChild(std::make_shared<engine::Sprite>());
    auto sky = std::make_shared<SpaceBackground>(screen::width, screen::height, 100);
    sky->setBlendMode(engine::BlendMode::Add);
    sky->setTouchable(true);
    // The sky fades in after an arrival: a nebula not painted ahead may join its stars a few frames late.
    sky->nebulaMayComeLate = true;
    spaceBg = addChild(sky);
    bg->setFilter(bgFilterSpot);

    engine::Bus::get().addEventListener(Events::BG_COLOR_CHANGED, this, [this](engine::Event& e) {
        const BG_Data* d = bgDataOf(e.data());
        if (!d) {
            engine::Log::errorOnce("renderer: BG_COLOR_CHANGED without a BG_Data payload");
            return;
        }
        bgColorChanged(e, *d);
    });
    spaceBg->addEventListener(engine::EventType::TOUCH, this, [this](engine::Event& e) { onBGTouch(e); });

    int32_t stars = 45, smoke = 0;
    const int32_t ps = particlesSetting();
    if (ps == 2) {
        stars = 50;
        smoke = 3;
    } else if (ps == 3) {
        stars = 80;
        smoke = 5;
    }
    auto field = std::make_shared<SpaceParticalsSystem>(stars, 0.15, smoke, 1.5, 0x44FFFFFF, 1, 1.5, fieldHooks(hooks_));
    front_particals = addChild(field);
    front_particals->setPosition(Platform::screenWidth * 0.5, Platform::screenHeight * 0.5);

    layer1 = addChild(std::make_shared<engine::Sprite>());
    layer1->setScale(viewScale);

    if (GameAtlases::MAIN_SPRITES) warpMapTexture = GameAtlases::MAIN_SPRITES->getTexture("map_warp");
    // A new screen size: the sky, its colour and the particle field cover the new screen.
    engine::Bus::get().addEventListener(engine::EventType::RESIZE, this, [this](engine::Event&) { fitToScreen(); });
    SoundListener::listen(this);
}

Render::~Render() {
    engine::Bus::get().removeListenersOf(this);
    SoundListener::leave(this);
}

void Render::onBGTouch(engine::Event&) {}

void Render::tweenSpot(double x, double y, double radius, double red, double green, double blue) {
    if (!bgFilterSpot) return;
    if (engine::Application* app = engine::Application::current()) {
        app->juggler().tween(bgFilterSpot.get(), 0.5,
                             {{"x", x}, {"y", y}, {"radius", radius}, {"red", red}, {"green", green}, {"blue", blue}});
    } else {
        bgFilterSpot->setX(x);
        bgFilterSpot->setY(y);
        bgFilterSpot->setRadius(radius);
        bgFilterSpot->setRed(red);
        bgFilterSpot->setGreen(green);
        bgFilterSpot->setBlue(blue);
    }
}

void Render::bgColorChanged(engine::Event&, const BG_Data& data) {
    if (destroyed_) return;
    bgSpotX = data.X;
    bgSpotY = data.Y;
    if (light) {
        removeChild(light, true);
        light = nullptr;
    }
    if (lightAmb) {
        removeChild(lightAmb, true);
        lightAmb = nullptr;
    }
    auto dir = engine::LightSource::createDirectionalLight(0xFFFFFF, 1);
    dir->setBrightness(1);
    dir->setPosition(0, 0);
    dir->setZ(0);
    light = addChild(dir);
    auto amb = engine::LightSource::createAmbientLight(0xFFFFFF, 1);
    amb->setBrightness(1);
    lightAmb = addChild(amb);
    MakeBG(data.Color, data.Brightness);
}

void Render::fitToScreen() {
    if (destroyed_) return;
    if (spaceBg) spaceBg->fitToScreen(screen::width, screen::height);
    if (bg_color) MakeBG(bgColor_, bg_brightness);
    if (front_particals) front_particals->setPosition(Platform::screenWidth * 0.5, Platform::screenHeight * 0.5);
}

void Render::MakeBG(uint32_t color, double brightness) {
    if (!bg) return;
    bgColor_ = color;
    if (bg_color) {
        bg->removeChild(bg_color, true);
        bg_color = nullptr;
    }
    auto c = std::make_shared<engine::Canvas>();
    c->beginFill(color & 0xFFFFFF, 1);
    c->drawRectangle(0, 0, screen::width, screen::height);
    c->endFill();
    bg_color = bg->addChild(c);
    bg_brightness = brightness;
    if (front_particals) front_particals->ChangeSmokeColor(color);
}

void Render::OnTextureRestore() {
    if (destroyed_ || !bg) return;
    bg->setFilter(bgFilterSpot);
    tweenSpot(0, 0, 1.5, 0, 0, 0);
}

int32_t Render::zort(const GameObject* a, const GameObject* b) {
    const int32_t da = a ? a->depth : 0, db = b ? b->depth : 0;
    if (da > db) return 1;
    if (da < db) return -1;
    return 0;
}

void Render::SetCamera(GameObject* object) {
    if (!object) {
        CAMERA_OBJECT.reset();
        return;
    }
    std::shared_ptr<GameObject> sp;
    try {
        sp = std::static_pointer_cast<GameObject>(object->shared_from_this());
    } catch (const std::bad_weak_ptr&) {
        engine::Log::error("renderer: the camera object is not held by a shared pointer");
        return;
    }
    CAMERA_OBJECT = sp;
}

GameObject* Render::camera() const { return CAMERA_OBJECT.lock().get(); }

void Render::Add(GameObject* object, int32_t) {
    if (!object || object->rendered || !layer1) return;
    engine::DisplayObjectPtr sp;
    try {
        sp = object->shared_from_this();
    } catch (const std::bad_weak_ptr&) {
        engine::Log::error("renderer: an object not held by a shared pointer cannot be shown");
        return;
    }
    object->setTouchable(true);
    obj.push_back(object);
    layer1->addChild(sp);
    ++count;
    object->rendered = true;
    placeByDepth(object);
    if (!object->DisplacmentFilter.empty() && spaceBg)
        spaceBg->SetFilter(object->DisplacmentFilter, engine::toInt32(object->x() * 0.5),
                           engine::toInt32(object->y() * 0.5));
}

void Render::placeByDepth(GameObject* added) {
    // Only Add puts children on the object layer, so each is a world object.
    const auto& kids = layer1->children();
    auto depthOf = [&](size_t i) { return static_cast<const GameObject*>(kids[i].get())->depth; };
    const size_t n = kids.size();
    // The layer is kept in depth order (a stable sort); while the others still
    // are, the new last child only moves in after the last of no greater depth,
    // which is where a stable sort puts it, at a fraction of its cost.
    bool sorted = true;
    for (size_t i = 1; i + 1 < n && sorted; ++i) sorted = depthOf(i - 1) <= depthOf(i);
    if (!sorted) {
        layer1->sortChildren([](const engine::DisplayObject& a, const engine::DisplayObject& b) {
            return zort(static_cast<const GameObject*>(&a), static_cast<const GameObject*>(&b)) < 0;
        });
        return;
    }
    size_t at = n - 1;
    while (at > 0 && depthOf(at - 1) > added->depth) --at;
    if (at != n - 1) layer1->setChildIndex(added, static_cast<int>(at));
}

void Render::Remove(GameObject* object, int32_t index) {
    if (!object || !object->rendered) return;
    if (layer1) layer1->removeChild(object, false);
    if (index < 0) {
        auto it = std::find(obj.begin(), obj.end(), object);
        index = it == obj.end() ? -1 : static_cast<int32_t>(it - obj.begin());
    }
    if (index >= 0 && index < static_cast<int32_t>(obj.size())) obj.erase(obj.begin() + index);
    object->rendered = false;
    --count;
}

double Render::GetDistancePercent(double x, double y) const {
    GameObject* cam = camera();
    if (!cam) return 0;
    const double dx = cam->x() - x, dy = cam->y() - y;
    const double ms = screen::maxSide;
    const double denom = 1.5 * ms * ms;
    if (!(denom > 0)) return 0;
    return 1 - (dx * dx + dy * dy) / denom;
}

void Render::Update(double dt) {
    if (destroyed_) return;
    ++bgUpdateSkip;
    ++camDistUpdateSkip;
    // The next system's sky, painted ahead a step a frame while the ship flies there.
    if (spaceBg) spaceBg->AdvancePrepared();

    // Zoom easing.
    if (viewScaleDest != viewScale) {
        viewScale += (viewScaleDest - viewScale) / 1.5 * dt;
        layer1->setScale(viewScale);
        if (std::fabs(viewScaleDest - viewScale) < 0.003) {
            viewScale = viewScaleDest;
            layer1->setScale(viewScale);
        }
    }

    // Warp distortion on the particle field.
    if (particlesSetting() == 3 && front_particals) {
        const bool warpIn = hooks_->warpIn && hooks_->warpIn();
        const bool warpOut = hooks_->warpOut && hooks_->warpOut();
        // The filter's pass is a texture well larger than the screen: it is made
        // during the count-down (not in its first frames, which answer the
        // player's press) by a painted frame, so the jump's frame (which builds
        // the next system) and a frame of logic alone do not make it, and it
        // is kept for the next jump.
        warpOutFrames_ = warpOut && !warpIn ? warpOutFrames_ + 1 : 0;
        warpPassWanted_ = warpOutFrames_ >= kWarpFilterAheadFrames && !warpFilter && warpMapTexture;
        if (warpIn && !warpFilter && warpMapTexture) {
            warpFilterWidth = engine::toInt32(warpMapTexture->width() * filterScale);
            warpFilterHeight = engine::toInt32(warpMapTexture->height() * filterScale);
            if (spareWarp_.filter && spareWarp_.map == warpMapTexture && spareWarp_.width == warpFilterWidth &&
                spareWarp_.height == warpFilterHeight) {
                warpFilter = std::move(spareWarp_.filter);
            } else {
                if (spareWarp_.filter) spareWarp_.filter->dispose();
                warpFilter = std::make_shared<engine::DisplacementMapFilter>(
                    warpMapTexture, engine::DisplacementMapFilter::Green, engine::DisplacementMapFilter::Red,
                    warpFilterWidth, warpFilterHeight);
            }
            spareWarp_ = SpareWarpFilter{};
            front_particals->setFilter(warpFilter);
        }
        if (warpFilter) {
            const double P = hooks_->playerWarpSize ? hooks_->playerWarpSize() : 0.0;
            const double B = front_particals->borderMaxSize;
            warpFilter->setMapX(B * viewScale - 0.5 * warpFilterWidth * filterScaleDynamic * P);
            warpFilter->setMapY(B * viewScale - 0.5 * warpFilterHeight * filterScaleDynamic * P);
            warpFilter->setMapScaleX(filterScale * filterScaleDynamic * P);
            warpFilter->setMapScaleY(filterScale * filterScaleDynamic * P);
            // The field's bounds span 10 x maxSide (its corner markers): a pass over all
            // of it is either too big to draw or too coarse (its edges step in blocks).
            // Only the screen shows, plus the farthest the map moves a pixel from.
            clipWarpPass(*warpFilter, warpFilterWidth, warpFilterHeight);
            if (warpIn) {
                if (filterScaleDynamic < 1) filterScaleDynamic += 5 * dt;
            } else if (!warpOut) {
                filterScaleDynamic -= 5 * dt;
                if (filterScaleDynamic <= 0) {
                    front_particals->setFilter(nullptr);
                    keepWarpFilter(std::move(warpFilter));
                    warpFilter.reset();
                }
            }
            filterScaleDynamic = std::clamp(filterScaleDynamic, 0.0, 1.0);
        }
    }

    // Camera distances and the display half of removals.
    GameObject* cam = camera();
    const double D = (screen::maxSide * 2.3) * (screen::maxSide * 2.3);
    if (camDistUpdateSkip > screen::calc_fps * 0.25 && cam) canCheckCamera = true;
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(obj.size()); ++i) {
        GameObject* o = obj[static_cast<size_t>(i)];
        if (o->killMe) {
            Remove(o, i);
            o->rendered = false;
            --i;   // the next object moved into this slot
            continue;
        }
        if (canCheckCamera && cam) {
            const double dx = cam->x() - o->x(), dy = cam->y() - o->y();
            o->distanceFromCamRAW = dx * dx + dy * dy;
            o->distanceFromCam = D > 0 ? 1 - o->distanceFromCamRAW / D : 0;
            o->setVisible(o->distanceFromCam > 0);
            if (!o->DisplacmentFilter.empty() && spaceBg)
                spaceBg->SetFilterPosition(screen::width * 0.5 - cam->x() * viewScale,
                                           screen::height * 0.5 - cam->y() * viewScale);
        }
    }
    if (canCheckCamera) {
        camDistUpdateSkip = 0;
        canCheckCamera = false;
    }

    // Backdrop light.
    int32_t quality = 1;
    if (GameGlobals::save_settings) quality = GameGlobals::save_settings->_settings4.settingsLightingQuality;
    if (bgUpdateSkip > (screen::calc_fps / 3.0) / std::max(1, quality)) {
        bgUpdateSkip = 0;
        const double S = layer1->scale();
        if (std::isnan(S) || S == 0) return;
        const double W = screen::width, H = screen::height;
        const double ox = layer1->x() / S + bgSpotX - W / 2;
        const double oy = layer1->y() / S + bgSpotY - H / 2;
        const double dist = std::sqrt(ox * ox + oy * oy);
        const double nx = W > 0 ? 2 * ox / W : 0;
        const double ny = H > 0 ? 2 * oy / H : 0;
        double b = std::pow(std::max(1 - dist / 30000, 0.0), 1 / bg_brightness);
        if (std::isnan(b)) b = 0;
        b = std::clamp(b, 0.0, 1.0);
        if (light) {
            light->setRotationZ(MathE::CalcAngle(0, -nx, 0, -ny) + kPi / 2.5);
            light->setRotationY(0);
            light->setRotationX(0);
        }
        if (lightAmb) lightAmb->setBrightness(0.4 * b + 0.6);
        tweenSpot((std::clamp(nx, -1.0, 1.0) + 1) * 0.5 * viewScale, (std::clamp(ny, -1.0, 1.0) + 1) * 0.5 * viewScale,
                  1.5, b, b, b);
        if (cam && front_particals) front_particals->bg_brightness = b;
    }

    // Camera follow.
    if (cam) {
        layer1->setX(Platform::screenWidth * 0.5 - cam->x() * layer1->scaleX());
        layer1->setY(Platform::screenHeight * 0.5 - cam->y() * layer1->scaleX());
        if (front_particals) {
            front_particals->setScaleX(layer1->scaleX());
            front_particals->setScaleY(layer1->scaleX());
            front_particals->Update(dt, -cam->speedX, -cam->speedY, viewScale);
        }
        setY(shakeShift);
    }

    // Background fade-in.
    if (spaceBg && spaceBg->alpha() < 1) spaceBg->setAlpha(spaceBg->alpha() + 0.5 * dt);

    // Shake.
    if (SHAKE > 0) {
        shakeProcess += kPi * dt * 4;
        shakeShift = std::sin(shakeProcess) * SHAKE / 3;
        SHAKE -= 0.5 * SHAKE * dt;
        if (SHAKE < 0.01) SHAKE = 0;
    }
}

Render::SkyChoice Render::chooseSky(const std::vector<uint32_t>* nebulaColors, uint32_t steps, const PlanetType* star,
                                   uint32_t density, const std::vector<uint32_t>* starColors, Rndm& draws) {
    SkyChoice c;
    if (nebulaColors) {
        c.colours = nebulaColors;
        c.steps = steps;
        c.density = density;
        return c;
    }
    if (particlesSetting() < 2) {
        c.steps = 10;
        c.density = density;
        return c;
    }
    c.steps = 15;
    c.density = density * 25;
    if (GameGlobals::save_settings && GameGlobals::save_settings->_settings2.colorBG) {
        c.colours = starColors;
        if (!c.colours) {
            if (!defaultBGs) defaultBGs = std::make_unique<ColorBackgrounds>();
            c.colours = defaultBGs->GetBG(star, draws);
        }
    } else {
        static const std::vector<uint32_t> kDefault = {0xFF3D270B, 0xFF281C0C, 0xFF000000};
        c.colours = &kDefault;
    }
    return c;
}

void Render::SetNebulaColors(const std::vector<uint32_t>* nebulaColors, uint32_t steps, const std::string& nebulaName,
                             const PlanetType* star, uint32_t density, const std::vector<uint32_t>* starColors) {
    if (destroyed_ || !spaceBg) return;
    const SkyChoice c = chooseSky(nebulaColors, steps, star, density, starColors, Rndm::instance());
    const uint32_t seed = static_cast<uint32_t>(Rndm::integer(0, 2147483647));
    spaceBg->Draw(seed, c.density, c.colours, c.steps, 0.5, true);
    if (nebulaColors)
        engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true,
                                             std::string("BUTTON_ACTION_NEBULA_") + nebulaName);
    spaceBg->setAlpha(0);
    tweenSpot(0, 0, 1.5, 0, 0, 0);
}

void Render::PrepareNebulaColors(const std::vector<uint32_t>* nebulaColors, uint32_t steps, const PlanetType* star,
                                 uint32_t density, const std::vector<uint32_t>* starColors, uint32_t seededWith) {
    if (destroyed_ || !spaceBg) return;
    // The sky's draws are the first after the shared generator is seeded for
    // the system: drawn here from a generator of our own.
    Rndm own(seededWith);
    const SkyChoice c = chooseSky(nebulaColors, steps, star, density, starColors, own);
    if (!c.colours) return;
    const uint32_t seed = static_cast<uint32_t>(own.nextInteger(0, 2147483647));
    // The sky as SetNebulaColors will paint it, stamps and all.
    spaceBg->PrepareSky(seed, c.density, *c.colours, c.steps, 0.5);
}

void Render::render(engine::Painter& painter) {
    if (texturesAhead_ && !destroyed_) {
        ORVANDEL_TIMED_SECTION("world textures made ahead");
        texturesAhead_->make();
        texturesAhead_.reset();
    }
    if (warpPassWanted_ && !destroyed_ && warpMapTexture) {
        ORVANDEL_TIMED_SECTION("warp filter made ahead");
        warpPassWanted_ = false;
        prepareWarpFilter(painter);
    }
    engine::Sprite::render(painter);
}

void Render::prepareTexturesAhead() {
    if (destroyed_) return;
    texturesAhead_ = std::make_unique<engine::TexturesAhead>(*this);
    if (texturesAhead_->count() == 0) texturesAhead_.reset();
}

void Render::prepareWarpFilter(engine::Painter& painter) {
    const int32_t w = engine::toInt32(warpMapTexture->width() * filterScale);
    const int32_t h = engine::toInt32(warpMapTexture->height() * filterScale);
    const bool kept = spareWarp_.filter && spareWarp_.map == warpMapTexture && spareWarp_.width == w && spareWarp_.height == h;
    if (!kept) {
        if (spareWarp_.filter) spareWarp_.filter->dispose();
        spareWarp_.filter = std::make_shared<engine::DisplacementMapFilter>(
            warpMapTexture, engine::DisplacementMapFilter::Green, engine::DisplacementMapFilter::Red, w, h);
        spareWarp_.map = warpMapTexture;
        spareWarp_.width = w;
        spareWarp_.height = h;
    }
    // As the jump's frames cut it (below); a kept pass of the screen's size is not made again.
    clipWarpPass(*spareWarp_.filter, w, h);
    spareWarp_.filter->preparePass(painter);
}

void Render::clipWarpPass(engine::DisplacementMapFilter& filter, int32_t width, int32_t height) {
    const double margin = 0.5 * std::max(width, height);
    // The map's half-size at most, the farthest it moves a pixel, and a few
    // points for the screen's shake, which moves the field.
    const double reach = margin * kLargestWarpSize + margin + 16;
    filter.setClipToTarget(margin, reach);
}

void Render::keepWarpFilter(std::shared_ptr<engine::DisplacementMapFilter> filter) {
    if (!filter) return;
    if (spareWarp_.filter && spareWarp_.filter != filter) spareWarp_.filter->dispose();
    spareWarp_.filter = std::move(filter);
    spareWarp_.map = warpMapTexture;
    spareWarp_.width = warpFilterWidth;
    spareWarp_.height = warpFilterHeight;
}

void Render::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    auto self = shared_from_this();
    texturesAhead_.reset();
    engine::Bus::get().removeListenersOf(this);
    if (engine::Application* app = engine::Application::current())
        if (bgFilterSpot) app->juggler().removeTweens(bgFilterSpot.get());
    for (GameObject*& o : obj) {
        if (!o) continue;
        if (layer1) layer1->removeChild(o, false);
        o->rendered = false;
        o->killMe = true;
        o = nullptr;
    }
    obj.clear();
    count = 0;
    if (layer1) {
        removeChild(layer1, true);
        layer1 = nullptr;
    }
    if (spaceBg) spaceBg->removeListenersOf(this);
    if (bg_color && bg) {
        bg->removeChild(bg_color, true);
        bg_color = nullptr;
    }
    if (bg) {
        bg->setFilter(nullptr);
        removeChild(bg, true);
        bg = nullptr;
    }
    if (spaceBg) {
        spaceBg->Destroy();
        spaceBg = nullptr;
    }
    if (front_particals) {
        front_particals->Destroy();
        front_particals = nullptr;
    }
    warpFilter.reset();
    if (spareWarp_.filter) spareWarp_.filter->dispose();
    spareWarp_ = SpareWarpFilter{};
    light = nullptr;
    lightAmb = nullptr;
    CAMERA_OBJECT.reset();
    SoundListener::leave(this);
    removeFromParent(true);
}
