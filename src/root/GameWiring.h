#pragma once
// Connects the game root's start-up hooks to the parts of the game that fill
// them: sound, the code-built catalogues, the galaxy databases, the bar rumours,
// the market sources. Installed once, before the root is made.
#include <vector>

class BarRumor;

class GameWiring {
public:
    static void install();
    // The mods page's loaders: quest files and the stars-and-stations file go
    // through the game's own readers, a reload first dropping the earlier mods.
    static void installModLoaders();
    // The rumours told in bars (built in, then from mods).
    static std::vector<BarRumor>& Rumors();
};
