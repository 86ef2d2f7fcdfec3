#pragma once
#include "engine/ui/LinearLayout.h"

namespace engine {

// Items in a column, top to bottom.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(true) {}
};

} // namespace engine
