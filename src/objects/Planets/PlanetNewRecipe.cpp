/*
 * Chooses how a body looks and what it is made of, by writing the params structure and the _prop_
 * fields according to planetType, the name, the temperature and random draws. No pixels are
 * painted here; the result is data. The rocky entry point hands over to one function per type, the
 * star one picks a group and may pass on to the black hole function, and the gas giant and icy
 * ones do their work in one body. Values such as planetType, seaLevelDraw and whiteRamp_ are read
 * here and must be set beforehand. The draws come from one random stream, so adding, removing or
 * reordering a draw changes what the later ones return.
 */
#include "objects/Planets/PlanetNew.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <fstream>
#include <sstream>

#include "engine/MathConstants.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/display/Canvas.h"
#include "engine/app/Application.h"
#include "engine/anim/Juggler.h"
#include "engine/display/Image.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/filters/DisplacementMapFilter.h"
#include "engine/filters/FragmentFilter.h"
#include "engine/io/Folders.h"
#include "engine/particles/PDParticleSystem.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/Texture.h"
#include "data/AtmosphereType.h"
#include "data/CompositionType.h"
#include "data/VulcanismType.h"
#include "objects/Planets/PerlinNoise.h"
#include "objects/Planets/PlanetPalettes.h"
#include "data/PlanetType.h"
#include "system/Gradientmaker.h"
#include "base/Rndm.h"
#include "objects/Planets/PlanetNewParts.h"

using engine::toInt32;
using engine::toUint32;

// A body's recipe: the choices of surface, colours, materials and clouds of
// each group of bodies (rocky, gas giants, icy, stars and remnants).

// ---------------------------------------------------------------------------
// Rocky group

void PlanetNew::branchRocky(const std::string& name, int32_t temperature) {
    // Exactly one branch runs. A type that matches none of the tests leaves with only GenType and
    // the two shared values at the end set.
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
    // Set after the branches, so a value written to these two fields inside a branch would be
    // overwritten.
    params.noiseStretchX = 1;
    params.particlePrewarm = 1;
}

void PlanetNew::branchEarth(const std::string& name) {
    static const std::vector<uint32_t> kEarth = {0xFFF1E2D5, 0xFFA68D7D, 0xFF706A55, 0xFF757B57,
                                                 0xFF525E3D, 0xFF41492C, 0xFF323725, 0xFF2E331F};
    params.displacementMap = displacementTexture("map_rocky1");
    params.surfaceColors = Gradientmaker::MakeGradient(kEarth, 16, 0);
    // Both inserts go to the front, so the later one ends up first: the list starts with
    // 0xFF19466C, then 0xFF19506C, then the gradient of land colours.
    params.surfaceColors.insert(params.surfaceColors.begin(), 0xFF19506C);
    params.surfaceColors.insert(params.surfaceColors.begin(), 0xFF19466C);
    // Drawn before the name is looked at, so the sea level that follows comes from the same place
    // in the stream whether or not the body is called Earth.
    double d1 = Rndm::Float(0.2, 0.5);
    params.seaLevel = Rndm::Float(0.5, 0.8);
    push(_prop_Composition, {{&CT::Rock, 0.7}, {&CT::Metal, 0.29}, {&CT::Water, 0.01}});
    _prop_Vulcanism = &VulcanismType::SilicateMagma;
    push(_prop_Atmosphere, {{&CT::Nitrogen, 0.779}, {&CT::Oxygen, 0.209}, {&CT::Argon, 0.09}});
    // The exact name keeps the listed shares and a fixed cloud start of 0.3. Other bodies of this
    // type get their shares varied and use the start drawn above, between 0.2 and 0.5.
    if (name == "Earth") {
        params.atmosphereStart = 0.3;
    } else {
        Composition::AddNoise(_prop_Composition, 0.3);
        Composition::AddNoise(_prop_Atmosphere, 0.3);
        params.atmosphereStart = d1;
    }
    _prop_Atmosphere_type = &AtmosphereType::OxygenNitrogen;
    params.tintColor = 0xFFFFFFFF;
    // A mix of 0 with a white tint leaves the surface colours to speak for themselves.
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
    // Dropping this call would shift the draws below, and with them the tint, the clouds and the
    // gases of a body generated from the same stream.
    Rndm::integer(0, 2); // advances the stream only
    params.surfaceColors = {0xFFB9ACA4, 0xFF8C7B71, 0xFF876750, 0xFF795942,
                            0xFF695241, 0xFF5B4337, 0xFF5B4337, 0xFF5B524E};
    params.atmosphereColors = {0x00000000, 0x556E6A68, 0x996E6A68, 0xCC6E6A68, 0xFF6E6A68};
    params.tintMix = Rndm::Float(0.2, 0.8);
    params.atmosphereStart = Rndm::Float(0.2, 0.3);
    // One draw chooses among four gas mixtures. The spans are 0.22, 0.22, 0.28 and 0.28, so the
    // last two come up somewhat more often. The first two mixtures are also varied more strongly,
    // by 0.5 against 0.3.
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
    // Colder bodies hold more ice: at 240 the share is 0.5, at 100 it is 1.2 and so larger than
    // the rock entry of 0.62. From 250 upwards no ice is added. The entries therefore act as
    // relative weights, not as parts of a fixed sum.
    if (temperature < 250) {
        // A body at or below 0 K would get an infinite or negative share: read it as 1 K.
        _prop_Composition.emplace_back(&CT::Ice, 120.0 / std::max(temperature, 1));
    }
    // Runs after the ice has been added, so that the ice share is varied along with the rest.
    Composition::AddNoise(_prop_Composition, 0.5);
    double v = Rndm::Float(0, 1);
    // Spans of 0.3, 0.3 and 0.4 for geysers, iron magma and no vulcanism.
    _prop_Vulcanism = v < 0.3 ? &VulcanismType::Geysers
                              : (v < 0.6 ? &VulcanismType::Iron_Magma : &VulcanismType::No_Vulcanism);
    params.tintColor = 0xAA855B3C;
    // The sea level was drawn before this function ran and is shared by several kinds of body, so
    // no draw is spent on it here.
    params.seaLevel = seaLevelDraw;
    params.waterLevels = 2;
    params.noiseScale = 2;
    params.surfaceDisplacement = 5;
    params.atmosphereDisplacement = 2;
    params.atmosphereAlpha = 1;
    params.ringsChance = 1;
}

void PlanetNew::branchHighMetal() {
    // Keeps the list of surface colours and the single colour standing for the whole body
    // together, so that one index selects a matching pair.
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
    // The value is thrown away, but the call has to stay in this position: the cloud start and the
    // draws after it depend on how far the stream has moved.
    Rndm::Float(0.6, 1); // advances the stream only
    params.atmosphereStart = Rndm::Float(0, 0.8);
    params.atmosphereDisplacement = Rndm::integer(1, 3);
    // The clamp folds a draw of 8 into 7, so the index stays inside the table of eight palettes.
    int32_t p = std::clamp(Rndm::integer(0, 8), 0, 7);
    _prop_PlanetColor = kPalettes[p].planet;
    const auto& pal = kPalettes[p].colors;
    // The length passed is twice the number of palette colours: 16 for eight colours, 10 for five.
    params.surfaceColors = Gradientmaker::MakeGradient(pal, static_cast<uint32_t>(2 * pal.size()), 0);
    // Seven kinds of atmosphere: 0 to 5 have their own case and 6 falls to the default. The cases
    // do not all make the same number of draws, so the composition noise and later choices depend
    // on the kind as well.
    int32_t qv = std::clamp(Rndm::integer(0, 7), 0, 6);
    double mix = 0, alpha = 0;
    // Builds five cloud steps of one colour, from nothing to fully opaque. The heavy form thickens
    // sooner (0x55, 0x99, 0xCC against 0x33, 0x66, 0xAA). The colour must come with an empty top
    // byte, because the alpha is merged in with OR: 0xBADCEC in the light form gives 0x33BADCEC as
    // its second step.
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
        // This case draws no cloud opacity and needs none: with three gases in the list, the step
        // after the switch derives the opacity from the cloud start instead.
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
        // Near-black clouds without any tint. No draw is made for the mix here, unlike in the
        // other cases.
        mix = 0;
        alpha = Rndm::Float(0.4, 0.7);
        // Replaces the displacement of 1 to 3 drawn earlier; that draw has still moved the stream.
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
    // The atmosphere can be taken away again after it has been chosen. The gases go and both the
    // tint and the clouds are set to 0, while the craft materials, the tint colour and the cloud
    // colours picked in the switch remain.
    if (k < 4) {
        _prop_Atmosphere.clear();
        _prop_Atmosphere_type = &AtmosphereType::No_Atmosphere;
        cloudsAlpha = 0;
        mix = 0;
    } else if (_prop_Atmosphere.size() > 1) {
        // Only mixtures are varied; a single gas has no other share to shift against.
        Composition::AddNoise(_prop_Atmosphere, 0.3);
        // Clouds that start higher are fainter: a start of 0 gives opacity 1, a start of 0.8 gives
        // 0.6.
        cloudsAlpha = 1 - params.atmosphereStart / 2;
    } else {
        // A single gas uses the opacity drawn in its own case of the switch.
        cloudsAlpha = alpha;
    }
    // The _prop_ copies are written only now because the step above may have changed the mix and
    // the cloud opacity. They have to agree with the params values below.
    _prop_AtmosAlpha = mix;
    _prop_AtmosColor = params.tintColor;
    if (params.surfaceColors.size() > 1) _prop_surfaceColor = middleOf(params.surfaceColors);
    _prop_CloudsAlpha = cloudsAlpha;
    // The last step of the ramp is the opaque one, so it stands for the cloud colour as a whole.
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
    // Unlike the other rocky types, which use 2, the noise scale is drawn here, from 4 to 7.
    params.noiseScale = Rndm::integer(4, 7);
    params.surfaceColors = Gradientmaker::MakeGradient(kMetal, 16, 0);
    params.seaLevel = Rndm::Float(0.15, 0.2);
    double cloudsAlpha;
    // One draw decides between a carbon dioxide atmosphere and none. The first way makes two more
    // draws; the second makes none and uses fixed values.
    if (Rndm::integer(0, 10) < 5) {
        _prop_Atmosphere.emplace_back(&CT::CarbonDioxide, 100);
        _prop_Atmosphere_type = &AtmosphereType::CarbonDioxide;
        double s = Rndm::Float(0, 0.5);
        params.atmosphereStart = s;
        params.atmosphereDisplacement = Rndm::integer(1, 3);
        // With a start between 0 and 0.5 the opacity stays between 1 and 0.75, so clouds on these
        // bodies are dense.
        cloudsAlpha = 1 - s / 2;
    } else {
        params.atmosphereDisplacement = 10;
        params.atmosphereStart = 0;
        // Opacity 0 hides the clouds, so the start and displacement set just above have no visible
        // cloud to act on.
        cloudsAlpha = 0;
    }
    _prop_Vulcanism = &VulcanismType::Iron_Magma;
    _prop_Composition.emplace_back(&CT::Metal, 1);
    // Black at rising opacity, which makes the clouds read as dark smoke over the glowing surface
    // colours.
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
    // Must carry the same value as _prop_CloudsAlpha above, which is why both are fed from one
    // local.
    params.atmosphereAlpha = cloudsAlpha;
}

void PlanetNew::branchWaterWorld() {
    params.displacementMap = displacementTexture("map_rocky1");
    // Three kinds of atmosphere: 0, 1 and everything above. The last test is open-ended, so a draw
    // of 3 would be handled like 2.
    int32_t w1 = Rndm::integer(0, 3);
    if (w1 <= 0) {
        params.tintMix = Rndm::Float(0, 0.5);
        push(_prop_Atmosphere, {{&CT::Nitrogen, 0.74}, {&CT::Oxygen, 0.24}});
        // The third gas fills the mixture up to 1 either way: 0.74 + 0.24 + 0.02. Only which gas
        // it is depends on the draw.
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
        // Here the third gas is a large part, 0.42, so it also decides the atmosphere type that is
        // reported.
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
    // Shared by the three kinds, each of which has put three gases in the list by this point.
    Composition::AddNoise(_prop_Atmosphere, 0.3);
    push(_prop_Composition, {{&CT::Rock, 0.65}, {&CT::Metal, 0.33}, {&CT::Water, 0.02}});
    Composition::AddNoise(_prop_Composition, 0.3);
    params.atmosphereStart = Rndm::Float(0, 0.3);
    params.atmosphereAlpha = Rndm::Float(0.3, 0.6);
    // Five equal entries make the surface one flat blue, whichever entry a height selects. Variety
    // in these worlds comes from the tint and the clouds.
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
    // The first test that matches fixes the mixture. Types not named here get the plain hydrogen
    // and helium one. The shares of each mixture add up to 1 before noise is applied.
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
    // For these bodies the gases are listed as composition, so the atmosphere is emptied and its
    // type set to none.
    _prop_Atmosphere.clear();
    GenType = type_gasGiant;
    static const char* const kLow[] = {"map_gasGiant1Low", "map_gasGiant2Low", "map_gasGiant3Low", "map_gasGiant4Low"};
    static const char* const kHigh[] = {"map_gasGiant1High", "map_gasGiant2High", "map_gasGiant3High",
                                  "map_gasGiant4High"};
    // The two lists hold the same maps in the same order, and the choice between them uses no
    // draw. The detail setting therefore changes the size of the map, not which pattern a body
    // gets.
    const char* const* list = PlanetNew::planetDetail() < 1 ? kLow : kHigh;
    int32_t ti = std::clamp(Rndm::integer(0, 4), 0, 3);
    params.displacementMap = displacementTexture(list[ti]);
    const auto& palettes = PlanetPalettes::gasGiant(t);
    // The draw happens even when the type has no palettes, which keeps the stream in step. In that
    // case surfaceColors is left as it was; otherwise the clamp keeps the index on an existing
    // entry.
    int32_t pi = Rndm::integer(0, static_cast<double>(palettes.size()));
    if (!palettes.empty()) params.surfaceColors = palettes[static_cast<size_t>(std::clamp<int32_t>(
        pi, 0, static_cast<int32_t>(palettes.size()) - 1))];
    params.atmosphereColors = whiteRamp_;
    params.tintColor = 0xFFFFFFFF;
    params.tintMix = 0.4;
    params.seaLevel = seaLevelDraw;
    // Far stronger than the 3 to 20 used by the rocky and icy bodies in this code.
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
    // Serves two kinds: planetRocky takes the first half, the remaining types the icy half. Each
    // half leaves a palette and perhaps some gases, and the shared end turns these into the
    // gradient and the cloud settings.
    GenType = type_icePlanet;
    std::vector<uint32_t> palette;
    // Used at the end only if the body has no atmosphere. The icy half keeps these numbers; the
    // rocky half replaces them.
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
        // Runs parallel to the palettes above: entry n belongs to palette n, so the two tables
        // must be extended or reordered together.
        static const uint32_t kRockPlanet[8] = {0xFF837B72, 0xFF894926, 0xFF7D8893, 0xFF724322,
                                                0xFF444132, 0xFF4E5043, 0xFF6C593E, 0xFF786F60};
        int32_t r1 = std::clamp(Rndm::integer(0, 8), 0, 7);
        palette = kRock[r1];
        _prop_PlanetColor = kRockPlanet[r1];
        params.displacementMap = displacementTexture("map_rocky1");
        int32_t a = Rndm::integer(0, 10);
        // Forcing clouds costs a second draw from a narrower range. The first draw is still made,
        // so a forced body runs one step further along the stream from here on.
        if (forceClouds) a = Rndm::integer(0, 4);
        uint32_t tint = 0xFFFFFFFF;
        double alpha = 0;
        // One number selects the gases, the tint and the craft materials together. Values 0 to 3
        // have an atmosphere.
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
            // Without air the tint stays white and its opacity 0. The numbers 4 to 7 still select
            // craft materials; higher ones leave the materials as they were.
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
        // The middle of the palette need not equal the body's colour: the second palette has six
        // entries, so index 3 gives 0xFF975535, while its body colour is 0xFF894926.
        if (palette.size() > 1) _prop_surfaceColor = middleOf(palette);
        _prop_CloudsAlpha = 1;
        if (!whiteRamp_.empty()) _prop_CloudsColor = whiteRamp_.back();
        params.surfaceDisplacement = 18;
        params.seaLevel = seaLevelDraw;
        params.tintColor = tint;
        // Matters only for airless bodies, where alpha is still 0, so they end up without tint.
        // With gases present the mix is drawn at the end instead.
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
        // The same index picks the palette and the body colour, so the clamp protects both tables.
        int32_t i1 = std::clamp(Rndm::integer(0, 2), 0, 1);
        palette = kIcy[i1];
        _prop_PlanetColor = kIcyPlanet[i1];
        params.displacementMap = displacementTexture("map_icy1");
        uint32_t tint = kIcyTint[std::clamp(Rndm::integer(0, 3), 0, 2)];
        int32_t b = Rndm::integer(0, 10);
        if (forceClouds) b = Rndm::integer(0, 3);
        // The value is used below as an index into the ten rows of materials, hence the clamp to
        // 0..9.
        b = std::clamp(b, 0, 9);
        // The same number decides about gases and materials, so the first three rows of materials
        // go with an atmosphere and the other seven with airless bodies.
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
    // Both halves meet here with a filled palette. Seven colours ask for a length of 14.
    params.surfaceColors = Gradientmaker::MakeGradient(palette, static_cast<uint32_t>(2 * palette.size()), 0);
    // Decides by what is in the list, not by the earlier draw, so the gases must be complete by
    // now. Only bodies with gases make these four draws.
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
    // Has to come after the block above, which would otherwise overwrite the start, opacity and
    // mix. The draws are already made by then. The palette and body colour stay as drawn; only the
    // air, tint, clouds and vulcanism are fixed.
    if (name == "Mars") {
        _prop_Vulcanism = &VulcanismType::No_Vulcanism;
        // Assignment replaces the gases chosen above, where push would have added to them.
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
    // These colours and the glow values below are the defaults. They survive only for types in the
    // Default group; the other groups replace them in the switch.
    std::vector<uint32_t> palette =
        reversed({0xFFDAB144, 0xFFDAB144, 0xFFD79338, 0xFFD3742B, 0xFFCF6A2A, 0xFFC15530, 0xFFCF6A2A});
    starNeonStartColor = starNeonEndColor = 0xFFD15204;
    starNeonAlpha = 0.5;
    PlanetLightAlpha = 0.3;
    bg_color = 0xFFFF7550;
    bg_brightness = 0.4;
    // Also applies to black holes, since it is set before the switch and their function does not
    // change it.
    params.displacementMap = displacementTexture(PlanetNew::planetDetail() < 1 ? "map_starLow" : "map_starHigh");
    GenType = type_star;
    StarGroup group = starGroupOf(planetType);

    // Set ahead of the switch so that a group can override them, as the brown dwarfs and the
    // compact remnants do.
    params.noiseScale = 2;
    params.noiseStretchX = 2;
    params.particlePrewarm = 1;
    // Sets the six glow values in one go, so a group that calls it keeps none of the defaults for
    // them.
    auto look = [&](uint32_t start, uint32_t end, double neonAlpha, double lightAlpha, uint32_t bg, double bright) {
        starNeonStartColor = start;
        starNeonEndColor = end;
        starNeonAlpha = neonAlpha;
        PlanetLightAlpha = lightAlpha;
        bg_color = bg;
        bg_brightness = bright;
    };
    // Random beam motion. The swing lies between 10 degrees (a divisor of 18) and 2.25 degrees
    // (80). The draws are made only when this is called, so just some of the groups use up the
    // stream here.
    auto beams = [&]() {
        neutronAngleSpeed = kPi;
        neutronAngleDelta = kPi / Rndm::Float(18, 80);
        neutronParSpeed = Rndm::integer(10, 15);
    };
    // Shared by the O and Wolf-Rayet groups, which differ only in their glow.
    const std::vector<uint32_t> kOLike = {0xFFD8ECFF, 0xFFCBE6FF, 0xFFC1E1FF, 0xFFB4DBFF, 0xFFB4DBFF, 0xFFB4DBFF};
    // Shared by the neutron and quark groups and used as it stands, without a gradient step.
    const std::vector<uint32_t> kNeutron = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFF8FBFF, 0xFFE1EFFF};
    switch (group) {
    case StarGroup::M:
        // The gradient is turned round, so the list begins with the colour named last here. The K
        // group does the same, while the groups after it keep the order as written.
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
        // Multiplies the speed already present, so it must have been set before and this must run
        // once per body: a second pass would make it 400 times as fast.
        rotationSpeed *= 20;
        params.particlePrewarm = 20;
        // Magnetars and millisecond pulsars have fixed beams, with swings of 36 and 10 degrees,
        // and make no draws. The rest of the group gets random ones.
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
        // Same look and spin as the neutron group, but without the two fixed cases: the beam is
        // drawn for each body.
        beams();
        break;
    case StarGroup::Preon:
        palette = {0xFF000000, 0xFF000000, 0xFF1A1A1A, 0xFF2F2F2F};
        look(0xFF54335B, 0xFF54335B, 0.3, 0.3, 0xFF54335B, 0.05);
        rotationSpeed *= 20;
        params.particlePrewarm = 20;
        beams();
        // The lens map is otherwise used only for black holes in this code.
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
        // Widens the extra glow by a twentieth of the body's size: a size of 200 adds 10. It adds
        // to the present value, so it too must run once per body.
        starExtraNeon = toUint32(toInt32(starExtraNeon + planetSize * 0.05));
        params.noiseScale = 6;
        params.noiseStretchX = 6;
        break;
    case StarGroup::LDwarf:
        palette = Gradientmaker::MakeGradient(
            {0xFF8D0015, 0xFF910220, 0xFF9E0027, 0xFFB50337, 0xFFB50337, 0xFFB50337, 0xFFB50337}, 2, 0);
        look(0xFFDC2727, 0xFFC22D2D, 0.4, 0.4, 0xFFAC3030, 0.2);
        // Only the scale is raised here. The stretch stays at 2, while the Y and T groups set both
        // to 6.
        params.noiseScale = 6;
        break;
    case StarGroup::BlackHole:
        branchBlackHole(name);
        // Leaves before the common settings below, which would replace the transparent surface
        // with the default star palette.
        return;
    case StarGroup::Default:
        break;
    }
    // Common end for the groups other than black holes. The palette is stored only here, so a
    // group has to fill the local variable rather than params.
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
    // Runs in place of the end of the star function, so it sets the full range of params itself.
    // The displacement map and GenType chosen by the caller stay in force.
    starNeonStartColor = 0xFFFFFFFF;
    starNeonEndColor = 0xFFFFD200;
    bg_color = 0xFFFFDE78;
    // Draws up to 5 keep the yellow background colour and add no halo here; higher ones switch to
    // blue and turn the halo on.
    if (Rndm::integer(0, 10) > 5) {
        bg_color = 0xFF78B1FF;
        blackHoleHalo = true;
        // The halo takes the background colour, so it must be copied after that colour has been
        // changed.
        blackHoleColor = bg_color;
    }
    // Tested after the draw, so this name wins over either result and gets an orange halo, while
    // the stream moves on as for other black holes.
    if (name == "Black Sol") {
        bg_color = 0xFFEB9E34;
        blackHoleHalo = true;
        blackHoleColor = bg_color;
    }
    bg_brightness = 0.05;
    // Shifting left by one doubles the size, for example 100 to 200. Code that needs the original
    // size has to read it earlier, and a repeated call would double it again.
    planetSize = engine::shl(planetSize, 1);
    starNeonAlpha = 0.4;
    PlanetLightAlpha = 0.7;
    DisplacmentFilter = "map_lens";
    // Two fully transparent entries: the surface adds no colour of its own, and what is seen comes
    // from the glow, the halo and the lens map.
    params.surfaceColors = {0x00000000, 0x00000000};
    params.atmosphereColors = whiteRamp_;
    params.tintColor = 0xFFFFFFFF;
    // From here the values match those of ordinary stars. A change to the common star settings
    // does not reach black holes unless it is made here as well.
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
