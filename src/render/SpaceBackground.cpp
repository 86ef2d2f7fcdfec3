/*
 * Paints a starry sky, with an optional noise nebula under its stars, into one render texture and
 * shows it as a child image that a displacement lens can bend. Draw builds the sky at once, takes
 * over one made ahead by PrepareSky, or shows the stars first and lets the nebula follow. A worker
 * thread computes nebula pixels; uploading and painting happen in AdvancePrepared, which has to be
 * called repeatedly for either kind of job to progress. The star stamps are static and shared by
 * all instances, while textures and jobs belong to one instance.
 */
#include "render/SpaceBackground.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/TimedSection.h"
#include "engine/app/Application.h"
#include "engine/WorkerThread.h"
#include "engine/display/Image.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/events/Event.h"
#include "engine/filters/DisplacementMapFilter.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchEvent.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "objects/Planets/PerlinNoise.h"
#include "base/screen.h"
#include "base/GameAtlases.h"
#include "base/GameGlobals.h"
#include "system/Gradientmaker.h"
#include "base/Rndm.h"
#include "system/Save/SettingsSave.h"

// Set by initStamps and cleared by resetStatics; Draw and AdvancePrepared test it before they
// paint, so the stamps are built on first use.
bool SpaceBackground::inited = false;
// Runs parallel to bgStarsColors: index k in both is row k of kStamps, so the two must be filled
// and cleared together.
std::vector<std::shared_ptr<engine::Image>> SpaceBackground::bgStars;
std::vector<std::vector<uint32_t>> SpaceBackground::bgStarsColors;

namespace {

// One kind of star: the texture name prefix looked up in the atlas, the opacity of its image, and
// the four tints a stamp picks from.
struct StampRow {
    const char* name;
    double alpha;
    uint32_t colors[4];
};
// Row order matters, because weightedDraw favours low indexes: with six rows the first is picked
// 11 times in 36 and the last once. The same holds for the tints in a row, at 7, 5, 3 and 1 in 16.
// Reordering rows or colours changes every sky made from a given seed.
const StampRow kStamps[6] = {
    {"bg_starSmall", 0.4, {0xFF747474, 0xFF4C6A7A, 0xFF7A664C, 0xFF7A664C}},
    {"bg_starMedR", 0.8, {0xFFC39758, 0xFFD8B6B5, 0xFF8DA2DE, 0xFF8DA2DE}},
    {"bg_starMed", 0.7, {0xFFC39758, 0xFFD8B6B5, 0xFF8DA2DE, 0xFF8DA2DE}},
    {"bg_starBigR", 0.8, {0xFF266DAF, 0xFFE3FFFF, 0xFFD8B6B5, 0xFFC39758}},
    {"bg_starBig", 0.8, {0xFF266DAF, 0xFF98D2FF, 0xFF8DA2DE, 0xFFC39758}},
    {"bg_starLarge", 1.0, {0xFFF5FDFF, 0xFF98D2FF, 0xFFFFCE64, 0xFF8DA2DE}},
};
// A stamp's size against the interface scale (1.25 by default).
constexpr double kStampScalePerUIScale = 1.0 / 3;

bool canPaint() {
    engine::Application* app = engine::Application::current();
    return app && app->ok();
}

// Gives null both for a missing atlas and for a prefix that matches nothing, so the caller has one
// case to handle.
std::shared_ptr<engine::Texture> firstWithPrefix(const std::shared_ptr<engine::TextureAtlas>& atlas,
                                                 const std::string& prefix) {
    if (!atlas) return nullptr;
    auto all = atlas->getTextures(prefix);
    return all.empty() ? nullptr : all.front();
}

} // namespace

// After this the next paint looks the stamps up again, which is needed once the atlas they came
// from has been replaced.
void SpaceBackground::resetStatics() {
    inited = false;
    bgStars.clear();
    bgStarsColors.clear();
}

// A width or height of 0 means the current screen size, and a negative border counts as 0. The
// painted size starts equal to the wanted size, so fitToScreen has something to compare with
// before the first Draw.
SpaceBackground::SpaceBackground(int32_t width, int32_t height, int32_t extraBorders) {
    SizeX = width == 0 ? screen::width : width;
    SizeY = height == 0 ? screen::height : height;
    paintedX = SizeX;
    paintedY = SizeY;
    bgExtraBorders = static_cast<uint32_t>(std::max(0, extraBorders));
}

SpaceBackground::~SpaceBackground() = default;

// Adds an entry for each row even when its texture is not found, since skipping one would shift
// the later stamps away from their index in kStamps.
void SpaceBackground::initStamps() {
    bgStars.clear();
    bgStarsColors.clear();
    for (const StampRow& row : kStamps) {
        std::shared_ptr<engine::Texture> tex = firstWithPrefix(GameAtlases::MAIN_SPRITES, row.name);
        if (!tex) {
            engine::Log::errorOnce(std::string("space background: no star stamp '") + row.name +
                                   "' in the main atlas; a plain dot stands in");
            if (canPaint()) tex = engine::Texture::fromColor(3, 3, 0xFFFFFFFF);
        }
        auto img = std::make_shared<engine::Image>(tex);
        img->setAlpha(row.alpha);
        bgStars.push_back(img);
        bgStarsColors.push_back({row.colors[0], row.colors[1], row.colors[2], row.colors[3]});
    }
    inited = true;
}

namespace {
// Picks an index from 0 to n - 1 with low ones more likely, as index k has a chance of (2(n - k) -
// 1) / n². With n = 6, r = 0.25 gives 6 - 0.5 * 6 = 3, and r = 0.81 gives floor(0.6) = 0. An r of
// exactly 0 would give n itself, which paintSky has to tolerate.
int32_t weightedDraw(Rndm& draws, int32_t n) {
    const double r = draws.nextFloat(0, 1);
    return engine::toInt32(std::floor(n - std::sqrt(r) * n));
}
} // namespace

int32_t SpaceBackground::weightedRandom(int32_t n) { return weightedDraw(Rndm::instance(), n); }

// Each stamp takes its draws in the order k, c, x, y, so the same generator state, density and
// size give the same stars. Adding, dropping or swapping a draw changes every star after it.
// Positions are in texture points, not screen points.
std::vector<SpaceBackground::Stamp> SpaceBackground::drawStamps(Rndm& draws, uint32_t density, int32_t w, int32_t h) {
    std::vector<Stamp> out;
    out.reserve(density);
    for (uint32_t i = 0; i < density; ++i) {
        Stamp s{};
        s.k = weightedDraw(draws, 6);
        s.c = weightedDraw(draws, 4);
        s.x = draws.nextInteger(0, w);
        s.y = draws.nextInteger(0, h);
        out.push_back(s);
    }
    return out;
}

// Without loaded settings the scale is 1.25 / 3, about 0.417. AdvancePrepared stores this value
// with a sky painted ahead so that Draw can tell when the interface scale has changed.
double SpaceBackground::stampScale() {
    return (GameGlobals::save_settings ? GameGlobals::save_settings->_settings2.UIScale : 1.25) * kStampScalePerUIScale;
}

// Draws the nebula first so that the stars lie over it; a null nebula paints the stars alone. It
// does not clear the target, so a reused texture must be cleared by the caller.
void SpaceBackground::paintSky(engine::RenderTexture& target, engine::Image* nebula, double nebulaAlpha,
                               const std::vector<Stamp>& stamps) {
    const double scale = stampScale();
    target.drawBundled([&] {
        if (nebula) target.draw(*nebula, nullptr, nebulaAlpha);
        for (const Stamp& s : stamps) {
            // An index equal to the number of stamps can come out of weightedDraw; such a stamp is
            // left out, while an out-of-range colour is clamped to the last one below.
            if (s.k < 0 || s.k >= static_cast<int32_t>(bgStars.size())) continue;
            // The image is shared by all stamps of its kind, so tint, position and scale are set
            // anew before each draw.
            engine::Image& img = *bgStars[static_cast<size_t>(s.k)];
            const auto& cols = bgStarsColors[static_cast<size_t>(s.k)];
            // Only the RGB part is a tint; opacity was set on the image in initStamps.
            img.setColor(cols[static_cast<size_t>(std::clamp(s.c, 0, 3))] & 0xFFFFFF);
            img.setTextureSmoothing(engine::TextureSmoothing::Bilinear);
            img.setPosition(s.x, s.y);
            img.setScale(scale);
            target.draw(img, nullptr, 1.0);
        }
    });
}

// Stretches the values found in the grid over the whole palette and replaces them in place,
// returning the same grid. With values from 10 to 30 and five colours, 20 becomes 4 * (10 / 20) =
// 2, the third colour. Rows and columns beyond the grid's real size are ignored.
std::vector<std::vector<uint32_t>>& SpaceBackground::Normilize(std::vector<std::vector<uint32_t>>& pixels,
                                                                const std::vector<uint32_t>& colors, int32_t rows,
                                                                int32_t cols) {
    double mn = 1000000, mx = 0;
    for (int32_t i = 0; i < rows && i < static_cast<int32_t>(pixels.size()); ++i)
        for (int32_t j = 0; j < cols && j < static_cast<int32_t>(pixels[static_cast<size_t>(i)].size()); ++j) {
            const double v = pixels[static_cast<size_t>(i)][static_cast<size_t>(j)];
            if (v < mn) mn = v;
            if (v > mx) mx = v;
        }
    const double n = static_cast<double>(colors.size());
    // With no palette the grid stays as it was; the index arithmetic below needs at least one
    // colour.
    if (colors.empty()) return pixels;
    for (int32_t i = 0; i < rows && i < static_cast<int32_t>(pixels.size()); ++i) {
        auto& row = pixels[static_cast<size_t>(i)];
        for (int32_t j = 0; j < cols && j < static_cast<int32_t>(row.size()); ++j) {
            const double v = row[static_cast<size_t>(j)];
            uint32_t idx = engine::toUint32((n - 1) * ((v - mn) / (mx - mn)));
            // Keeps the lookup inside the palette for an index the conversion puts out of range;
            // the first colour is used instead.
            if (idx >= colors.size()) idx = 0;
            row[static_cast<size_t>(j)] = colors[idx];
        }
    }
    return pixels;
}

// A nebula job and all that is made from it. The worker reads only order and writes only pixels,
// so the drawing side may set the other fields while it runs, but must see done ready before it
// touches pixels. Empty pixels with a nebula texture mean that the upload is complete.
struct SpaceBackground::PreparedNebula {
    NebulaOrder order;
    engine::Bitmap pixels;
    std::shared_future<void> done;
    // The whole sky, when asked for (PrepareSky): what else it follows from,
    // the nebula uploaded, then the sky painted with its stamps.
    bool skyWanted = false;
    uint32_t density = 0;
    double nebulaAlpha = 0.5;
    double scaleKoef = 1;
    // The stamp scale the sky was painted with; Draw rejects the sky if stampScale() has since
    // moved away from it.
    double stampScale = 0;
    std::shared_ptr<engine::Texture> nebula;
    int32_t uploadedRows = 0;  // of the nebula's pixels, a band a call
    std::vector<Stamp> stamps;
    std::unique_ptr<engine::RenderTexture> sky;
    // Disposes only what is still held here: Draw moves the nebula or the sky out when it uses
    // them, which leaves these pointers null.
    ~PreparedNebula() {
        if (nebula) nebula->dispose();
        if (sky) sky->dispose();
    }
};

namespace {

// Sends the next band of a made nebula's pixels to its texture (a quarter of
// the rows a call, so that no frame sends them all); true once every row is
// sent and the pixels are let go. False with no texture when none can be made.
constexpr int32_t kUploadBands = 4;

} // namespace

// Needs non-empty pixels. A false result has two meanings: with p.nebula set there are more bands
// to send, with p.nebula null the texture could not be made and the caller should give up.
bool SpaceBackground::uploadBand(PreparedNebula& p) {
    const int32_t w = p.pixels.width(), h = p.pixels.height();
    if (!p.nebula) p.nebula = engine::Texture::empty(w, h, 1.0);
    if (!p.nebula || !p.nebula->base()) {
        p.nebula.reset();
        return false;
    }
    // Rounded up so that four calls are enough: h = 675 gives bands of 169, 169, 169 and 168 rows.
    // The min below cuts the last band to what is left.
    const int32_t band = (h + kUploadBands - 1) / kUploadBands;
    const int32_t rows = std::min(band, h - p.uploadedRows);
    // Opaque pixels are their own premultiplied form.
    p.nebula->base()->uploadRegion(0, p.uploadedRows, w, rows,
                                   p.pixels.data() + static_cast<size_t>(p.uploadedRows) * static_cast<size_t>(w) * 4);
    p.uploadedRows += rows;
    if (p.uploadedRows < h) return false;
    // Besides freeing memory, the empty bitmap is the sign by which Draw and both advance methods
    // know the upload has ended.
    p.pixels = engine::Bitmap();
    return true;
}

// The thread starts with the first job, so a background that posts none does not create one.
engine::WorkerThread& SpaceBackground::painter() {
    if (!painter_) painter_ = std::make_unique<engine::WorkerThread>();
    return *painter_;
}

// Works out the texture size in points and its scale against the bordered sky. A 1920x1080 sky
// without borders gets 1200 / 1920 = 0.625, so 1200x675; at a quality of 0.5 the limit of 900
// gives 900x506. On false, g is left untouched.
bool SpaceBackground::geometry(Geometry& g) const {
    const int32_t wb = SizeX + 2 * static_cast<int32_t>(bgExtraBorders);
    const int32_t hb = SizeY + 2 * static_cast<int32_t>(bgExtraBorders);
    double limit = 1200;
    if (GameGlobals::save_settings) {
        const double q = GameGlobals::save_settings->_settings.graphics_planets_displ;
        if (q == 0.5) limit = 900;
        else if (q == 0.25) limit = 600;
    }
    double scaleKoef = limit / std::max(1, std::max(wb, hb));
    // A sky smaller than the limit keeps its own size: 800x600 stays at scale 1 rather than being
    // enlarged.
    if (scaleKoef > 1) scaleKoef = 1;
    int32_t w = engine::toInt32(wb * scaleKoef), h = engine::toInt32(hb * scaleKoef);
    // A texture over the device limit cannot be made: retry smaller, down to one point.
    while ((w * scaleKoef > maxTextureSide || h * scaleKoef > maxTextureSide) && w > 1 && h > 1) {
        // The texture is created w points wide at scale scaleKoef, so the side compared with the
        // limit is their product, and each pass shrinks both factors.
        scaleKoef *= 0.9;
        w = engine::toInt32(wb * scaleKoef);
        h = engine::toInt32(hb * scaleKoef);
    }
    if (w < 1 || h < 1 || w * scaleKoef > maxTextureSide || h * scaleKoef > maxTextureSide) return false;
    g.w = w;
    g.h = h;
    g.scaleKoef = scaleKoef;
    return true;
}

// Gathers everything the nebula's pixels depend on. The order is also the key by which a prepared
// job is matched to a Draw, so a new input to PaintNebula has to be added here and to the
// comparison. The palette is resolved before the worker gets the order.
SpaceBackground::NebulaOrder SpaceBackground::nebulaOrder(const Geometry& g, uint32_t seed,
                                                          const std::vector<uint32_t>& nebulaColors,
                                                          uint32_t nebulaStepsMultiply) const {
    NebulaOrder order;
    order.width = g.w;
    order.height = g.h;
    order.borders = bgExtraBorders;
    order.seed = seed;
    order.palette = Gradientmaker::MakeGradient(nebulaColors, nebulaStepsMultiply, 0);
    if (order.palette.empty()) order.palette = nebulaColors;
    return order;
}

// Uses nothing but the order, which lets it run on the worker thread as well as directly from
// Draw.
engine::Bitmap SpaceBackground::PaintNebula(const NebulaOrder& order) {
    const int32_t w = order.width, h = order.height;
    const double hScale = static_cast<double>(w) / h;
    std::vector<uint32_t> px;
    // Multiplying by w / h makes the two noise bases equal when there are no borders: for 1200x675
    // both come to 3000. Borders can push a base to zero or below, in which case 1 is used.
    double bx = (w - 2.0 * order.borders) * 2.5, by = (h - 2.0 * order.borders) * 2.5 * hScale;
    if (!(bx > 0)) bx = 1;
    if (!(by > 0)) by = 1;
    PerlinNoise::perlinNoise(px, w, h, bx, by, 6, static_cast<int32_t>(order.seed), true, false, 20, true);
    // Normilize over the noise's bytes: every value's colour is looked up once,
    // by the same arithmetic as for every pixel.
    const size_t n = std::min(px.size(), static_cast<size_t>(w) * static_cast<size_t>(h));
    double mn = 1000000, mx = 0;
    for (size_t i = 0; i < n; ++i) {
        const double v = px[i] & 0xFF;
        if (v < mn) mn = v;
        if (v > mx) mx = v;
    }
    const std::vector<uint32_t>& colors = order.palette;
    // A noise value is one byte, so 256 lookups replace the division for each pixel. Entries
    // outside mn to mx are filled too but are not read, because no pixel holds such a value.
    uint32_t lookup[256];
    for (uint32_t v = 0; v < 256; ++v) {
        if (colors.empty()) {
            lookup[v] = v;
            continue;
        }
        // With bytes from 50 to 200 and 16 colours, 125 gives 15 * 0.5 = 7.5 and so index 7.
        uint32_t idx = engine::toUint32((static_cast<double>(colors.size()) - 1) * ((v - mn) / (mx - mn)));
        if (idx >= colors.size()) idx = 0;
        lookup[v] = colors[idx];
    }
    // The grey fill stays visible only where the noise returned fewer values than the bitmap has
    // pixels.
    engine::Bitmap bmp(w, h, 0xFF404040);
    uint8_t* out = bmp.data();
    for (size_t i = 0; i < n; ++i, out += 4) {
        // Turns ARGB into the bitmap's byte order of red, green, blue, alpha: 0xFF266DAF is stored
        // as 26 6D AF FF. Alpha is forced to full, which the uploads rely on when they treat the
        // pixels as premultiplied.
        const uint32_t argb = 0xFF000000u | lookup[px[i] & 0xFF];
        out[0] = (argb >> 16) & 0xFF;
        out[1] = (argb >> 8) & 0xFF;
        out[2] = argb & 0xFF;
        out[3] = 0xFF;
    }
    return bmp;
}

void SpaceBackground::PrepareNebula(uint32_t seed, const std::vector<uint32_t>& nebulaColors,
                                    uint32_t nebulaStepsMultiply) {
    Geometry g;
    if (!canPaint() || !geometry(g)) return;
    NebulaOrder order = nebulaOrder(g, seed, nebulaColors, nebulaStepsMultiply);
    // Asking again for the same nebula keeps the running or finished job, along with any sky
    // already painted from it.
    if (prepared_ && prepared_->order == order) return;
    auto job = std::make_shared<PreparedNebula>();
    job->order = std::move(order);
    // A nebula given up before its turn (another was asked for since) is not painted.
    std::weak_ptr<PreparedNebula> wanted = job;
    // The lambda holds a weak pointer, so replacing prepared_ is enough to cancel a job still in
    // the queue. Once painting has begun, the locked pointer keeps the job alive until its pixels
    // are stored.
    job->done = painter().post([wanted] {
        if (auto j = wanted.lock()) j->pixels = PaintNebula(j->order);
    });
    prepared_ = std::move(job);
}

// Returns the texture this object owns, or null when nothing can be painted. The pointer is good
// until a later Draw replaces the texture or Clear disposes it. A null nebulaColors gives stars
// alone.
engine::RenderTexture* SpaceBackground::Draw(uint32_t seed, uint32_t density, const std::vector<uint32_t>* nebulaColors,
                                             uint32_t nebulaStepsMultiply, double nebulaAlpha, bool) {
    _seed = seed;
    _density = density;
    lastStamps.clear();
    lastNebulaPrepared = false;
    lastSkyPrepared = false;
    // A nebula still on its way belongs to the sky being replaced and must not be painted into the
    // new one.
    late_.reset();
    try {
        if (!inited) initStamps();
        // The previous sky goes, lens included.
        if (_img) {
            if (_img->filter()) {
                _img->filter()->dispose();
                _img->setFilter(nullptr);
            }
            removeChild(_img, true);
            _img = nullptr;
        }
        // Painted for the screen as it is now: no stretch.
        paintedX = SizeX;
        paintedY = SizeY;
        setScale(1);
        // A prepared nebula is used by this Draw or by none.
        std::shared_ptr<PreparedNebula> prepared = std::move(prepared_);
        Geometry g;
        if (!geometry(g)) throw std::runtime_error("no render texture size fits");
        const int32_t w = g.w, h = g.h;
        const double scaleKoef = g.scaleKoef;
        lastScaleKoef = scaleKoef;
        lastWidth = w;
        lastHeight = h;
        const bool paint = canPaint();
        // The whole sky painted ahead for these arguments (its stamps follow
        // from them) is shown as it is; the stamps' draws are taken all the same.
        if (paint && prepared && prepared->sky && nebulaColors && prepared->density == density &&
            prepared->nebulaAlpha == nebulaAlpha && prepared->scaleKoef == scaleKoef &&
            prepared->stampScale == stampScale() &&
            prepared->order == nebulaOrder(g, seed, *nebulaColors, nebulaStepsMultiply)) {
            // The sky already has its stars, but these draws fill lastStamps and leave the shared
            // generator where a full paint would leave it, so later users of it see the same
            // sequence on both paths.
            Rndm::seed(_seed);
            Rndm::reset();
            lastStamps = drawStamps(Rndm::instance(), density, w, h);
            if (_texture) _texture->dispose();
            _texture = std::move(prepared->sky);
            textureScale_ = scaleKoef;
            lastNebulaPrepared = lastSkyPrepared = true;
            showTexture(scaleKoef);
            return _texture.get();
        }
        // A sky of the same size is painted into the last one's texture, cleared.
        if (_texture && (!paint || _texture->width() != w || _texture->height() != h || textureScale_ != scaleKoef)) {
            // The scale is compared as well as the size, because the same number of points at
            // another scale means another number of pixels.
            _texture->dispose();
            _texture.reset();
        }
        if (paint && _texture) {
            _texture->clear(0, 0);
        } else if (paint) {
            _texture = std::make_unique<engine::RenderTexture>(w, h, true, scaleKoef);
            textureScale_ = scaleKoef;
        }

        // Nebula.
        std::shared_ptr<engine::Image> nebulaImg;
        std::shared_ptr<engine::Texture> nebulaTex;
        if (nebulaColors && paint) {
            NebulaOrder order = nebulaOrder(g, seed, *nebulaColors, nebulaStepsMultiply);
            engine::Bitmap painted;
            // Waiting for zero seconds only asks whether the worker has finished; it does not
            // block.
            const bool making = prepared && prepared->order == order &&
                                prepared->done.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
            if (making && nebulaMayComeLate) {
                // Still being painted (a jump just after its route): it comes late rather than be waited for.
                prepared->skyWanted = false;
                // advanceLate paints with the alpha and scale stored in the job, so they are taken
                // from this Draw. Changing them is possible while the worker runs, as it does not
                // read them.
                prepared->nebulaAlpha = nebulaAlpha;
                prepared->scaleKoef = scaleKoef;
                late_ = std::move(prepared);
            } else if (prepared && prepared->order == order) {
                // Blocks until the pixels are there if a late nebula is not allowed. wait() does
                // not rethrow, so a job whose future holds an exception shows up as empty pixels
                // and is handled as not prepared below.
                prepared->done.wait();
                if (prepared->nebula && prepared->pixels.empty()) {
                    // Uploaded ahead, not painted yet.
                    nebulaTex = std::move(prepared->nebula);
                    lastNebulaPrepared = true;
                } else {
                    // Also covers a nebula caught between two bands: the pixels are still whole,
                    // so a new texture is made from them and the partly filled one is disposed
                    // with the job.
                    painted = std::move(prepared->pixels);
                    lastNebulaPrepared = !painted.empty();
                }
            }
            if (late_) {
                lastNebulaPrepared = true;
            } else if (!nebulaTex && painted.empty() && nebulaMayComeLate) {
                // The stars now, the nebula under them when the worker has made it.
                auto job = std::make_shared<PreparedNebula>();
                job->order = std::move(order);
                job->nebulaAlpha = nebulaAlpha;
                job->scaleKoef = scaleKoef;
                std::weak_ptr<PreparedNebula> wanted = job;
                job->done = painter().post([wanted] {
                    if (auto j = wanted.lock()) j->pixels = PaintNebula(j->order);
                });
                late_ = std::move(job);
            } else if (!nebulaTex) {
                if (painted.empty()) painted = PaintNebula(order);
                // Opaque pixels are their own premultiplied form.
                nebulaTex = engine::Texture::fromPremultiplied(painted.width(), painted.height(), painted.data(), 1.0);
            }
            if (nebulaTex) nebulaImg = std::make_shared<engine::Image>(nebulaTex);
        }

        // The stamps follow from the seed alone: four draws each (k, c, x, y).
        Rndm::seed(_seed);
        Rndm::reset();
        lastStamps = drawStamps(Rndm::instance(), density, w, h);
        // The late repaint clears the texture, so it needs these stamps to put the same stars
        // back.
        if (late_) late_->stamps = lastStamps;
        if (paint && _texture) {
            paintSky(*_texture, nebulaImg.get(), nebulaAlpha, lastStamps);
            showTexture(scaleKoef);
        }
        // The nebula is now part of the render texture, so its own texture is no longer needed.
        if (nebulaTex) nebulaTex->dispose();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("space background: the sky could not be painted (") + e.what() +
                           "); an empty one stands in");
        late_.reset();
        if (_img) {
            removeChild(_img, true);
            _img = nullptr;
        }
        _texture.reset();
        if (canPaint()) _texture = std::make_unique<engine::RenderTexture>(200, 200, true, 1.0);
    }
    return _texture.get();
}

// Needs a texture in _texture. Undoes the reduction, so at 0.625 the image is scaled by 1.6 and
// 1200 points cover 1920 again, and moves it up and left so that the borders hang over every edge.
void SpaceBackground::showTexture(double scaleKoef) {
    auto image = std::make_shared<engine::Image>(_texture->texture());
    image->setTextureSmoothing(engine::TextureSmoothing::Bilinear);
    image->setScale(1 / scaleKoef);
    image->setPosition(-static_cast<double>(bgExtraBorders), -static_cast<double>(bgExtraBorders));
    _img = addChild(image);
}

// Centres the lens on a moving finger. The map position is its top left corner, counted from the
// image's corner, which lies one border outside the screen: a touch at 500 with a map 200 wide and
// a border of 50 gives 500 - 100 + 50 = 450.
void SpaceBackground::onTouch(engine::Event& event) {
    auto* te = dynamic_cast<engine::TouchEvent*>(&event);
    if (!te || !displacmentFilter) return;
    const engine::Touch* t = te->getTouch(this);
    if (!t || t->phase != engine::TouchPhase::Moved) return;
    displacmentFilter->setMapX(t->globalX - filterWidth / 2.0 + bgExtraBorders);
    displacmentFilter->setMapY(t->globalY - filterHeight / 2.0 + bgExtraBorders);
}

// Stretches the sky already painted instead of painting it anew; the new size takes full effect at
// the next Draw, which sets the scale back to 1.
void SpaceBackground::fitToScreen(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) return;
    SizeX = width;
    SizeY = height;
    // The larger ratio covers the screen without gaps: a sky painted at 1920x1080 and shown at
    // 2560x1080 is scaled by 1.333 and overhangs in height. Measuring from the painted size keeps
    // repeated calls from multiplying up.
    const double s = std::max(static_cast<double>(width) / std::max(1, paintedX),
                              static_cast<double>(height) / std::max(1, paintedY));
    setScale(s);
}

void SpaceBackground::SetFilterPosition(double x, double y) {
    if (!displacmentFilter) return;
    // Screen points in the sky's own units (a stretched sky is scaled).
    if (scaleX() > 0) x /= scaleX();
    if (scaleY() > 0) y /= scaleY();
    // At a stretch of 1.5 a screen x of 300 has become 200 by here; half the lens is then taken
    // off and the border and the shift from SetFilter are added, both in unscaled units.
    displacmentFilter->setMapX(x - filterWidth / 2.0 + bgExtraBorders + filterXShift);
    displacmentFilter->setMapY(y - filterHeight / 2.0 + bgExtraBorders + filterYShift);
}

// Replaces the current lens; an empty name just removes it. It must follow Draw, because the
// filter sits on the image that Draw creates, and a new Draw drops it again.
void SpaceBackground::SetFilter(const std::string& name, int32_t xShift, int32_t yShift) {
    RemoveFilter();
    if (name.empty()) return;
    if (!_img) {
        engine::Log::errorOnce("space background: a lens asked for before the sky is painted");
        return;
    }
    // The main atlas has precedence, and the displacement atlas is tried only when the name is not
    // found there.
    std::shared_ptr<engine::Texture> map = GameAtlases::MAIN_SPRITES ? GameAtlases::MAIN_SPRITES->getTexture(name) : nullptr;
    if (!map && GameAtlases::DISPLACEMENT_SPRITES) map = GameAtlases::DISPLACEMENT_SPRITES->getTexture(name);
    if (!map) {
        engine::Log::errorOnce("space background: no displacement map '" + name + "'");
        return;
    }
    filterWidth = engine::toUint32(map->width());
    filterHeight = engine::toUint32(map->height());
    displacmentFilter = std::make_shared<engine::DisplacementMapFilter>(
        map, engine::DisplacementMapFilter::Red, engine::DisplacementMapFilter::Green, filterWidth, filterHeight);
    displacmentFilter->setMapRepeat(false);
    filterXShift = xShift;
    filterYShift = yShift;
    if (currentSystemName && currentSystemName() == "Sagittarius A*") {
        // The lens of the galaxy's centre is twice as wide; it bends as hard.
        displacmentFilter->setMapScaleX(displacmentFilter->mapScaleX() * 2);
        displacmentFilter->setMapScaleY(displacmentFilter->mapScaleY() * 2);
        // The stored size has to grow with the map, since half of it is used to centre the lens: a
        // map 200 wide now needs an offset of 200 instead of 100.
        filterWidth *= 2;
        filterHeight *= 2;
    }
    _img->setFilter(displacmentFilter);
}

void SpaceBackground::RemoveFilter() {
    if (_img && _img->filter()) {
        _img->filter()->dispose();
        _img->setFilter(nullptr);
    }
}

// Drops the sky on show and its late nebula but leaves prepared_ alone, so a sky made ahead
// survives for the next Draw.
void SpaceBackground::Clear() {
    late_.reset();
    // Has to come before the image is removed, as the filter is reached through _img.
    RemoveFilter();
    if (_img) {
        removeChild(_img, true);
        _img = nullptr;
    }
    if (_texture) {
        _texture->dispose();
        _texture.reset();
    }
}

void SpaceBackground::Destroy() {
    // Removal from the parent may release the last outside reference; this one keeps the object
    // alive until dispose has run.
    auto self = weak_from_this().lock();
    Clear();
    removeFromParent(true);
    dispose();
}

// Orders the nebula and marks that the whole sky is wanted; the painting itself is left to
// AdvancePrepared. Repeating the call with the same arguments changes nothing.
void SpaceBackground::PrepareSky(uint32_t seed, uint32_t density, const std::vector<uint32_t>& nebulaColors,
                                 uint32_t nebulaStepsMultiply, double nebulaAlpha) {
    PrepareNebula(seed, nebulaColors, nebulaStepsMultiply);
    PreparedNebula* p = prepared_.get();
    if (!p) return;
    if (p->skyWanted && p->density == density && p->nebulaAlpha == nebulaAlpha) return;
    // A sky painted for another density or nebula opacity would be refused by Draw, so it is let
    // go here.
    if (p->sky) {
        p->sky->dispose();
        p->sky.reset();
    }
    p->skyWanted = true;
    p->density = density;
    p->nebulaAlpha = nebulaAlpha;
}

bool SpaceBackground::skyPrepared() const { return prepared_ && prepared_->sky != nullptr; }

// Moves the late nebula on by one step: wait, send a band, or paint. Needs late_ to be set and
// painting to be possible, both of which AdvancePrepared checks.
void SpaceBackground::advanceLate() {
    PreparedNebula* p = late_.get();
    if (p->done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    if (!p->pixels.empty()) {
        ORVANDEL_TIMED_SECTION("sky late: nebula");
        uploadBand(*p);
        // Without a texture the nebula is given up, and the sky on show keeps its stars alone.
        if (!p->nebula) late_.reset();
        return;  // painted once every band is sent
    }
    // Neither pixels nor a texture after the worker has finished means that no nebula was made.
    if (!p->nebula) {
        late_.reset();
        return;
    }
    // Under the stars of the sky on show, as its Draw would have painted them together.
    if (_texture && _texture->width() == p->order.width && _texture->height() == p->order.height &&
        textureScale_ == p->scaleKoef) {
        ORVANDEL_TIMED_SECTION("sky late: painted");
        // Repainting the same texture object lets the image on show pick up the nebula without
        // being replaced, so a lens on it stays in place.
        _texture->clear(0, 0);
        engine::Image nebula(p->nebula);
        paintSky(*_texture, &nebula, p->nebulaAlpha, p->stamps);
    }
    late_.reset();
}

// Does at most one step a call to spread the cost over frames: a nebula sent in four bands is
// painted on the fifth call. The late nebula goes first, because its sky is already on show, and
// the prepared one waits until it is done.
void SpaceBackground::AdvancePrepared() {
    if (late_) {
        if (canPaint()) advanceLate();
        return;
    }
    PreparedNebula* p = prepared_.get();
    if (!p || !p->skyWanted || p->sky || !canPaint()) return;
    if (p->done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    if (!p->pixels.empty()) {
        ORVANDEL_TIMED_SECTION("sky ahead: nebula");
        uploadBand(*p);
        // Gives up only the sky painted ahead; the pixels stay in the job, and a matching Draw can
        // still use them.
        if (!p->nebula) p->skyWanted = false;
        return;  // painted once every band is sent
    }
    if (!p->nebula) {
        p->skyWanted = false;
        return;
    }
    // Painted for the sky's size as it is now; a size changed since leaves it to the Draw.
    Geometry g;
    if (!geometry(g) || g.w != p->order.width || g.h != p->order.height) {
        p->skyWanted = false;
        return;
    }
    ORVANDEL_TIMED_SECTION("sky ahead: stamps");
    if (!inited) initStamps();
    // A generator of its own keeps work done ahead from moving the shared one, which other code
    // may be drawing from. It starts from the same seed that Draw uses.
    Rndm draws(p->order.seed);
    p->stamps = drawStamps(draws, p->density, g.w, g.h);
    // Scale and stamp scale are recorded as they were when painting, so that Draw can refuse the
    // sky if either has changed by then.
    p->scaleKoef = g.scaleKoef;
    p->stampScale = stampScale();
    auto sky = std::make_unique<engine::RenderTexture>(g.w, g.h, true, g.scaleKoef);
    engine::Image nebula(p->nebula);
    paintSky(*sky, &nebula, p->nebulaAlpha, p->stamps);
    p->nebula->dispose();
    p->nebula.reset();
    // Set last, once the painting has succeeded: a non-null sky is what skyPrepared reports and
    // what stops further steps here.
    p->sky = std::move(sky);
}
