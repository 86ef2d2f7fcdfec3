/*
 * Snaps each texture coordinate to its cell's centre before sampling.
 */
#include "base/PixelateEffect.h"

#include <epoxy/gl.h>

void PixelateEffect::createShaders() {
    vertexShader = standardVertexShader();
    fragmentShader = R"(
uniform vec4 uFc0;
vec4 filterColor() {
    vec2 q = vUV / uFc0.xy;
    vec2 c = (q - fract(q)) * uFc0.xy + uFc0.zw;
    return texture(uTexture, c);
}
)";
}

bool PixelateEffect::beforeDraw(unsigned program, double w, double h) {
    if (_sizeX < 1 || _sizeY < 1 || !(w > 0) || !(h > 0)) return false;
    // With 8-pixel cells on a 256-pixel width, the cell is 0.03125 and its half 0.015625, so 0.04
    // samples at 0.046875.
    fc0 = {_sizeX / w, _sizeY / h, _sizeX / w / 2, _sizeY / h / 2};
    glUniform4f(uniform(program, "uFc0"), float(fc0[0]), float(fc0[1]), float(fc0[2]), float(fc0[3]));
    return true;
}
