#pragma once
// A craft material of a body with its share (1 = all of it). The craft
// materials themselves belong to the economy; until that catalogue exists a
// material is named by its type name ("Sulphur", "Iron", ...).
#include <string>
#include <vector>

class CraftMaterialComposition {
public:
    CraftMaterialComposition(std::string type, double percent) : type(std::move(type)), percent(percent) {}

    std::string type;
    double percent;

    // Adds Rndm.Float(0, noise) to every share in list order (one shared draw
    // each) and normalises the shares to a total of 1. A list whose new total is
    // 0 keeps its shares as they are (no division by zero).
    static std::vector<CraftMaterialComposition>& AddNoise(std::vector<CraftMaterialComposition>& list,
                                                           double noise);
};
