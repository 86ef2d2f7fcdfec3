#pragma once
// The game's own commands of the debug console.
class ConsoleMethods {
public:
    // "gc": asks for a garbage collection and says so in the console.
    static void GC();
};
