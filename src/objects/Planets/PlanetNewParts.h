/*
 * Stateless helpers and constant colour tables for code that works on packed ARGB pixels, with
 * alpha in the top byte and red, green and blue below it. The mixers pull channels out by
 * shifting, compute in floating point and clamp to 0..255 before packing, so one channel cannot
 * spill into its neighbour. The type lookup turns a body's type pointer into a coarse group on
 * which a switch can work. The anonymous namespace gives each including source file its own copy.
 */
#pragma once
// Helpers shared by the files that make up a body's pictures (the recipe of
// its surface and colours, the painter, the display object): colour mixing,
// palettes, bands and the star group of a type.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Convert.h"
#include "data/Composition.h"
#include "data/CompositionType.h"
#include "objects/Planets/PlanetNew.h"
#include "data/PlanetType.h"

namespace {

using engine::toInt32;
using engine::toUint32;

const std::vector<uint32_t> kLatitude = {50, 113, 135, 195, 135, 135, 135, 195, 135, 113, 50};
const std::vector<uint32_t> kIceColors = {0xFFD8D8D8, 0xFFE5E5E5, 0xFFF6F6F6};
// White at rising opacity, from fully transparent up to 0xAA, so even the last step lets some of
// what lies below show through.
const std::vector<uint32_t> kWhiteRamp = {0x00000000, 0x22FFFFFF, 0x44FFFFFF, 0x88FFFFFF, 0xAAFFFFFF};

using CT = CompositionType;

// Appends and does not clear, so entries already in the list stay in front of the new ones.
inline void push(std::vector<Composition>& list, std::initializer_list<Composition> items) {
    for (const auto& c : items) list.push_back(c);
}

// The palette must not be empty. With an even count the upper of the two middle entries is taken:
// 8 colours give index 4.
inline uint32_t middleOf(const std::vector<uint32_t>& palette) {
    return palette[palette.size() / 2];
}

// Works on a by-value copy, so the caller's palette keeps its order.
inline std::vector<uint32_t> reversed(std::vector<uint32_t> v) {
    std::reverse(v.begin(), v.end());
    return v;
}

// The first index whose threshold the value does not exceed; -1 when none
// (a NaN value exceeds none and finds none). Thresholds never decrease.
inline int bandOf(const std::vector<double>& thr, double v) {
    // Comparisons with NaN are false, so without this test the search would stop at the first
    // threshold and report band 0.
    if (std::isnan(v)) return -1;
    // With thresholds 50, 113, 135 the value 113 gives 1, 114 gives 2 and 136 gives -1.
    auto it = std::lower_bound(thr.begin(), thr.end(), v);
    return it == thr.end() ? -1 : static_cast<int>(it - thr.begin());
}

// Straight-alpha "over" of one ARGB pixel onto another.
inline uint32_t over(uint32_t dst, uint32_t src, double srcAlphaScale = 1.0) {
    double sa = ((src >> 24) & 0xFF) / 255.0 * srcAlphaScale;
    if (sa <= 0) return dst;
    double da = ((dst >> 24) & 0xFF) / 255.0;
    double oa = sa + da * (1 - sa);
    if (oa <= 0) return 0;
    auto ch = [&](int shift) {
        double s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
        // Dividing by the resulting alpha brings the weighted sum back to straight colour, and 0.5
        // is added for rounding. 0x80FFFFFF over 0xFF000000 gives 0xFF808080.
        return std::clamp(toInt32((s * sa + d * da * (1 - sa)) / oa + 0.5), 0, 255);
    };
    uint32_t a = static_cast<uint32_t>(std::clamp(toInt32(oa * 255 + 0.5), 0, 255));
    return (a << 24) | (static_cast<uint32_t>(ch(16)) << 16) | (static_cast<uint32_t>(ch(8)) << 8) |
           static_cast<uint32_t>(ch(0));
}

// Adds light of a colour with a weight to the colour channels (alpha raised to cover it).
inline uint32_t addLight(uint32_t dst, uint32_t color, double weight) {
    // The alpha byte of the light's colour is ignored; only the weight counts. Adding 0xFF804020
    // at weight 0.5 to 0xFF101010 gives 0xFF503020.
    if (weight <= 0) return dst;
    auto ch = [&](int shift) {
        double v = ((dst >> shift) & 0xFF) + ((color >> shift) & 0xFF) * weight;
        return static_cast<uint32_t>(std::clamp(toInt32(v), 0, 255));
    };
    uint32_t a = std::max((dst >> 24) & 0xFF, static_cast<uint32_t>(std::clamp(toInt32(weight * 255), 0, 255)));
    return (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

// Alpha is kept. A factor of 0.5 turns 0xFF804020 into 0xFF402010, and factors above 1 brighten
// until a channel reaches 255.
inline uint32_t scaleRgb(uint32_t c, double f) {
    auto ch = [&](int shift) {
        return static_cast<uint32_t>(std::clamp(toInt32(((c >> shift) & 0xFF) * f), 0, 255));
    };
    return (c & 0xFF000000u) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

enum class StarGroup { M, K, G, F, A, B, O, WolfRayet, WhiteDwarf, Neutron, Quark, Preon, YDwarf, TDwarf, LDwarf,
                       BlackHole, Default };

inline StarGroup starGroupOf(const PlanetType* t) {
    using P = PlanetType;
    auto in = [t](std::initializer_list<const PlanetType*> l) {
        // Types are matched by address, so the pointer must be one of the shared PlanetType
        // objects, not a copy.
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
    // Relies on the white dwarf ids forming one unbroken run: a type numbered between these two
    // lands in this group. The id is read here, so the pointer must not be null.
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
