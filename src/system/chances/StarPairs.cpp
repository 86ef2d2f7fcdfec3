/*
 * Draws companions for a star from a shared table in which both position and weight matter. The
 * table is filled once; the constructor finds the star's own place in it, then draws repeatedly
 * from there towards the end and turns each chosen type into a record. The number of draws varies,
 * which moves the shared random stream for whatever is generated next.
 */
#include "system/chances/StarPairs.h"

#include <algorithm>

#include "data/PlanetType.h"
#include "base/Rndm.h"
#include "system/chances/StarConfig.h"

std::vector<const PlanetType*> StarPairs::starBinarySystemList;
bool StarPairs::inited = false;

void StarPairs::init() {
    if (inited) return;
    using PT = PlanetType;
    starBinarySystemList = {
        PT::StarHerbigB,        PT::StarHerbigA,        PT::StarN_RadioPulsar,         PT::StarO_BlueSupergiant,
        PT::StarB_BlueWhiteSupergiant, PT::StarD_WhiteDwarfDC, PT::StarA_BlueWhiteSupergiant, PT::StarO_BlueWhite,
        PT::StarWolfRayetWO,    PT::StarM_RedSupergiant, PT::StarF_WhiteSupergiant,    PT::BlackHole,
        PT::StarB_BlueWhite,    PT::StarK_OrangeGiant,  PT::StarF_YellowGiant,         PT::StarM_RedGiant,
        PT::StarA_BlueWhite,    PT::StarCarbonCH,       PT::StarCarbonCHd,             PT::StarCarbonCJ,
        PT::StarCarbonCR,       PT::StarCarbonCN,
    };
    // Repeats multiply weight: five copies of a type add its chance five times to the sums in the
    // constructor.
    for (int i = 0; i < 5; ++i) starBinarySystemList.push_back(PT::StarF_White);
    starBinarySystemList.push_back(PT::StarT_TauriF);
    for (int i = 0; i < 5; ++i) starBinarySystemList.push_back(PT::StarG_WhiteYellow);
    starBinarySystemList.push_back(PT::StarT_TauriG);
    for (int i = 0; i < 5; ++i) starBinarySystemList.push_back(PT::StarK_YellowOrange);
    starBinarySystemList.push_back(PT::StarT_TauriK);
    starBinarySystemList.push_back(PT::StarT_TauriM);
    for (int i = 0; i < 5; ++i) starBinarySystemList.push_back(PT::StarM_RedDwarf);
    starBinarySystemList.push_back(PT::StarL_BrownDwarf);
    starBinarySystemList.push_back(PT::StarT_BrownDwarf);
    inited = true;
}

StarPairs::StarPairs(std::shared_ptr<StarConfig> star, bool addSelf) {
    init();
    const auto& table = starBinarySystemList;
    if (addSelf) stars.push_back(star);

    double c = 0;
    for (const PlanetType* t : table) c += t->chance;
    // The sum of the weights before the last entry of the star's own type.
    double e = 0;
    {
        double before = 0;
        bool found = false;
        for (size_t i = 0; i < table.size(); ++i) {
            // Without a star the last table entry stands in. Later matches overwrite e, so a type
            // listed five times counts from its fifth copy.
            const bool match = star ? table[i] == star->starType : i + 1 == table.size();
            if (match) {
                e = before;
                found = true;
            }
            before += table[i]->chance;
        }
        if (!found) e = 0;
    }
    double f = e;
    for (;;) {
        // Drawn before the size test, so even a full list of three costs one more draw.
        const double k = Rndm::Float(0, 100);
        // Percent chance of another star: 33.3 with none yet, 16.7 with one, 8.3 with two.
        const double r = 100.0 / (std::max(0.5, static_cast<double>(stars.size())) * 6.0);
        if (k >= r || stars.size() >= 3) break;
        const int32_t a = Rndm::integer(f, c);
        double sum = 0;
        for (const PlanetType* t : table) {
            sum += t->chance;
            if (sum > a) {
                stars.push_back(StarConfig::getRandomStar(t));
                // The lower bound of the next draw becomes the end of this entry.
                f = sum;
                break;
            }
        }
    }
}
