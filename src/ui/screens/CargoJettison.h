#pragma once
// What jettisoning from the cargo page does to the hold. Goods a story
// delivery mission needs stay on board: the last accepted story delivery
// mission names the goods and the units kept back. A kind is found in the hold
// by its goods name, never by a position, so a row always jettisons the goods
// it shows even when the hold changed since the page was drawn.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CargoData;
class GoodsType;
namespace engine {
class IExternalizable;
}

class CargoJettison {
public:
    CargoJettison() = delete;

    struct Reservation {
        const GoodsType* goods = nullptr;
        int32_t count = 0;
    };
    // Puts a box of `count` units of the goods named `name` into space.
    using DropBox = std::function<void(const std::string& name, int32_t count)>;

    // The goods the last story delivery mission of the list keeps on board
    // (none: count 0). Entries that are not mission cards are skipped.
    static Reservation StoryReservation(const std::vector<std::shared_ptr<engine::IExternalizable>>& missions);
    // Jettisons the hold's line of `goodsName` less the reserved units: one box
    // of what leaves, the reserved units stay. Returns the units dropped (0 when
    // the hold has no such line).
    static int32_t DropKind(CargoData& hold, const std::string& goodsName, const Reservation& reserved,
                            const DropBox& drop);
    // The units of the reserved goods that stay when the whole hold goes: never
    // more than the hold held of them, so emptying the hold creates no goods.
    static int32_t KeptOfAll(const CargoData& hold, const Reservation& reserved);
};
