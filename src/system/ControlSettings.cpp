/*
 * Maps function button numbers 1 to 3 to their stored row indexes and resolves an index to its
 * BindButtons row.
 */
#include "system/ControlSettings.h"

#include "engine/Log.h"
#include "system/BindButtons.h"

uint32_t ControlSettings::GetFnIndex(int fn) const {
    switch (fn) {
    case 1: return bindedButton;
    case 2: return binded2Button;
    case 3: return binded3Button;
    // An unknown button gives 0, the same as a stored 0, so GetFnAction then looks up row 0.
    default: return 0;
    }
}

void ControlSettings::SetFnIndex(int fn, uint32_t index) {
    switch (fn) {
    case 1: bindedButton = index; break;
    case 2: binded2Button = index; break;
    case 3: binded3Button = index; break;
    default: engine::Log::error("settings: there is no function button " + std::to_string(fn)); break;
    }
}

const BindButtons* ControlSettings::GetFnAction(int fn) const {
    return BindButtons::At(GetFnIndex(fn));
}
