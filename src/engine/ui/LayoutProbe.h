#pragma once
// A look over what the stage shows for faults of layout a player would see:
// text wider or taller than its box, text drawn smaller than a smallest size,
// a word too wide for its box broken across two lines, and controls that stand outside their parent control, outside the view of
// the scroller or mask they are shown through, or outside the screen; a
// picture laid out as content running past the screen; a scene's text cut by
// the screen's edge; a control drawn over another control's text (within one
// page, or a game's own round button over the scene under it) and a scroll
// bar drawn over a control; and a row whose text is drawn well under the size
// most of its page's text is drawn at. Only what is shown is looked at;
// content scrolled out of view is not a fault on the axis its scroller moves
// it along.
//
// Every fault names the page it was found on (the title of the screen or
// alert around it, else the kinds of the top two levels of the display tree,
// as "Game/inGameUI"), the control (its kind and text) and the figures, in
// stage points.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class DisplayObject;
class Stage;

class LayoutProbe {
public:
    struct Options {
        // Text drawn smaller than this (its size times its scale on the stage)
        // is a fault; 0 looks at no sizes.
        double minTextSize = 0;
        // How far (points) a box may run over before it counts.
        double tolerance = 1;
        // Parts of the tree that show a scene rather than a layout (a world, a
        // map): their content may lie anywhere; only its text sizes count.
        std::function<bool(DisplayObject&)> isScene;
        // Things of the game's own that stand on the screen as controls do (a
        // HUD's round buttons): they too must lie within the screen and their parent.
        std::function<bool(DisplayObject&)> isControl;
        // Parts of a scene whose names travel with it as it is panned (a star's
        // name on a map): passing under a round button is no fault of theirs.
        std::function<bool(DisplayObject&)> travelsWithScene;
        // The columns a page lays its rows out in side by side: each column is
        // read on its own, so its rows' sizes are weighed against its own rows.
        std::function<bool(DisplayObject&)> isColumn;
    };

    struct Fault {
        std::string page;
        std::string control;
        std::string what;
        std::string text() const { return page + ": " + control + " " + what; }
    };

    static std::vector<Fault> check(Stage& stage, const Options& options);
    // The kind of a display object as a reader knows it ("Label", "SettingsScreen").
    static std::string kindOf(const DisplayObject& object);
};

} // namespace engine
