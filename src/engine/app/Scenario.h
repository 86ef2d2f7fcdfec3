#pragma once
// A scripted play-through: a list of steps read from a small text format, one
// step a line, '#' starts a comment. The game runs a scenario headless to test
// whole-game behaviour the way a player meets it.
//
//   frames N                 run N frames
//   until EVENT [N]          run frames until EVENT has been heard since the last 'mark' (fail after N, default 600)
//   await PROBE OP NUMBER [N]  run frames until the probe's comparison holds (fail after N, default 600)
//   emit EVENT               dispatch EVENT on the game bus
//   key down|up|press NAME   keyboard input (press = down, one frame, up)
//   click X Y                a left click at window point (X, Y): press, one frame, release
//   click-on TEXT            a click at the centre of the topmost visible text that reads TEXT
//                            (any case); fails when no such text is on screen
//   click-at PLACE [ARG ...] a click where the game draws the named thing now (a place
//                            registered in ScenarioHooks, e.g. "click-at star Ross 720");
//                            fails when it is not drawn on the screen
//   centre-on PLACE [ARG ...]  the view dragged (press, move, release), as a player drags
//                            it, until the named thing stands at the screen centre
//   scroll-to PLACE [ARG ...]  a list dragged up or down (press, move, hold still, release),
//                            as a finger scrolls it, until the named thing stands in the
//                            middle of the screen's height (for a click-at that follows)
//   tap X Y                  a quick click at window point (X, Y): press and release both
//                            reach the game before one and the same frame, as on a slow run
//   tap-on TEXT              tap, at the centre of the topmost visible text that reads TEXT
//   tap-at PLACE [ARG ...]   tap, where the game draws the named place now
//   mouse down|move|up X Y   one mouse event at window point (X, Y)
//   drag X1 Y1 X2 Y2 [N]     press at the first point, move to the second over N frames (default 10), release
//   wheel X Y N              the mouse moved to window point (X, Y) and its wheel turned N notches
//                            (positive away from the player: up a list, into a map), then one frame
//   touch down|move|up F X Y finger F touching window point (X, Y)
// Coordinates are window points, or shares of the window's size ("50% 50%" is
// its centre), so one script runs at any window size.
//   window W H               the window set to W x H points at once; as the first step, the
//                            size the game starts at
//   resize WxH               the window dragged to W x H points, as a person drags its corner:
//                            it passes through the sizes on the way, one a frame, each reaching
//                            the game as the platform's own window events, then rests a frame
//   resize back              the window dragged back to the size it had before the last resize
//                            (a script played at any size drags away and back)
//   focus lost|gained        the window loses or gets the keyboard focus, as when the player
//                            switches to another window and back
//   type TEXT                TEXT typed on the keyboard (its words joined by single spaces), as
//                            the platform's text events that reach whatever takes typed text
// Input steps push real events into the platform's event queue, so the game
// reads them exactly as it reads a player's.
//   call NAME [ARG ...]      a game action registered in ScenarioHooks
//   expect-event EVENT       EVENT was heard since the last 'mark'
//   expect-no-event EVENT    EVENT was not heard since the last 'mark'
//   expect-order E1 E2 ...   the events were first heard in this order since the last 'mark'
//   expect PROBE OP NUMBER   a numeric probe compared with ==, !=, <, <=, >, >=
//   expect-text TEXT         a text reading TEXT (any case) is shown on the screen
//   mark                     forget the events heard so far
//   screenshot FILE.png      the last drawn frame, written as a PNG (a relative name
//                            goes under the run's output folder)
//   log TEXT                 a line in the run's report
//   draw every N             from here on, one frame in N is painted (1: every frame); every
//                            frame is updated and laid out all the same (see ScenarioDrawPlan)
//   include FILE             the steps of FILE (a path from this file's folder) stand here, as
//                            though written in its place: one tour played by several runs, each
//                            at its own window size (a file may not include itself)
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ScenarioStep {
    std::string command;
    std::vector<std::string> args;
    int line = 0;
    std::string source;  // the file the step was read from (an included one, or the scenario's own)
};

class Scenario {
public:
    // Parses the text; on the first bad line gives nullopt and an error naming
    // the source and the line.
    static std::optional<Scenario> parse(const std::string& text, const std::string& sourceName,
                                         std::string& error);
    static std::optional<Scenario> load(const std::string& path, std::string& error);

    const std::vector<ScenarioStep>& steps() const { return steps_; }
    const std::string& sourceName() const { return sourceName_; }
    // Every event name a step listens for or emits, each once, in order of first use.
    std::vector<std::string> eventNames() const;

private:
    // Reads the text's steps into steps_, those of included files in their
    // places; `including` holds the files being read, to refuse a loop.
    bool parseInto(const std::string& text, const std::string& sourceName, std::vector<std::string>& including,
                   std::string& error);

    std::vector<ScenarioStep> steps_;
    std::string sourceName_;
};

} // namespace engine
