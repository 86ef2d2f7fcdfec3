#pragma once
// A page of a screen navigator laid out like a layout group.
#include "engine/ui/IScreen.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class Screen : public LayoutGroup, public IScreen {
public:
    const char* styleClassName() const override { return "Screen"; }
};

} // namespace engine
