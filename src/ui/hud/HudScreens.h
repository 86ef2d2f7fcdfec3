#pragma once
// Opening a screen of a menu host from the HUD: show the host, then let the
// sending page dispatch the target page's id, which its navigator pushes. The
// navigator hears only its active page, so an id sent while another page is
// shown goes unheard (as it would from that page). A host that was put away
// opens again on its first page.
#include <string>

class HudScreens {
public:
    enum class Host { Market, Game, Map, Settings, Help };

    // Shows the host and, when `sender` is the page on show, sends `screen`.
    // Returns whether the id was sent.
    static bool Open(Host host, const std::string& sender, const std::string& screen);
    // Shows the host only.
    static void ShowHost(Host host);
    // The root page id of a host.
    static const std::string& RootId(Host host);
    // Whether a page of any host stands on the stage now.
    static bool AnyShown();
};
