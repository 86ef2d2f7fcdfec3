// The shapes of a source file of the game layer: each mutable object must be
// found (see ../../EXPECTED), the rest must not.
#include "Shapes.h"

#include <map>
#include <memory>
#include <vector>

namespace {
std::map<int, int> byKey({{1, 2}});                 // made with parentheses
std::vector<int> sized(4, 0);                       // made with parentheses and numbers
std::unique_ptr<int> owned(new int(3));             // made with a call
auto lambda = [](int x) { return x + 1; };          // a closure object
void (*localHook)() = [] {};                        // a pointer to a function from a closure
int a = 1, b[2] = {}, *c = nullptr;                 // several in one declaration
const char* label = "";                              // a pointer to constant characters: itself mutable
// A closure of namespace scope that is itself constant, with a static in its body.
const auto counting = [] {
    static int inNamespaceLambda = 0;
    return ++inNamespaceLambda;
};
} // namespace

int game::Shapes::classArray[8] = {};               // defined here, counted where it is declared

namespace game {
void (*Shapes::classHook)(int) = nullptr;           // the same

// A constructor whose initialiser list ends in braces.
Shapes::Shapes() : first_{1}, second_{2} {
    static int made = 0;
    ++made;
}

int apply(int (*f)());

// A static made by a macro of this file, wherever the macro is used.
#define COUNTER(fn) int fn() { static int n##fn = 0; return ++n##fn; }
COUNTER(ticks)

int use() {
    static int calls = 0;                           // a function's static
    static std::vector<int> seen(3);                // made with parentheses
    thread_local std::string scratch;               // thread-local without static
    static void (*last)(int) = nullptr;             // a function's pointer to a function
    static const int kLocal = 2;                    // not mutable
    int plain = 0;                                  // not process-lived
    int grid[2]{3, 4};                              // an array made with braces, not a closure
    auto counted = [] {                             // a closure kept in the function
        static int inLambda = 0;
        return ++inLambda;
    };
    plain += apply([] {                             // a closure given as an argument
        static int inArgument = 0;
        int local = 1;                              // not process-lived either
        return inArgument += local;
    });
    plain += counted() + grid[0] + counting();
    return calls + plain + kLocal + static_cast<int>(seen.size() + scratch.size()) + (last ? 1 : 0);
}
} // namespace game
