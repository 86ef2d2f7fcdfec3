/*
 * Picks star types by weighted draw from one static table that the first constructor call fills,
 * then lets the zone picture accept or refuse the pick. Refused picks also consume random draws,
 * so they shift later results.
 */
#include "system/chances/StarGroups.h"

#include "data/PlanetType.h"
#include "base/Rndm.h"
#include "system/chances/PixelTable.h"
#include "system/chances/RGBZone.h"
#include "system/chances/StarGroup.h"

std::unique_ptr<StarGroup> StarGroups::stars;
bool StarGroups::inited = false;

StarGroups::StarGroups() {
    if (inited && stars) return;
    stars = std::make_unique<StarGroup>(1);
    for (const PlanetType& t : PlanetType::Enum) {
        if (t._id >= PlanetType::StarM_RedDwarf->_id) stars->Add(&t, t.chance);
    }
    inited = true;
}

const PlanetType* StarGroups::GetByZone(int32_t column, int32_t row) {
    const uint32_t c = zones ? zones->at(column, row) : 0u;
    for (;;) {
        const PlanetType* t = stars->GetType();
        if (!t) return nullptr;
        const RGBZone* zone = RGBZone::byMemberName(t->zone ? t->zone : "NoZone");
        if (zone == &RGBZone::NoZone) return t;
        const uint32_t f = zone->channelOf(c);
        const int32_t d1 = Rndm::integer(0, 255);
        // The higher the channel value, the likelier the type; at 0 only a draw of 0 passes.
        if (d1 >= 0 && static_cast<uint32_t>(d1) <= f) return t;
        const int32_t d2 = Rndm::integer(0, 255);
        // A second draw below 25 admits a type outside its zone, so even a pixel of 0 gets a star.
        if (d2 < 25) return t;
    }
}

const PlanetType* StarGroups::GetNormal() { return stars->GetType(); }
