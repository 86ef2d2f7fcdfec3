#pragma once
// One trade route of the own station's traders: the goods with a demand note,
// then destination system, station and distance. Information only: a tap just
// dims the row while the finger is down.
#include <string>

#include "ui/elements/ListRow.h"

namespace engine {
class Label;
}
struct TradeRouteInfo;

class OwnStationTradeRoute : public ListRow {
public:
    OwnStationTradeRoute();
    ~OwnStationTradeRoute() override;

    engine::Label* SystemNameHeader = nullptr;
    engine::Label* InfoHeader = nullptr;
    engine::DisplayObject* imgBg = nullptr;

    void Update(const TradeRouteInfo& route);

protected:
    void ClearFields() override;
};
