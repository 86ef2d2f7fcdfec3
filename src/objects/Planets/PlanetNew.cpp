#include "objects/Planets/PlanetNew.h"
#include "engine/MathConstants.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <exception>
#include <fstream>
#include <sstream>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/display/Canvas.h"
#include "engine/app/Application.h"
#include "engine/anim/Juggler.h"
#include "engine/display/Image.h"
#include "engine/display/RenderTexture.h"
#include "engine/filters/DisplacementMapFilter.h"
#include "engine/filters/FragmentFilter.h"
#include "engine/io/Folders.h"
#include "engine/particles/PDParticleSystem.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/Texture.h"
#include "objects/Materials/AtmosphereType.h"
#include "objects/Materials/CompositionType.h"
#include "objects/Materials/VulcanismType.h"
#include "objects/Planets/PerlinNoise.h"
#include "objects/Planets/PlanetPalettes.h"
#include "objects/Planets/PlanetType.h"
#include "system/Gradientmaker.h"
#include "system/Rndm.h"

using engine::toInt32;
using engine::toUint32;

PlanetNew::Atlases PlanetNew::atlases;
PlanetNew::Effects PlanetNew::effects;
double PlanetNew::graphics_planets_displ = 0.5;
bool PlanetNew::displayEnabled = false;
bool PlanetNew::spreadDisplayBuilds = false;

namespace {
// Bodies whose display waits to be built, oldest first (each leaves it when destroyed).
std::deque<PlanetNew*>& displayQueue() {
    static std::deque<PlanetNew*> q;
    return q;
}
} // namespace

size_t PlanetNew::pendingDisplays() { return displayQueue().size(); }

size_t PlanetNew::BuildPendingDisplays(double budgetMs) {
    auto& q = displayQueue();
    const auto start = std::chrono::steady_clock::now();
    bool first = true;
    while (!q.empty()) {
        if (!first && std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >=
                          budgetMs)
            break;
        first = false;
        PlanetNew* body = q.front();
        q.pop_front();
        body->BuildDisplay();
    }
    return q.size();
}

void PlanetNew::leaveDisplayQueue() {
    auto& q = displayQueue();
    q.erase(std::remove(q.begin(), q.end(), this), q.end());
}
uint32_t PlanetNew::seed = 0;
bool PlanetNew::forceClouds = false;
std::string PlanetNew::shadowTextureName = "PlanetShadowDark";
std::string PlanetNew::shadowOuterTextureName = "PlanetOuterShadowDark";

namespace {


const std::vector<uint32_t> kLatitude = {50, 113, 135, 195, 135, 135, 135, 195, 135, 113, 50};
const std::vector<uint32_t> kIceColors = {0xFFD8D8D8, 0xFFE5E5E5, 0xFFF6F6F6};
const std::vector<uint32_t> kWhiteRamp = {0x00000000, 0x22FFFFFF, 0x44FFFFFF, 0x88FFFFFF, 0xAAFFFFFF};

using CT = CompositionType;

PlanetNew::TexturePtr displacementTexture(const std::string& name) {
    if (!PlanetNew::atlases.displacement) return nullptr;
    return PlanetNew::atlases.displacement(name);
}


void push(std::vector<Composition>& list, std::initializer_list<Composition> items) {
    for (const auto& c : items) list.push_back(c);
}

uint32_t middleOf(const std::vector<uint32_t>& palette) {
    return palette[palette.size() / 2];
}

std::vector<uint32_t> reversed(std::vector<uint32_t> v) {
    std::reverse(v.begin(), v.end());
    return v;
}

// The first index whose threshold the value does not exceed; -1 when none
// (a NaN value exceeds none and finds none). Thresholds never decrease.
int bandOf(const std::vector<double>& thr, double v) {
    if (std::isnan(v)) return -1;
    auto it = std::lower_bound(thr.begin(), thr.end(), v);
    return it == thr.end() ? -1 : static_cast<int>(it - thr.begin());
}

// Straight-alpha "over" of one ARGB pixel onto another.
uint32_t over(uint32_t dst, uint32_t src, double srcAlphaScale = 1.0) {
    double sa = ((src >> 24) & 0xFF) / 255.0 * srcAlphaScale;
    if (sa <= 0) return dst;
    double da = ((dst >> 24) & 0xFF) / 255.0;
    double oa = sa + da * (1 - sa);
    if (oa <= 0) return 0;
    auto ch = [&](int shift) {
        double s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
        return std::clamp(toInt32((s * sa + d * da * (1 - sa)) / oa + 0.5), 0, 255);
    };
    uint32_t a = static_cast<uint32_t>(std::clamp(toInt32(oa * 255 + 0.5), 0, 255));
    return (a << 24) | (static_cast<uint32_t>(ch(16)) << 16) | (static_cast<uint32_t>(ch(8)) << 8) |
           static_cast<uint32_t>(ch(0));
}

// Adds light of a colour with a weight to the colour channels (alpha raised to cover it).
uint32_t addLight(uint32_t dst, uint32_t color, double weight) {
    if (weight <= 0) return dst;
    auto ch = [&](int shift) {
        double v = ((dst >> shift) & 0xFF) + ((color >> shift) & 0xFF) * weight;
        return static_cast<uint32_t>(std::clamp(toInt32(v), 0, 255));
    };
    uint32_t a = std::max((dst >> 24) & 0xFF, static_cast<uint32_t>(std::clamp(toInt32(weight * 255), 0, 255)));
    return (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

uint32_t scaleRgb(uint32_t c, double f) {
    auto ch = [&](int shift) {
        return static_cast<uint32_t>(std::clamp(toInt32(((c >> shift) & 0xFF) * f), 0, 255));
    };
    return (c & 0xFF000000u) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

enum class StarGroup { M, K, G, F, A, B, O, WolfRayet, WhiteDwarf, Neutron, Quark, Preon, YDwarf, TDwarf, LDwarf,
                       BlackHole, Default };

StarGroup starGroupOf(const PlanetType* t) {
    using P = PlanetType;
    auto in = [t](std::initializer_list<const PlanetType*> l) {
        return std::find(l.begin(), l.end(), t) != l.end();
    };
    if (in({P::StarM_RedDwarf, P::StarT_TauriM, P::StarM_RedGiant, P::StarM_RedSupergiant, P::StarCarbonCR,
            P::StarCarbonCHd, P::StarCarbonCH, P::StarCarbonCJ, P::StarCarbonCN, P::StarCarbonCS, P::StarCarbonMS,
            P::StarCarbonS}))
        return StarGroup::M;
    if (in({P::StarK_YellowOrange, P::StarT_TauriK, P::StarK_OrangeGiant})) return StarGroup::K;
    if (in({P::StarG_WhiteYellow, P::StarT_TauriG, P::StarG_YellowGiant})) return StarGroup::G;
    if (in({P::StarF_White, P::StarT_TauriF, P::StarF_YellowGiant, P::StarF_WhiteSupergiant})) return StarGroup::F;
    if (in({P::StarA_BlueWhite, P::StarHerbigA, P::StarA_BlueWhiteSupergiant})) return StarGroup::A;
    if (in({P::StarB_BlueWhite, P::StarHerbigB, P::StarB_BlueWhiteSupergiant})) return StarGroup::B;
    if (in({P::StarO_BlueWhite, P::StarO_BlueSupergiant, P::StarO_Hypergiant})) return StarGroup::O;
    if (in({P::StarWolfRayetW, P::StarWolfRayetWC, P::StarWolfRayetWN, P::StarWolfRayetWNC, P::StarWolfRayetWO}))
        return StarGroup::WolfRayet;
    if (t->_id >= P::StarD_WhiteDwarfDA->_id && t->_id <= P::StarD_WhiteDwarfDX->_id) return StarGroup::WhiteDwarf;
    if (in({P::StarN_Burster, P::StarN_RadioPulsar, P::StarN_PulsarMillisecond, P::StarN_Magnetar, P::StarN_XRay}))
        return StarGroup::Neutron;
    if (t == P::StarN_Quark) return StarGroup::Quark;
    if (t == P::StarPreon) return StarGroup::Preon;
    if (t == P::StarY_BrownDwarf) return StarGroup::YDwarf;
    if (t == P::StarT_BrownDwarf) return StarGroup::TDwarf;
    if (t == P::StarL_BrownDwarf) return StarGroup::LDwarf;
    if (t == P::BlackHole) return StarGroup::BlackHole;
    return StarGroup::Default;
}

} // namespace

namespace {
// Spare working grids (single game thread).
std::vector<std::vector<uint32_t>>& gridPool() {
    static std::vector<std::vector<uint32_t>> pool;
    return pool;
}
} // namespace

void PlanetNew::recycle(std::vector<uint32_t>& grid) {
    grid.clear();
    auto& pool = gridPool();
    if (grid.capacity() > 0 && pool.size() < 3) pool.push_back(std::move(grid));
    grid = std::vector<uint32_t>();
}

void PlanetNew::takeSpare(std::vector<uint32_t>& grid) {
    auto& pool = gridPool();
    if (grid.capacity() == 0 && !pool.empty()) {
        grid = std::move(pool.back());
        pool.pop_back();
    }
}

void PlanetNew::ArgbBitmap::reset(int w, int h, uint32_t fill) {
    width = std::max(0, w);
    height = std::max(0, h);
    argb.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
}

void PlanetNew::resetStatics() {
    atlases = Atlases{};
    effects = Effects{};
    graphics_planets_displ = 0.5;
    displayEnabled = false;
    spreadDisplayBuilds = false;
    displayQueue().clear();
    seed = 0;
    forceClouds = false;
    shadowTextureName = "PlanetShadowDark";
    shadowOuterTextureName = "PlanetOuterShadowDark";
}

PlanetNew::PlanetNew(const PlanetType* type, int32_t temperature, int32_t satellites, int32_t rings,
                     const std::string& name, uint32_t seedArg, int32_t size)
    : GameObject(0, 0),
      _prop_Vulcanism(&VulcanismType::No_Vulcanism),
      _prop_Atmosphere_type(&AtmosphereType::No_Atmosphere),
      planetType(PlanetType::planetEarth) {
    try {
        if (seedArg != 0) seed = seedArg;
        MakePlanet(type, temperature, satellites, rings, size, name);
    } catch (const std::exception& e) {
        // The body stays as far as it was built.
        engine::Log::error(std::string("PlanetNew: building the body failed: ") + e.what());
    }
}

PlanetNew::~PlanetNew() { leaveDisplayQueue(); }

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
    double q = graphics_planets_displ;
    displFactor = q == 1 ? 0.5 : ((q < 1 && q > 0.4) ? 0.4 : 0.25);
    // 3. Sea level.
    seaLevelDraw = Rndm::Float(0.4, 0.5);
    // 4. Prepared pictures of named bodies.
    textureOrig.clear();
    if (!name.empty() && name != "Sagittarius A*" && atlases.main) textureOrig = atlases.main("map_" + name);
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
// Rocky group

void PlanetNew::branchRocky(const std::string& name, int32_t temperature) {
    GenType = type_earth;
    using P = PlanetType;
    if (planetType == P::planetEarth)
        branchEarth(name);
    else if (planetType == P::planetAmmonia)
        branchAmmonia(temperature);
    else if (planetType == P::planetHighMetal)
        branchHighMetal();
    else if (planetType == P::planetMetalRich)
        branchMetalRich();
    else if (planetType == P::planetWaterWorld)
        branchWaterWorld();
    params.noiseStretchX = 1;
    params.particlePrewarm = 1;
}

void PlanetNew::branchEarth(const std::string& name) {
    static const std::vector<uint32_t> kEarth = {0xFFF1E2D5, 0xFFA68D7D, 0xFF706A55, 0xFF757B57,
                                                 0xFF525E3D, 0xFF41492C, 0xFF323725, 0xFF2E331F};
    params.displacementMap = displacementTexture("map_rocky1");
    params.surfaceColors = Gradientmaker::MakeGradient(kEarth, 16, 0);
    params.surfaceColors.insert(params.surfaceColors.begin(), 0xFF19506C);
    params.surfaceColors.insert(params.surfaceColors.begin(), 0xFF19466C);
    double d1 = Rndm::Float(0.2, 0.5);
    params.seaLevel = Rndm::Float(0.5, 0.8);
    push(_prop_Composition, {{&CT::Rock, 0.7}, {&CT::Metal, 0.29}, {&CT::Water, 0.01}});
    _prop_Vulcanism = &VulcanismType::SilicateMagma;
    push(_prop_Atmosphere, {{&CT::Nitrogen, 0.779}, {&CT::Oxygen, 0.209}, {&CT::Argon, 0.09}});
    if (name == "Earth") {
        params.atmosphereStart = 0.3;
    } else {
        Composition::AddNoise(_prop_Composition, 0.3);
        Composition::AddNoise(_prop_Atmosphere, 0.3);
        params.atmosphereStart = d1;
    }
    _prop_Atmosphere_type = &AtmosphereType::OxygenNitrogen;
    params.tintColor = 0xFFFFFFFF;
    params.tintMix = 0;
    params.atmosphereColors = whiteRamp_;
    params.waterLevels = 2;
    params.noiseScale = 2;
    params.surfaceDisplacement = 4;
    params.atmosphereDisplacement = 3;
    params.atmosphereAlpha = 1;
    params.ringsChance = 1;
}

void PlanetNew::branchAmmonia(int32_t temperature) {
    params.displacementMap = displacementTexture("map_rocky1");
    Rndm::integer(0, 2); // advances the stream only
    params.surfaceColors = {0xFFB9ACA4, 0xFF8C7B71, 0xFF876750, 0xFF795942,
                            0xFF695241, 0xFF5B4337, 0xFF5B4337, 0xFF5B524E};
    params.atmosphereColors = {0x00000000, 0x556E6A68, 0x996E6A68, 0xCC6E6A68, 0xFF6E6A68};
    params.tintMix = Rndm::Float(0.2, 0.8);
    params.atmosphereStart = Rndm::Float(0.2, 0.3);
    double r = Rndm::Float(0, 1);
    if (r < 0.22) {
        push(_prop_Atmosphere, {{&CT::Ammonia, 0.1}, {&CT::CarbonDioxide, 0.3}, {&CT::Nitrogen, 0.4},
                                {&CT::Oxygen, 0.02}});
        Composition::AddNoise(_prop_Atmosphere, 0.5);
    } else if (r < 0.44) {
        push(_prop_Atmosphere, {{&CT::Ammonia, 0.2}, {&CT::CarbonDioxide, 0.7}, {&CT::SulphurDioxide, 0.02},
                                {&CT::Oxygen, 0.8}});
        Composition::AddNoise(_prop_Atmosphere, 0.5);
    } else if (r < 0.72) {
        push(_prop_Atmosphere, {{&CT::Nitrogen, 0.89}, {&CT::Argon, 0.09}, {&CT::Helium, 0.02},
                                {&CT::Ammonia, 0.4}});
        Composition::AddNoise(_prop_Atmosphere, 0.3);
    } else {
        push(_prop_Atmosphere, {{&CT::Nitrogen, 0.9}, {&CT::Argon, 0.07}, {&CT::Ammonia, 0.03}});
        Composition::AddNoise(_prop_Atmosphere, 0.3);
    }
    _prop_Atmosphere_type = &AtmosphereType::AmmoniaOxygen;
    push(_prop_Composition, {{&CT::Rock, 0.62}, {&CT::Metal, 0.29}, {&CT::Ammonia, 0.01}});
    if (temperature < 250) {
        // A body at or below 0 K would get an infinite or negative share: read it as 1 K.
        _prop_Composition.emplace_back(&CT::Ice, 120.0 / std::max(temperature, 1));
    }
    Composition::AddNoise(_prop_Composition, 0.5);
    double v = Rndm::Float(0, 1);
    _prop_Vulcanism = v < 0.3 ? &VulcanismType::Geysers
                              : (v < 0.6 ? &VulcanismType::Iron_Magma : &VulcanismType::No_Vulcanism);
    params.tintColor = 0xAA855B3C;
    params.seaLevel = seaLevelDraw;
    params.waterLevels = 2;
    params.noiseScale = 2;
    params.surfaceDisplacement = 5;
    params.atmosphereDisplacement = 2;
    params.atmosphereAlpha = 1;
    params.ringsChance = 1;
}

void PlanetNew::branchHighMetal() {
    struct Pal {
        std::vector<uint32_t> colors;
        uint32_t planet;
    };
    static const Pal kPalettes[8] = {
        {{0xFFC88D8B, 0xFFB57775, 0xFFA86765, 0xFF9B6160, 0xFF774646, 0xFF5B3334, 0xFF392425, 0xFF1B1313}, 0xFFA86765},
        {{0xFF736D7C, 0xFF847D8D, 0xFF918D97, 0xFFA09DA3, 0xFFB4ACBC, 0xFFAF9898, 0xFF827474, 0xFF6F5D5D}, 0xFF847D8D},
        {{0xFF453422, 0xFF6C593E, 0xFF9B8764, 0xFFB2966D, 0xFFBCA782}, 0xFF967D52},
        {{0xFF333340, 0xFF47464B, 0xFF69676D, 0xFFC1BBA4, 0xFFB1955E, 0xFF7E6654, 0xFF775439, 0xFF745E3C}, 0xFF99937F},
        {{0xFF6F667B, 0xFF55475C, 0xFF4B3542, 0xFF3A262F, 0xFF38252B}, 0xFF4B3542},
        {{0xFF141517, 0xFF282C32, 0xFF2F3D47, 0xFF314C5B, 0xFF365D6B, 0xFF49737F}, 0xFF2F3D47},
        {{0xFF161313, 0xFF322727, 0xFF513E36, 0xFF58362E, 0xFF734F4A, 0xFF8C6363}, 0xFF513E36},
        {{0xFF181612, 0xFF2A281E, 0xFF353E2D, 0xFF3C544D, 0xFF456762, 0xFF63817E}, 0xFF353E2D},
    };
    params.displacementMap = displacementTexture("map_rocky1");
    params.surfaceDisplacement = Rndm::integer(8, 20);
    Rndm::Float(0.6, 1); // advances the stream only
    params.atmosphereStart = Rndm::Float(0, 0.8);
    params.atmosphereDisplacement = Rndm::integer(1, 3);
    int32_t p = std::clamp(Rndm::integer(0, 8), 0, 7);
    _prop_PlanetColor = kPalettes[p].planet;
    const auto& pal = kPalettes[p].colors;
    params.surfaceColors = Gradientmaker::MakeGradient(pal, static_cast<uint32_t>(2 * pal.size()), 0);
    int32_t qv = std::clamp(Rndm::integer(0, 7), 0, 6);
    double mix = 0, alpha = 0;
    auto ramp = [](uint32_t rgb, bool heavy) {
        return heavy ? std::vector<uint32_t>{0, 0x55000000u | rgb, 0x99000000u | rgb, 0xCC000000u | rgb,
                                             0xFF000000u | rgb}
                     : std::vector<uint32_t>{0, 0x33000000u | rgb, 0x66000000u | rgb, 0xAA000000u | rgb,
                                             0xFF000000u | rgb};
    };
    switch (qv) {
    case 0:
        push(_prop_Atmosphere, {{&CT::Nitrogen, 1}});
        _prop_Atmosphere_type = &AtmosphereType::Nitrogen;
        _prop_CraftMaterials = {"Sulphur", "Selenium", "Manganese"};
        params.atmosphereColors = ramp(0xBADCEC, false);
        params.tintColor = 0xFF7592A6;
        mix = Rndm::Float(0.2, 0.5);
        alpha = Rndm::Float(0.4, 0.7);
        break;
    case 1:
        push(_prop_Atmosphere, {{&CT::CarbonDioxide, 0.95}, {&CT::Nitrogen, 0.03}, {&CT::SulphurDioxide, 0.02}});
        _prop_Atmosphere_type = &AtmosphereType::CarbonDioxide;
        _prop_CraftMaterials = {"Nickel", "Vanadium", "Sulphur"};
        params.atmosphereColors = ramp(0xFFFFFF, false);
        params.tintColor = 0xFF7078A3;
        mix = Rndm::Float(0.2, 0.5);
        alpha = Rndm::Float(0.3, 0.6);
        break;
    case 2:
        push(_prop_Atmosphere, {{&CT::Water, 1}});
        _prop_Atmosphere_type = &AtmosphereType::Water;
        _prop_CraftMaterials = {"Chromium", "Iron", "Polonium"};
        params.atmosphereColors = ramp(0xFFFFFF, false);
        params.tintColor = 0xFFE2F9FF;
        mix = Rndm::Float(0.2, 0.5);
        alpha = Rndm::Float(0.3, 0.5);
        break;
    case 3:
        push(_prop_Atmosphere, {{&CT::CarbonDioxide, 0.65}, {&CT::SulphurDioxide, 0.35}});
        _prop_Atmosphere_type = &AtmosphereType::CarbonDioxide;
        _prop_CraftMaterials = {"Sulphur", "Selenium", "Iron"};
        params.atmosphereColors = ramp(0xA68268, false);
        params.tintColor = 0xFFBA967B;
        mix = Rndm::Float(0.2, 0.4);
        alpha = Rndm::Float(0.4, 0.7);
        break;
    case 4:
        push(_prop_Atmosphere, {{&CT::SulphurDioxide, 1}});
        _prop_Atmosphere_type = &AtmosphereType::SulphurDioxide;
        _prop_CraftMaterials = {"Sulphur", "Iron", "Tellurium"};
        params.atmosphereColors = ramp(0xEBD541, false);
        params.tintColor = 0xFFE1C677;
        mix = Rndm::Float(0.2, 0.4);
        alpha = Rndm::Float(0.4, 0.8);
        break;
    case 5:
        push(_prop_Atmosphere, {{&CT::Nitrogen, 0.75}, {&CT::Oxygen, 0.24}, {&CT::CarbonDioxide, 0.01}});
        _prop_Atmosphere_type = &AtmosphereType::Nitrogen;
        _prop_CraftMaterials = {"Vanadium", "Manganese", "Cadmium"};
        params.atmosphereColors = ramp(0x9C4D45, false);
        params.tintColor = 0x774C3F36;
        mix = Rndm::Float(0.2, 0.4);
        break;
    default:
        push(_prop_Atmosphere, {{&CT::CarbonDioxide, 0.95}, {&CT::Argon, 0.04}, {&CT::SulphurDioxide, 0.01}});
        _prop_Atmosphere_type = &AtmosphereType::CarbonDioxide;
        _prop_CraftMaterials = {"Vanadium", "Manganese", "Cadmium"};
        params.atmosphereColors = ramp(0x151515, true);
        params.tintColor = 0x00000000;
        mix = 0;
        alpha = Rndm::Float(0.4, 0.7);
        params.atmosphereDisplacement = 2;
        break;
    }
    push(_prop_Composition, {{&CT::Rock, 0.7}, {&CT::Metal, 0.3}});
    Composition::AddNoise(_prop_Composition, 0.3);
    double v = Rndm::Float(0, 1);
    _prop_Vulcanism = v < 0.3 ? &VulcanismType::SilicateMagma
                              : (v < 0.6 ? &VulcanismType::Iron_Magma : &VulcanismType::No_Vulcanism);
    int32_t k = Rndm::integer(0, 10);
    double cloudsAlpha;
    if (k < 4) {
        _prop_Atmosphere.clear();
        _prop_Atmosphere_type = &AtmosphereType::No_Atmosphere;
        cloudsAlpha = 0;
        mix = 0;
    } else if (_prop_Atmosphere.size() > 1) {
        Composition::AddNoise(_prop_Atmosphere, 0.3);
        cloudsAlpha = 1 - params.atmosphereStart / 2;
    } else {
        cloudsAlpha = alpha;
    }
    _prop_AtmosAlpha = mix;
    _prop_AtmosColor = params.tintColor;
    if (params.surfaceColors.size() > 1) _prop_surfaceColor = middleOf(params.surfaceColors);
    _prop_CloudsAlpha = cloudsAlpha;
    if (!params.atmosphereColors.empty()) _prop_CloudsColor = params.atmosphereColors.back();
    params.tintMix = mix;
    params.atmosphereAlpha = cloudsAlpha;
    params.seaLevel = 0.2;
    params.waterLevels = 2;
    params.noiseScale = 2;
    params.ringsChance = 10;
}

void PlanetNew::branchMetalRich() {
    static const std::vector<uint32_t> kMetal = {0xFFE1651A, 0xFFE3330A, 0xFF6A1F1F, 0xFF451F1F,
                                                 0xFF45281F, 0xFF35241E, 0xFF251F1D, 0xFF030303};
    params.displacementMap = displacementTexture("map_icy1");
    params.noiseScale = Rndm::integer(4, 7);
    params.surfaceColors = Gradientmaker::MakeGradient(kMetal, 16, 0);
    params.seaLevel = Rndm::Float(0.15, 0.2);
    double cloudsAlpha;
    if (Rndm::integer(0, 10) < 5) {
        _prop_Atmosphere.emplace_back(&CT::CarbonDioxide, 100);
        _prop_Atmosphere_type = &AtmosphereType::CarbonDioxide;
        double s = Rndm::Float(0, 0.5);
        params.atmosphereStart = s;
        params.atmosphereDisplacement = Rndm::integer(1, 3);
        cloudsAlpha = 1 - s / 2;
    } else {
        params.atmosphereDisplacement = 10;
        params.atmosphereStart = 0;
        cloudsAlpha = 0;
    }
    _prop_Vulcanism = &VulcanismType::Iron_Magma;
    _prop_Composition.emplace_back(&CT::Metal, 1);
    params.atmosphereColors = {0x00000000, 0x55000000, 0x99000000, 0xCC000000, 0xFF000000};
    _prop_AtmosAlpha = 0.4;
    _prop_AtmosColor = 0xFF000000;
    _prop_CloudsAlpha = cloudsAlpha;
    _prop_CloudsColor = 0xFF000000;
    _prop_CraftMaterials = {"Carbon", "Iron", "Vanadium"};
    _prop_surfaceColor = 0xFFFFFFFF;
    _prop_PlanetColor = 0xFFFFFFFF;
    params.tintColor = 0xFFFFFFFF;
    params.tintMix = 0;
    params.surfaceDisplacement = 4;
    params.waterLevels = 4;
    params.ringsChance = 0.15;
    params.atmosphereAlpha = cloudsAlpha;
}

void PlanetNew::branchWaterWorld() {
    params.displacementMap = displacementTexture("map_rocky1");
    int32_t w1 = Rndm::integer(0, 3);
    if (w1 <= 0) {
        params.tintMix = Rndm::Float(0, 0.5);
        push(_prop_Atmosphere, {{&CT::Nitrogen, 0.74}, {&CT::Oxygen, 0.24}});
        if (Rndm::integer(0, 10) < 6)
            _prop_Atmosphere.emplace_back(&CT::Ammonia, 0.02);
        else
            _prop_Atmosphere.emplace_back(&CT::Water, 0.02);
        _prop_Atmosphere_type = &AtmosphereType::Nitrogen;
        _prop_Vulcanism = &VulcanismType::Geysers;
        params.tintColor = 0xFF82C6DF;
    } else if (w1 == 1) {
        params.tintMix = Rndm::Float(0, 0.3);
        push(_prop_Atmosphere, {{&CT::Nitrogen, 0.54}, {&CT::Oxygen, 0.04}});
        if (Rndm::integer(0, 10) < 6) {
            _prop_Atmosphere.emplace_back(&CT::Ammonia, 0.42);
            _prop_Atmosphere_type = &AtmosphereType::AmmoniaOxygen;
        } else {
            _prop_Atmosphere.emplace_back(&CT::CarbonDioxide, 0.42);
            _prop_Atmosphere_type = &AtmosphereType::CarbonDioxide;
        }
        _prop_Vulcanism = &VulcanismType::Iron_Magma;
        params.tintColor = 0xFF64CDD9;
    } else {
        params.tintMix = Rndm::Float(0, 0.4);
        push(_prop_Atmosphere, {{&CT::Nitrogen, 0.88}, {&CT::Argon, 0.1}, {&CT::CarbonDioxide, 0.02}});
        _prop_Atmosphere_type = &AtmosphereType::Argon;
        params.tintColor = 0xFF6B83D0;
    }
    Composition::AddNoise(_prop_Atmosphere, 0.3);
    push(_prop_Composition, {{&CT::Rock, 0.65}, {&CT::Metal, 0.33}, {&CT::Water, 0.02}});
    Composition::AddNoise(_prop_Composition, 0.3);
    params.atmosphereStart = Rndm::Float(0, 0.3);
    params.atmosphereAlpha = Rndm::Float(0.3, 0.6);
    params.surfaceColors = std::vector<uint32_t>(5, 0xFF193B6C);
    params.atmosphereColors = whiteRamp_;
    params.seaLevel = seaLevelDraw;
    params.surfaceDisplacement = 3;
    params.waterLevels = 2;
    params.noiseScale = 2;
    params.ringsChance = 1;
    params.atmosphereDisplacement = 5;
}

// ---------------------------------------------------------------------------
// Gas giants

void PlanetNew::branchGasGiant() {
    using P = PlanetType;
    const PlanetType* t = planetType;
    if (t == P::planetGasGiantAmmoniaLife)
        push(_prop_Composition, {{&CT::Hydrogen, 0.73}, {&CT::Helium, 0.26}, {&CT::Ammonia, 0.01}});
    else if (t == P::planetGasGiantWaterLife)
        push(_prop_Composition, {{&CT::Hydrogen, 0.73}, {&CT::Helium, 0.25}, {&CT::Oxygen, 0.01},
                                 {&CT::Water, 0.01}});
    else if (t == P::planetWaterGiant)
        push(_prop_Composition, {{&CT::Water, 0.98}, {&CT::Methane, 0.01}, {&CT::Ammonia, 0.01}});
    else if (t == P::planetGasGiantHelium)
        push(_prop_Composition, {{&CT::Hydrogen, 0.67}, {&CT::Helium, 0.33}});
    else
        push(_prop_Composition, {{&CT::Hydrogen, 0.73}, {&CT::Helium, 0.27}});
    Composition::AddNoise(_prop_Composition, 0.3);
    _prop_Atmosphere_type = &AtmosphereType::No_Atmosphere;
    _prop_Vulcanism = &VulcanismType::No_Vulcanism;
    _prop_Atmosphere.clear();
    GenType = type_gasGiant;
    static const char* kLow[] = {"map_gasGiant1Low", "map_gasGiant2Low", "map_gasGiant3Low", "map_gasGiant4Low"};
    static const char* kHigh[] = {"map_gasGiant1High", "map_gasGiant2High", "map_gasGiant3High",
                                  "map_gasGiant4High"};
    const char** list = graphics_planets_displ < 1 ? kLow : kHigh;
    int32_t ti = std::clamp(Rndm::integer(0, 4), 0, 3);
    params.displacementMap = displacementTexture(list[ti]);
    const auto& palettes = PlanetPalettes::gasGiant(t);
    int32_t pi = Rndm::integer(0, static_cast<double>(palettes.size()));
    if (!palettes.empty()) params.surfaceColors = palettes[static_cast<size_t>(std::clamp<int32_t>(
        pi, 0, static_cast<int32_t>(palettes.size()) - 1))];
    params.atmosphereColors = whiteRamp_;
    params.tintColor = 0xFFFFFFFF;
    params.tintMix = 0.4;
    params.seaLevel = seaLevelDraw;
    params.surfaceDisplacement = 200;
    params.ringsChance = 80;
    params.atmosphereStart = 0.5;
    params.atmosphereDisplacement = 10;
    params.atmosphereAlpha = 1;
    params.waterLevels = 2;
    params.noiseScale = 2;
    params.noiseStretchX = 1;
    params.particlePrewarm = 1;
}

// ---------------------------------------------------------------------------
// Icy and rock planets

void PlanetNew::branchIcy(const std::string& name) {
    GenType = type_icePlanet;
    std::vector<uint32_t> palette;
    double noAtmTintMix = 0.4, noAtmStart = 0.5;
    if (planetType == PlanetType::planetRocky) {
        static const std::vector<uint32_t> kRock[8] = {
            {0xFF5D5347, 0xFF6A6259, 0xFF837B72, 0xFF8F8982, 0xFFA59B8E},
            {0xFF652219, 0xFF773827, 0xFF894926, 0xFF975535, 0xFF986E58, 0xFFA77B64},
            {0xFF5A4B4E, 0xFF624745, 0xFF6C4E4C, 0xFF8D605A, 0xFF7D8893, 0xFF738290, 0xFF616E76},
            {0xFF2D2627, 0xFF3F291B, 0xFF583724, 0xFF724322, 0xFF824C25, 0xFF8F602E},
            {0xFF42362A, 0xFF444132, 0xFF5C4B37, 0xFF765A42, 0xFF8C5B3A, 0xFFA36033, 0xFFAB6E42},
            {0xFF160B07, 0xFF37261F, 0xFF46352E, 0xFF4A4034, 0xFF4E5043, 0xFF5C5A4E, 0xFF5A6B5B},
            {0xFF453422, 0xFF6C593E, 0xFF9B8764, 0xFFB2966D, 0xFFBCA782},
            {0xFFEBEEFD, 0xFF9C9790, 0xFF786F60, 0xFF9C9790, 0xFF9D8B87, 0xFF4B4242, 0xFF363234},
        };
        static const uint32_t kRockPlanet[8] = {0xFF837B72, 0xFF894926, 0xFF7D8893, 0xFF724322,
                                                0xFF444132, 0xFF4E5043, 0xFF6C593E, 0xFF786F60};
        int32_t r1 = std::clamp(Rndm::integer(0, 8), 0, 7);
        palette = kRock[r1];
        _prop_PlanetColor = kRockPlanet[r1];
        params.displacementMap = displacementTexture("map_rocky1");
        int32_t a = Rndm::integer(0, 10);
        if (forceClouds) a = Rndm::integer(0, 4);
        uint32_t tint = 0xFFFFFFFF;
        double alpha = 0;
        switch (a) {
        case 0:
            push(_prop_Atmosphere, {{&CT::SulphurDioxide, 1}});
            _prop_Atmosphere_type = &AtmosphereType::SulphurDioxide;
            _prop_CraftMaterials = {"Sulphur", "Selenium", "Nickel"};
            tint = 0xFFE0BC3F;
            alpha = 0.3;
            break;
        case 1:
            push(_prop_Atmosphere, {{&CT::SulphurDioxide, 0.8}, {&CT::CarbonDioxide, 0.2}});
            _prop_Atmosphere_type = &AtmosphereType::SulphurDioxide;
            _prop_CraftMaterials = {"Sulphur", "Cadmium", "Polonium"};
            tint = 0xFF855046;
            alpha = 0.3;
            break;
        case 2:
            push(_prop_Atmosphere, {{&CT::SulphurDioxide, 0.8}, {&CT::Nitrogen, 0.2}});
            _prop_Atmosphere_type = &AtmosphereType::Nitrogen;
            _prop_CraftMaterials = {"Sulphur", "Manganese", "Vanadium"};
            tint = 0xFFB96767;
            alpha = 0.3;
            break;
        case 3:
            push(_prop_Atmosphere, {{&CT::CarbonDioxide, 0.96}, {&CT::SulphurDioxide, 0.04}});
            _prop_Atmosphere_type = &AtmosphereType::CarbonDioxide;
            _prop_CraftMaterials = {"Chromium", "Germanium", "Phosphorus"};
            tint = 0xFFBCF2FF;
            alpha = 0.3;
            break;
        default:
            _prop_Atmosphere_type = &AtmosphereType::No_Atmosphere;
            _prop_Atmosphere.clear();
            if (a == 4) _prop_CraftMaterials = {"Cadmium", "Iron", "Phosphorus"};
            else if (a == 5) _prop_CraftMaterials = {"Tellurium", "Selenium", "Nickel"};
            else if (a == 6) _prop_CraftMaterials = {"Sulphur", "Nickel", "Manganese"};
            else if (a == 7) _prop_CraftMaterials = {"Phosphorus", "Iron", "Polonium"};
            break;
        }
        if (_prop_Atmosphere.size() > 1) Composition::AddNoise(_prop_Atmosphere, 0.3);
        push(_prop_Composition, {{&CT::Rock, 0.87}, {&CT::Metal, 0.13}});
        Composition::AddNoise(_prop_Composition, 0.3);
        _prop_Vulcanism = Rndm::integer(0, 10) < 5 ? &VulcanismType::No_Vulcanism : &VulcanismType::Geysers;
        _prop_AtmosAlpha = alpha;
        _prop_AtmosColor = tint;
        if (palette.size() > 1) _prop_surfaceColor = middleOf(palette);
        _prop_CloudsAlpha = 1;
        if (!whiteRamp_.empty()) _prop_CloudsColor = whiteRamp_.back();
        params.surfaceDisplacement = 18;
        params.seaLevel = seaLevelDraw;
        params.tintColor = tint;
        noAtmTintMix = alpha;
        noAtmStart = 0;
    } else {
        static const std::vector<uint32_t> kIcy[2] = {
            {0xFF546368, 0xFFA0ACAC, 0xFFB0AE9F, 0xFFE6E7D7, 0xFFF1F1ED, 0xFFF8FFFE},
            {0xFF7F888E, 0xFF606971, 0xFF475160, 0xFF39424E, 0xFF2D3540, 0xFF202020, 0xFF0E0E0E},
        };
        static const uint32_t kIcyPlanet[2] = {0xFF99C3D1, 0xFF61B3FF};
        static const uint32_t kIcyTint[3] = {0xFFF5D8F5, 0xFFDAD0B8, 0xFFC1E7F9};
        static const std::vector<std::string> kIcyMaterials[10] = {
            {"Nickel", "Phosphorus", "Chromium"}, {"Iron", "Sulphur", "Tellurium"},
            {"Iron", "Selenium", "Polonium"},     {"Iron", "Phosphorus", "Vanadium"},
            {"Iron", "Selenium", "Manganese"},    {"Iron", "Sulphur", "Chromium"},
            {"Iron", "Phosphorus", "Nickel"},     {"Iron", "Selenium", "Germanium"},
            {"Iron", "Sulphur", "Nickel"},        {"Iron", "Phosphorus", "Cadmium"},
        };
        int32_t i1 = std::clamp(Rndm::integer(0, 2), 0, 1);
        palette = kIcy[i1];
        _prop_PlanetColor = kIcyPlanet[i1];
        params.displacementMap = displacementTexture("map_icy1");
        uint32_t tint = kIcyTint[std::clamp(Rndm::integer(0, 3), 0, 2)];
        int32_t b = Rndm::integer(0, 10);
        if (forceClouds) b = Rndm::integer(0, 3);
        b = std::clamp(b, 0, 9);
        if (b < 3) {
            _prop_Vulcanism = &VulcanismType::Geysers;
            push(_prop_Atmosphere, {{&CT::Nitrogen, 0.88}, {&CT::Argon, 0.11}, {&CT::Helium, 0.01}});
            Composition::AddNoise(_prop_Atmosphere, 0.3);
            _prop_Atmosphere_type = &AtmosphereType::Argon;
        }
        push(_prop_Composition, {{&CT::Ice, 0.83}, {&CT::Rock, 0.15}, {&CT::Metal, 0.02}});
        Composition::AddNoise(_prop_Composition, 0.3);
        _prop_CraftMaterials = kIcyMaterials[b];
        _prop_AtmosAlpha = 0.4;
        _prop_AtmosColor = tint;
        if (palette.size() > 1) _prop_surfaceColor = middleOf(palette);
        _prop_CloudsAlpha = 1;
        if (!whiteRamp_.empty()) _prop_CloudsColor = whiteRamp_.back();
        params.seaLevel = 0.3;
        params.surfaceDisplacement = 20;
        params.tintColor = tint;
    }
    params.surfaceColors = Gradientmaker::MakeGradient(palette, static_cast<uint32_t>(2 * palette.size()), 0);
    if (!_prop_Atmosphere.empty()) {
        params.tintMix = Rndm::Float(0.1, 0.4);
        params.atmosphereAlpha = Rndm::Float(0.4, 0.6);
        params.atmosphereStart = Rndm::Float(0.3, 0.6);
        params.atmosphereDisplacement = Rndm::integer(1, 2);
    } else {
        params.tintMix = noAtmTintMix;
        params.atmosphereStart = noAtmStart;
        params.atmosphereAlpha = 1;
        params.atmosphereDisplacement = 10;
    }
    if (name == "Mars") {
        _prop_Vulcanism = &VulcanismType::No_Vulcanism;
        _prop_Atmosphere = {{&CT::CarbonDioxide, 0.95}, {&CT::Nitrogen, 0.027}, {&CT::Oxygen, 0.013}};
        params.tintColor = 0xFFBCF2FF;
        params.atmosphereStart = 0.5;
        params.atmosphereDisplacement = 2;
        params.atmosphereAlpha = 0.4;
        params.tintMix = 0.2;
    }
    params.atmosphereColors = whiteRamp_;
    params.waterLevels = 2;
    params.noiseScale = 2;
    params.noiseStretchX = 1;
    params.ringsChance = 0;
    params.particlePrewarm = 1;
}

// ---------------------------------------------------------------------------
// Stars, remnants and black holes

void PlanetNew::branchStar(const std::string& name) {
    std::vector<uint32_t> palette =
        reversed({0xFFDAB144, 0xFFDAB144, 0xFFD79338, 0xFFD3742B, 0xFFCF6A2A, 0xFFC15530, 0xFFCF6A2A});
    starNeonStartColor = starNeonEndColor = 0xFFD15204;
    starNeonAlpha = 0.5;
    PlanetLightAlpha = 0.3;
    bg_color = 0xFFFF7550;
    bg_brightness = 0.4;
    params.displacementMap = displacementTexture(graphics_planets_displ < 1 ? "map_starLow" : "map_starHigh");
    GenType = type_star;
    StarGroup group = starGroupOf(planetType);

    params.noiseScale = 2;
    params.noiseStretchX = 2;
    params.particlePrewarm = 1;
    auto look = [&](uint32_t start, uint32_t end, double neonAlpha, double lightAlpha, uint32_t bg, double bright) {
        starNeonStartColor = start;
        starNeonEndColor = end;
        starNeonAlpha = neonAlpha;
        PlanetLightAlpha = lightAlpha;
        bg_color = bg;
        bg_brightness = bright;
    };
    auto beams = [&]() {
        neutronAngleSpeed = kPi;
        neutronAngleDelta = kPi / Rndm::Float(18, 80);
        neutronParSpeed = Rndm::integer(10, 15);
    };
    const std::vector<uint32_t> kOLike = {0xFFD8ECFF, 0xFFCBE6FF, 0xFFC1E1FF, 0xFFB4DBFF, 0xFFB4DBFF, 0xFFB4DBFF};
    const std::vector<uint32_t> kNeutron = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFF8FBFF, 0xFFE1EFFF};
    switch (group) {
    case StarGroup::M:
        palette = reversed(Gradientmaker::MakeGradient({0xFFFE9C76, 0xFFBF392F}, 24, 0));
        look(0xFFFF847B, 0xFFFF847B, 0.5, 0.5, 0xFFED6156, 0.1);
        break;
    case StarGroup::K:
        palette = reversed(Gradientmaker::MakeGradient({0xFFFEC376, 0xFFD75B08}, 24, 0));
        look(0xFFFFAA7B, 0xFFFFAA7B, 0.5, 0.5, 0xFFED7D56, 0.15);
        break;
    case StarGroup::G:
        palette = Gradientmaker::MakeGradient(
            {0xFFFFDAA4, 0xFFFBD086, 0xFFF5C36B, 0xFFE9B150, 0xFFE9B150, 0xFFE9B150}, 2, 0);
        look(0xFFFFD994, 0xFFFFEBB7, 0.45, 0.3, 0xFFFAA24C, 0.25);
        break;
    case StarGroup::F:
        palette = Gradientmaker::MakeGradient(
            {0xFFFFFAEB, 0xFFFFF6D9, 0xFFFFF2C9, 0xFFFFEFBB, 0xFFFFEFBB, 0xFFFFEFBB}, 2, 0);
        look(0xFFFFD994, 0xFFFFC351, 0.45, 0.2, 0xFFE2D9C0, 0.35);
        break;
    case StarGroup::A:
        palette = Gradientmaker::MakeGradient(
            {0xFFDDE8ED, 0xFFDDE8ED, 0xFFCFE7ED, 0xFFC5DBE1, 0xFFC5DBE1, 0xFFC5DBE1}, 2, 0);
        look(0xFFB3E7F8, 0xFFC8F8FF, 0.45, 0.2, 0xFF7BD4E1, 0.5);
        break;
    case StarGroup::B:
        palette = Gradientmaker::MakeGradient(
            {0xFFF5FBFF, 0xFFEBF7FF, 0xFFE0F3FF, 0xFFD6EFFF, 0xFFD6EFFF, 0xFFD6EFFF}, 2, 0);
        look(0xFFB3D3F8, 0xFFB8E2FF, 0.45, 0.2, 0xFF78B1FF, 0.6);
        break;
    case StarGroup::O:
        palette = Gradientmaker::MakeGradient(kOLike, 2, 0);
        look(0xFFFFFFFF, 0xFF9BB3F9, 0.6, 0.25, 0xFF585BAD, 0.7);
        break;
    case StarGroup::WolfRayet:
        palette = Gradientmaker::MakeGradient(kOLike, 2, 0);
        look(0xFFFFFFFF, 0xFF3E28FF, 0.5, 0.25, 0xFF3E2C97, 0.2);
        break;
    case StarGroup::WhiteDwarf:
        palette = Gradientmaker::MakeGradient({0xFFFFFFFF, 0xFFFFFFFF, 0xFFF8FBFF, 0xFFF0F7FF}, 2, 0);
        look(0xFFFFFFFF, 0xFF2B49FF, 0.5, 0.25, 0xFF585BAD, 1);
        break;
    case StarGroup::Neutron:
        palette = kNeutron;
        look(0xFF2580FF, 0xFF2580FF, 0.5, 0.25, 0xFF78B1FF, 0.05);
        rotationSpeed *= 20;
        params.particlePrewarm = 20;
        if (planetType == PlanetType::StarN_Magnetar) {
            neutronAngleSpeed = 6 * kPi;
            neutronAngleDelta = kPi / 5;
            neutronParSpeed = 4;
        } else if (planetType == PlanetType::StarN_PulsarMillisecond) {
            neutronAngleSpeed = 2.1 * kPi;
            neutronAngleDelta = kPi / 18;
            neutronParSpeed = 8;
        } else {
            beams();
        }
        break;
    case StarGroup::Quark:
        palette = kNeutron;
        look(0xFF2580FF, 0xFF2580FF, 0.5, 0.25, 0xFF78B1FF, 0.05);
        rotationSpeed *= 20;
        params.particlePrewarm = 20;
        beams();
        break;
    case StarGroup::Preon:
        palette = {0xFF000000, 0xFF000000, 0xFF1A1A1A, 0xFF2F2F2F};
        look(0xFF54335B, 0xFF54335B, 0.3, 0.3, 0xFF54335B, 0.05);
        rotationSpeed *= 20;
        params.particlePrewarm = 20;
        beams();
        DisplacmentFilter = "map_lens";
        break;
    case StarGroup::YDwarf:
        palette = Gradientmaker::MakeGradient(
            {0xFF4B0F37, 0xFF4B0F37, 0xFF421021, 0xFF401522, 0xFF360921, 0xFF2B0920}, 2, 0);
        look(0xFF722157, 0xFF722157, 0.2, 0.3, 0xFF65204F, 0.05);
        params.noiseScale = 6;
        params.noiseStretchX = 6;
        break;
    case StarGroup::TDwarf:
        palette = Gradientmaker::MakeGradient(
            {0xFF92134A, 0xFF92134A, 0xFF820C49, 0xFF870C4D, 0xFF7F0B48, 0xFF770D4F, 0xFF720C4B}, 2, 0);
        look(0xFF9A1967, 0xFF9A1967, 0.3, 0.3, 0xFF7A214D, 0.1);
        starExtraNeon = toUint32(toInt32(starExtraNeon + planetSize * 0.05));
        params.noiseScale = 6;
        params.noiseStretchX = 6;
        break;
    case StarGroup::LDwarf:
        palette = Gradientmaker::MakeGradient(
            {0xFF8D0015, 0xFF910220, 0xFF9E0027, 0xFFB50337, 0xFFB50337, 0xFFB50337, 0xFFB50337}, 2, 0);
        look(0xFFDC2727, 0xFFC22D2D, 0.4, 0.4, 0xFFAC3030, 0.2);
        params.noiseScale = 6;
        break;
    case StarGroup::BlackHole:
        branchBlackHole(name);
        return;
    case StarGroup::Default:
        break;
    }
    params.surfaceColors = palette;
    params.atmosphereColors = whiteRamp_;
    params.tintColor = 0xFFFFFFFF;
    params.tintMix = 0.4;
    params.seaLevel = seaLevelDraw;
    params.waterLevels = 2;
    params.surfaceDisplacement = 50;
    params.atmosphereStart = 0.5;
    params.atmosphereDisplacement = 10;
    params.atmosphereAlpha = 1;
    params.ringsChance = 0;
}

void PlanetNew::branchBlackHole(const std::string& name) {
    starNeonStartColor = 0xFFFFFFFF;
    starNeonEndColor = 0xFFFFD200;
    bg_color = 0xFFFFDE78;
    if (Rndm::integer(0, 10) > 5) {
        bg_color = 0xFF78B1FF;
        blackHoleHalo = true;
        blackHoleColor = bg_color;
    }
    if (name == "Black Sol") {
        bg_color = 0xFFEB9E34;
        blackHoleHalo = true;
        blackHoleColor = bg_color;
    }
    bg_brightness = 0.05;
    planetSize = engine::shl(planetSize, 1);
    starNeonAlpha = 0.4;
    PlanetLightAlpha = 0.7;
    DisplacmentFilter = "map_lens";
    params.surfaceColors = {0x00000000, 0x00000000};
    params.atmosphereColors = whiteRamp_;
    params.tintColor = 0xFFFFFFFF;
    params.tintMix = 0.4;
    params.seaLevel = seaLevelDraw;
    params.waterLevels = 2;
    params.noiseScale = 2;
    params.noiseStretchX = 2;
    params.surfaceDisplacement = 50;
    params.atmosphereStart = 0.5;
    params.atmosphereDisplacement = 10;
    params.atmosphereAlpha = 1;
    params.ringsChance = 0;
    params.particlePrewarm = 1;
}

// ---------------------------------------------------------------------------
// Surface generator

void PlanetNew::readNoise(std::vector<uint32_t>& grid, int width, int height, double baseX, double baseY,
                          int octaves, uint32_t& minimum, uint32_t& maximum) {
    takeSpare(noiseBuf_);
    takeSpare(grid);
    PerlinNoise::perlinNoise(noiseBuf_, width, height, baseX, baseY, octaves, static_cast<int32_t>(seed), true,
                             true, PerlinNoise::BLUE, true);
    grid.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    minimum = 255;
    maximum = 0;
    const size_t n = noiseBuf_.size();
    for (size_t k = 0; k < n; k++) {
        size_t x = k % static_cast<size_t>(width);
        size_t y = k / static_cast<size_t>(width);
        uint32_t b = noiseBuf_[k] & 0xFF;
        grid[x * static_cast<size_t>(height) + y] = b;
        minimum = std::min(minimum, b);
        maximum = std::max(maximum, b);
    }
}

void PlanetNew::bandGrid(std::vector<uint32_t>& grid, uint32_t minimum, uint32_t maximum,
                         const std::vector<uint32_t>& colors, const std::vector<double>& thr) {
    // The band depends on the noise byte only: one look-up per byte value.
    int32_t lut[256];
    for (int b = 0; b < 256; b++) {
        double t = (static_cast<double>(b) - minimum) / (static_cast<double>(maximum) - minimum);
        if (!(t <= 1)) t = 1; // also a flat field (0/0)
        lut[b] = bandOf(thr, t);
    }
    for (uint32_t& p : grid) {
        int32_t j = lut[p & 0xFF];
        if (j >= 0) p = colors[static_cast<size_t>(j)];
    }
}

void PlanetNew::generateSurface() {
    bg_brightness = 0.05 * std::sqrt(bg_brightness / 0.05);
    if (hasTextureOrig) {
        atmosphereDisplacementInUse = params.atmosphereDisplacement;
        return;
    }
    auto evenThresholds = [](size_t n) {
        std::vector<double> thr(n);
        for (size_t i = 0; i < n; i++) thr[i] = static_cast<double>(i + 1) / static_cast<double>(n);
        return thr;
    };
    uint32_t mn = 255, mx = 0;
    if (GenType == type_star) {
        double tenth = planetSize / 10.0;
        double baseX = (w / tenth) / 2 * params.noiseStretchX;
        double baseY = h / tenth;
        readNoise(pixels, w, h, baseX, baseY, 6, mn, mx);
        bandGrid(pixels, mn, mx, params.surfaceColors, evenThresholds(params.surfaceColors.size()));
        atmosphereDisplacementInUse = 2;
    } else if (GenType == type_icePlanet) {
        readNoise(pixels, w, h, (w / 5.0) * 2, h / 5.0, 6, mn, mx);
        for (uint32_t& c : params.surfaceColors)
            c = GetResultColor(c, params.tintColor, 0, 1 - params.tintMix, params.tintMix, 0);
        bandGrid(pixels, mn, mx, params.surfaceColors, evenThresholds(params.surfaceColors.size()));
        atmosphereDisplacementInUse = 2;
    } else if (GenType == type_earth) {
        earthPath();
        atmosphereDisplacementInUse = params.atmosphereDisplacement;
    } else {
        gasPath();
        atmosphereDisplacementInUse = params.atmosphereDisplacement;
    }
    wrapInto(bitmapData, pixels);
}

void PlanetNew::earthPath() {
    uint32_t mn = 255, mx = 0;
    readNoise(pixels, w, h, w / (params.noiseScale * 2.0), h / static_cast<double>(params.noiseScale), 6, mn, mx);
    auto& colors = params.surfaceColors;
    for (uint32_t& c : colors) c = GetResultColor(c, params.tintColor, 0, 1 - params.tintMix, params.tintMix, 0);
    for (uint32_t& c : iceColors_) c = GetResultColor(c, params.tintColor, 0, 1 - params.tintMix, params.tintMix, 0);
    const size_t n = colors.size();
    const int32_t wl = params.waterLevels;
    const double sea = params.seaLevel;
    std::vector<double> thr(n);
    for (size_t ii = 0; ii < n; ii++) {
        int64_t i = static_cast<int64_t>(ii);
        if (i < wl - 1)
            thr[ii] = ((sea - 0.15 * sea) / (wl - 1)) * (i + 1);
        else if (i == wl - 1)
            thr[ii] = sea;
        else
            thr[ii] = sea + ((1 - sea) / static_cast<double>(static_cast<int64_t>(n) - wl)) * (i + 1 - wl);
    }
    // Latitude rows: ice factor and temperature per row.
    std::vector<uint32_t> g = Gradientmaker::MakeGradient(latitude_, static_cast<uint32_t>(toInt32(h / 10.0)), 0);
    size_t rows = std::max(g.size(), static_cast<size_t>(h));
    std::vector<double> iceFactor(rows, 0.0);
    std::vector<int32_t> tempK(rows, 0);
    double lastIce = 0;
    int32_t lastTemp = 0;
    for (size_t i = 0; i < rows; i++) {
        if (i < g.size()) {
            double b = g[i] & 0xFF;
            iceFactor[i] = 1 - b / 128;
            tempK[i] = toInt32(b - 127 + 273);
            lastIce = iceFactor[i];
            lastTemp = tempK[i];
        } else {
            iceFactor[i] = lastIce;
            tempK[i] = lastTemp;
        }
    }
    const double half = h / 2.0;
    for (int x = 0; x < w; x++) {
        uint32_t* col = &pixels[static_cast<size_t>(x) * h];
        for (int y = 0; y < h; y++) {
            double t = (static_cast<double>(col[y]) - mn) / (static_cast<double>(mx) - mn);
            double height;
            if (t <= sea) {
                height = t;
            } else {
                double u = t < sea + 0.1 ? t + 0.05 : t;
                double lat = std::fabs((y - half) / h);
                double s = u + iceFactor[static_cast<size_t>(y)] * lat;
                height = s > sea ? std::min(s, 1.0) : sea + 0.00000001;
            }
            int j = bandOf(thr, height);
            if (j >= 0) col[y] = colors[static_cast<size_t>(j)];
            int32_t T = toInt32(tempK[static_cast<size_t>(y)] + 100 - height * 100);
            if (T < 248)
                col[y] = iceColors_[2];
            else if (T < 258)
                col[y] = iceColors_[1];
            else if (T < 273)
                col[y] = iceColors_[0];
        }
    }
}

void PlanetNew::gasPath() {
    const auto& colors = params.surfaceColors;
    size_t n = colors.size();
    std::vector<uint32_t> g;
    if (n >= 2) g = Gradientmaker::MakeGradient(colors, toUint32(h / static_cast<double>(n - 1) + 2), 0);
    else if (n == 1) g.assign(static_cast<size_t>(h), colors[0]);
    takeSpare(pixels);
    pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    for (int y = 0; y < h; y++) {
        uint32_t c = static_cast<size_t>(y) < g.size() ? g[static_cast<size_t>(y)] : 0;
        for (int x = 0; x < w; x++) pixels[static_cast<size_t>(x) * h + y] = c;
    }
}

void PlanetNew::wrapInto(ArgbBitmap& target, const std::vector<uint32_t>& grid) {
    const int W3 = 3 * h;
    target.reset(W3, h, 0xFFFFFFFF);
    if (grid.size() < static_cast<size_t>(w) * static_cast<size_t>(h) || w <= 0) return;
    for (int y = 0; y < h; y++) {
        uint32_t* row = &target.argb[static_cast<size_t>(y) * W3];
        for (int x = 0; x < W3; x++) {
            int sx = x < w ? x : (x - w) % w;
            row[x] = grid[static_cast<size_t>(sx) * h + y];
        }
    }
}

// ---------------------------------------------------------------------------
// Atmosphere and the final stretch

void PlanetNew::makeAtmosphere() {
    bitmapDataAtmosphere = ArgbBitmap{};
    hasAtmosphereImage = false;
    if (_prop_Atmosphere.empty()) return;
    uint32_t mn = 255, mx = 0;
    readNoise(pixelsAtmosphere, w, h, w / 10.0, h / 10.0, 2, mn, mx);
    std::vector<uint32_t> g = Gradientmaker::MakeGradient(
        params.atmosphereColors, static_cast<uint32_t>(2 * params.atmosphereColors.size()), 0);
    const size_t m = g.size();
    std::vector<double> thr(m);
    for (size_t i = 0; i < m; i++)
        thr[i] = (i + 1) * ((1 - params.atmosphereStart) / m) + params.atmosphereStart;
    int32_t lut[256];
    for (int b = 0; b < 256; b++) {
        double t = (static_cast<double>(b) - mn) / (static_cast<double>(mx) - mn);
        lut[b] = bandOf(thr, t);
    }
    for (uint32_t& p : pixelsAtmosphere) {
        int32_t j = lut[p & 0xFF];
        if (j >= 0) p = g[static_cast<size_t>(j)];
    }
    wrapInto(bitmapDataAtmosphere, pixelsAtmosphere);
    hasAtmosphereImage = true;
}

void PlanetNew::finish(int32_t temperature, int32_t rings) {
    makeAtmosphere();
    planetSize = toInt32(planetSize / displFactor);
    hasSurfaceImage = true;
    shadowTextureName = static_cast<uint32_t>(temperature) >= 302 ? "PlanetShadow" : "PlanetShadowDark";
    double r = Rndm::Float(0, 100);
    hasRings = r < params.ringsChance || rings > 0;
    ringStyle = 0;
    if (hasRings) ringStyle = rings == -1 ? Rndm::integer(1, 4) : rings;
    // The working grids are released; their memory goes back to a pool the next
    // body starts from, so bodies do not fault fresh pages in for every grid.
    recycle(pixels);
    recycle(pixelsAtmosphere);
    recycle(noiseBuf_);
    // The shared settings of the moment travel with the body to its display build.
    look_ = DisplayLook{shadowTextureName, shadowOuterTextureName, forceClouds};
    if (!displayEnabled) return;
    if (spreadDisplayBuilds) displayQueue().push_back(this);
    else BuildDisplay();
}

uint32_t PlanetNew::GetResultColor(uint32_t c1, uint32_t c2, uint32_t c3, double k1, double k2, double k3) {
    auto red = [](uint32_t c) { return static_cast<double>((c >> 16) & 0xFF); };
    auto green = [](uint32_t c) { return static_cast<double>((c >> 8) & 0xFF); };
    auto blue = [](uint32_t c) { return static_cast<double>(c & 0xFF); };
    double R = toUint32(red(c1) * k1 + red(c2) * k2 + red(c3) * k3);
    double G = toUint32(green(c1) * k1 + green(c2) * k2 + green(c3) * k3);
    double B = toUint32(blue(c1) * k1 + blue(c2) * k2 + blue(c3) * k3);
    double m1 = std::max({red(c1), green(c1), blue(c1)});
    double m = std::max({R, G, B});
    double f = (((c2 >> 24) & 0xFF) / 255.0 + (1 - k2) * m1 / m) * 0.5;
    double r = toUint32(R * f), g = toUint32(G * f), b = toUint32(B * f);
    return toUint32(b + ((r * 65536) - 16777216 + (g * 256)));
}

// ---------------------------------------------------------------------------
// Plain final picture and display

engine::Bitmap PlanetNew::MakeFinalImage(int offset) const {
    // Disc size at drawing resolution (a black hole is laid out twice as large).
    const int D = std::max(1, toInt32(std::round(planetSize * displFactor)));
    const int M = D / 4;
    const int S = D + 2 * M;
    engine::Bitmap out(S, S, 0);
    const double cx = S / 2.0, cy = S / 2.0, R = D / 2.0;
    const bool star = GenType == type_star;
    const bool blackHole = planetType == PlanetType::BlackHole;
    const int W3 = bitmapData.width;
    const int aW3 = bitmapDataAtmosphere.width;
    const int period = std::max(1, 2 * h);
    const int off = ((offset % period) + period) % period;
    double atmAlpha = params.atmosphereAlpha * (forceClouds ? 1.3 : 1.0);
    const uint32_t tint = params.tintColor;
    const bool ringsShown = hasRings && ringStyle >= 1 && ringStyle <= 3;
    const double ringIn = R * (1.25 + 0.1 * ringStyle), ringOut = R * (1.75 + 0.1 * ringStyle);

    for (int py = 0; py < S; py++) {
        for (int px = 0; px < S; px++) {
            double dx = px + 0.5 - cx, dy = py + 0.5 - cy;
            double d = std::sqrt(dx * dx + dy * dy);
            uint32_t c = 0;
            bool inside = d <= R;
            // Ring behind the body.
            double ry = dy * 4;
            double rd = std::sqrt(dx * dx + ry * ry);
            bool onRing = ringsShown && rd >= ringIn && rd <= ringOut;
            if (onRing && dy < 0) {
                double band = 0.5 + 0.5 * std::sin((rd - ringIn) / (ringOut - ringIn) * 18.0);
                c = over(c, 0xFFB8A890, 0.6 * (0.4 + 0.6 * band));
            }
            if (inside) {
                int sx = toInt32(dx + R), sy = toInt32(dy + R);
                if (sy >= 0 && sy < h && W3 > 0 && !bitmapData.empty()) {
                    uint32_t s = bitmapData.get((sx + off) % W3, sy);
                    c = over(c, s);
                }
                if (hasAtmosphereImage && aW3 > 0 && sy >= 0 && sy < h) {
                    uint32_t a = bitmapDataAtmosphere.get((sx + 2 * off) % aW3, sy);
                    uint32_t tinted = (a & 0xFF000000u) |
                                      (toUint32(((a >> 16) & 0xFF) * ((tint >> 16) & 0xFF) / 255.0) << 16) |
                                      (toUint32(((a >> 8) & 0xFF) * ((tint >> 8) & 0xFF) / 255.0) << 8) |
                                      toUint32((a & 0xFF) * (tint & 0xFF) / 255.0);
                    c = over(c, tinted, std::min(1.0, atmAlpha));
                }
                double nz = std::sqrt(std::max(0.0, 1 - (d / R) * (d / R)));
                if (blackHole) {
                    c = 0xFF000000u;
                } else if (star) {
                    // Light laid over the star: brighter toward the middle, a soft limb.
                    c = scaleRgb(c, 0.75 + 0.25 * nz);
                    c = addLight(c, starNeonEndColor, PlanetLightAlpha * nz * 0.8);
                } else {
                    // Shading: light from the upper left, dark limb.
                    double lx = -0.55, ly = -0.45, lz = 0.70;
                    double lambert = std::max(0.0, (dx / R) * lx + (dy / R) * ly + nz * lz);
                    c = scaleRgb(c, 0.12 + 0.95 * lambert);
                }
            } else if (star || blackHole) {
                // Glow outside the disc (corona of stars, lens ring and halo of black holes).
                double e = (d - R) / std::max(1.0, static_cast<double>(M));
                if (e < 1) {
                    double fall = (1 - e) * (1 - e);
                    if (blackHole) {
                        double rim = std::exp(-((d - R) * (d - R)) / std::max(1.0, R * R * 0.01));
                        c = addLight(c, starNeonEndColor, PlanetLightAlpha * rim);
                        if (blackHoleHalo) c = addLight(c, blackHoleColor, 0.5 * fall);
                    } else {
                        c = addLight(c, starNeonStartColor, starNeonAlpha * fall);
                    }
                }
            }
            if (onRing && dy >= 0) {
                double band = 0.5 + 0.5 * std::sin((rd - ringIn) / (ringOut - ringIn) * 18.0);
                c = over(c, 0xFFB8A890, 0.6 * (0.4 + 0.6 * band));
            }
            out.setPixel32(px, py, c);
        }
    }
    return out;
}

namespace {
PlanetNew::TexturePtr textureOf(const PlanetNew::ArgbBitmap& bmp) {
    if (bmp.empty()) return nullptr;
    engine::Bitmap b(bmp.width, bmp.height, 0);
    for (int y = 0; y < bmp.height; ++y)
        for (int x = 0; x < bmp.width; ++x) b.setPixel32(x, y, bmp.get(x, y));
    return engine::Texture::fromBitmap(b);
}

PlanetNew::TexturePtr firstBodyTexture(const std::function<PlanetNew::TextureList(const std::string&)>& atlas,
                              const std::string& name) {
    if (!atlas) return nullptr;
    PlanetNew::TextureList list = atlas(name);
    return list.empty() ? nullptr : list.front();
}

// The corona's configuration and particle picture, read once and shared by every star.
struct CoronaAssets {
    std::string config;
    PlanetNew::TexturePtr particle;
    bool tried = false;
};
CoronaAssets& corona() {
    static CoronaAssets assets;
    if (!assets.tried) {
        assets.tried = true;
        const std::string folder = engine::Folders::applicationFolder();
        std::ifstream in(folder + "/atlases/starConfig.pex", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        assets.config = ss.str();
        assets.particle = engine::Texture::fromPngFile(folder + "/atlases/Particle.png");
        if (assets.config.empty() || !assets.particle)
            engine::Log::error("star corona: atlases/starConfig.pex or atlases/Particle.png is missing; stars show no corona");
    }
    return assets;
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
    if (baked && baked->texture()) {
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
// of the result in its place, so no filter runs while the body is shown.
void PlanetNew::bake(std::shared_ptr<engine::Image>& image, TexturePtr& texture, const TexturePtr& map,
                     double displacement, bool shrinkDisplacement, bool ownsTexture) {
    if (!image || !map || map->width() <= 0 || map->height() <= 0 || planetSize <= 0) return;
    // Images wider than 500 points are shrunk for the bake.
    const double f = std::min(1.0, 500.0 / std::max(1.0, image->width()));
    auto filter = std::make_shared<engine::DisplacementMapFilter>(map, engine::DisplacementMapFilter::Red,
                                                                  engine::DisplacementMapFilter::Green, 1,
                                                                  shrinkDisplacement ? displacement * f : displacement);
    filter->setMapScaleX(planetSize * 3.0 / map->width());
    filter->setMapScaleY(planetSize / map->height());
    const double scaleX0 = image->scaleX(), scaleY0 = image->scaleY(), y0 = image->y();
    image->setScaleY((planetSize + 2 * displacement) / planetSize / displFactor);
    image->setY(image->y() - displacement);
    filter->setMapY(displacement * f);
    image->setFilter(filter);
    if (f < 1) {
        image->setScaleX(image->scaleX() * f);
        image->setScaleY(image->scaleY() * f);
        filter->setMapScaleX(image->width() / map->width());
        filter->setMapScaleY(image->height() / map->height());
    }
    const double y = image->y();
    TexturePtr baked = MakeTexture(*image);
    image->setFilter(nullptr);
    if (!baked) {
        image->setScaleX(scaleX0);
        image->setScaleY(scaleY0);
        image->setY(y0);
        return;
    }
    if (image->parent() == planetSprite.get()) planetSprite->removeChild(image.get(), true);
    if (texture && ownsTexture) texture->dispose();
    texture = baked;
    image = std::make_shared<engine::Image>(texture);
    if (f < 1) image->setScale(1 / f);
    image->setY(y);
    image->setTextureSmoothing(engine::TextureSmoothing::Bilinear);
    planetSprite->addChild(image);
}

void PlanetNew::BuildDisplay() {
    const double ps = planetSize;
    // Surface and atmosphere textures; a named body with prepared art shows that instead.
    bool fromAtlas = hasTextureOrig && !textureOrig.empty() && textureOrig.front();
    double atlasScale = 1;
    if (fromAtlas) {
        planetTexture = textureOrig.front();
        ownsPlanetTexture_ = false;
        atlasScale = planetTexture->height() > 0 ? ps / planetTexture->height() : 1.0;
    } else {
        planetTexture = textureOf(bitmapData);
        ownsPlanetTexture_ = true;
    }
    if (!planetTexture) return;
    planetImage = std::make_shared<engine::Image>(planetTexture);
    if (hasAtmosphereImage && !bitmapDataAtmosphere.empty()) {
        atmosphereTexture_ = textureOf(bitmapDataAtmosphere);
        atmosphereImage_ = std::make_shared<engine::Image>(atmosphereTexture_);
        atmosphereImage_->setColor(params.tintColor & 0xFFFFFF);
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
    if (star && !blackHole) {
        CoronaAssets& assets = corona();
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
            addChild(particals);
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

    // Displacement baked in once.
    if (params.displacementMap && !fromAtlas) {
        bake(planetImage, planetTexture, params.displacementMap, params.surfaceDisplacement, true, ownsPlanetTexture_);
        ownsPlanetTexture_ = true;
    }
    params.displacementMap.reset();
    if (atmosphereImage_) {
        TexturePtr atmosphereMap = firstBodyTexture(atlases.main, "map_atmosphere");
        if (atmosphereMap) {
            const double d = toInt32(atmosphereDisplacementInUse * ps / 60);
            bake(atmosphereImage_, atmosphereTexture_, atmosphereMap, d, false, true);
        }
    }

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
    addChild(planetSprite);
    setTouchable(true);
}

// ---------------------------------------------------------------------------
// Animation and teardown

void PlanetNew::Update(double dt) {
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
