/*
 * Works out which goods must stay aboard and takes one line of goods out of the hold. The mission
 * list yields a reservation, and the other functions measure the hold against it. Boxes leave
 * through the caller's callback, so nothing here touches the ship.
 */
#include "ui/screens/CargoJettison.h"

#include <algorithm>

#include "data/GoodsType.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionType.h"
#include "system/Save/CargoData.h"

CargoJettison::Reservation CargoJettison::StoryReservation(
    const std::vector<std::shared_ptr<engine::IExternalizable>>& missions) {
    Reservation r;
    // The loop runs to the end on purpose, so a later matching mission overwrites an earlier one.
    for (const auto& entry : missions) {
        const auto* card = dynamic_cast<const MissionCard*>(entry.get());
        if (!card || !card->Story || !card->Type) continue;
        if (std::string(card->Type->_typeName) != MissionType::TransferGoods._typeName) continue;
        r.goods = card->TargetGoods;
        r.count = card->TargetGoodsCount;
    }
    if (!r.goods || r.count < 0) r.count = 0;
    return r;
}

namespace {
bool isReserved(const std::string& goodsName, const CargoJettison::Reservation& reserved) {
    if (reserved.count <= 0 || !reserved.goods) return false;
    const GoodsType* g = GoodsType::getByName(goodsName);
    return g && std::string(g->_typeName) == reserved.goods->_typeName;
}
} // namespace

int32_t CargoJettison::DropKind(CargoData& hold, const std::string& goodsName, const Reservation& reserved,
                                const DropBox& drop) {
    const size_t lines = std::min(hold.cargoType.size(), hold.cargoCount.size());
    size_t i = 0;
    while (i < lines && hold.cargoType[i] != goodsName) ++i;
    if (i >= lines) return 0;
    const int32_t held = hold.cargoCount[i];
    const bool kept = isReserved(goodsName, reserved);
    // Holding 10 with 4 reserved drops 6 and keeps 4; holding 3 with 5 reserved gives -2, so the
    // line stays untouched and 0 is returned.
    const int32_t leave = kept ? held - reserved.count : held;
    if (leave > 0 && drop) drop(goodsName, leave);
    if (!kept) {
        // Names and counts are parallel arrays, so both must lose the same index.
        hold.cargoType.erase(hold.cargoType.begin() + static_cast<std::ptrdiff_t>(i));
        hold.cargoCount.erase(hold.cargoCount.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (leave > 0) {
        hold.cargoCount[i] = held - leave;
    }
    return std::max(leave, 0);
}

int32_t CargoJettison::KeptOfAll(const CargoData& hold, const Reservation& reserved) {
    if (reserved.count <= 0 || !reserved.goods) return 0;
    int32_t held = 0;
    const size_t lines = std::min(hold.cargoType.size(), hold.cargoCount.size());
    // Holding 3 of 5 reserved units gives 3; negative counts add nothing.
    for (size_t i = 0; i < lines; ++i)
        if (isReserved(hold.cargoType[i], reserved)) held += std::max(hold.cargoCount[i], 0);
    return std::min(held, reserved.count);
}
