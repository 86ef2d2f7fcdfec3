/*
 * Builds two parallel lists, palettes in backgrounds and the star ids that may use each one in
 * starTypes, then draws one of the palettes allowed for a given star. The constructor pushes each
 * palette together with its id list, so equal indexes in the two vectors belong together. GetBG
 * scans the id lists, gathers pointers to the matching palettes and lets a random generator choose
 * among them. The order and number of matches decide what a draw selects, so adding, removing or
 * moving a pair can change the result for the same seed.
 */
#include "system/ColorBackgrounds.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "base/Rndm.h"

namespace {

// Ids of the star types in the body-type table (planets and belts are 0 to 16).
enum StarId : int32_t {
    // The numeric order matters, because ranges also take in the ids between their ends:
    // StarWolfRayetW to StarHerbigB covers 24 to 41, including 25 to 39, which have no name here.
    StarM_RedDwarf = 17,
    StarK_YellowOrange = 18,
    StarG_WhiteYellow = 19,
    StarF_White = 20,
    StarA_BlueWhite = 21,
    StarB_BlueWhite = 22,
    StarO_BlueWhite = 23,
    StarWolfRayetW = 24,
    StarHerbigA = 40,
    StarHerbigB = 41,
    StarL_BrownDwarf = 42,
    StarT_BrownDwarf = 43,
    StarT_TauriF = 46,
    StarY_BrownDwarf = 48,
    StarN_Burster = 49,
    StarPreon = 55,
    BlackHole = 56,
    StarK_OrangeGiant = 57,
    StarM_RedGiant = 58,
    StarF_YellowGiant = 60,
    StarM_RedSupergiant = 61,
    StarF_WhiteSupergiant = 62,
    StarA_BlueWhiteSupergiant = 63,
    StarB_BlueWhiteSupergiant = 64,
    StarO_Hypergiant = 66,
    StarCarbonCR = 67,
    StarCarbonS = 74,
};

using Range = std::pair<int32_t, int32_t>;

// Every id of each range (in id order, range by range), then the single types.
std::vector<int32_t> types(std::initializer_list<Range> ranges,
                           std::initializer_list<int32_t> singles = {}) {
    std::vector<int32_t> out;
    // Both ends are included, so {17, 19} gives 17, 18 and 19.
    for (const Range& r : ranges)
        for (int32_t id = r.first; id <= r.second; ++id) out.push_back(id);
    out.insert(out.end(), singles.begin(), singles.end());
    return out;
}

} // namespace

ColorBackgrounds::ColorBackgrounds() {
    const Range allStars{StarM_RedDwarf, StarCarbonS};
    const std::initializer_list<Range> warmRanges = {{StarM_RedDwarf, StarG_WhiteYellow},
                                                     {StarL_BrownDwarf, StarY_BrownDwarf},
                                                     {StarK_OrangeGiant, StarM_RedSupergiant},
                                                     {StarCarbonCR, StarCarbonS}};

    backgrounds.push_back({0xFF4C7A90, 0xFF1D363D, 0xFF132023});
    // This is 17 to 74. Four of the eleven palettes take the full span, so each id in it has at
    // least four candidates and an id outside it has none.
    starTypes.push_back(types({allStars}));

    backgrounds.push_back({0xFF727270, 0xFF6E3939, 0xFF231913});
    starTypes.push_back(types({allStars}));

    backgrounds.push_back({0xFF89541A, 0xFF5E2E2E, 0xFF131D23});
    starTypes.push_back(types({allStars}));

    // Palettes from here on hold four colours while the first three hold three, so readers must go
    // by the list's size.
    backgrounds.push_back({0xFF1A2A36, 0xFF1F3748, 0xFF533223, 0xFF7F562A});
    starTypes.push_back(types({{StarM_RedDwarf, StarA_BlueWhite},
                               {StarHerbigA, StarY_BrownDwarf},
                               {StarK_OrangeGiant, StarA_BlueWhiteSupergiant}}));

    backgrounds.push_back({0xFF1A2A36, 0xFF1F3748, 0xFF372353, 0xFF6E3372});
    starTypes.push_back(types({allStars}));

    backgrounds.push_back({0xFF100D0A, 0xFF3E291B, 0xFF595D1B, 0xFF70802B});
    starTypes.push_back(types(warmRanges));

    backgrounds.push_back({0xFF100A0A, 0xFF3E271B, 0xFF5D331B, 0xFF8C6124});
    starTypes.push_back(types(warmRanges));

    backgrounds.push_back({0xFF0A0D10, 0xFF1B2F3E, 0xFF1B3F5D, 0xFF246E8C});
    starTypes.push_back(types({{StarA_BlueWhite, StarHerbigB},
                               {StarN_Burster, BlackHole},
                               {StarA_BlueWhiteSupergiant, StarO_Hypergiant},
                               {StarCarbonCR, StarCarbonS}},
                              {StarM_RedDwarf, StarM_RedGiant, StarM_RedSupergiant, StarF_White,
                               StarF_WhiteSupergiant, StarF_YellowGiant, StarT_TauriF}));

    backgrounds.push_back({0xFF100A0A, 0xFF361515, 0xFF532334, 0xFF264C77});
    starTypes.push_back(types({}, {StarT_BrownDwarf, StarF_White}));

    backgrounds.push_back({0xFF100A0A, 0xFF361515, 0xFF53233C, 0xFF772661});
    starTypes.push_back(types({}, {StarT_BrownDwarf, StarL_BrownDwarf, StarPreon}));

    backgrounds.push_back({0xFF0A0B10, 0xFF152836, 0xFF235253, 0xFF266877});
    // Id 23 falls between the first two ranges, so StarO_BlueWhite does not get this palette.
    starTypes.push_back(types({{StarF_White, StarB_BlueWhite},
                               {StarWolfRayetW, StarHerbigB},
                               {StarN_Burster, BlackHole},
                               {StarF_WhiteSupergiant, StarB_BlueWhiteSupergiant}},
                              {StarT_TauriF, StarF_YellowGiant}));
}

const std::vector<uint32_t>* ColorBackgrounds::GetBG(int32_t typeId) const { return GetBG(typeId, Rndm::instance()); }

const std::vector<uint32_t>* ColorBackgrounds::GetBG(int32_t typeId, Rndm& from) const {
    // Both vectors are public, so their pairing is checked before one index is used for both.
    if (starTypes.size() != backgrounds.size()) return nullptr;
    std::vector<const std::vector<uint32_t>*> candidates;
    for (size_t i = 0; i < starTypes.size(); ++i) {
        const auto& list = starTypes[i];
        if (std::find(list.begin(), list.end(), typeId) != list.end())
            candidates.push_back(&backgrounds[i]);
    }
    if (candidates.empty()) return nullptr;
    // The result is used as an index, so the draw must leave out its upper bound. For id 20 eight
    // palettes match, and k has to lie in 0 to 7.
    const int32_t k = from.nextInteger(0, static_cast<double>(candidates.size()));
    return candidates[static_cast<size_t>(k)];
}
