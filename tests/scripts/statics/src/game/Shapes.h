// Every shape of a mutable object that lives as long as the process, in a
// header of the game layer: each must be found (see ../../EXPECTED).
#pragma once
#include <array>
#include <functional>
#include <string>

namespace game {

void (*hook)(int) = nullptr;                       // a bare pointer to a function
int (*handlers[4])(const std::string&) = {};       // an array of them
void (Shapes::*memberHook)() = nullptr;            // a pointer to a member function
inline int counter = 0;                            // an inline variable
inline std::function<void()> onDone;               // a function object
thread_local int perThread = 0;                    // one per thread, as process-lived
std::array<int, 3> table{1, 2, 3};                 // an array object
std::string names[2] = {"a", "b"};                 // a built-in array
template <class T> inline T pool{};                // a variable template
alignas(64) long aligned = 0;                      // with an attribute that takes parentheses
struct Config { int size = 0; } config;            // declared with its type
static struct { int x; } anonymous;                // of a type without a name

class Shapes {
public:
    static void (*classHook)(int);                 // a class's pointer to a function
    static std::function<void()> classCallback;    // a class's function object
    static inline int classCounter = 0;            // an inline class static
    static int classArray[8];                      // a class's array
    static thread_local int classPerThread;        // a class's thread-local
    static std::string* slots[2];                  // an array of pointers

    Shapes();                                      // its static in Shapes.cpp
    // A constructor whose initialiser list ends in braces.
    explicit Shapes(int n) : first_{n}, second_{n} {
        static int inlineMade = 0;
        ++inlineMade;
    }
    // A member with a default argument and a trailing `const`.
    int get(int x = 0) const {
        static int asked = 0;
        return x + ++asked;
    }
    int first_ = 0, second_ = 0;                   // members, no statics

    // None of these is a mutable static.
    static constexpr int kSize = 4;
    static const int kCount;
    static const std::string kName;
    static void classFunction(int);
    static int (*makeHandler(int))(int);           // a function returning a pointer to a function
    static void (*const fixedHook)(int);           // a constant pointer to a function
    using Hook = void (*)(int);
    void member(void (*callback)(int));
};

// None of these either.
constexpr int kLimit = 3;
const std::string kTitle = "t";
extern int declaredElsewhere;
int function(int);
int function2(void (*callback)(int));
std::string text(const std::string& a, int b);
static void helper();
inline const int& limitRef = kLimit;
typedef void (*Callback)(int);
using Alias = std::function<void()>;
template <class T> T identity(T value);

} // namespace game
