#pragma once
// The hooks of the composed game in one list: each by name, with whether it
// is filled now. Two short lists beside it: the hooks that wait for a part of
// the game still to be built, each with that part (this list only shrinks),
// and the replaceable ones, whose owner runs the live game itself while they
// are empty (tests put their stand-ins there). The wiring test starts the game
// as a player does and asks for the problems: a hook left unset that is on
// neither list, and a waiting hook that has been filled (its line must go).
#include <string>
#include <vector>

class WiringCheck {
public:
    struct Hook {
        std::string name;
        bool set = false;
    };
    struct Waiting {
        const char* name;
        const char* subsystem;  // the part of the game that will fill it
    };

    // Every hook, in the order of their headers.
    static std::vector<Hook> hooks();
    static const std::vector<Waiting>& waiting();
    struct Replaceable {
        const char* name;
        const char* whenEmpty;  // what the owner does while the hook is empty
    };
    static const std::vector<Replaceable>& replaceable();
    // One line per problem; empty when the game is wired.
    static std::vector<std::string> problems();
};
