#include "render/SpotlightEffect.h"

#include <epoxy/gl.h>

void SpotlightEffect::createShaders() {
    vertexShader = standardVertexShader();
    // k = min(1, 1 + c - d / (r / (1 + c))); a radius of 0 leaves everything dark.
    fragmentShader = R"(
uniform vec4 uCenter;
uniform vec4 uVars;
uniform vec4 uLightColor;
vec4 filterColor() {
    vec4 s = texture(uTexture, vUV);
    vec2 d2 = vUV - uCenter.xy;
    float d = sqrt(d2.x * d2.x / uVars.w + d2.y * d2.y * uVars.w);
    float c = uCenter.w;
    float r = max(uCenter.z, 1e-9);
    float k = min(1.0, 1.0 + c - d / (r / (1.0 + c))) * step(1e-9, uCenter.z);
    k = max(k, 0.0);
    return vec4(s.rgb * k * uLightColor.rgb, s.a);
}
)";
}

bool SpotlightEffect::beforeDraw(unsigned program, double w, double h) {
    // The pass texture is its own root, so the fractions need no rescaling.
    center = {_x, _y, _radius, _corona};
    vars[3] = w > 0 ? h / w : 1.0;
    lightColor = {_red, _green, _blue, 0};
    glUniform4f(uniform(program, "uCenter"), float(center[0]), float(center[1]), float(center[2]), float(center[3]));
    glUniform4f(uniform(program, "uVars"), float(vars[0]), float(vars[1]), float(vars[2]), float(vars[3]));
    glUniform4f(uniform(program, "uLightColor"), float(lightColor[0]), float(lightColor[1]), float(lightColor[2]),
                float(lightColor[3]));
    return true;
}
