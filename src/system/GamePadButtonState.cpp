/*
 * Copies a control's reading and range, with zero standing for the dead zone.
 */
#include "system/GamePadButtonState.h"

#include "engine/input/GameInputControl.h"

void GamePadButtonState::SetState(const engine::GameInputControl& control, bool deadZone) {
    value = deadZone ? 0 : control.value();
    min = control.minValue();
    max = control.maxValue();
}
