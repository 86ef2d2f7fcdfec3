/*
 * Connects the HUD to its handlers in two ways: a table of action functions stored in the ui, and
 * listeners on the global bus. Each listener unpacks the event's std::any payload and passes plain
 * values to a static handler, so the handlers need not know how a sender packed them. The
 * listeners hold the ui by reference and are registered under its address, so they must be removed
 * from the bus before the ui is destroyed.
 */
#include "ui/hud/HudActions.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Convert.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/geom/Point.h"
#include "objects/GameObject.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "system/Events.h"
#include "data/ArrowTarget.h"
#include "data/DialogAnswer.h"
#include "ui/hud/HudDroneActions.h"
#include "ui/hud/HudFleetActions.h"
#include "ui/hud/HudMapActions.h"
#include "ui/hud/HudMenuActions.h"
#include "ui/hud/HudPlanetActions.h"
#include "ui/hud/HudScanning.h"
#include "ui/hud/HudStationActions.h"
#include "ui/hud/HudTargetArrow.h"
#include "ui/hud/HudWorldHandlers.h"
#include "ui/inGameUI.h"

namespace {

void listenToWorld(inGameUI& ui) {
    auto& bus = engine::Bus::get();
    // std::any_cast matches the exact stored type and converts nothing, so a string object and a C
    // string are tried in turn. A null C string or another type gives an empty name.
    auto nameOf = [](engine::Event& e) -> std::string {
        if (const auto* s = std::any_cast<std::string>(&e.data())) return *s;
        if (const auto* c = std::any_cast<const char*>(&e.data())) return *c ? std::string(*c) : std::string();
        return {};
    };
    // Accepts the three number types tried here and returns the caller's fallback for any other
    // payload, an empty one included. An unsigned 0xFFFFFFFF comes out as -1, the same value the
    // selection listeners use as their fallback.
    auto intOf = [](engine::Event& e, int32_t fallback) -> int32_t {
        const std::any& d = e.data();
        if (const auto* i = std::any_cast<int32_t>(&d)) return *i;
        if (const auto* u = std::any_cast<uint32_t>(&d)) return static_cast<int32_t>(*u);
        if (const auto* n = std::any_cast<double>(&d)) return engine::toInt32(*n);
        return fallback;
    };
    // The position may come as a point or as an object to read it from. Ship needs its own branch
    // although it has the same x and y: a stored shared_ptr<Ship> does not match a cast to
    // shared_ptr<GameObject>. Null objects are ignored.
    bus.addEventListener(Events::SHIP_POSITION, &ui, [&ui](engine::Event& e) {
        const std::any& d = e.data();
        if (const auto* p = std::any_cast<engine::Point>(&d)) {
            HudWorldHandlers::SHIP_PositionChanged(ui, p->x, p->y);
        } else if (const auto* o = std::any_cast<std::shared_ptr<GameObject>>(&d)) {
            if (*o) HudWorldHandlers::SHIP_PositionChanged(ui, (*o)->x(), (*o)->y());
        } else if (const auto* s = std::any_cast<std::shared_ptr<Ship>>(&d)) {
            if (*s) HudWorldHandlers::SHIP_PositionChanged(ui, (*s)->x(), (*s)->y());
        }
    });
    // The vector type has to match exactly, down to the element's pointer type; a sender using
    // another one gets no reaction. The component and station listeners work the same way.
    bus.addEventListener(Events::SYSTEM_CHANGED, &ui, [&ui](engine::Event& e) {
        if (const auto* v = std::any_cast<std::vector<std::shared_ptr<PlanetConfig>>>(&e.data()))
            HudWorldHandlers::SystemChanged(ui, *v);
    });
    // The id passes through a signed integer and is cast back, which restores large unsigned ids.
    // An unreadable payload is reported as system 0.
    bus.addEventListener(Events::SYSTEM_ID_CHANGED, &ui, [&ui, intOf](engine::Event& e) {
        HudWorldHandlers::SystemIdChanged(ui, static_cast<uint32_t>(intOf(e, 0)));
    });
    bus.addEventListener(Events::COMPONENTS_SELECTED_CHANGED, &ui, [&ui](engine::Event& e) {
        if (const auto* v = std::any_cast<std::vector<const CompositionType*>>(&e.data()))
            HudWorldHandlers::ComponentsChanged(ui, *v);
    });
    // An absent or null info stops here, so the handler gets a real object.
    bus.addEventListener(Events::SHIP_INFO, &ui, [&ui](engine::Event& e) {
        const std::any& d = e.data();
        std::shared_ptr<ShipInfo> info;
        if (const auto* p = std::any_cast<std::shared_ptr<ShipInfo>>(&d)) info = *p;
        if (!info) return;
        HudWorldHandlers::ShipInfoChanged(ui, info);
    });
    bus.addEventListener(Events::SYSTEM_OBJECT_DISCOVERED, &ui, [&ui, nameOf](engine::Event& e) {
        HudScanning::ObjectDiscovered(ui, nameOf(e));
    });
    // Unlike the scan listener, the selection listeners pass -1 on, so their handlers have to
    // accept an index that names nothing.
    bus.addEventListener(Events::PLANET_SELECTED, &ui, [&ui, intOf](engine::Event& e) {
        HudWorldHandlers::onPlanetSelected(ui, intOf(e, -1));
    });
    bus.addEventListener(Events::STATION_SELECTED, &ui, [&ui, intOf](engine::Event& e) {
        HudWorldHandlers::onStationSelected(ui, intOf(e, -1));
    });
    bus.addEventListener(Events::STATIONS_CHANGED, &ui, [&ui](engine::Event& e) {
        if (const auto* v = std::any_cast<std::vector<std::shared_ptr<StationBase>>>(&e.data()))
            HudWorldHandlers::StationsChanged(ui, *v);
    });
    // The handler is called even when the payload holds no target, and then receives null. Taps in
    // the list of nearby ships arrive here too, with a shared ArrowTarget as the payload.
    bus.addEventListener(Events::SET_ARROW_TO_OBJECT, &ui, [&ui](engine::Event& e) {
        std::shared_ptr<ArrowTarget> target;
        if (const auto* p = std::any_cast<std::shared_ptr<ArrowTarget>>(&e.data())) target = *p;
        HudTargetArrow::onSetArrowToObject(ui, target);
    });
    bus.addEventListener(Events::PLANET_SCAN_COMPLETED_ID, &ui, [&ui, intOf](engine::Event& e) {
        const int32_t index = intOf(e, -1);
        // Negative indexes, including the fallback for an unreadable payload, are dropped before
        // the handler.
        if (index >= 0) HudScanning::OnPlanetScanCompleted(ui, index);
    });
    bus.addEventListener(Events::GATES_SELECTED, &ui, [&ui, intOf](engine::Event& e) {
        HudWorldHandlers::onGatesSelected(ui, intOf(e, -1));
    });
    bus.addEventListener(Events::DIALOG_BUTTON_END_TOUCH, &ui, [&ui, intOf](engine::Event& e) {
        // A DialogAnswer is no number, so intOf gives 0 for it and the next line replaces that
        // with its stepID. The event goes along by address and is meant for use during the call
        // only.
        int32_t step = intOf(e, 0);
        if (const auto* a = std::any_cast<DialogAnswer>(&e.data())) step = a->stepID;
        HudWorldHandlers::onDialogButtonEnd(ui, step, &e);
    });
}

}  // namespace

void HudActions::Attach(inGameUI& ui) {
    // Assigning replaces the whole table, and it is complete before the listeners go in.
    ui.actionHandlers = {&HudFleetActions::Handle, &HudDroneActions::Handle,   &HudMapActions::Handle,
                         &HudPlanetActions::Handle, &HudStationActions::Handle, &HudMenuActions::Handle};
    listenToWorld(ui);
}
