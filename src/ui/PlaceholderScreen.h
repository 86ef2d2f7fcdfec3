#pragma once
// A plain page that stands in for a screen that is not built yet: a header
// with the page's id as its title and a short note under it.
#include <string>

#include "engine/ui/PanelScreen.h"

class PlaceholderScreen : public engine::PanelScreen {
public:
    explicit PlaceholderScreen(const std::string& pageId);

protected:
    void initialize() override;
};
