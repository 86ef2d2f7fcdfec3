#pragma once
#include "engine/ui/LinearLayout.h"

namespace engine {

// Items in a row, left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(false) {}
};

} // namespace engine
