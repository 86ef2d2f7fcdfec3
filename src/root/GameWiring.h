#pragma once
// Connects the game root's start-up hooks to the parts of the game that fill
// them: sound, the code-built catalogues, the galaxy databases, the bar rumours.
// Installed once, before the root is made.
class GameWiring {
public:
    static void install();
    // The mods page's loaders: quest files and the stars-and-stations file go
    // through the game's own readers, a reload first dropping the earlier mods.
    static void installModLoaders();
};
