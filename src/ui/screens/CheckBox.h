#pragma once
// A switch for the menu pages: a toggle button that shows its state as the
// language's on and off texts; a tap flips it and sends "change".
#include "engine/ui/ToggleButton.h"

class CheckBox : public engine::ToggleButton {
public:
    CheckBox();
    void setIsSelected(bool selected);

private:
    void refreshLabel();
};
