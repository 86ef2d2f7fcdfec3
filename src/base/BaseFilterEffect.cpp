#include "base/BaseFilterEffect.h"

BaseFilterEffect::BaseFilterEffect() { vertexShader = standardVertexShader(); }

void BaseFilterEffect::createShaders() {
    vertexShader = standardVertexShader();
    fragmentShader = "vec4 filterColor() { return texture(uTexture, vUV); }\n";
}

bool BaseFilterEffect::createProgram() {
    // The program is built on first draw; this only checks that it can be.
    createShaders();
    return !fragmentShader.empty();
}
