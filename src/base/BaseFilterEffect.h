#pragma once
// Base of the game's filter effects: a pair of shader sources made into a GPU
// program. createShaders fills fragmentShader (the default shows the pass
// texture unchanged); beforeDraw uploads the effect's constants.
#include "engine/filters/FilterEffect.h"

class BaseFilterEffect : public engine::FilterEffect {
public:
    BaseFilterEffect();

    // Builds the program from vertexShader and fragmentShader (after createShaders);
    // false when it does not build.
    bool createProgram();

protected:
    void createShaders() override;
};
