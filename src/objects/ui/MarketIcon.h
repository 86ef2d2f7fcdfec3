#pragma once
// The small mark beside a star on the galaxy map: a market dot (goods or faction
// filter), a point-of-interest mark (missions, quests, arena, gates) or the
// engineer mark. Set(kind) shows one of them.
#include <cstdint>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {
class Image;
}

class MarketIcon : public engine::Sprite {
public:
    MarketIcon();

    void Hide();
    // -1, 0, 1: market dot (high buyer, neutral buyer or faction, seller); 7: open mission
    // target; 8: engineer; 9: quest; 10: finished mission's home; 11: arena; 12: gate.
    // Any other kind leaves the icon hidden.
    void Set(int32_t kind);
    void Destroy();

    // The kind last set (-2 when hidden); read by tests and the map's screenshots.
    int32_t kind() const { return kind_; }

    engine::Image* normal = nullptr;
    engine::Image* mission = nullptr;
    engine::Image* upgrades = nullptr;

private:
    int32_t kind_ = -2;
};
