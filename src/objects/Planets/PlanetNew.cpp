#include "objects/Planets/PlanetNew.h"
#include "base/EmptyTable.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <deque>
#include <exception>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>

#include "engine/MathConstants.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/display/Canvas.h"
#include "engine/app/Application.h"
#include "engine/WorkerThread.h"
#include "engine/anim/Juggler.h"
#include "engine/display/Image.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/filters/DisplacementMapFilter.h"
#include "engine/filters/FilterEffect.h"
#include "engine/filters/FragmentFilter.h"
#include "engine/geom/Matrix.h"
#include "engine/geom/Rectangle.h"
#include "engine/rendering/Painter.h"
#include "engine/io/Folders.h"
#include "engine/particles/PDParticleSystem.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/Texture.h"
#include "base/GameGlobals.h"
#include "system/Save/SettingsData.h"
#include "system/Save/SettingsSave.h"
#include "data/AtmosphereType.h"
#include "data/CompositionType.h"
#include "data/VulcanismType.h"
#include "objects/Planets/PerlinNoise.h"
#include "objects/Planets/PlanetPalettes.h"
#include "data/PlanetType.h"
#include "system/Gradientmaker.h"
#include "base/Rndm.h"
#include "objects/Planets/PlanetNewParts.h"
#include "objects/Planets/PlanetDisplays.h"

using engine::toInt32;
using engine::toUint32;

// A body: its statics, construction and the dispatch to its recipe; the display
// object built from the pictures and its animation. The recipe is in
// PlanetNewRecipe.cpp, the painter in PlanetNewPainter.cpp.

bool PlanetNew::displayEnabled() const { return displays_ && displays_->displayEnabled; }
bool PlanetNew::spreadDisplayBuilds() const { return displays_ && displays_->spreadDisplayBuilds; }

PlanetNew::TexturePtr PlanetNew::displacementTexture(const std::string& name) const {
    if (!displays_ || !displays_->atlases.displacement) return nullptr;
    return displays_->atlases.displacement(name);
}

size_t PlanetNew::BuildPendingDisplays(PlanetDisplays& displays, double budgetMs, int fixedSteps) {
    auto& q = displays.waiting;
    const auto start = std::chrono::steady_clock::now();
    bool first = true;
    int steps = 0;
    while (!q.empty()) {
        if (fixedSteps > 0) {
            if (steps++ >= fixedSteps) break;
        } else if (!first &&
                   std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >=
                       budgetMs) {
            break;
        }
        PlanetNew* body = q.front();
        // The background thread paints in the order of the queue: when the
        // front is not ready, none behind it is.
        if (fixedSteps <= 0 && !body->picturesReady()) break;
        first = false;
        body->awaitPictures();
        // One step of the front body at a time, so a frame takes only as much
        // of a body's GPU work as its budget allows.
        if (body->BuildDisplayStep()) q.pop_front();
    }
    return q.size();
}

// A body's pictures being painted on the background thread. The job holds the
// body by plain pointer: a body never goes before its job has run or was
// called off (cancelPainting).
struct PlanetNew::PaintJob {
    std::atomic<bool> cancelled{false};
    std::shared_future<void> done;
};

void PlanetNew::paintInBackground() {
    auto job = std::make_shared<PaintJob>();
    PlanetNew* body = this;
    job->done = displays_->painter().post([job, body] {
        if (job->cancelled.load()) return;
        try {
            body->paintPictures();
        } catch (const std::exception& e) {
            engine::Log::error(std::string("PlanetNew: painting the body failed: ") + e.what());
        }
    });
    paintJob_ = job;
}

bool PlanetNew::picturesReady() const {
    return !paintJob_ || paintJob_->done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void PlanetNew::awaitPictures() {
    if (!paintJob_) return;
    paintJob_->done.wait();
    paintJob_.reset();
}

void PlanetNew::cancelPainting() {
    if (!paintJob_) return;
    paintJob_->cancelled.store(true);
    paintJob_->done.wait();
    paintJob_.reset();
}

void PlanetNew::queueDisplay() {
    if (displays_) displays_->waiting.push_back(this);
}

void PlanetNew::leaveDisplayQueue() {
    if (!displays_) return;
    auto& q = displays_->waiting;
    q.erase(std::remove(q.begin(), q.end(), this), q.end());
}
bool PlanetNew::forceClouds = false;
std::string PlanetNew::shadowTextureName = "PlanetShadowDark";
std::string PlanetNew::shadowOuterTextureName = "PlanetOuterShadowDark";

// Spare working grids go back to the game's bodies (without them, they are let go).
void PlanetNew::recycle(std::vector<uint32_t>& grid) {
    if (displays_) {
        displays_->recycle(grid);
        return;
    }
    grid = std::vector<uint32_t>();
}

void PlanetNew::takeSpare(std::vector<uint32_t>& grid) {
    if (displays_) displays_->takeSpare(grid);
}

void PlanetNew::ArgbBitmap::reset(int w, int h, uint32_t fill) {
    width = std::max(0, w);
    height = std::max(0, h);
    argb.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
}

double PlanetNew::planetDetail() {
    const auto& settings = GameGlobals::save_settings;
    return settings ? settings->_settings.graphics_planets_displ : 0.5;
}

void PlanetNew::resetStatics() {
    forceClouds = false;
    shadowTextureName = "PlanetShadowDark";
    shadowOuterTextureName = "PlanetOuterShadowDark";
}

PlanetNew::PlanetNew(const PlanetType* type, int32_t temperature, int32_t satellites, int32_t rings,
                     const std::string& name, uint32_t seedArg, int32_t size,
                     std::shared_ptr<PlanetDisplays> displays)
    : GameObject(0, 0),
      _prop_Vulcanism(&VulcanismType::No_Vulcanism),
      _prop_Atmosphere_type(&AtmosphereType::No_Atmosphere),
      planetType(PlanetType::planetEarth),
      displays_(std::move(displays)) {
    try {
        seed = seedArg;
        MakePlanet(type, temperature, satellites, rings, size, name);
    } catch (const std::exception& e) {
        // The body stays as far as it was built.
        engine::Log::error(std::string("PlanetNew: building the body failed: ") + e.what());
    }
}

PlanetNew::~PlanetNew() {
    leaveDisplayQueue();
    cancelPainting();
}

// ---------------------------------------------------------------------------
// Prologue and dispatch

void PlanetNew::MakePlanet(const PlanetType* type, int32_t temperature, int32_t satellites, int32_t rings,
                           double size, const std::string& name) {
    name_ = name;
    // 1. Seeding.
    if (seed != 0) {
        Rndm::seed(seed);
        Rndm::pointer(seed);
    }
    // 2. Quality.
    double q = planetDetail();
    displFactor = q == 1 ? 0.5 : ((q < 1 && q > 0.4) ? 0.4 : 0.25);
    // 3. Sea level.
    seaLevelDraw = Rndm::Float(0.4, 0.5);
    // 4. Prepared pictures of named bodies.
    textureOrig.clear();
    if (!name.empty() && name != "Sagittarius A*" && displays_ && displays_->atlases.main)
        textureOrig = displays_->atlases.main("map_" + name);
    textureOrig.erase(std::remove(textureOrig.begin(), textureOrig.end(), nullptr), textureOrig.end());
    hasTextureOrig = !textureOrig.empty();
    // 5. The random type is always drawn.
    int32_t idx = Rndm::integer(0, 16);
    planetType = &PlanetType::Enum[static_cast<size_t>(std::clamp(idx, 0, 15))];
    if (type) planetType = type;
    // 6. Stars are drawn smaller.
    if (planetType->_id > PlanetType::Asteroids->_id) displFactor /= 4;
    // 7. Size.
    double s = Rndm::Float(planetType->sizeFrom, planetType->sizeTo);
    planetSize = toInt32(std::floor(s));
    // 8. Overrides.
    if (size > 0) planetSize = toInt32(size);
    if (name == "Sagittarius A*") planetSize = engine::wrapMul(planetSize, 2);
    // 9. Texture width limit.
    if (planetSize * displFactor * 2 > 2040) displFactor = displFactor * 2040 / (planetSize * displFactor * 2);
    // 10. Turning speed.
    rotationSpeed = planetSize != 0 ? 10.0 / planetSize : 0.0;
    // 11. Gravity from the size draw.
    double from = planetType->sizeFrom, to = planetType->sizeTo;
    double mid = from + (to - from) * 2 / 3;
    if (s < mid)
        gravity = 0.9 * (s - from) / (mid - from) + 0.1;
    else if (to > mid)
        gravity = 8 * (s - mid) / (to - mid) + 1;
    else
        gravity = 1; // a type of one size only: the middle of the scale instead of 0/0
    // 12. Solar System bodies.
    static const std::pair<const char*, double> kSolar[] = {
        {"Mercury", 0.38}, {"Venus", 0.904}, {"Earth", 1},      {"Mars", 0.376},   {"Ceres", 0.02},
        {"Jupiter", 2.53}, {"Saturn", 1.07}, {"Uranus", 0.89},  {"Neptune", 1.14}, {"Pluto", 0.067},
        {"Haumea", 0.064}, {"Makemake", 0.056}, {"Eris", 0.081}};
    for (const auto& [n, g] : kSolar) {
        if (name == n) {
            gravity = g;
            break;
        }
    }
    // 13. Drawing size.
    planetSize = toInt32(planetSize * displFactor);
    // 14. Latitude table (temperature read as unsigned), ice colours, white ramp.
    double tempU = static_cast<uint32_t>(temperature);
    latitude_.resize(kLatitude.size());
    for (size_t i = 0; i < kLatitude.size(); i++)
        latitude_[i] = toUint32(std::min(std::max(0.0, kLatitude[i] + tempU - 273), 255.0));
    iceColors_ = kIceColors;
    whiteRamp_ = kWhiteRamp;
    // 15. Rounding to a multiple of ten plus eleven.
    planetSize = toInt32(planetSize + (11 - (planetSize % 10)));
    w = 2 * planetSize;
    h = planetSize;
    drawingSize = planetSize;
    // 16. The blank surface.
    bitmapData.reset(w, h, 0xFF000000);

    params = SurfaceParams{};
    const PlanetType* t = planetType;
    using P = PlanetType;
    if (t == P::planetEarth || t == P::planetWaterWorld || t == P::planetAmmonia || t == P::planetHighMetal ||
        t == P::planetMetalRich) {
        branchRocky(name, temperature);
    } else if (t == P::planetGasGiantType1 || t == P::planetGasGiantType2 || t == P::planetGasGiantType3 ||
               t == P::planetGasGiantType4 || t == P::planetGasGiantType5 || t == P::planetGasGiantAmmoniaLife ||
               t == P::planetGasGiantWaterLife || t == P::planetWaterGiant || t == P::planetGasGiantHelium) {
        branchGasGiant();
    } else if (t == P::planetIcy || t == P::planetRocky) {
        branchIcy(name);
    } else {
        branchStar(name);
    }

    generateSurface();
    finish(temperature, rings);
}

// ---------------------------------------------------------------------------
// Display

namespace {
// A picture's texture, from its premultiplied upload (made with the picture,
// off the game thread when it was painted there); the upload is let go.
PlanetNew::TexturePtr textureOf(const PlanetNew::ArgbBitmap& bmp, std::vector<uint8_t>& upload) {
    if (bmp.empty() || upload.size() != bmp.argb.size() * 4) return nullptr;
    PlanetNew::TexturePtr t = engine::Texture::fromPremultiplied(bmp.width, bmp.height, upload.data());
    upload = std::vector<uint8_t>();
    return t;
}

PlanetNew::TexturePtr firstBodyTexture(const std::function<PlanetNew::TextureList(const std::string&)>& atlas,
                              const std::string& name) {
    if (!atlas) return nullptr;
    PlanetNew::TextureList list = atlas(name);
    return list.empty() ? nullptr : list.front();
}

// The game's atlases and effects of a body (nothing to find or start without them).
const PlanetDisplays::Atlases& atlasesOf(const std::shared_ptr<PlanetDisplays>& displays) {
    return orEmpty(displays ? &displays->atlases : nullptr);
}
const PlanetDisplays::Effects& effectsOf(const std::shared_ptr<PlanetDisplays>& displays) {
    return orEmpty(displays ? &displays->effects : nullptr);
}
} // namespace

PlanetNew::TexturePtr PlanetNew::MakeTexture(engine::DisplayObject& obj) {
    // The object is drawn at (0, 0) with its own scale and rotation; its filter
    // works in that space, as it does on the stage.
    std::shared_ptr<engine::DisplayObject> self = obj.shared_from_this();
    engine::DisplayObjectContainer* parent = obj.parent();
    const int index = parent ? parent->getChildIndex(&obj) : -1;
    const double x = obj.x(), y = obj.y();
    std::shared_ptr<engine::FragmentFilter> filter = obj.filter();
    auto holder = std::make_shared<engine::Sprite>();
    holder->addChild(self);
    obj.setX(0);
    obj.setY(0);
    TexturePtr result;
    std::unique_ptr<engine::RenderTexture> baked;
    if (filter) {
        obj.setFilter(nullptr);
        holder->setFilter(filter);
        baked = filter->bake(*holder);
        holder->setFilter(nullptr);
        obj.setFilter(filter);
    } else {
        const int w = std::max(1, toInt32(obj.width())), hh = std::max(1, toInt32(obj.height()));
        baked = std::make_unique<engine::RenderTexture>(w, hh, true);
        baked->clear(0x000000, 0);
        baked->drawBundled([&] { baked->draw(*holder); });
    }
    if (baked && baked->ok()) {
        // The texture keeps its render texture (and so its GPU storage) alive.
        std::shared_ptr<engine::RenderTexture> owner(std::move(baked));
        result = TexturePtr(owner, owner->texture().get());
    }
    holder->removeChild(&obj, false);
    obj.setX(x);
    obj.setY(y);
    if (parent && index >= 0) parent->addChildAt(self, index);
    if (!result) engine::Log::error("a body picture could not be baked; it shows without displacement");
    return result;
}

// Renders an image through a displacement filter once and puts a plain image
// of the result in its place, so no filter runs while the body is shown. The
// picture is drawn through the filter's program straight from its texture, in
// one draw at the size of the result: no pass texture to draw it into first,
// and so no wait for the software renderer to finish that pass before it is read.
void PlanetNew::bake(std::shared_ptr<engine::Image>& image, TexturePtr& texture, const TexturePtr& map,
                     double displacement, bool shrinkDisplacement, bool ownsTexture) {
    if (!image || !texture || !texture->base() || !map || map->width() <= 0 || map->height() <= 0 || planetSize <= 0)
        return;
    engine::Painter* painter = engine::Painter::current();
    if (!painter) {
        engine::Log::errorOnce("a body picture cannot be baked without a painter; it shows without displacement");
        return;
    }
    // Images wider than 500 points are shrunk for the bake.
    const double f = std::min(1.0, 500.0 / std::max(1.0, image->width()));
    // The picture's scale in the result, stretched to make room for the displacement above and below.
    const double sx = image->scaleX() * f;
    const double sy = (planetSize + 2 * displacement) / planetSize / displFactor * f;
    const double bw = texture->width() * sx, bh = texture->height() * sy;
    if (!(bw > 0) || !(bh > 0)) return;
    // The map as laid over the result: over three discs' width (all of the
    // shrunk picture), shifted down by the room for the displacement.
    const double mapW = f < 1 ? bw : planetSize * 3.0, mapH = f < 1 ? bh : planetSize;
    // The filter reads the picture's own texture: its points are the result's divided by the scale.
    // The planet's displacement, and the map's place below the room for it,
    // shrink with the image; the atmosphere's keep their size.
    const double shown = shrinkDisplacement ? displacement * f : displacement;
    auto filter = std::make_shared<engine::DisplacementMapFilter>(
        map, engine::DisplacementMapFilter::Red, engine::DisplacementMapFilter::Green, 1 / sx, shown / sy);
    filter->setMapScaleX(mapW / map->width() / sx);
    filter->setMapScaleY(mapH / map->height() / sy);
    filter->setMapY(shown / sy);
    auto owner = std::make_shared<engine::RenderTexture>(toInt32(std::ceil(bw)), toInt32(std::ceil(bh)), true);
    engine::FilterEffect* effect = filter->effect();
    if (owner->ok() && effect) {
        // The image's alpha as the painter would have drawn it (a byte).
        const double alpha = image->alpha();
        const double a = !(alpha > 0) ? 0.0 : alpha >= 1 ? 1.0 : std::round(alpha * 255) / 255;
        owner->drawBundled([&] {
            effect->render(*painter, *texture, engine::Rectangle(0, 0, bw, bh), engine::Matrix(), a,
                           engine::BlendMode::Normal);
        });
    }
    if (!owner->ok() || !effect || !effect->programOk()) {
        engine::Log::error("a body picture could not be baked; it shows without displacement");
        return;
    }
    const double y = image->y() - displacement;
    if (image->parent() == planetSprite.get()) planetSprite->removeChild(image.get(), true);
    if (texture && ownsTexture) texture->dispose();
    // The texture keeps its render texture (and so its GPU storage) alive.
    texture = TexturePtr(owner, owner->texture().get());
    image = std::make_shared<engine::Image>(texture);
    if (f < 1) image->setScale(1 / f);
    image->setY(y);
    image->setTextureSmoothing(engine::TextureSmoothing::Bilinear);
    planetSprite->addChild(image);
}

void PlanetNew::BuildDisplay() {
    while (!BuildDisplayStep()) {
    }
}

bool PlanetNew::BuildDisplayStep() {
    const uint64_t failedBefore = engine::GlTexture::allocationFailures();
    switch (displayStep_) {
    case 0: displayTextures(); break;
    case 1: displayBakeSurface(); break;
    case 2: displayBakeAtmosphere(); break;
    case 3: displayAssemble(); break;
    default: return true;
    }
    if (engine::GlTexture::allocationFailures() != failedBefore) {
        // The GPU has no room left: the body stays as far as it was built, and
        // every later body is drawn at the lower detail.
        outOfTextureMemory();
        displayStep_ = kDisplayBuilt;
        return true;
    }
    // A body without a surface texture has nothing to show: it is done at once.
    displayStep_ = planetTexture ? displayStep_ + 1 : kDisplayBuilt;
    return displayStep_ >= kDisplayBuilt;
}

PlanetNew::TexturePtr PlanetNew::wrapAround(const TexturePtr& globe) {
    const double gw = globe ? globe->width() : 0, gh = globe ? globe->height() : 0;
    if (!(gw > 0) || !(gh > 0) || gw >= 3 * gh - 0.5) return nullptr;   // three discs wide already
    if (!engine::Painter::current()) return nullptr;
    // At the art's own resolution.
    auto owner = std::make_shared<engine::RenderTexture>(toInt32(std::ceil(3 * gh)), toInt32(std::ceil(gh)), true,
                                                         globe->scale());
    if (!owner->ok()) return nullptr;
    auto image = std::make_shared<engine::Image>(globe);
    owner->drawBundled([&] {
        // The globe, then again from where it ends, as often as the width needs.
        for (double x = 0; x < 3 * gh; x += gw) {
            image->setX(x);
            owner->draw(*image);
        }
    });
    // The texture keeps its render texture (and so its GPU storage) alive.
    return TexturePtr(owner, owner->texture().get());
}

void PlanetNew::outOfTextureMemory() {
    engine::Log::error("PlanetNew: no GPU memory is left for a body's pictures; bodies are drawn at the lower detail");
    const auto& settings = GameGlobals::save_settings;
    if (!settings) return;
    settings->_settings.graphics_planets_displ = 0.5;
    // A failed write is logged and told by the store; the lower detail holds
    // for this run either way.
    (void)settings->SaveSettings();
}

void PlanetNew::displayTextures() {
    const PlanetDisplays::Atlases& atlases = atlasesOf(displays_);
    const double ps = planetSize;
    // Surface and atmosphere textures; a named body with prepared art shows that instead.
    const bool fromAtlas = hasTextureOrig && !textureOrig.empty() && textureOrig.front();
    displayFromAtlas_ = fromAtlas;
    makeUploads();   // when the pictures were painted before the display was enabled
    double atlasScale = 1;
    if (fromAtlas) {
        planetTexture = textureOrig.front();
        ownsPlanetTexture_ = false;
        atlasScale = planetTexture->height() > 0 ? ps / planetTexture->height() : 1.0;
        // The turning shows a window that slides over three discs' width:
        // prepared art of the whole globe (twice as wide as high) gets its
        // first half again on its right, as a painted surface has.
        if (TexturePtr wrapped = wrapAround(planetTexture)) {
            planetTexture = wrapped;
            ownsPlanetTexture_ = true;
        }
    } else {
        planetTexture = textureOf(bitmapData, surfaceUpload_);
        ownsPlanetTexture_ = true;
    }
    if (!planetTexture) return;
    planetImage = std::make_shared<engine::Image>(planetTexture);
    if (hasAtmosphereImage && !bitmapDataAtmosphere.empty()) {
        // The upload carries the atmosphere's tint.
        atmosphereTexture_ = textureOf(bitmapDataAtmosphere, atmosphereUpload_);
        atmosphereImage_ = std::make_shared<engine::Image>(atmosphereTexture_);
        atmosphereImage_->setAlpha(params.atmosphereAlpha * (look_.forceClouds ? 1.3 : 1.0));
    }
    // The round mask.
    maskF_ = std::make_shared<engine::Canvas>();
    maskF_->beginFill(0xFFFFFF);
    maskF_->drawCircle(ps / 2, ps / 2, ps / 2);

    // Shading and light.
    const bool star = GenType == type_star;
    const bool blackHole = planetType == PlanetType::BlackHole;
    TexturePtr shadow = firstBodyTexture(atlases.planets, look_.shadow);
    TexturePtr light = blackHole ? firstBodyTexture(atlases.planets, "PlanetShadowFromCenter")
                       : star    ? firstBodyTexture(atlases.planets, "PlanetLightCenter")
                                 : shadow;
    if (light) {
        planetInnerShadow = std::make_shared<engine::Image>(light);
        planetInnerShadow->setPivotX(light->width() / 2);
        planetInnerShadow->setPivotY(light->height() / 2);
        planetInnerShadow->setPosition(ps / 2, ps / 2);
        planetInnerShadow->setScale(planetInnerShadow->scaleX() * (ps / light->width()));
        planetInnerShadow->setTextureSmoothing(engine::TextureSmoothing::Trilinear);
        planetInnerShadow->setBlendMode(engine::BlendMode::Multiply);
        planetInnerShadow->setColor(params.tintColor & 0xFFFFFF);
        if (star) {
            planetInnerShadow->setColor(starNeonEndColor & 0xFFFFFF);
            planetInnerShadow->setBlendMode(blackHole ? engine::BlendMode::Normal : engine::BlendMode::Add);
            planetInnerShadow->setAlpha(PlanetLightAlpha);
            planetInnerShadow->setScale(planetInnerShadow->scaleX() * 1.001);
        } else {
            planetBlink = std::make_shared<engine::Image>(light);
            planetBlink->setPivotX(light->width() / 2);
            planetBlink->setPivotY(light->height() / 2);
            planetBlink->setPosition(ps / 2, ps / 2);
            planetBlink->setTextureSmoothing(engine::TextureSmoothing::Trilinear);
            planetBlink->setBlendMode(engine::BlendMode::Add);
        }
    }
    // The particle corona of a star, already full when first shown.
    if (star && !blackHole && displays_) {
        const PlanetDisplays::Corona& assets = displays_->corona();
        if (!assets.config.empty() && assets.particle) {
            particals = std::make_shared<engine::PDParticleSystem>(assets.config, assets.particle);
            particals->maxRadius = ps / 2 * 0.95;
            particals->minRadius = ps / 2 * 1.1;
            particals->startColor = engine::ColorArgb::fromArgb(starNeonStartColor);
            particals->endColor = engine::ColorArgb::fromArgb(starNeonEndColor != 0 ? 0x00FFFFFFu : 0u);
            particals->rotatePerSecond = 0;
            particals->setAlpha(starNeonAlpha);
            particals->endSize = ps / 2;
            particals->setPosition(ps / 2, ps / 2);
            if (auto* app = engine::Application::current()) app->juggler().add(particals);
            particals->start();
            particals->prewarm(10 * params.particlePrewarm);
            particals->setTouchable(false);
        }
    }

    // First assembly.
    planetSprite = std::make_shared<engine::Sprite>();
    planetSprite->addChild(planetImage);
    planetImage->setTouchable(true);
    planetImage->setScale(fromAtlas ? planetImage->scaleX() * atlasScale : planetImage->scaleX() / displFactor);
    if (atmosphereImage_) {
        planetSprite->addChild(atmosphereImage_);
        atmosphereImage_->setTouchable(false);
        atmosphereImage_->setScale(atmosphereImage_->scaleX() / displFactor);
    }
    planetSprite->addChild(maskF_);
}

// Displacement baked in once, the surface and the atmosphere each in a step of
// its own (each one a draw through a filter and a new texture).
void PlanetNew::displayBakeSurface() {
    if (params.displacementMap && !displayFromAtlas_) {
        bake(planetImage, planetTexture, params.displacementMap, params.surfaceDisplacement, true, ownsPlanetTexture_);
        ownsPlanetTexture_ = true;
    }
    params.displacementMap.reset();
}

void PlanetNew::displayBakeAtmosphere() {
    const PlanetDisplays::Atlases& atlases = atlasesOf(displays_);
    const double ps = planetSize;
    if (atmosphereImage_) {
        TexturePtr atmosphereMap = firstBodyTexture(atlases.main, "map_atmosphere");
        if (atmosphereMap) {
            const double d = toInt32(atmosphereDisplacementInUse * ps / 60);
            bake(atmosphereImage_, atmosphereTexture_, atmosphereMap, d, false, true);
        }
    }

}

void PlanetNew::displayAssemble() {
    const PlanetDisplays::Atlases& atlases = atlasesOf(displays_);
    const double ps = planetSize;
    const bool star = GenType == type_star;
    // Masks and shading.
    planetImage->setMask(maskF_);
    if (atmosphereImage_) atmosphereImage_->setMask(maskF_);
    if (planetInnerShadow) {
        planetSprite->addChild(planetInnerShadow);
        planetInnerShadow->setScale(planetInnerShadow->scaleX() + 0.0035);
    }
    if (planetBlink) {
        planetBlink->setScale(planetInnerShadow ? planetInnerShadow->scaleX() : 1.0);
        planetSprite->addChild(planetBlink);
    }
    if (!star) {
        TexturePtr outer = firstBodyTexture(atlases.planets, look_.outerShadow);
        if (outer) {
            planetOuterShadow = std::make_shared<engine::Image>(outer);
            planetOuterShadow->setPivotX(outer->width() / 2);
            planetOuterShadow->setPivotY(outer->height() / 2);
            planetOuterShadow->setPosition(ps / 2, ps / 2);
            planetOuterShadow->setScale((planetInnerShadow ? planetInnerShadow->scaleX() : 1.0) + 0.0055);
            planetOuterShadow->setAlpha(0.7);
            planetOuterShadow->setBlendMode(engine::BlendMode::Multiply);
            planetOuterShadow->setTextureSmoothing(engine::TextureSmoothing::Trilinear);
            planetSprite->addChild(planetOuterShadow);
        }
    }
    // Rings (their draws were made when the pipeline finished).
    if (hasRings && ringStyle >= 1 && ringStyle <= 3) {
        TexturePtr ring = firstBodyTexture(atlases.planets, "rings" + std::to_string(ringStyle));
        if (ring) {
            ringImage1 = std::make_shared<engine::Image>(ring);
            ringImage1->setPivotX(ring->width() / 2 + 6);
            ringImage1->setPivotY(ring->height() / 2);
            ringImage1->setPosition(ps / 2, ps / 2);
            ringImage1->setAlpha(0.6);
            const double stations = atlases.stationsScale > 0 ? atlases.stationsScale : 1.0;
            ringImage1->setScale(0.464 * ps / 188 / stations);
            planetSprite->addChild(ringImage1);
        }
    }
    applyShadeRotation();
    if (particals) addChild(particals);
    addChild(planetSprite);
    setTouchable(true);
}

void PlanetNew::setShadeRotation(double radians) {
    shadeRotation_ = radians;
    applyShadeRotation();
}

void PlanetNew::applyShadeRotation() {
    // The images pivot on the disc's centre.
    for (const auto& shade : {planetInnerShadow, planetBlink, planetOuterShadow})
        if (shade) shade->setRotation(shadeRotation_);
}

// ---------------------------------------------------------------------------
// Animation and teardown

void PlanetNew::Update(double dt) {
    const PlanetDisplays::Effects& effects = effectsOf(displays_);
    if (destroyed_ || killMe) return;
    if (hasSurfaceImage) {
        planetImageX += rotationSpeed * dt * 60;
        if (planetImageX > 0) {
            planetImageX = -2.0 * planetSize;
            if (maskF_) maskF_->setX(0);
        }
        if (planetImage && maskF_) planetImage->setX(planetImageX);
    }
    if (hasSurfaceImage && hasAtmosphereImage) {
        atmosphereImageX += 2 * rotationSpeed * dt * 60;
        if (atmosphereImageX > 0) atmosphereImageX = -2.0 * planetSize;
        if (atmosphereImage_ && maskF_) atmosphereImage_->setX(atmosphereImageX);
    }
    // Surface window at drawing resolution.
    surfaceOffset = toInt32(std::fmod(-planetImageX * displFactor, std::max(1, 2 * h)));

    const int32_t id = planetType->_id;
    auto* par = parent();
    double px = par ? par->x() : 0, py = par ? par->y() : 0;
    if (id >= PlanetType::StarN_Burster->_id && id <= PlanetType::StarN_Quark->_id) {
        neutronParTime += dt;
        neutronAngle += neutronAngleSpeed * dt;
        if (neutronParTime > 0.1 && par) {
            neutronParTime = std::fmod(neutronParTime, 0.1);
            if (planetType == PlanetType::StarN_Quark) neutronBaseAngle += 0.03;
            double r = planetSize / 1.5, c = std::cos(neutronBaseAngle), s = std::sin(neutronBaseAngle);
            double wob = neutronAngleDelta * std::sin(neutronAngle);
            if (effects.AddNeutronPart) {
                effects.AddNeutronPart(neutronParSpeed * 0.5 * 20, neutronBaseAngle + wob, px + r * c, py + r * s,
                                       false);
                effects.AddNeutronPart(neutronParSpeed * 0.5 * 20, neutronBaseAngle + kPi + 1.02 * wob, px - r * c,
                                       py - r * s, false);
                effects.AddNeutronPart(neutronParSpeed * 20, neutronBaseAngle + wob, px + r * c, py + r * s, true);
                effects.AddNeutronPart(neutronParSpeed * 20, neutronBaseAngle + kPi + wob, px - r * c, py - r * s,
                                       true);
            }
        }
        return;
    }
    if (planetType == PlanetType::BlackHole && blackHoleDiskParts < 2 && blackHoleHalo) {
        blackHoleDiskParts += 1;
        int n = blackHoleDiskParts;
        if (effects.AddBlackHoleDisk)
            effects.AddBlackHoleDisk(this, (kPi / 1.5) / (n + 1), n * kPi, px, py, planetSize / 298.0, true,
                                     blackHoleColor);
        return;
    }
    if (id >= PlanetType::StarM_RedDwarf->_id && id <= PlanetType::StarCarbonS->_id &&
        planetType != PlanetType::StarPreon && planetType != PlanetType::StarT_BrownDwarf &&
        planetType != PlanetType::StarL_BrownDwarf) {
        neutronParTime += dt;
        if (neutronParTime > 6 && par) {
            neutronParTime = std::fmod(neutronParTime, 6.0);
            prevFlareAngle += Rndm::Float(kPi * 0.25, kPi * 1.5);
            if (effects.AddStarTailPart)
                effects.AddStarTailPart(1.0, prevFlareAngle, px + (planetSize / 2.1) * std::cos(prevFlareAngle),
                                        py + (planetSize / 2.1) * std::sin(prevFlareAngle), true,
                                        planetSize / 600.0, planetType->color);
        }
    }
}

void PlanetNew::Destroy() {
    if (destroyed_) return; // a second call must not release anything twice
    destroyed_ = true;
    leaveDisplayQueue();
    cancelPainting();
    if (particals) {
        if (auto* app = engine::Application::current()) app->juggler().remove(particals.get());
        particals->stop(true);
        removeChild(particals.get(), true);
        particals.reset();
    }
    if (planetImage) planetImage->setMask(nullptr);
    if (atmosphereImage_) atmosphereImage_->setMask(nullptr);
    ringImage1.reset();
    ringImage2.reset();
    planetInnerShadow.reset();
    planetBlink.reset();
    planetOuterShadow.reset();
    if (planetSprite) {
        planetSprite->removeChildren(0, -1, true);
        removeChild(planetSprite.get(), true);
    }
    planetImage.reset();
    atmosphereImage_.reset();
    maskF_.reset();
    planetSprite.reset();
    _prop_Atmosphere.clear();
    _prop_Composition.clear();
    _prop_Materials.clear();
    pixels.clear();
    pixelsAtmosphere.clear();
    // Textures the body made itself are freed; atlas textures (displacement maps,
    // prepared pictures of named bodies) are shared and only let go.
    if (planetTexture && ownsPlanetTexture_) planetTexture->dispose();
    planetTexture.reset();
    if (atmosphereTexture_) atmosphereTexture_->dispose();
    atmosphereTexture_.reset();
    params.displacementMap.reset();
    textureOrig.clear();
    bitmapData = ArgbBitmap{};
    bitmapDataAtmosphere = ArgbBitmap{};
    removeEventListeners();
    GameObject::Destroy();
}
