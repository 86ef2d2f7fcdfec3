/*
 * Defines the bindable rows and turns a press or release of a function button into button events
 * on the bus. A stored index goes through At to a row, and the row's identity decides whether an
 * event is sent or the caller has to act. Sending needs only the fixed action names, so it works
 * before Init has read the descriptions.
 */
#include "system/BindButtons.h"

#include <string>

#include "engine/events/Bus.h"
#include "base/lang.h"
#include "system/Events.h"

// Action names are spelled like the HUD's action-name constants.
BindButtons BindButtons::none{"", "BindNone", ""};
BindButtons BindButtons::warp{"BUTTON_ACTION_WARP_JUMP", "BindWarp", "icon_jump"};
BindButtons BindButtons::modules{"BUTTON_SCREEN_MODULES", "BindModules", "icon_modules"};
BindButtons BindButtons::autopilot{"BUTTON_ACTION_AUTOPILOT", "BindAutoPilot", "icon_autopilot2"};
BindButtons BindButtons::flightAssist{"BUTTON_ACTION_FLIGHT_ASSIST", "BindFlightAssist", "icon_autopilot1"};
BindButtons BindButtons::systemMap{"BUTTON_SCREEN_SYSTEM_OBJECTS_MAP", "BindSystemMap", "icon_discovery"};
BindButtons BindButtons::missions{"BUTTON_SCREEN_MISSIONS_SHIP", "BindMissions", "icon_tasks"};
BindButtons BindButtons::silentMode{"BUTTON_ACTION_SILENT_MODE", "BindSilentMode", "icon_spy"};
BindButtons BindButtons::spectrum{"BUTTON_ACTION_SPECTRUM", "BindSpectrum", "icon_signal"};
BindButtons BindButtons::shieldCells{"BUTTON_ACTION_SHIELD_CELL", "BindShieldCell", "icon_shieldcellbank"};
BindButtons BindButtons::chaffLauncher{"BUTTON_ACTION_CHAFF_LAUNCHER", "BindChaffLauncher", "icon_chaffLauncher2"};
BindButtons BindButtons::heatSink{"BUTTON_ACTION_HEATSINK", "BindHeatSink", "icon_heatSink"};
BindButtons BindButtons::zoom{"BUTTON_ACTION_ZOOMSWITCH", "BindZoom", "icon_scope"};
BindButtons BindButtons::drones{"BUTTON_DRONE_COLLECTORS", "DroneAutoBtn", "icon_drones"};
BindButtons BindButtons::objectMenu{"BUTTON_SCREEN_SYSTEM_OBJECTS", "FN_objectsMenu", "icon_radar"};
BindButtons BindButtons::brake{"BUTTON_ACTION_BRAKE", "FN_brakes", "icon_brake"};

// The position here is the number kept in the settings, so reordering or removing a row would
// change what saved buttons do.
const std::array<const BindButtons*, 16> BindButtons::Enum = {
    &none,     &warp,       &modules,  &autopilot,   &flightAssist,  &systemMap, &missions,   &silentMode,
    &spectrum, &shieldCells, &chaffLauncher, &heatSink, &zoom, &drones,   &objectMenu, &brake};

bool BindButtons::initialised_ = false;

void BindButtons::Init() {
    if (initialised_) return;
    // The flag is set whatever the lookups give: a key missing from the dictionary leaves an empty
    // text that later calls do not retry.
    initialised_ = true;
    for (const BindButtons* row : Enum) {
        auto* r = const_cast<BindButtons*>(row);  // the rows themselves are not const
        const auto it = lang::dic.find(r->_descriptionKey);
        r->_description = it != lang::dic.end() ? it->second : std::string();
    }
}

void BindButtons::reset() {
    initialised_ = false;
    for (const BindButtons* row : Enum) const_cast<BindButtons*>(row)->_description.clear();
}

const BindButtons* BindButtons::At(uint32_t index) {
    return index < Enum.size() ? Enum[index] : nullptr;
}

void BindButtons::SendPress(uint32_t index) {
    // An index past the end gives null, which differs from brake, so it returns here too.
    if (At(index) != &brake) return;
    engine::Bus::get().dispatchEventWith(Events::BUTTON_START_TOUCH, true, std::string(brake._button));
}

const BindButtons* BindButtons::SendRelease(uint32_t index) {
    const BindButtons* row = At(index);
    if (!row) return nullptr;
    // These two leave before the dispatch, so no listener on the bus hears of their release.
    if (row == &flightAssist || row == &zoom) return row;
    // The name is sent as a std::string, a form ActionHooker accepts. For brake this ends the hold
    // begun by SendPress; the other rows arrive without a press and enter only the click history.
    engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, std::string(row->_button));
    return nullptr;
}
