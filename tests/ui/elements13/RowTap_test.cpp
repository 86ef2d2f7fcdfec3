// The tap rule and the teardown shared by every list row, as one table.
#include <gtest/gtest.h>

#include <functional>

#include "RowsFixture.h"
#include "objects/GameObject.h"
#include "engine/input/TouchEvent.h"
#include "data/PlanetType.h"
#include "data/ShipLevel.h"
#include "system/EventData/UpgradeInfo.h"
#include "system/Events.h"
#include "system/Fleet.h"
#include "system/Goods/TradeRouteInfo.h"
#include "system/Save/Module.h"
#include "system/Fitting/ModuleUpgrade.h"
#include "ui/elements/DiscoveryItem.h"
#include "ui/elements/MarketPanel_Item.h"
#include "ui/elements/OwnStationCargo.h"
#include "ui/elements/OwnStationGuardsPanel.h"
#include "ui/elements/OwnStationSubSystemPanel.h"
#include "ui/elements/OwnStationTradeRoute.h"
#include "ui/elements/ShipFleetPanel.h"
#include "ui/elements/StarPlanetDiscoveryItem.h"
#include "ui/elements/SystemObjectPanel.h"
#include "ui/elements/UpgradePanel.h"

using namespace rows_test;

namespace {

// Function-local static, so each call returns the same object. The upgrade case builds its row
// from this address and its payload check compares the address again, which a fresh ModuleUpgrade
// per call would break.
const ModuleUpgrade& tapUpgrade() {
    static ModuleUpgrade u(nullptr, "Damage", 1);
    return u;
}

// One line of the table. make builds a new row on each call, which the teardown test relies on
// when it asks twice for the same case.
struct RowCase {
    const char* name;
    std::function<std::shared_ptr<ListRow>()> make;
    const char* event;                              // nullptr: the row sends nothing
    // Left empty where event is null. Calling an empty std::function throws
    // std::bad_function_call, so look at event before using it.
    std::function<bool(const std::any&)> dataOk;    // checks the payload
};

std::vector<RowCase> rowCases() {
    // Static, so the lambdas can name it without a capture and it outlives the returned vector.
    // The payload check locks the selection's target, which would yield null once the object was
    // gone.
    static auto object = std::make_shared<GameObject>(0, 0);
    return {
        {"market", [] { return std::make_shared<MarketPanel_Item>(5, "Water", 7, 100, 1, false); },
         Events::MARKET_ITEM_SELECTED,
         [](const std::any& a) {
             // The pointer form of any_cast gives null for a payload of another type instead of
             // throwing, so a wrong type shows up as a failed check.
             auto* d = std::any_cast<MarketItemSelection>(&a);
             return d && d->index == 5;
         }},
        {"upgrade",
         [] {
             auto m = std::make_shared<Module>();
             auto row = std::make_shared<UpgradePanel>(m, &tapUpgrade());
             row->UpdateValues();
             return row;
         },
         Events::MODULE_UPGRADE_SELECTED,
         [](const std::any& a) {
             // The payload is itself a shared pointer, so the checks go in order: right type,
             // pointer set, then the fields. The && stops before a null is dereferenced.
             auto* d = std::any_cast<std::shared_ptr<UpgradeInfo>>(&a);
             return d && *d && (*d)->upgrade == &tapUpgrade() && (*d)->module;
         }},
        {"fleet",
         [] {
             // This Fleet is gone when the lambda returns, before the row is tapped. The 3 handed
             // in beside it is the index the event must bring back.
             Fleet f;
             f.Name = "Ada";
             f.shipType = ShipType::ION;
             f.Level = &ShipLevel::Level2;
             return std::make_shared<ShipFleetPanel>(3, f);
         },
         Events::SHIP_FLEET_SELECTED, [](const std::any& a) { return std::any_cast<int32_t>(&a) && std::any_cast<int32_t>(a) == 3; }},
        {"cargo",
         [] {
             auto row = std::make_shared<OwnStationCargo>();
             row->Update(4, true, "Water", "10", "100");
             return row;
         },
         Events::OWNSTATION_CARGO_SELECT, [](const std::any& a) { return std::any_cast<int32_t>(&a) && std::any_cast<int32_t>(a) == 4; }},
        {"guard",
         [] {
             auto row = std::make_shared<OwnStationGuardsPanel>();
             row->Update(2, ShipType::ION, "one", "two");
             return row;
         },
         Events::OWNSTATION_GUARD_SELECT, [](const std::any& a) { return std::any_cast<int32_t>(&a) && std::any_cast<int32_t>(a) == 2; }},
        {"system object", [] { return std::make_shared<SystemObjectPanel>(object); }, Events::SYSTEM_OBJECT_SELECTED,
         [](const std::any& a) {
             auto* d = std::any_cast<SystemObjectSelection>(&a);
             return d && d->target.lock() == object;
         }},
        {"discovery", [] { return std::make_shared<DiscoveryItem>("Sol", 500); }, nullptr, {}},
        {"body type", [] { return std::make_shared<StarPlanetDiscoveryItem>(&PlanetType::Enum[static_cast<size_t>(PlanetType::Asteroids->_id + 1)], false); },
         nullptr, {}},
        {"trade route",
         [] {
             auto row = std::make_shared<OwnStationTradeRoute>();
             row->Update(TradeRouteInfo{});
             return row;
         },
         nullptr, {}},
    };
}

// Watched for each case, whichever row is on the stage, so a row that sends a neighbour's event is
// caught. The check-box event belongs to no case here and must stay silent. An event newly used in
// the table has to be added here too, or heardOf returns null for it.
const char* kAllRowEvents[] = {Events::MARKET_ITEM_SELECTED,  Events::MODULE_UPGRADE_SELECTED,
                               Events::SHIP_FLEET_SELECTED,   Events::OWNSTATION_CARGO_SELECT,
                               Events::OWNSTATION_GUARD_SELECT, Events::SYSTEM_OBJECT_SELECTED,
                               Events::OWNSTATION_CARGO_CHECK};

} // namespace

class RowTap : public RowsFixture {};

TEST_F(RowTap, ShortVerticalTravelSelectsLongerDoesNot) {
    for (const auto& c : rowCases()) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<Heard>> all;
        // New recorders per case, so the counts start at zero. The vector runs parallel to
        // kAllRowEvents, and heardOf depends on the equal order.
        for (const char* ev : kAllRowEvents) all.push_back(listen(ev));
        auto heardOf = [&](const char* ev) -> Heard* {
            for (size_t i = 0; i < std::size(kAllRowEvents); ++i)
                if (std::string(kAllRowEvents[i]) == ev) return all[i].get();
            return nullptr;
        };
        auto count = [&] {
            size_t n = 0;
            for (auto& h : all) n += h->data.size();
            return n;
        };
        // place() moves the shared pointer into the stage, so this raw pointer is good only while
        // the row stays there. Nothing may use it after Destroy() below.
        auto* row = place(c.make());

        // A sideways slide of any length with 10 units of vertical travel is a tap.
        touch(1, engine::TouchPhase::Began, 300, 12);
        EXPECT_DOUBLE_EQ(row->alpha(), 0.3);
        ASSERT_TRUE(row->beginTouchCoords.has_value());
        touch(1, engine::TouchPhase::Ended, 20, 22);
        EXPECT_DOUBLE_EQ(row->alpha(), 1);
        if (c.event) {
            ASSERT_EQ(heardOf(c.event)->data.size(), 1u);
            EXPECT_TRUE(c.dataOk(heardOf(c.event)->data[0]));
            EXPECT_EQ(count(), 1u);
        } else {
            EXPECT_EQ(count(), 0u);
        }

        // 10.5 units is a scroll: nothing is sent, the alpha still comes back.
        touch(1, engine::TouchPhase::Began, 100, 10);
        touch(1, engine::TouchPhase::Ended, 100, 20.5);
        EXPECT_DOUBLE_EQ(row->alpha(), 1);
        // The recorders were not cleared, so a sending row still shows the one event of the tap
        // above.
        EXPECT_EQ(count(), c.event ? 1u : 0u);

        row->Destroy();
        engine::Bus::reset();
    }
}

TEST_F(RowTap, ReleaseWithoutStartAndForeignTargetsAreIgnored) {
    auto heard = listen(Events::MARKET_ITEM_SELECTED);
    auto* row = place(std::make_shared<MarketPanel_Item>(1, "Water", 7, 100, 0, false));
    engine::TouchEvent ended({engine::Touch{1, engine::TouchPhase::Ended, 10, 10}});
    // Sent straight to the row rather than through touch(), so the release arrives with no start
    // recorded. The row must neither select nor change its alpha.
    row->dispatchEvent(ended);
    EXPECT_DOUBLE_EQ(row->alpha(), 1);
    EXPECT_TRUE(heard->data.empty());

    // An event aimed at a child of the row does nothing.
    engine::TouchEvent began({engine::Touch{1, engine::TouchPhase::Began, 10, 10}});
    row->cargoName->dispatchEvent(began);
    EXPECT_FALSE(row->beginTouchCoords.has_value());
    // An empty touch list does nothing either.
    engine::TouchEvent empty({});
    row->dispatchEvent(empty);
    EXPECT_DOUBLE_EQ(row->alpha(), 1);
}

TEST_F(RowTap, DestroyThenDisposeLeavesNothingBehind) {
    for (const auto& c : rowCases()) {
        SCOPED_TRACE(c.name);
        // Held here so that the row can still be inspected after it has left the stage.
        auto row = c.make();
        stage().addChild(row);
        frame();
        row->Destroy();
        EXPECT_EQ(row->parent(), nullptr);
        EXPECT_EQ(row->numChildren(), 0);
        EXPECT_FALSE(row->hasEventListener(engine::EventType::TOUCH));
        EXPECT_TRUE(row->isDisposed());
        // Repeats on a row already torn down. No expectation follows: the point is that both calls
        // return without reaching for what is gone.
        row->dispose();
        row->Destroy();

        // dispose() alone, on a row that sits in a list.
        auto other = c.make();
        stage().addChild(other);
        other->dispose();
        EXPECT_EQ(other->numChildren(), 0);
        EXPECT_EQ(other->parent(), nullptr);
        EXPECT_TRUE(other->isDisposed());
    }
}
