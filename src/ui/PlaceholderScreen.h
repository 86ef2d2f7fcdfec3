#pragma once
// A plain page that stands in for a screen that is not built yet: a header
// with the page's title in the player's language and a close button that puts
// the menu away, and a short note under it.
#include <string>

#include "engine/ui/PanelScreen.h"

class PlaceholderScreen : public engine::PanelScreen {
public:
    explicit PlaceholderScreen(const std::string& pageId);

    // The title of a page id: the language file's "PageTitle_" + id, else the
    // id made readable ("SCREEN_SHIP_MISSIONS_ID" gives "Ship missions").
    static std::string TitleOf(const std::string& pageId);

    // Hides the menu host the page is shown in (the parent of its navigator).
    void closeHost();

protected:
    void initialize() override;
};
